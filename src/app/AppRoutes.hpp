/*
 * Declares the app part's registration function and its route constants. Each Route names a segue
 * from the career hub screen to one destination screen, and registerAppRoutes hands them all to
 * the storyboard.
 */
#pragma once

#include "platform/uikit/Storyboard.hpp"

namespace lumora {

// Forward declarations are enough: these classes appear here only as Route's template arguments,
// so this header does not pull in every part's screens.
class ActingClassesViewController;
class ActiveAuditionViewController;
class CastingNetworkViewController;
class CreateMovieStudioViewController;
class EnterPlayerDetailsViewController;
class ImbdViewController;
class ManagerViewController;
class MovieManagementViewController;
class MovieStudioHomeViewController;
class MovieStudioPortfolioViewController;
class MyActivityFeedViewController;
class RottenBananaViewController;
class ScreenActorsMemberViewController;
class ScreenActorsUnionViewController;
class ScreenplayPortfolioViewController;
class ShowreelViewController;
class SnapshotViewController;
class TalentAgentViewController;
class WriteScreenplayViewController;

// The screens of the app itself and the segues that leave them: the career hub (every way
// into the game's parts), the new player form and the settings.
void registerAppRoutes(Storyboard& storyboard);

// The segues that leave these screens: registered here, performed by the screen they leave.
inline constexpr Route<MovieManagementViewController, EnterPlayerDetailsViewController> kGoToPlayerDetails{
    "goToPlayerDetails"};
// Every route here has MovieManagementViewController as its source; inline constexpr gives each
// constant one definition however many files include this header.
inline constexpr Route<MovieManagementViewController, ActiveAuditionViewController> kGoToAuditionList{
    "goToAuditionList"};
inline constexpr Route<MovieManagementViewController, MyActivityFeedViewController> kGoToMyActivityFeed{
    "goToMyActivityFeed"};
inline constexpr Route<MovieManagementViewController, ScreenActorsUnionViewController> kGoToScreenActorsUnion{
    "goToScreenActorsUnion"};
// The constant's name and string say membership, while the destination class is
// ScreenActorsMemberViewController.
inline constexpr Route<MovieManagementViewController, ScreenActorsMemberViewController>
    kGoToScreenActorUnionMembership{"goToScreenActorUnionMembership"};
inline constexpr Route<MovieManagementViewController, CastingNetworkViewController> kGoToCastingNetwork{
    "goToCastingNetwork"};
inline constexpr Route<MovieManagementViewController, ImbdViewController> kGoToImbd{"goToImbd"};
inline constexpr Route<MovieManagementViewController, ShowreelViewController> kGoToShowreel{"goToShowreel"};
// The only route given PresentationStyle::Sheet; every other one here leaves the style to Route's
// default.
inline constexpr Route<MovieManagementViewController, SnapshotViewController> kGoToCareerSnapshot{
    "goToCareerSnapshot", PresentationStyle::Sheet};
inline constexpr Route<MovieManagementViewController, TalentAgentViewController> kGoToTalentAgents{
    "goToTalentAgents"};
inline constexpr Route<MovieManagementViewController, ManagerViewController> kGoToManagers{"goToManagers"};
inline constexpr Route<MovieManagementViewController, RottenBananaViewController> kGoToRottenBananas{
    "goToRottenBananas"};
inline constexpr Route<MovieManagementViewController, ActingClassesViewController> kGoToActingClasses{
    "goToActingClasses"};
inline constexpr Route<MovieManagementViewController, CreateMovieStudioViewController> kGoToCreateMovieStudio{
    "goToCreateMovieStudio"};
inline constexpr Route<MovieManagementViewController, MovieStudioHomeViewController> kGoToMovieStudioHome{
    "goToMovieStudioHome"};
// Named for creating a screenplay, this route leads to WriteScreenplayViewController.
inline constexpr Route<MovieManagementViewController, WriteScreenplayViewController> kGoToCreateAScreenplay{
    "goToCreateAScreenplay"};
// The studio's content route leads to MovieStudioPortfolioViewController.
inline constexpr Route<MovieManagementViewController, MovieStudioPortfolioViewController>
    kGoToMyStudioContent{"goToMyStudioContent"};
// Unlike the studio's portfolio above, this one leads to ScreenplayPortfolioViewController.
inline constexpr Route<MovieManagementViewController, ScreenplayPortfolioViewController>
    kGoToScreenplayPortfolio{"goToScreenplayPortfolio"};

}  // namespace lumora
