#pragma once

#include <string>
#include <vector>

class QWidget;

namespace lumora {
class ViewController;
}  // namespace lumora

namespace lumora::testing {

// Where the shown screen leaves out what the game fills in, one line each: a visible text (of a
// label, a button, a field or a row in view, each part of a row on its own) with two spaces
// between two lowercase words, as "You and  liked each other." shows a name the record did not
// have, or one that starts with "'s", a possessive with its name left out; and a visible title
// or name label of the screen's own (an outlet named "titleLabel", "...TitleLabel", "nameLabel"
// or "...NameLabel") left empty.
std::vector<std::string> auditUnfilledText(ViewController& screen, QWidget& window);

}  // namespace lumora::testing
