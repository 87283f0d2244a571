#pragma once

namespace lumora {

class Storyboard;

// The screens of auditions and bookings and the segues between them. The career hub's ways
// in ("goToAuditionList", "goToScreenActorsUnion", "goToScreenActorUnionMembership", the
// casting search and the showreel) are registered with the hub.
void registerAuditionScreens(Storyboard& storyboard);

}  // namespace lumora
