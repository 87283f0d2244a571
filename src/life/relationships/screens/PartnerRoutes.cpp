/*
 * Registers the partner hub, the ring shop and the partner profile screens with a storyboard, then
 * the five segues whose source is the hub, two of which lead to family screens.
 */
#include "life/relationships/screens/PartnerRoutes.hpp"

#include "life/relationships/screens/EngagementRingViewController.hpp"
#include "life/relationships/screens/ProfilePartnerDetailViewController.hpp"
#include "life/relationships/screens/RelationshipHomeViewController.hpp"
#include "platform/uikit/Storyboard.hpp"

namespace lumora {

void registerPartnerRoutes(Storyboard& storyboard) {
  using Hub = RelationshipHomeViewController;
  // Hub is only a short alias for RelationshipHomeViewController.
  storyboard.registerScreen<Hub>();
  storyboard.registerScreen<EngagementRingViewController>();
  storyboard.registerScreen<ProfilePartnerDetailViewController>();
  storyboard.registerSegue(kGoToFXYDating);
  storyboard.registerSegue(kGoToEngagementRing);
  storyboard.registerSegue(kGoToPartnerProfileDetail);
  // The family's screens.
  storyboard.registerSegue(kGoToAdoptionDetail);
  storyboard.registerSegue(kGoToChildDetail);
}

}  // namespace lumora
