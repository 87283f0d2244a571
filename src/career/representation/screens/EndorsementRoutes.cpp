/*
 * Registers the endorsement offer, the list of signed deals and a deal's detail screen with the
 * storyboard, together with the one segue from the list to the detail sheet.
 */
#include "career/representation/screens/EndorsementRoutes.hpp"

#include "career/representation/screens/EndorsementViewController.hpp"
#include "career/representation/screens/SignedEndorsementDetailViewController.hpp"
#include "career/representation/screens/SignedEndorsementViewController.hpp"
#include "platform/uikit/Storyboard.hpp"

namespace lumora {

void registerEndorsementRoutes(Storyboard& storyboard) {
  storyboard.registerScreen<EndorsementViewController>();
  storyboard.registerScreen<SignedEndorsementViewController>();
  storyboard.registerScreen<SignedEndorsementDetailViewController>();

  storyboard.registerSegue(kGoToSignedEndorsementDetail);
}

}  // namespace lumora
