/*
 * Plays a seeded random walk over the game's screens. Each step, movesOn gathers every move the
 * top screen (or an alert, when one is up) offers, runMonkey draws one and play hands it to the
 * ScreenDriver. Before each step the passTime hook runs; after it, the check hook runs, asking for
 * full checks every 25th step and on the last. One RandomSource serves every draw (a list's row,
 * the move, the typed text), so a run repeats only for the same seed, the same screens and the
 * same order of draws. A refused move or a broken check becomes a MonkeyFailure naming the step,
 * the screen and the move.
 */
#include "Monkey.hpp"

#include <vector>

#include "platform/foundation/RandomSource.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/CellListView.hpp"
#include "platform/uikit/GestureRecognizer.hpp"
#include "platform/uikit/Outlets.hpp"
#include "platform/uikit/PhoneWindow.hpp"
#include "platform/uikit/PickerView.hpp"
#include "platform/uikit/ScreenDriver.hpp"
#include "platform/uikit/SegmentedControl.hpp"
#include "platform/uikit/Stepper.hpp"
#include "platform/uikit/Switch.hpp"
#include "platform/uikit/TextField.hpp"
#include "platform/uikit/TextView.hpp"
#include "platform/uikit/ViewController.hpp"

namespace lumora::script {

namespace {

// The monkey's draws come from a stream apart from the game's.
constexpr std::uint64_t kMonkeyStream = 0xD1B54A32D192ED03ull;

// What the monkey types: empty, short, spaced, unusual and numeric text.
const std::vector<std::string>& typedTexts() {
  static const std::vector<std::string> texts{"", "a", "Zoë O'Neil", "  ", "12345", "⭐️ & co; =+"};
  return texts;
}

// One thing a player could do on the current screen.
struct Move {
  // Back and Dismiss are played alike, through driver.dismiss; they differ only in how they are
  // tallied and described.
  enum class Kind { Tap, Row, Cell, Select, Type, Tab, Back, Answer, Dismiss } kind;
  std::string target;  // an outlet, a tab's title or an alert action's title
  int first = 0;       // a row, a segment or a picker row
  int second = 0;      // a section
  std::string inCell;  // the outlet pressed inside the row

