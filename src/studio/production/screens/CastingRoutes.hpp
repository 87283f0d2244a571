#pragma once

#include "platform/uikit/Storyboard.hpp"

namespace lumora {

class CastOfferViewController;
class CastViewController;
class ChangeCastNamesViewController;
class NetworkBiddingViewController;
class StudioMarketingDetailViewController;
class StudioProductionDetailViewController;
class StudioTVMarketingDetailViewController;

// The studio's cast list and offer, the filming locations, the production detail and the marketing plans, and
// the segues that leave them. The ways in (from the casting screen and the portfolio) leave those screens and
// are declared with them.
void registerCastingRoutes(Storyboard& storyboard);

// The segues that leave these screens: registered here, performed by the screen they leave.
inline constexpr Route<CastViewController, CastOfferViewController> kGoToCastOffer{"goToCastOffer",
                                                                                   PresentationStyle::Sheet};
inline constexpr Route<CastViewController, ChangeCastNamesViewController> kGoToChangeNameScreen{
    "goToChangeNameScreen", PresentationStyle::Sheet};
inline constexpr Route<StudioProductionDetailViewController, StudioMarketingDetailViewController>
    kGoToStudioMarketingOptions{"goToStudioMarketingOptions"};
inline constexpr Route<StudioProductionDetailViewController, StudioTVMarketingDetailViewController>
    kGoToStudioTVMarketingOptions{"goToStudioTVMarketingOptions"};
inline constexpr Route<StudioTVMarketingDetailViewController, NetworkBiddingViewController>
    kGoToNetworkBidding{"goToNetworkBidding"};

}  // namespace lumora
