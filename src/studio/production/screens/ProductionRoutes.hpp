#pragma once

#include "platform/uikit/Storyboard.hpp"

namespace lumora {

class CastViewController;
class MovieStudioCastingViewController;
class MovieStudioDetailViewController;
class RaiseCapitalForStudioViewController;
class StudioLocationViewController;

// The studio's budget, raising capital and casting screens, and the segues that leave them.
void registerProductionRoutes(Storyboard& storyboard);

// The segues that leave these screens: registered here, performed by the screen they leave.
inline constexpr Route<MovieStudioDetailViewController, RaiseCapitalForStudioViewController>
    kGoToRaiseCapital{"goToRaiseCapital", PresentationStyle::Sheet};
inline constexpr Route<MovieStudioCastingViewController, CastViewController> kGoToCastList{
    "goToCastList", PresentationStyle::Sheet};
inline constexpr Route<MovieStudioCastingViewController, StudioLocationViewController> kGoToStudioLocations{
    "goToStudioLocations", PresentationStyle::Sheet};

}  // namespace lumora
