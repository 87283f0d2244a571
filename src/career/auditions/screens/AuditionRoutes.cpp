/*
 * Registers the nine audition and booking screens with the storyboard, then the six segues that
 * leave them. Each segue is a Route constant that pairs the screen performing it with the screen
 * it shows as a sheet.
 */
#include "career/auditions/screens/AuditionRoutes.hpp"

#include "career/auditions/screens/ActiveAuditionViewController.hpp"
#include "career/auditions/screens/AuditionDetailViewController.hpp"
#include "career/auditions/screens/CastingBoardViewController.hpp"
#include "career/auditions/screens/CastingNetworkViewController.hpp"
#include "career/auditions/screens/HeadshotViewController.hpp"
#include "career/auditions/screens/ScreenActorsMemberViewController.hpp"
#include "career/auditions/screens/ScreenActorsUnionViewController.hpp"
#include "career/auditions/screens/ShowreelFootageViewController.hpp"
#include "career/auditions/screens/ShowreelViewController.hpp"
#include "platform/uikit/Storyboard.hpp"

namespace lumora {

// Must run before any of these screens performs its segue, since the segues are registered here.
void registerAuditionRoutes(Storyboard& storyboard) {
  storyboard.registerScreen<CastingNetworkViewController>();
  storyboard.registerScreen<CastingBoardViewController>();
  storyboard.registerScreen<ActiveAuditionViewController>();
  storyboard.registerScreen<AuditionDetailViewController>();
  storyboard.registerScreen<HeadshotViewController>();
  storyboard.registerScreen<ShowreelFootageViewController>();
  storyboard.registerScreen<ShowreelViewController>();
  storyboard.registerScreen<ScreenActorsUnionViewController>();
  storyboard.registerScreen<ScreenActorsMemberViewController>();

  // The screens underneath stay as they are while these are shown over them.
  storyboard.registerSegue(kGoToCastingBoard);
  storyboard.registerSegue(kGoToAuditionDetail);
  storyboard.registerSegue(kGoToExistingFootage);
  storyboard.registerSegue(kGoToHeadshot);
  storyboard.registerSegue(kGoToRenewalNegotiation);
  // Its name comes from kFilmPromotionSegue rather than a literal, unlike the other segues.
  storyboard.registerSegue(kGoToFilmPromotion);
}

}  // namespace lumora
