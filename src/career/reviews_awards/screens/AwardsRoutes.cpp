/*
 * Registers the two award screens, the nominations page and the achievements, with the storyboard.
 * No segue is registered here.
 */
#include "career/reviews_awards/screens/AwardsRoutes.hpp"

#include "career/reviews_awards/screens/AchievementsViewController.hpp"
#include "career/reviews_awards/screens/MovieAwardViewController.hpp"
#include "platform/uikit/Storyboard.hpp"

namespace lumora {

void registerAwardsRoutes(Storyboard& storyboard) {
  storyboard.registerScreen<MovieAwardViewController>();
  storyboard.registerScreen<AchievementsViewController>();
}

}  // namespace lumora
