#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "actions/TapChoice.hpp"
#include "app/GameStoryboard.hpp"
#include "catalogue/ActionCatalogue.hpp"
#include "platform/foundation/Formatting.hpp"

// A tap sends what was tapped: on every screen whose row (or a button in it) runs an action with
// a choice, tapping row k sends a choice that names the record row k shows. A log and its replay
// cannot see a wrong choice (the log records it and the replay repeats it); this table can.

namespace lumora::testing {
namespace {

std::string lowered(std::string text) {
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool shows(const std::string& row, const std::vector<std::string>& texts) {
  for (const std::string& text : texts)
    if (lowered(row).find(lowered(text)) == std::string::npos) return false;
  return true;
}

std::vector<TapChoiceCase> tapChoiceCases() {
  std::vector<TapChoiceCase> all = careerTapChoiceCases();
  for (auto group : {lifeTapChoiceCases, studioTapChoiceCases, weekTapChoiceCases})
    for (TapChoiceCase& c : group()) all.push_back(std::move(c));
  return all;
}

// A fresh game with the case's records, its screen shown.
struct ShownCase {
  UiHarness ui{registerGameScreens};
  explicit ShownCase(const TapChoiceCase& c) {
    ui.game().set(&GameState::enterPlayerDetails, 1);
    ui.game().set(&GameState::myName, std::string("Tap Tester"));
    c.prepare(ui.game());
    ui.show(c.screen);
  }
};

// The rows a case taps: the first and the last the action is offered for.
std::vector<int> rowsToTap(const TapChoiceCase& c, const Game& game, int rows) {
  std::vector<int> offered;
  for (int row = 0; row < rows; ++row)
    if (!c.offered || c.offered(game, row)) offered.push_back(row);
  if (offered.size() > 2) offered.erase(offered.begin() + 1, offered.end() - 1);
  return offered;
}

// Taps `row` of a fresh game's screen and checks the one choice sent names that row's record.
void tapAndCheck(const TapChoiceCase& c, int row) {
  SCOPED_TRACE("tapped row " + std::to_string(row));
  ShownCase shown(c);
  UiHarness& ui = shown.ui;
  const std::vector<std::string> rows = c.rows(ui);
  const ChoiceNames names = c.names(ui.game());
  std::vector<ActionChoice> sent;
  observeActions(ui.game(), [&](const ActionEntry& entry, const ActionChoice& choice, const ActionOutcome&) {
    if (std::string(entry.name) == c.action) sent.push_back(choice);
  });
  c.tap(ui, row);
  observeActions(ui.game(), nullptr);
  if (sent.size() != 1) {
    ADD_FAILURE() << "tapping row " << row << " sent " << c.action << " " << sent.size() << " times";
    return;
  }
  std::vector<std::string> named;
  for (const auto& [choice, texts] : names)
    if (choice == sent.front()) named = texts;
  if (named.empty()) {
    ADD_FAILURE() << "the choice \"" << sent.front() << "\" names no record";
    return;
  }
  // What the choice names tells the rows apart, and it is row k's.
  for (std::size_t other = 0; other < rows.size(); ++other)
    EXPECT_EQ(shows(rows[other], named), int(other) == row)
        << "row " << other << " (\"" << rows[other] << "\"), tapped row " << row << ", choice \""
        << sent.front() << "\" naming " << ::testing::PrintToString(named);
}

// Every case is tried and every failure told, not only the first: one test per case, each tapping
// the first and the last row the action is offered for.
class TapChoiceTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(TapChoiceTest, TappingRowKSendsAChoiceThatNamesRowKsRecord) {
  setCurrentLocale("en_US");
  const TapChoiceCase c = tapChoiceCases()[GetParam()];
  SCOPED_TRACE(std::string(c.screen) + ": " + c.action);
  std::vector<int> taps;
  {
    ShownCase shown(c);
    ASSERT_TRUE(shown.ui.top()->className() == c.screen)
        << "the screen did not open (" << shown.ui.top()->className() << " did)";
    const std::vector<std::string> rows = c.rows(shown.ui);
    taps = rowsToTap(c, shown.ui.game(), int(rows.size()));
    ASSERT_TRUE(rows.size() >= 2 && taps.size() >= 2)
        << "the case shows " << rows.size() << " rows and offers the action on " << taps.size()
        << ": too few to tell one from another";
  }
  for (int row : taps) tapAndCheck(c, row);
  setCurrentLocale("");
}

std::string caseName(const ::testing::TestParamInfo<std::size_t>& info) {
  std::string name;
  for (char ch : std::string(tapChoiceCases()[info.param].action))
    if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
  return name;
}

INSTANTIATE_TEST_SUITE_P(Screens, TapChoiceTest, ::testing::Range<std::size_t>(0, tapChoiceCases().size()),
                         caseName);

// The choices that name no record on the screen that sends them: typed text, an amount or a step
// asked, one of a few modes or kinds, a picture, or what no row taps (the week's own scores).
// clang-format off
const std::set<std::string> kChoicesThatNameNoRow{
    "Save Player Details", "Edit Biography", "Post Chirp", "Answer Talk Show", "Write Screenplay",
    "List Screenplay", "Found Studio", "Name Studio", "Renew Studio Title", "Enter Studio Budget", "Vault Deposit",
    "Negotiate Renewal", "Sign Endorsement", "Invest in Film", "Negotiate Royalty", "Make Capital Offer",
    "Save Studio Budget", "Make Cast Offer", "Apply Marketing Plan",
    "Choose Sex", "Seek Women Or Men", "Swipe", "Marry", "Act In Studio Title", "Sort Filming Locations",
    "Clear Lifestyle Tier", "Movie Sales", "Actor Review Page",
    "Choose Headshot Picture", "Submit Leaderboard Score"};
// clang-format on

// A screen that runs an action with a choice is in the table, or its choice names no row: a new
// action of the catalogue that takes a choice fails here until one of the two is said. A screen
// that runs one as it loads is in too: it acts on the record another screen's row chose.
TEST(TapChoiceTable, EveryActionWithAChosenRecordIsInTheTable) {
  std::set<std::string> inTable;
  for (const TapChoiceCase& c : tapChoiceCases()) inTable.insert(c.action);
  std::set<std::string> catalogued;
  for (const ActionEntry* entry : actionCatalogue()) {
    const std::string name = entry->name;
    catalogued.insert(name);
    if (std::string(entry->choice).empty()) continue;
    EXPECT_EQ(int(inTable.count(name) + kChoicesThatNameNoRow.count(name)), 1)
        << "\"" << name << "\" (its choice: " << entry->choice
        << ") is in the tap table or among the choices that name no row: exactly one";
  }
  const std::set<std::string>& tabled = inTable;
  for (const std::set<std::string>* list : {&tabled, &kChoicesThatNameNoRow})
    for (const std::string& name : *list)
      EXPECT_TRUE(catalogued.count(name)) << "\"" << name << "\" is no action of the catalogue";
}

}  // namespace
}  // namespace lumora::testing
