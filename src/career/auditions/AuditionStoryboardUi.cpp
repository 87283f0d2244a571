/*
 * Registers the audition screens with a storyboard, each under a string name, and the sheet-style
 * modal segues between them.
 */
#include "career/auditions/AuditionStoryboardUi.hpp"

#include "career/auditions/ActiveAuditionViewController.hpp"
#include "career/auditions/AuditionDetailViewController.hpp"
#include "career/auditions/CastingBoardViewController.hpp"
#include "career/auditions/CastingNetworkViewController.hpp"
#include "career/auditions/HeadshotViewController.hpp"
#include "career/auditions/ScreenActorsMemberViewController.hpp"
#include "career/auditions/ScreenActorsUnionViewController.hpp"
#include "career/auditions/ShowreelFootageViewController.hpp"
#include "career/auditions/ShowreelViewController.hpp"
#include "platform/uikit/Storyboard.hpp"

namespace lumora {

// Each screen type is registered under a name equal to its class name. Segues refer to screens
// only through these strings, so renaming a screen means changing every string that names it.
void registerAuditionScreens(Storyboard& storyboard) {
  storyboard.registerScreen<CastingNetworkViewController>("CastingNetworkViewController");
  storyboard.registerScreen<CastingBoardViewController>("CastingBoardViewController");
  storyboard.registerScreen<ActiveAuditionViewController>("ActiveAuditionViewController");
  storyboard.registerScreen<AuditionDetailViewController>("AuditionDetailViewController");
  storyboard.registerScreen<HeadshotViewController>("HeadshotViewController");
  storyboard.registerScreen<ShowreelFootageViewController>("ShowreelFootageViewController");
  storyboard.registerScreen<ShowreelViewController>("ShowreelViewController");
  storyboard.registerScreen<ScreenActorsUnionViewController>("ScreenActorsUnionViewController");
  storyboard.registerScreen<ScreenActorsMemberViewController>("ScreenActorsMemberViewController");

  // The screens underneath stay as they are while these are shown over them.
  constexpr auto kSheet = PresentationStyle::Sheet;
  // Each segue names a source screen, an identifier and a destination, as here the casting
  // network, "goToCastingBoard" and the casting board. All six are modal and shown as sheets.
  storyboard.registerSegue("CastingNetworkViewController", "goToCastingBoard", "CastingBoardViewController",
                           SegueKind::Modal, kSheet);
  storyboard.registerSegue("ActiveAuditionViewController", "goToAuditionDetail",
                           "AuditionDetailViewController", SegueKind::Modal, kSheet);
  // The talk show and the renewal negotiation come with their own screens.
  storyboard.registerSegue("AuditionDetailViewController", "goToFilmPromotion", "FilmPromotionViewController",
                           SegueKind::Modal, kSheet);
  storyboard.registerSegue("AuditionDetailViewController", "goToRenewalNegotiation",
                           "RenewalNegotiationViewController", SegueKind::Modal, kSheet);
  // The showreel screen has two exits, to its footage list and to the headshot screen; both
  // destinations are registered above.
  storyboard.registerSegue("ShowreelViewController", "goToExistingFootage", "ShowreelFootageViewController",
                           SegueKind::Modal, kSheet);
  storyboard.registerSegue("ShowreelViewController", "goToHeadshot", "HeadshotViewController",
                           SegueKind::Modal, kSheet);
}

}  // namespace lumora