  // The names are the keys of MonkeyReport::taps, so renaming one changes the tally printed after
  // a run.
  std::string kindName() const {
    switch (kind) {
      case Kind::Tap:
        return "tap";
      case Kind::Row:
        return "tap-row";
      case Kind::Cell:
        return "tap-cell";
      case Kind::Select:
        return "select";
      case Kind::Type:
        return "type";
      case Kind::Tab:
        return "tab";
      case Kind::Back:
        return "back";
      case Kind::Answer:
        return "answer";
      case Kind::Dismiss:
        return "dismiss";
    }
    return {};
  }
  // The failure message's form of the move: Row and Cell give their numbers in the order the
  // tap-row and tap-cell commands take them, e.g. row 3 of section 0 with buyButton pressed is
  // "tap-cell films 3 buyButton 0"; Type leaves out the text.
  std::string describe() const {
    switch (kind) {
      case Kind::Row:
        return "tap-row " + target + " " + std::to_string(first) + " " + std::to_string(second);
      case Kind::Cell:
        return "tap-cell " + target + " " + std::to_string(first) + " " + inCell + " " +
               std::to_string(second);
      case Kind::Select:
        return "select " + target + " " + std::to_string(first);
      case Kind::Back:
      case Kind::Dismiss:
        return kindName();
      default:
        return kindName() + " " + target;
    }
  }
};

// Only a TapGestureRecognizer that is a direct child counts; one on a nested child does not make
// the widget tappable.
bool respondsToTaps(QWidget* widget) {
  return qobject_cast<Button*>(widget) || qobject_cast<Switch*>(widget) || qobject_cast<Stepper*>(widget) ||
         widget->findChild<TapGestureRecognizer*>(QString(), Qt::FindDirectChildrenOnly);
}

// A list is one thing to tap however long it is, its row drawn among all of them: a long
// career's lists of thousands of rows would otherwise hold the monkey on their screen.
std::vector<Move> movesOn(PhoneWindow& window, RandomSource& random, const std::set<std::string>& leftAlone) {
  std::vector<Move> moves;
  // While an alert is up, only its answers are offered, and nothing behind it.
  if (const AlertController* alert = window.presentedAlert()) {
    for (const auto& action : alert->actions) moves.push_back({Move::Kind::Answer, action.title});
    // An alert that asks for a text is typed in too, or it would only be refused.
    if (alert->typedText) moves.push_back({Move::Kind::Type, "qt_alertTextField"});
    return moves;
  }
  ViewController* top = window.topScreen();
  // With no top screen the list stays empty, and runMonkey fails the step with "nothing to tap".
  if (!top) return moves;
  for (QWidget* widget : outletsOf(*top)) {
    const std::string name = widget->objectName().toStdString();
    // leftAlone is matched against the screen's outlet names only, not against a row's own buttons
    // or the tab titles.
    if (outletHidden(widget, *top) || !widget->isEnabled() || leftAlone.contains(name)) continue;
    if (auto* list = qobject_cast<CellListView*>(widget)) {
      std::int64_t rows = 0;
      for (int section = 0; section < list->sectionCount(); ++section) rows += list->itemCount(section);
      if (rows > 0) {
        // A draw is made only when the list has rows. With sections of 3 and 5 rows, rows is 8; a
        // draw of 4 is not below 3, so it becomes row 1 of section 1.
        std::int64_t row = random.randomBelow(rows);
        int section = 0;
        while (row >= list->itemCount(section)) row -= list->itemCount(section++);
        moves.push_back({Move::Kind::Row, name, static_cast<int>(row), section});
      }
      // Each tappable button in a held cell is its own move, so a list whose rows carry buttons
      // weighs more in the draw than its single row move.
      for (ReusableCell* cell : list->cells()) {
        const IndexPath path = cell->indexPath();
        // The row's own buttons: buying, selling and moving in are pressed there.
        for (QWidget* inside : cell->findChildren<QWidget*>()) {
          const std::string cellOutlet = inside->objectName().toStdString();
          // rfind at 0 tests the prefix: internal "qt_" widgets and unnamed ones are skipped, as
          // are those hidden within the cell.
          if (cellOutlet.empty() || cellOutlet.rfind("qt_", 0) == 0 || !inside->isVisibleTo(cell) ||
              !inside->isEnabled() || !respondsToTaps(inside))
            continue;
          moves.push_back({Move::Kind::Cell, name, path.row, path.section, cellOutlet});
        }
      }
    } else if (auto* segments = qobject_cast<SegmentedControl*>(widget)) {
      for (int i = 0; i < segments->numberOfSegments(); ++i) moves.push_back({Move::Kind::Select, name, i});
    } else if (auto* picker = qobject_cast<PickerView*>(widget)) {
      // Only the picker's first component is offered.
      for (int i = 0; i < picker->numberOfRows(0); ++i) moves.push_back({Move::Kind::Select, name, i});
    } else if (auto* field = qobject_cast<TextField*>(widget)) {
      if (!field->isReadOnly()) moves.push_back({Move::Kind::Type, name});
    } else if (auto* view = qobject_cast<TextView*>(widget)) {
      if (!view->isReadOnly()) moves.push_back({Move::Kind::Type, name});
    } else if (respondsToTaps(widget)) {
      moves.push_back({Move::Kind::Tap, name});
    }
  }
  // Every tab is offered, the current one too, but only on the root screen.
  if (top == window.rootScreen())
    for (std::size_t i = 0; i < window.tabCount(); ++i)
      moves.push_back({Move::Kind::Tab, window.tabTitle(i)});
  auto* back = window.findChild<Button*>(QStringLiteral("qt_navigationBack"), Qt::FindDirectChildrenOnly);
  if (back && back->isVisible() && back->isEnabled()) moves.push_back({Move::Kind::Back});
  // Dismiss is the fallback only off the root; an empty root screen leaves the list empty.
  if (moves.empty() && top != window.rootScreen()) moves.push_back({Move::Kind::Dismiss});
  return moves;
}

// Returns the driver's error text, empty when the move was taken.
std::string play(ScreenDriver& driver, const Move& move, const std::string& text) {
  switch (move.kind) {
    case Move::Kind::Tap:
      return driver.tap(move.target);
    case Move::Kind::Row:
      return driver.tapRow(move.target, move.first, move.second);
    case Move::Kind::Cell:
      return driver.tapCell(move.target, move.first, move.inCell, move.second);
    case Move::Kind::Select:
      return driver.select(move.target, move.first);
    case Move::Kind::Type:
      return driver.type(move.target, text);
    case Move::Kind::Tab:
      return driver.selectTab(move.target);
    case Move::Kind::Back:
    case Move::Kind::Dismiss:
      return driver.dismiss();
    case Move::Kind::Answer:
      return driver.answer(move.target);
  }
  return {};
}

}  // namespace

MonkeyReport runMonkey(PhoneWindow& window, ScreenDriver& driver, std::uint64_t seed, int steps,
                       const MonkeyHooks& hooks, const std::set<std::string>& leftAlone) {
  // With 60 steps, full checks run after steps 25, 50 and 60; the others run the scalar checks.
  constexpr int kFullCheckEvery = 25;
  // Mixing in kMonkeyStream keeps the monkey's draws apart from a game seeded with the same
  // number.
  SystemRandom random(seed ^ kMonkeyStream);
  MonkeyReport report;
  for (int step = 1; step <= steps; ++step) {
    // Time passes before the animations settle, so whatever the idle step starts is finished
    // before the moves are read.
    if (hooks.passTime) hooks.passTime();
    driver.settleAnimations();
    ViewController* top = window.topScreen();
    const std::string screen = top ? top->className() : std::string("no screen");
    // The screen is recorded before the move, so a screen where the step then fails still counts.
    report.screens.insert(screen);
    const std::vector<Move> moves = movesOn(window, random, leftAlone);
    const std::string where = "monkey step " + std::to_string(step) + " on " + screen;
    if (moves.empty()) throw MonkeyFailure(where + ": nothing to tap");
    const Move& move = moves[std::size_t(random.randomBelow(std::int64_t(moves.size())))];
    std::string text;
    // The text is drawn only for a Type move; other moves use no draw, which keeps later draws
    // where they were.
    if (move.kind == Move::Kind::Type)
      text = typedTexts()[std::size_t(random.randomBelow(std::int64_t(typedTexts().size())))];
    const std::string what = where + ", " + move.describe();
    if (const std::string error = play(driver, move, text); !error.empty())
      throw MonkeyFailure(what + ": " + error);
    // The tally and step count grow only after a move was taken.
    ++report.taps[move.kindName()];
    report.steps = step;
    try {
      // Any std::exception from the check is rethrown as a MonkeyFailure carrying the move's
      // description.
      if (hooks.check) hooks.check(step % kFullCheckEvery == 0 || step == steps);
    } catch (const std::exception& broken) {
      throw MonkeyFailure(what + ": " + broken.what());
    }
  }
  return report;
}

}  // namespace lumora::script
