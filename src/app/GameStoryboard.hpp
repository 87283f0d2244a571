#pragma once

#include <cstddef>
#include <vector>

#include "platform/uikit/Storyboard.hpp"

namespace lumora {

class Game;

// Registers every screen of the game and every segue between them, and the first screen:
// a tab bar of the home screen, the career hub and the settings.
void registerGameScreens(Storyboard& storyboard);

// The screens of a new life: the career hub with its segues, the new player form and the
// settings (part of registerGameScreens; alone, for tests of these screens).
void registerStartScreens(Storyboard& storyboard);

// The tab shown at launch: the career hub while no actor has been named, else the first.
std::size_t initialTabIndex(const Game& game, const std::vector<TabItem>& tabs);

}  // namespace lumora
