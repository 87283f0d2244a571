#pragma once

#include <QVBoxLayout>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "actions/Action.hpp"
#include "career/representation/Representation.hpp"
#include "platform/uikit/AttributedString.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/View.hpp"
#include "platform/uikit/ViewController.hpp"

// What the agents' and managers' screens share: a dark sheet (the offer colours, gold and the
// rating colours all read on it), its rows of terms and the texts built alike on several pages.

namespace lumora::representation_kit {

// "Avenir Next Demi Bold" and the bold face (demi bold on older systems) at `size`.
TextAttributes demiBold(double size, std::optional<Color> color = std::nullopt);
TextAttributes bold(double size, std::optional<Color> color = std::nullopt);

// The screen on a dark background: a close button over a scrolling column.
struct Sheet {
  QVBoxLayout* column = nullptr;
  Button* close = nullptr;
};
Sheet makeSheet(QWidget* screen);

// A round picture of a representative, centred.
ImageView* addPicture(QVBoxLayout* column, const char* name, int side);
// A wrapping text in white.
Label* addText(QVBoxLayout* column, const char* name);
// A caption on the left and the value `name` on the right; the caption is named `captionName`
// when given.
struct TermRow {
  Label* caption = nullptr;
  Label* value = nullptr;
};
TermRow addTerm(QVBoxLayout* column, const std::string& caption, const char* name,
                const char* captionName = nullptr);
// One row of a page: a term (`caption` beside the value `name`, the caption named
// `captionName` when given) or, without a caption, a wrapping text named `name`.
struct TermSlot {
  const char* caption;
  const char* name;
  Label** outlet;
  const char* captionName = nullptr;
  Label** captionOutlet = nullptr;
};
void addSlots(QVBoxLayout* column, const std::vector<TermSlot>& items);

// A wide button.
Button* addActionButton(QVBoxLayout* column, const char* name, const std::string& title,
                        const Color& background, const Color& titleColor);

// Runs a tap's action; a refusal shows the game's alert instead. True when it ran.
bool runTap(ViewController& screen, Game& game, const ActionEntry& entry, const ActionChoice& choice = {});

// A comparison's heading, then its change in the colour of the side it favours.
AttributedString comparisonText(const TermComparison& comparison);
// The number in bold at `numberSize`, then `unit` (" year(s)", "week(s)").
AttributedString countText(const std::string& number, double numberSize, const std::string& unit);
// The weeks a contract still runs, or "Contract Ended".
AttributedString contractText(std::int64_t weeksLeft, double numberSize);
// A rating in large figures in its colour.
AttributedString ratingText(std::int64_t rating);

}  // namespace lumora::representation_kit
