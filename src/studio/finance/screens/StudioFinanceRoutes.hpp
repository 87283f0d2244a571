#pragma once

namespace lumora {

class Storyboard;

// The studio finance screens and the segues that leave them.
void registerStudioFinanceRoutes(Storyboard& storyboard);

}  // namespace lumora
