#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/uikit/Storyboard.hpp"

namespace lumora {

class Game;

// Registers every screen of the game and the segues that leave them (each part of the game
// declares its own, in any order), and the first screen: a tab bar of the home screen, the
// career hub and the settings.
void registerGameScreens(Storyboard& storyboard);

// The tab shown at launch: the career hub while no actor has been named, else the first.
std::size_t initialTabIndex(const Game& game, const std::vector<TabItem>& tabs);

}  // namespace lumora
