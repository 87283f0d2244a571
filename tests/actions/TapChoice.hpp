#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "actions/Action.hpp"
#include "platform/uikit/Outlets.hpp"
#include "support/ui/UiHarness.hpp"

// The table of screens whose row (or a button in it) runs an action with a choice: tapping row k
// sends a choice that names the record row k shows. The cases live in the TapChoice*_uitest files,
// grouped by subsystem; TapChoice_uitest runs them and checks them against the catalogue.

namespace lumora::testing {

// What each choice the action could be sent names, as texts its record's row shows (each of them,
// in any case): read just before the tap, since the action may move the list it reads (a purchase
// draws fresh offers).
using ChoiceNames = std::vector<std::pair<ActionChoice, std::vector<std::string>>>;

template <class List, class Name>
ChoiceNames rowsOf(const List* list, Name name) {
  ChoiceNames names;
  for (std::size_t row = 0; list && row < list->size(); ++row)
    names.push_back({std::to_string(row), name((*list)[row])});
  return names;
}

// What each row shows, read off the screen: a table's rows, or a panel's labels.
using RowTexts = std::function<std::vector<std::string>(UiHarness&)>;

inline RowTexts tableRows(const char* table) {
  return [table](UiHarness& ui) { return outletRows(ui.find(table)); };
}

// Panels 1 to `count` whose view is shown, each read as its labels' texts in a line.
inline RowTexts panelRows(const char* view, std::vector<std::string> labels, int count) {
  return [=](UiHarness& ui) {
    std::vector<std::string> panels;
    for (int panel = 1; panel <= count; ++panel) {
      const std::string n = std::to_string(panel);
      if (ui.find(view + n)->isHidden()) continue;
      std::string text;
      for (const std::string& label : labels) text += ui.text(label + n) + " ";
      panels.push_back(text);
    }
    return panels;
  };
}

// The answers of an alert, each a row: the alert `opener` puts up (read, then put away), or the
// one the screen shows as it appears (no opener).
inline RowTexts alertRows(const char* opener = nullptr) {
  return [opener](UiHarness& ui) {
    std::vector<std::string> answers;
    if (opener) ui.tap(opener);
    if (const AlertController* alert = ui.alert())
      for (const AlertAction& action : alert->actions) answers.push_back(action.title);
    if (opener && ui.alert()) ui.dismiss();
    return answers;
  };
}

// Answers the alert with its answer on `row`, by the alert's own title.
inline void answerRow(UiHarness& ui, int row) {
  if (const AlertController* alert = ui.alert(); alert && std::size_t(row) < alert->actions.size())
    ui.answer(alert->actions[std::size_t(row)].title);
  else
    ADD_FAILURE() << "no alert answer on row " << row;
}

struct TapChoiceCase {
  const char* screen;  // shown over an empty root
  RowTexts rows;
  const char* action;  // what a row's tap sends
  std::function<void(Game&)> prepare;
  // Whether the action is offered for a row (every row when empty): the first and the last
  // such row are tapped, each on a fresh game.
  std::function<bool(const Game&, int row)> offered;
  // Taps the row and confirms what it asks.
  std::function<void(UiHarness&, int row)> tap;
  std::function<ChoiceNames(const Game&)> names;
};

// The cases of each group of screens.
std::vector<TapChoiceCase> careerTapChoiceCases();
std::vector<TapChoiceCase> lifeTapChoiceCases();
std::vector<TapChoiceCase> studioTapChoiceCases();
std::vector<TapChoiceCase> weekTapChoiceCases();

}  // namespace lumora::testing
