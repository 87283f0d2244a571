#pragma once

#include <string>
#include <vector>

class QWidget;

namespace lumora {
class Game;
}

namespace lumora::testing {

// What a player would see wrong on the shown screen, one line each: a label whose text does
// not fit its rectangle (or is cut off by a card or cell around it), two labels whose texts
// overlap, and text below a contrast of 4.5:1 against what is drawn behind it.
std::vector<std::string> auditLayout(QWidget& screen, QWidget& window);

// The longest texts the game can show: the catalogue's longest film title, a 40-character name
// and a 9-digit amount, in the player's state and in a role at each audition stage.
std::string longestCatalogueTitle();
void fillWithLongTexts(Game& game);

}  // namespace lumora::testing
