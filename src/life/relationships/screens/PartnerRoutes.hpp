#pragma once

#include "life/relationships/Partner.hpp"
#include "platform/uikit/Storyboard.hpp"

namespace lumora {

class AdoptionDetailViewController;
class ChildDetailViewController;
class EngagementRingViewController;
class FXYDatingViewController;
class ProfilePartnerDetailViewController;
class RelationshipHomeViewController;

// The partner hub, the ring shop and the partner's profile, and the ways out of the hub.
void registerPartnerRoutes(Storyboard& storyboard);

// The segues that leave these screens: registered here, performed by the screen they leave.
inline constexpr Route<RelationshipHomeViewController, FXYDatingViewController> kGoToFXYDating{
    "goToFXYDating"};
inline constexpr Route<RelationshipHomeViewController, EngagementRingViewController> kGoToEngagementRing{
    "goToEngagementRing"};
inline constexpr Route<RelationshipHomeViewController, ProfilePartnerDetailViewController>
    kGoToPartnerProfileDetail{"goToPartnerProfileDetail"};
inline constexpr Route<RelationshipHomeViewController, AdoptionDetailViewController> kGoToAdoptionDetail{
    kAdoptionDetailSegue};
inline constexpr Route<RelationshipHomeViewController, ChildDetailViewController> kGoToChildDetail{
    "goToChildDetail"};

}  // namespace lumora
