#pragma once

namespace lumora {

class Storyboard;

// The screens of auditions and bookings and the segues that leave them. The career hub's ways
// in ("goToAuditionList", "goToScreenActorsUnion", "goToScreenActorUnionMembership", the
// casting search and the showreel) leave the hub and are declared with it.
void registerAuditionRoutes(Storyboard& storyboard);

}  // namespace lumora
