/*
 * Registers with the storyboard the three screens of the app part and every route declared in
 * AppRoutes.hpp, all of which leave the career hub.
 */
#include "app/AppRoutes.hpp"

#include "app/EnterPlayerDetailsViewController.hpp"
#include "app/MovieManagementViewController.hpp"
#include "app/SettingsViewController.hpp"
#include "platform/uikit/Storyboard.hpp"

namespace lumora {

void registerAppRoutes(Storyboard& storyboard) {
  // Only these three screens are registered here; the routes' other destinations are not.
  storyboard.registerScreen<MovieManagementViewController>();
  storyboard.registerScreen<EnterPlayerDetailsViewController>();
  storyboard.registerScreen<SettingsViewController>();

  // Each route is registered by its constant, which carries the segue's name and, for the
  // snapshot, the sheet style.
  storyboard.registerSegue(kGoToPlayerDetails);
  storyboard.registerSegue(kGoToAuditionList);
  storyboard.registerSegue(kGoToMyActivityFeed);
  storyboard.registerSegue(kGoToScreenActorsUnion);
  storyboard.registerSegue(kGoToScreenActorUnionMembership);
  storyboard.registerSegue(kGoToCastingNetwork);
  storyboard.registerSegue(kGoToImbd);
  storyboard.registerSegue(kGoToShowreel);
  storyboard.registerSegue(kGoToCareerSnapshot);
  storyboard.registerSegue(kGoToTalentAgents);
  storyboard.registerSegue(kGoToManagers);
  storyboard.registerSegue(kGoToRottenBananas);
  // The ways into the acting classes, the studio and the screenplays.
  storyboard.registerSegue(kGoToActingClasses);
  storyboard.registerSegue(kGoToCreateMovieStudio);
  storyboard.registerSegue(kGoToMovieStudioHome);
  storyboard.registerSegue(kGoToCreateAScreenplay);
  storyboard.registerSegue(kGoToMyStudioContent);
  storyboard.registerSegue(kGoToScreenplayPortfolio);
}

}  // namespace lumora
