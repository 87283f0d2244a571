#include "app/GameStoryboard.hpp"

#include "app/EnterPlayerDetailsViewController.hpp"
#include "app/MovieManagementViewController.hpp"
#include "app/SettingsViewController.hpp"
#include "platform/uikit/Storyboard.hpp"
#include "week/HomeViewController.hpp"

namespace lumora {

namespace {

// A segue whose destination is built by its own part of the game; until then the storyboard
// logs the missing destination and nothing happens.
void registerCareerHub(Storyboard& sb) {
  const std::string hub = "MovieManagementViewController";
  sb.registerScreen<MovieManagementViewController>(hub);
  const std::pair<const char*, const char*> segues[] = {
      {"goToPlayerDetails", "EnterPlayerDetailsViewController"},
      {"goToAuditionList", "ActiveAuditionViewController"},
      {"goToActingClasses", "ActingClassesViewController"},
      {"goToMyActivityFeed", "MyActivityFeedViewController"},
      {"goToTalentAgents", "TalentAgentViewController"},
      {"goToManagers", "ManagerViewController"},
      {"goToScreenActorsUnion", "ScreenActorsUnionViewController"},
      {"goToScreenActorUnionMembership", "ScreenActorsMemberViewController"},
      {"goToCreateMovieStudio", "CreateMovieStudioViewController"},
      {"goToMovieStudioHome", "MovieStudioHomeViewController"},
      {"goToCreateAScreenplay", "WriteScreenplayViewController"},
      {"goToMyStudioContent", "MovieStudioPortfolioViewController"},
      // The hub's layout-only links.
      {"goToCastingNetwork", "CastingNetworkViewController"},
      {"goToImbd", "ImbdViewController"},
      {"goToShowreel", "ShowreelViewController"},
      {"goToRottenBananas", "RottenBananaViewController"},
      {"goToSnapshot", "SnapshotViewController"},
      {"goToScreenplayPortfolio", "ScreenplayPortfolioViewController"},
      {"goToSettings", "SettingsViewController"},
  };
  for (const auto& [identifier, destination] : segues)
    sb.registerSegue(hub, identifier, destination, SegueKind::Modal, PresentationStyle::FullScreen);
}

}  // namespace

void registerGameScreens(Storyboard& storyboard) {
  // Each subsystem adds its screens and segues here as they are built.
  registerCareerHub(storyboard);
  storyboard.registerScreen<EnterPlayerDetailsViewController>("EnterPlayerDetailsViewController");
  storyboard.registerScreen<SettingsViewController>("SettingsViewController");
  // The hub comes first; the whole save is loaded at launch, before it (AppSession).
  storyboard.setInitialScreen("MovieManagementViewController");

  // The week: the home screen ends the week and presents the weekly summary.
  storyboard.registerScreen<HomeViewController>("HomeViewController");
  storyboard.registerSegue("HomeViewController", "goToWeeklySummary", "WeeklySummaryViewController");
}

}  // namespace lumora
