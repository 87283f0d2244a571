#pragma once

namespace lumora {

class Storyboard;

// The money screens and the segues that leave the money hub.
void registerMoneyRoutes(Storyboard& storyboard);

}  // namespace lumora
