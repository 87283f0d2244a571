#pragma once

namespace lumora {

class Storyboard;

// The studio's budget, raising capital and casting screens, and the segues that leave them.
void registerProductionRoutes(Storyboard& storyboard);

}  // namespace lumora
