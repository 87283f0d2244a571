#pragma once

#include "career/auditions/AuditionDetail.hpp"
#include "platform/uikit/Storyboard.hpp"

namespace lumora {

class ActiveAuditionViewController;
class AuditionDetailViewController;
class CastingBoardViewController;
class CastingNetworkViewController;
class FilmPromotionViewController;
class HeadshotViewController;
class RenewalNegotiationViewController;
class ShowreelFootageViewController;
class ShowreelViewController;

// The screens of auditions and bookings and the segues that leave them. The career hub's ways
// in ("goToAuditionList", "goToScreenActorsUnion", "goToScreenActorUnionMembership", the
// casting search and the showreel) leave the hub and are declared with it.
void registerAuditionRoutes(Storyboard& storyboard);

// The segues that leave these screens: registered here, performed by the screen they leave.
inline constexpr Route<CastingNetworkViewController, CastingBoardViewController> kGoToCastingBoard{
    "goToCastingBoard", PresentationStyle::Sheet};
inline constexpr Route<ActiveAuditionViewController, AuditionDetailViewController> kGoToAuditionDetail{
    "goToAuditionDetail", PresentationStyle::Sheet};
inline constexpr Route<ShowreelViewController, ShowreelFootageViewController> kGoToExistingFootage{
    "goToExistingFootage", PresentationStyle::Sheet};
inline constexpr Route<ShowreelViewController, HeadshotViewController> kGoToHeadshot{
    "goToHeadshot", PresentationStyle::Sheet};
inline constexpr Route<AuditionDetailViewController, RenewalNegotiationViewController>
    kGoToRenewalNegotiation{"goToRenewalNegotiation", PresentationStyle::Sheet};
inline constexpr Route<AuditionDetailViewController, FilmPromotionViewController> kGoToFilmPromotion{
    kFilmPromotionSegue, PresentationStyle::Sheet};

}  // namespace lumora
