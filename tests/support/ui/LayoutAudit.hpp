#pragma once

#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace lumora {
class Game;
class KeyValueStore;
}  // namespace lumora

namespace lumora::testing {

class UiHarness;

// What a player would see wrong on the shown screen, one line each: a label or button whose
// text does not fit its rectangle (or is cut off by a card or cell around it), two labels whose
// texts overlap, text below a contrast of 4.5:1 against what is drawn behind it (3:1 for large
// text), a symbol that draws nothing, is too small, a hairline or below 3:1 on what lies under
// it (see SymbolAudit.hpp), a picture left empty, a list light below its rows on a dark page, and text
// typed into a field below 4.5:1 once typed (the fields are typed into, last).
std::vector<std::string> auditLayout(QWidget& screen, QWidget& window);

// Whether the screen shows `text` (in any case) in a label, a button, a text field or view, or a
// row in view.
bool showsText(QWidget& screen, QWidget& window, const std::string& text);

// The longest texts the game can show: the catalogue's longest film title, a 40-character name
// and a 9-digit amount, in the player's state and in a role at each audition stage.
std::string longestCatalogueTitle();
void fillWithLongTexts(Game& game);

// The save of a long simulated career: a studio with its titles, a partner, children (the
// eldest near the age to take over), agents, brand deals, awards. Played once per test program;
// each call gives a fresh copy to show screens on.
std::unique_ptr<KeyValueStore> richCareerSave();
// Loads the harness's save into its game as a launch does, and points every selection at a
// record the save holds.
void loadRichCareer(UiHarness& ui);

}  // namespace lumora::testing
