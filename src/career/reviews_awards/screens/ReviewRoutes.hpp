#pragma once

#include "platform/uikit/Storyboard.hpp"

namespace lumora {

class RottenBananaDetailViewController;
class RottenBananaViewController;

// The review site's pages, the new releases and the talk show, and the segues that leave them
// or lead to them from the weekly summary. The hub's way in ("goToRottenBananas") and the
// audition detail's ("goToFilmPromotion") are declared with their screens.
void registerReviewRoutes(Storyboard& storyboard);

// The segues that leave these screens: registered here, performed by the screen they leave.
inline constexpr Route<RottenBananaViewController, RottenBananaDetailViewController> kGoToRottenBananaDetail{
    "goToRottenBananaDetail", PresentationStyle::Sheet};

}  // namespace lumora
