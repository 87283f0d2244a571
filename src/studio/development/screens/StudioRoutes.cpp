#include "studio/development/screens/StudioRoutes.hpp"

#include "platform/uikit/Storyboard.hpp"
#include "studio/development/screens/ChooseScreenplayViewController.hpp"
#include "studio/development/screens/CreateMovieStudioViewController.hpp"
#include "studio/development/screens/EditRenewalViewController.hpp"
#include "studio/development/screens/MovieStudioHomeViewController.hpp"
#include "studio/development/screens/MovieStudioPortfolioViewController.hpp"

namespace lumora {

void registerStudioRoutes(Storyboard& storyboard) {
  using Home = MovieStudioHomeViewController;
  using Portfolio = MovieStudioPortfolioViewController;
  using Chooser = ChooseScreenplayViewController;
  storyboard.registerScreen<CreateMovieStudioViewController>();
  storyboard.registerScreen<Home>();
  storyboard.registerScreen<Portfolio>();
  storyboard.registerScreen<Chooser>();
  storyboard.registerScreen<EditRenewalViewController>();

  storyboard.registerSegue<Home, Portfolio>("goToMyStudioContent");
  storyboard.registerSegue<Home, Chooser>("goToChooseScreenplayToLaunch");
  storyboard.registerSegue<Chooser, EditRenewalViewController>("goToEditRenewal");

  // The studio's other screens are built with the screenplays, production and finance; until
  // then the window logs the missing one.
  storyboard.registerModalSegues<Home>(
      PresentationStyle::FullScreen,
      {
          std::pair{"goToScreenplayPortfolio", "ScreenplayPortfolioViewController"},
          std::pair{"goToStudioFinancials", "MovieStudioFinancialViewController"},
          std::pair{"goToStudioSyndication", "SyndicationViewController"},
      });
  storyboard.registerModalSegues<Portfolio>(
      PresentationStyle::FullScreen,
      {
          std::pair{"goToMovieStudioDevelopment", "MovieStudioDetailViewController"},
          std::pair{"goToMovieStudioCasting", "MovieStudioCastingViewController"},
          std::pair{"goToProductionDetail", "StudioProductionDetailViewController"},
      });
}

}  // namespace lumora
