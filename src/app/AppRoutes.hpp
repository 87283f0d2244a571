#pragma once

namespace lumora {

class Storyboard;

// The screens of the app itself and the segues that leave them: the career hub (every way
// into the game's parts), the new player form and the settings.
void registerAppRoutes(Storyboard& storyboard);

}  // namespace lumora
