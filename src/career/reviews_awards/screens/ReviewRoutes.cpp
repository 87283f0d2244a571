/*
 * Registers the review site's list and detail pages, the new releases and the talk show with the
 * storyboard. It also registers the one segue declared beside them.
 */
#include "career/reviews_awards/screens/ReviewRoutes.hpp"

#include "career/reviews_awards/NewReleasePage.hpp"
#include "career/reviews_awards/screens/FilmPromotionViewController.hpp"
#include "career/reviews_awards/screens/NewReleaseViewController.hpp"
#include "career/reviews_awards/screens/RottenBananaDetailViewController.hpp"
#include "career/reviews_awards/screens/RottenBananaViewController.hpp"
#include "platform/uikit/Storyboard.hpp"

namespace lumora {

void registerReviewRoutes(Storyboard& storyboard) {
  storyboard.registerScreen<RottenBananaViewController>();
  storyboard.registerScreen<RottenBananaDetailViewController>();
  storyboard.registerScreen<NewReleaseViewController>();
  storyboard.registerScreen<FilmPromotionViewController>();

  // The segue from the review list to the detail page, shown as a sheet.
  storyboard.registerSegue(kGoToRottenBananaDetail);
}

}  // namespace lumora
