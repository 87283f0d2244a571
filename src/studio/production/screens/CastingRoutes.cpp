/*
 * Registers six casting and studio-production screens with the storyboard, then the five segues
 * declared with them. Screens go in first, and then the routes between them.
 */
#include "studio/production/screens/CastingRoutes.hpp"

#include "platform/uikit/Storyboard.hpp"
#include "studio/production/screens/CastOfferViewController.hpp"
#include "studio/production/screens/CastViewController.hpp"
#include "studio/production/screens/StudioLocationViewController.hpp"
#include "studio/production/screens/StudioMarketingDetailViewController.hpp"
#include "studio/production/screens/StudioProductionDetailViewController.hpp"
#include "studio/production/screens/StudioTVMarketingDetailViewController.hpp"

namespace lumora {

// All screens are registered before any segue. This function registers neither the name screen nor
// the network bidding screen, although the segues below end at them.
void registerCastingRoutes(Storyboard& storyboard) {
  storyboard.registerScreen<CastViewController>();
  storyboard.registerScreen<CastOfferViewController>();
  storyboard.registerScreen<StudioProductionDetailViewController>();
  storyboard.registerScreen<StudioMarketingDetailViewController>();
  storyboard.registerScreen<StudioTVMarketingDetailViewController>();
  storyboard.registerScreen<StudioLocationViewController>();

  // The offer and the name screen are shown over the list and return to it.
  storyboard.registerSegue(kGoToCastOffer);
  storyboard.registerSegue(kGoToChangeNameScreen);
  // The three marketing segues use the default presentation style, unlike the two sheet routes
  // above.
  storyboard.registerSegue(kGoToStudioMarketingOptions);
  storyboard.registerSegue(kGoToStudioTVMarketingOptions);
  storyboard.registerSegue(kGoToNetworkBidding);
}

}  // namespace lumora
