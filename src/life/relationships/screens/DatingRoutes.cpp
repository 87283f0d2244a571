/*
 * Registers the dating app's five screens and the four segues between them with the storyboard.
 * Each Route constant is typed by its source and target screen and names the segue the source
 * performs, and all of these must be registered here before any of them can be performed.
 */
#include "life/relationships/screens/DatingRoutes.hpp"

#include "life/relationships/screens/FXYDatingViewController.hpp"
#include "life/relationships/screens/FXYMatchListViewController.hpp"
#include "life/relationships/screens/FXYMatchingViewController.hpp"
#include "life/relationships/screens/FXYYouMatchedWithViewController.hpp"
#include "life/relationships/screens/RelationshipMatchViewController.hpp"
#include "platform/uikit/Storyboard.hpp"

namespace lumora {

void registerDatingRoutes(Storyboard& storyboard) {
  storyboard.registerScreen<FXYDatingViewController>();
  storyboard.registerScreen<FXYMatchingViewController>();
  storyboard.registerScreen<RelationshipMatchViewController>();
  storyboard.registerScreen<FXYMatchListViewController>();
  storyboard.registerScreen<FXYYouMatchedWithViewController>();
  storyboard.registerSegue(kGoToMatching);
  storyboard.registerSegue(kGoToMatchList);
  storyboard.registerSegue(kGoToMatched);
  storyboard.registerSegue(kGoToYouMatchedWith);
}

}  // namespace lumora
