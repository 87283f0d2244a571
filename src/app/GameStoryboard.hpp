#pragma once

#include <cstddef>
#include <vector>

#include "platform/uikit/Storyboard.hpp"

namespace lumora {

class Game;

// Registers every screen of the game and every segue between them, and the first screen:
// a tab bar of the home screen, the career hub and the settings.
void registerGameScreens(Storyboard& storyboard);

// The tab shown at launch: the career hub while no actor has been named, else the first.
std::size_t initialTabIndex(const Game& game, const std::vector<TabItem>& tabs);

}  // namespace lumora
