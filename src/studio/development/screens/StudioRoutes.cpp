/*
 * Registers the studio's five screens and nine segues leading out of the home, the chooser and the
 * portfolio.
 */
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
  // Only these five screens are registered here. The destinations of the later segues are
  // registered elsewhere, such as the screenplay portfolio in registerScreenplayRoutes.
  storyboard.registerScreen<CreateMovieStudioViewController>();
  storyboard.registerScreen<Home>();
  storyboard.registerScreen<Portfolio>();
  storyboard.registerScreen<Chooser>();
  storyboard.registerScreen<EditRenewalViewController>();

  storyboard.registerSegue(kStudioHomeGoToMyStudioContent);
  storyboard.registerSegue(kGoToChooseScreenplayToLaunch);
  storyboard.registerSegue(kGoToEditRenewal);

  // The screenplays', production's and finance's screens.
  storyboard.registerSegue(kStudioHomeGoToScreenplayPortfolio);
  // The financial, syndication, detail, casting and production screens these segues reach are not
  // registered in this function.
  storyboard.registerSegue(kGoToStudioFinancials);
  storyboard.registerSegue(kGoToStudioSyndication);
  storyboard.registerSegue(kGoToMovieStudioDevelopment);
  storyboard.registerSegue(kGoToMovieStudioCasting);
  storyboard.registerSegue(kGoToProductionDetail);
}

}  // namespace lumora
