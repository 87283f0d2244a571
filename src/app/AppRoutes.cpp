#include "app/AppRoutes.hpp"

#include <utility>

#include "app/EnterPlayerDetailsViewController.hpp"
#include "app/MovieManagementViewController.hpp"
#include "app/SettingsViewController.hpp"
#include "career/auditions/screens/ActiveAuditionViewController.hpp"
#include "career/auditions/screens/CastingNetworkViewController.hpp"
#include "career/auditions/screens/ScreenActorsMemberViewController.hpp"
#include "career/auditions/screens/ScreenActorsUnionViewController.hpp"
#include "career/auditions/screens/ShowreelViewController.hpp"
#include "career/database/screens/ImbdViewController.hpp"
#include "career/representation/screens/ManagerViewController.hpp"
#include "career/representation/screens/TalentAgentViewController.hpp"
#include "career/reviews_awards/screens/RottenBananaViewController.hpp"
#include "platform/uikit/Storyboard.hpp"
#include "week/screens/MyActivityFeedViewController.hpp"
#include "week/screens/SnapshotViewController.hpp"

namespace lumora {

void registerAppRoutes(Storyboard& storyboard) {
  storyboard.registerScreen<MovieManagementViewController>();
  storyboard.registerScreen<EnterPlayerDetailsViewController>();
  storyboard.registerScreen<SettingsViewController>();

  using Hub = MovieManagementViewController;
  storyboard.registerSegue<Hub, EnterPlayerDetailsViewController>("goToPlayerDetails");
  storyboard.registerSegue<Hub, ActiveAuditionViewController>("goToAuditionList");
  storyboard.registerSegue<Hub, MyActivityFeedViewController>("goToMyActivityFeed");
  storyboard.registerSegue<Hub, ScreenActorsUnionViewController>("goToScreenActorsUnion");
  storyboard.registerSegue<Hub, ScreenActorsMemberViewController>("goToScreenActorUnionMembership");
  storyboard.registerSegue<Hub, CastingNetworkViewController>("goToCastingNetwork");
  storyboard.registerSegue<Hub, ImbdViewController>("goToImbd");
  storyboard.registerSegue<Hub, ShowreelViewController>("goToShowreel");
  storyboard.registerSheet<Hub, SnapshotViewController>("goToCareerSnapshot");
  storyboard.registerSegue<Hub, TalentAgentViewController>("goToTalentAgents");
  storyboard.registerSegue<Hub, ManagerViewController>("goToManagers");
  storyboard.registerSegue<Hub, RottenBananaViewController>("goToRottenBananas");

  // Ways into parts of the game whose screens are built with them; until then the window logs
  // the missing destination and nothing happens.
  storyboard.registerModalSegues<Hub>(
      PresentationStyle::FullScreen,
      {
          std::pair{"goToActingClasses", "ActingClassesViewController"},
          std::pair{"goToCreateMovieStudio", "CreateMovieStudioViewController"},
          std::pair{"goToMovieStudioHome", "MovieStudioHomeViewController"},
          std::pair{"goToCreateAScreenplay", "WriteScreenplayViewController"},
          std::pair{"goToMyStudioContent", "MovieStudioPortfolioViewController"},
          std::pair{"goToScreenplayPortfolio", "ScreenplayPortfolioViewController"},
      });
}

}  // namespace lumora
