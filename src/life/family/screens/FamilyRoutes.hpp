#pragma once

namespace lumora {

class Storyboard;

// The family's screens and the segues that reach them: the child page and its take-over and
// name screens, adoption, the vault from the money tab and the dynasty from the lifestyle tab.
void registerFamilyRoutes(Storyboard& storyboard);

}  // namespace lumora
