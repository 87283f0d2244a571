#pragma once

namespace lumora {

class Storyboard;

// The studio's cast list and offer, the filming locations, the production detail and the marketing plans, and
// the segues that leave them. The ways in (from the casting screen and the portfolio) leave those screens and
// are declared with them.
void registerCastingRoutes(Storyboard& storyboard);

}  // namespace lumora
