#include "studio/production/screens/ProductionRoutes.hpp"

#include <utility>

#include "platform/uikit/Storyboard.hpp"
#include "studio/finance/screens/RaiseCapitalForStudioViewController.hpp"
#include "studio/production/screens/MovieStudioCastingViewController.hpp"
#include "studio/production/screens/MovieStudioDetailViewController.hpp"

namespace lumora {

void registerProductionRoutes(Storyboard& storyboard) {
  storyboard.registerScreen<MovieStudioDetailViewController>();
  storyboard.registerScreen<RaiseCapitalForStudioViewController>();
  storyboard.registerScreen<MovieStudioCastingViewController>();

  storyboard.registerSheet<MovieStudioDetailViewController, RaiseCapitalForStudioViewController>(
      "goToRaiseCapital");
  // The cast list and the filming places are built with the rest of the production screens.
  storyboard.registerModalSegues<MovieStudioCastingViewController>(
      PresentationStyle::Sheet, {
                                    std::pair{"goToCastList", "CastViewController"},
                                    std::pair{"goToStudioLocations", "StudioLocationViewController"},
                                });
}

}  // namespace lumora
