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
  storyboard.registerSegue("CastingNetworkViewController", "goToCastingBoard", "CastingBoardViewController",
                           SegueKind::Modal, kSheet);
  storyboard.registerSegue("ActiveAuditionViewController", "goToAuditionDetail",
                           "AuditionDetailViewController", SegueKind::Modal, kSheet);
  // The talk show and the renewal negotiation come with their own screens.
  storyboard.registerSegue("AuditionDetailViewController", "goToFilmPromotion", "FilmPromotionViewController",
                           SegueKind::Modal, kSheet);
  storyboard.registerSegue("AuditionDetailViewController", "goToRenewalNegotiation",
                           "RenewalNegotiationViewController", SegueKind::Modal, kSheet);
  storyboard.registerSegue("ShowreelViewController", "goToExistingFootage", "ShowreelFootageViewController",
                           SegueKind::Modal, kSheet);
  storyboard.registerSegue("ShowreelViewController", "goToHeadshot", "HeadshotViewController",
                           SegueKind::Modal, kSheet);
}

}  // namespace lumora
