#pragma once

namespace lumora {

class Storyboard;

// Founding the studio, its home, the portfolio, the chooser and the renewal.
void registerStudioRoutes(Storyboard& storyboard);

}  // namespace lumora
