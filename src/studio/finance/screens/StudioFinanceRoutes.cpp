/*
 * Registers the five studio finance screens with the storyboard, then the two sheet segues
 * declared in the header. The screens come first, then the segues that connect two of them each.
 */
#include "studio/finance/screens/StudioFinanceRoutes.hpp"

#include "platform/uikit/Storyboard.hpp"
#include "studio/finance/screens/MovieStudioFinancialSnapshotViewController.hpp"
#include "studio/finance/screens/MovieStudioFinancialViewController.hpp"
#include "studio/finance/screens/NetworkBiddingViewController.hpp"
#include "studio/finance/screens/SyndicationDetailViewController.hpp"
#include "studio/finance/screens/SyndicationViewController.hpp"

namespace lumora {

void registerStudioFinanceRoutes(Storyboard& storyboard) {
  storyboard.registerScreen<NetworkBiddingViewController>();
  storyboard.registerScreen<MovieStudioFinancialViewController>();
  storyboard.registerScreen<MovieStudioFinancialSnapshotViewController>();
  storyboard.registerScreen<SyndicationViewController>();
  storyboard.registerScreen<SyndicationDetailViewController>();

  // Each segue is performed by the screen it leaves: the finance list opens the snapshot, and the
  // syndication list opens the detail.
  storyboard.registerSegue(kGoToStudioFinancialSnapshot);
  storyboard.registerSegue(kGoToSyndicationDetail);
}

}  // namespace lumora
