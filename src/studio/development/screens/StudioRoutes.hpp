/*
 * Declares the studio route registration and nine typed routes. Each Route names its source and
 * destination screen types and the segue's name. None of them passes a presentation style, so all
 * nine take Route's default, while the screenplay routes ask for a sheet. Six names are string
 * literals; the last three come from shared constants.
 */
#pragma once

#include "platform/uikit/Storyboard.hpp"
#include "studio/development/Portfolio.hpp"

namespace lumora {

// Forward declarations are enough here, because these types appear only as Route template
// arguments.
class ChooseScreenplayViewController;
class EditRenewalViewController;
class MovieStudioCastingViewController;
class MovieStudioDetailViewController;
class MovieStudioFinancialViewController;
class MovieStudioHomeViewController;
class MovieStudioPortfolioViewController;
class ScreenplayPortfolioViewController;
class StudioProductionDetailViewController;
class SyndicationViewController;

// Founding the studio, its home, the portfolio, the chooser and the renewal.
void registerStudioRoutes(Storyboard& storyboard);

// The segues that leave these screens: registered here, performed by the screen they leave.
inline constexpr Route<MovieStudioHomeViewController, MovieStudioPortfolioViewController>
    kStudioHomeGoToMyStudioContent{"goToMyStudioContent"};
inline constexpr Route<MovieStudioHomeViewController, ChooseScreenplayViewController>
    kGoToChooseScreenplayToLaunch{"goToChooseScreenplayToLaunch"};
inline constexpr Route<ChooseScreenplayViewController, EditRenewalViewController> kGoToEditRenewal{
    "goToEditRenewal"};
inline constexpr Route<MovieStudioHomeViewController, ScreenplayPortfolioViewController>
    kStudioHomeGoToScreenplayPortfolio{"goToScreenplayPortfolio"};
inline constexpr Route<MovieStudioHomeViewController, MovieStudioFinancialViewController>
    kGoToStudioFinancials{"goToStudioFinancials"};
inline constexpr Route<MovieStudioHomeViewController, SyndicationViewController> kGoToStudioSyndication{
    "goToStudioSyndication"};
// These three names come from shared constants rather than literals, so changing a constant
// renames the segue everywhere that constant is used.
inline constexpr Route<MovieStudioPortfolioViewController, MovieStudioDetailViewController>
    kGoToMovieStudioDevelopment{kStudioDevelopmentSegue};
inline constexpr Route<MovieStudioPortfolioViewController, MovieStudioCastingViewController>
    kGoToMovieStudioCasting{kStudioCastingSegue};
inline constexpr Route<MovieStudioPortfolioViewController, StudioProductionDetailViewController>
    kGoToProductionDetail{kStudioProductionSegue};

}  // namespace lumora
