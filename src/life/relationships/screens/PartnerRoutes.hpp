#pragma once

namespace lumora {

class Storyboard;

// The partner hub, the ring shop and the partner's profile, and the ways out of the hub.
void registerPartnerRoutes(Storyboard& storyboard);

}  // namespace lumora
