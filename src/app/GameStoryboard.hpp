#pragma once

namespace lumora {

class Storyboard;

// Registers every screen of the game and every segue between them, and the first screen.
void registerGameScreens(Storyboard& storyboard);

}  // namespace lumora
