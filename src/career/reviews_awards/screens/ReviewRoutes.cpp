#include "career/reviews_awards/screens/ReviewRoutes.hpp"

#include "career/reviews_awards/NewReleasePage.hpp"
#include "career/reviews_awards/screens/FilmPromotionViewController.hpp"
#include "career/reviews_awards/screens/NewReleaseViewController.hpp"
#include "career/reviews_awards/screens/RottenBananaDetailViewController.hpp"
#include "career/reviews_awards/screens/RottenBananaViewController.hpp"
#include "platform/uikit/Storyboard.hpp"
#include "week/screens/WeeklySummaryViewController.hpp"

namespace lumora {

void registerReviewRoutes(Storyboard& storyboard) {
  storyboard.registerScreen<RottenBananaViewController>();
  storyboard.registerScreen<RottenBananaDetailViewController>();
  storyboard.registerScreen<NewReleaseViewController>();
  storyboard.registerScreen<FilmPromotionViewController>();

  storyboard.registerSheet<RottenBananaViewController, RottenBananaDetailViewController>(
      "goToRottenBananaDetail");
  // Over the summary, so coming back does not run the family and partner week again.
  storyboard.registerSheet<WeeklySummaryViewController, NewReleaseViewController>(kNewReleaseSegue);
}

}  // namespace lumora
