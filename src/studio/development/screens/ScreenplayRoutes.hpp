#pragma once

#include "platform/uikit/Storyboard.hpp"

namespace lumora {

class ScreenplayDetailViewController;
class ScreenplayForSaleViewController;
class ScreenplayPortfolioViewController;

// The screenplay screens: writing, the portfolio, a screenplay's detail and its sale listing.
void registerScreenplayRoutes(Storyboard& storyboard);

// The segues that leave these screens: registered here, performed by the screen they leave.
inline constexpr Route<ScreenplayPortfolioViewController, ScreenplayDetailViewController>
    kGoToScreenplayDetail{"goToScreenplayDetail", PresentationStyle::Sheet};
inline constexpr Route<ScreenplayDetailViewController, ScreenplayForSaleViewController>
    kGoToScreenplayForSale{"goToScreenplayForSale", PresentationStyle::Sheet};

}  // namespace lumora
