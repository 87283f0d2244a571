/*
 * Registers the budget, raising capital and casting screens with the storyboard, along with the
 * three sheet segues that leave them.
 */
#include "studio/production/screens/ProductionRoutes.hpp"

#include "platform/uikit/Storyboard.hpp"
#include "studio/finance/screens/RaiseCapitalForStudioViewController.hpp"
#include "studio/production/screens/MovieStudioCastingViewController.hpp"
#include "studio/production/screens/MovieStudioDetailViewController.hpp"

namespace lumora {

void registerProductionRoutes(Storyboard& storyboard) {
  storyboard.registerScreen<MovieStudioDetailViewController>();
  storyboard.registerScreen<RaiseCapitalForStudioViewController>();
  storyboard.registerScreen<MovieStudioCastingViewController>();

  // Only the segue routes are registered here. Each one is performed by the screen it leaves.
  storyboard.registerSegue(kGoToRaiseCapital);
  storyboard.registerSegue(kGoToCastList);
  storyboard.registerSegue(kGoToStudioLocations);
}

}  // namespace lumora
