#include "life/relationships/screens/PartnerRoutes.hpp"

#include "life/relationships/screens/EngagementRingViewController.hpp"
#include "life/relationships/screens/FXYDatingViewController.hpp"
#include "life/relationships/screens/ProfilePartnerDetailViewController.hpp"
#include "life/relationships/screens/RelationshipHomeViewController.hpp"
#include "platform/uikit/Storyboard.hpp"

namespace lumora {

void registerPartnerRoutes(Storyboard& storyboard) {
  using Hub = RelationshipHomeViewController;
  storyboard.registerScreen<Hub>();
  storyboard.registerScreen<EngagementRingViewController>();
  storyboard.registerScreen<ProfilePartnerDetailViewController>();
  storyboard.registerSegue<Hub, FXYDatingViewController>("goToFXYDating");
  storyboard.registerSegue<Hub, EngagementRingViewController>("goToEngagementRing");
  storyboard.registerSegue<Hub, ProfilePartnerDetailViewController>("goToPartnerProfileDetail");
  // The family's screens: until they are there the window logs the missing one.
  storyboard.registerModalSegues<Hub>(PresentationStyle::FullScreen,
                                      {
                                          std::pair{"goToAdoptionDetail", "AdoptionDetailViewController"},
                                          std::pair{"goToChildDetail", "ChildDetailViewController"},
                                      });
}

}  // namespace lumora
