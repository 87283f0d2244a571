#include "app/GameStoryboard.hpp"

#include <utility>

#include "app/EnterPlayerDetailsViewController.hpp"
#include "app/MovieManagementViewController.hpp"
#include "app/SettingsViewController.hpp"
#include "career/auditions/screens/AuditionRoutes.hpp"
#include "career/database/screens/DatabaseRoutes.hpp"
#include "platform/uikit/Storyboard.hpp"
#include "state/Game.hpp"
#include "week/screens/EnergyTransparencyViewController.hpp"
#include "week/screens/FameTransparencyViewController.hpp"
#include "week/screens/HomeViewController.hpp"
#include "week/screens/JobBoardViewController.hpp"
#include "week/screens/MyActivityFeedViewController.hpp"
#include "week/screens/SnapshotViewController.hpp"
#include "week/screens/WeeklySummaryViewController.hpp"

namespace lumora {

// A segue whose destination is built by its own part of the game; until then the storyboard
// logs the missing destination and nothing happens.
void registerStartScreens(Storyboard& sb) {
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
      {"goToScreenplayPortfolio", "ScreenplayPortfolioViewController"},
  };
  for (const auto& [identifier, destination] : segues)
    sb.registerSegue(hub, identifier, destination, SegueKind::Modal, PresentationStyle::FullScreen);
  sb.registerScreen<EnterPlayerDetailsViewController>("EnterPlayerDetailsViewController");
  sb.registerScreen<SettingsViewController>("SettingsViewController");
}

void registerGameScreens(Storyboard& storyboard) {
  // Each subsystem adds its screens and segues here as they are built.
  registerStartScreens(storyboard);
  registerAuditionScreens(storyboard);

  // The week: the home screen ends the week and presents the weekly summary.
  storyboard.registerScreen<HomeViewController>("HomeViewController");
  storyboard.registerSegue("HomeViewController", "goToWeeklySummary", "WeeklySummaryViewController");

  // The weekly summary and what its buttons open (the destinations are registered with their
  // own screens), and the activity history. The summary's screens open as sheets, so coming
  // back from one does not run the family and partner week a second time.
  storyboard.registerScreen<WeeklySummaryViewController>("WeeklySummaryViewController");
  for (const auto& [identifier, destination] :
       {std::pair{"goToWeeklyAwardDetail", "MovieAwardViewController"},
        std::pair{"goToAngelInvesting", "AngelInvestingViewController"},
        std::pair{"goToEndorsements", "EndorsementViewController"},
        std::pair{"goToRoyaltyDeal", "RoyaltyOfferViewController"}}) {
    storyboard.registerSegue("WeeklySummaryViewController", identifier, destination, SegueKind::Modal,
                             PresentationStyle::Sheet);
  }
  storyboard.registerScreen<MyActivityFeedViewController>("MyActivityFeedViewController");

  storyboard.registerScreen<FameTransparencyViewController>("FameTransparencyViewController");
  storyboard.registerScreen<EnergyTransparencyViewController>("EnergyTransparencyViewController");
  storyboard.registerScreen<SnapshotViewController>("SnapshotViewController");
  storyboard.registerScreen<JobBoardViewController>("JobBoardViewController");

  // The first screen is a tab bar; the whole save is loaded at launch, before any tab
  // (AppSession), so no tab depends on another having loaded first.
  storyboard.setInitialScreen("HomeViewController");
  storyboard.setInitialTabs({{"HomeViewController", "Home", "🏠"},
                             {"MovieManagementViewController", "Career", "🎬"},
                             {"SettingsViewController", "Settings", "⚙️"}});

  // The film database; after the screens whose segues lead into it.
  registerDatabaseScreens(storyboard);

  // Keep this block last. The week's report screens open from hubs built elsewhere: each
  // entry is wired as soon as its hub is registered above.
  struct Entry {
    const char* source;
    const char* identifier;
    const char* destination;
  };
  for (const Entry& entry : {
           Entry{"MyActingViewController", "goToFameBreakdown", "FameTransparencyViewController"},
           Entry{"FinancialViewController", "goToEnergyBreakdown", "EnergyTransparencyViewController"},
           Entry{"MovieManagementViewController", "goToCareerSnapshot", "SnapshotViewController"},
           Entry{"LifestyleViewController", "goToJobBoard", "JobBoardViewController"},
       }) {
    if (storyboard.hasScreen(entry.source))
      storyboard.registerSegue(entry.source, entry.identifier, entry.destination, SegueKind::Modal,
                               PresentationStyle::Sheet);
  }
}

std::size_t initialTabIndex(const Game& game, const std::vector<TabItem>& tabs) {
  // A new actor is named first: the career hub opens the form whenever it appears unnamed.
  if (game.state.enterPlayerDetails != 0) return 0;
  for (std::size_t i = 0; i < tabs.size(); ++i)
    if (tabs[i].className == "MovieManagementViewController") return i;
  return 0;
}

}  // namespace lumora
