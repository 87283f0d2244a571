/*
 * Registers the six agent and manager screens with the storyboard, together with the four sheet
 * segues that lead from the two lists to their offer and signed-representative pages. The segue
 * constants are defined in the header. This function only registers them, and the list screen they
 * leave performs them.
 */
#include "career/representation/screens/RepresentationRoutes.hpp"

#include "career/representation/screens/ManagerDetailViewController.hpp"
#include "career/representation/screens/ManagerViewController.hpp"
#include "career/representation/screens/MyAgentViewController.hpp"
#include "career/representation/screens/MyManagerViewController.hpp"
#include "career/representation/screens/TalentAgentDetailViewController.hpp"
#include "career/representation/screens/TalentAgentViewController.hpp"
#include "platform/uikit/Storyboard.hpp"

namespace lumora {

void registerRepresentationRoutes(Storyboard& storyboard) {
  storyboard.registerScreen<TalentAgentViewController>();
  storyboard.registerScreen<TalentAgentDetailViewController>();
  storyboard.registerScreen<MyAgentViewController>();
  storyboard.registerScreen<ManagerViewController>();
  storyboard.registerScreen<ManagerDetailViewController>();
  storyboard.registerScreen<MyManagerViewController>();

  // Letters and pages open over their list, which redraws when they change a record.
  storyboard.registerSegue(kGoToTalentAgentDetail);
  storyboard.registerSegue(kGoToMyTalentAgent);
  storyboard.registerSegue(kGoToManagerDetail);
  storyboard.registerSegue(kGoToMyManagerDetail);
}

}  // namespace lumora
