#pragma once

#include "platform/uikit/Storyboard.hpp"

namespace lumora {

class MovieStudioFinancialSnapshotViewController;
class MovieStudioFinancialViewController;
class SyndicationDetailViewController;
class SyndicationViewController;

// The studio finance screens and the segues that leave them.
void registerStudioFinanceRoutes(Storyboard& storyboard);

// The segues that leave these screens: registered here, performed by the screen they leave.
inline constexpr Route<MovieStudioFinancialViewController, MovieStudioFinancialSnapshotViewController>
    kGoToStudioFinancialSnapshot{"goToStudioFinancialSnapshot", PresentationStyle::Sheet};
inline constexpr Route<SyndicationViewController, SyndicationDetailViewController> kGoToSyndicationDetail{
    "goToSyndicationDetail", PresentationStyle::Sheet};

}  // namespace lumora
