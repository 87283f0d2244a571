// A long career whose records carry whole numbers no play can reach: every whole number of one
// record of each list at the highest, then the lowest, a 64-bit integer holds. The launch mends
// each to what play can reach and says so, every screen shows figures a player could read, and
// the weeks end (the sanitizer build reports any overflow on the way).
#include <gtest/gtest.h>

#include <limits>
#include <regex>
#include <set>

#include "app/GameStoryboard.hpp"
#include "platform/uikit/Outlets.hpp"
#include "sim/CareerSimulator.hpp"
#include "sim/ScreenSelections.hpp"
#include "state/Game.hpp"
#include "state/RecordCodec.hpp"
#include "state/RecordRanges.hpp"
#include "state/SaveDamageReport.hpp"
#include "support/ui/LayoutAudit.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing {
namespace {

// The records the screens open on: the first child, match, past life and star, and the newest
// record of the other lists.
template <class R>
constexpr bool kDamageFirst = std::is_same_v<R, Child> || std::is_same_v<R, Matches> ||
                              std::is_same_v<R, Legacy> || std::is_same_v<R, Bankable>;

// Sets every whole number of one stored record of `key` to `extreme`; the key, when the list
// holds a record with whole numbers.
template <class R>
std::optional<std::string> damageOneRecord(KeyValueStore& store, const char* key, std::int64_t extreme) {
  if constexpr (kRecordRanges<R>.empty()) {
    return std::nullopt;
  } else {
    const std::vector<PlistData>* elements = store.elements(key);
    if (!elements || elements->empty()) return std::nullopt;
    const std::size_t at = kDamageFirst<R> ? 0 : elements->size() - 1;
    R record{};
    EXPECT_TRUE(readRecordBytes((*elements)[at], record)) << key;
    for (const auto& row : kRecordRanges<R>) record.*row.field = extreme;
    for (const auto& row : kRecordListRanges<R>)
      for (std::int64_t& value : record.*row.field) value = extreme;
    store.setElement(key, at, encodeRecordBytes(record));
    return key;
  }
}

// Every whole number of every record of `list` within its range.
template <class R>
void expectWithinRanges(const std::vector<R>& list, const char* key) {
  for (const R& record : list) {
    for (const auto& row : kRecordRanges<R>) {
      EXPECT_GE(record.*row.field, row.range.low) << key;
      EXPECT_LE(record.*row.field, row.range.high) << key;
    }
    for (const auto& row : kRecordListRanges<R>)
      for (std::int64_t value : record.*row.field) {
        EXPECT_GE(value, row.range.low) << key;
        EXPECT_LE(value, row.range.high) << key;
      }
  }
}

// The rich career with one record of each list damaged, loaded as a launch loads it; the lists
// damaged.
std::set<std::string> launchDamaged(std::unique_ptr<UiHarness>& ui, std::int64_t extreme) {
  ui = std::make_unique<UiHarness>([](Storyboard& b) { registerGameScreens(b); }, richCareerSave());
  std::set<std::string> damaged;
#define LUMORA_DAMAGE_LIST_(Type, list, key, hasLoader, restart, takeOver) \
  if (hasLoader)                                                           \
    if (auto name = damageOneRecord<Type>(ui->store(), key, extreme)) damaged.insert(*name);
  LUMORA_RECORD_LISTS(LUMORA_DAMAGE_LIST_)
#undef LUMORA_DAMAGE_LIST_
  loadRichCareer(*ui);
  return damaged;
}

// The texts the shown screen holds with a number of 19 digits or more (thousands separators
// aside): a 64-bit bound shown as it is, or a figure past it.
std::vector<std::string> hugeNumbersShown(UiHarness& ui) {
  static const std::regex huge("[0-9]{19}");
  std::vector<std::string> found;
  const auto check = [&](std::string text) {
    std::erase(text, ',');
    if (std::regex_search(text, huge)) found.push_back(ui.top()->className() + ": " + text);
  };
  for (QWidget* widget : ui.top()->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&ui.window())) continue;
    check(outletText(widget));
    for (const std::string& row : outletRowsInView(widget)) check(row);
  }
  if (const AlertController* alert = ui.alert()) check(alert->title + " " + alert->message);
  return found;
}

void answerAlerts(UiHarness& ui) {
  while (const AlertController* alert = ui.alert()) {
    const std::string first = alert->actions.front().title;
    ui.answer(first);
  }
}

TEST(RecordsAtTheExtremes, AreMendedAndSaidOnceAndEveryScreenShowsPlayableFigures) {
  for (const std::int64_t extreme :
       {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
    SCOPED_TRACE(extreme);
    std::unique_ptr<UiHarness> ui;
    const std::set<std::string> damaged = launchDamaged(ui, extreme);
    EXPECT_GE(damaged.size(), 25u);

    // Every list damaged is said, its record kept in play.
    std::set<std::string> said;
    for (const SetAsideValue& aside : ui->store().damage().setAside) said.insert(aside.key);
    for (const std::string& key : damaged) EXPECT_TRUE(said.count(key)) << key << " is not said";
    const std::string message = saveDamageMessage(ui->store().damage());
    for (const std::string& key : damaged) EXPECT_NE(message.find(key), std::string::npos) << key;
#define LUMORA_CHECK_LIST_(Type, list, key, hasLoader, restart, takeOver) \
  expectWithinRanges(ui->game().list, key);
    LUMORA_RECORD_LISTS(LUMORA_CHECK_LIST_)
#undef LUMORA_CHECK_LIST_

    // Every screen, on the records the game would open it on.
    std::vector<std::string> huge;
    ViewController* root = ui->show("SettingsViewController");
    for (const std::string& name : ui->storyboard().screenNames()) {
      pointSelectionsAtContent(ui->game(), name);
      ASSERT_NE(ui->show(name), nullptr) << name;
      for (std::string& text : hugeNumbersShown(*ui)) huge.push_back(std::move(text));
      ui->dismiss();
      if (ui->top() != root || ui->alert()) {
        launchDamaged(ui, extreme);
        root = ui->show("SettingsViewController");
      }
    }

    // Three weeks end on the screens.
    ui->showTabs("Home");
    for (int week = 0; week < 3; ++week) {
      SCOPED_TRACE(week);
      answerAlerts(*ui);
      ui->tap("endWeekButton");
      ASSERT_EQ(ui->top()->className(), "WeeklySummaryViewController");
      for (std::string& text : hugeNumbersShown(*ui)) huge.push_back(std::move(text));
      answerAlerts(*ui);
      ui->tap("closeButton");
    }
    for (std::string& text : hugeNumbersShown(*ui)) huge.push_back(std::move(text));
    EXPECT_TRUE(huge.empty()) << ::testing::PrintToString(huge);

    // Said once: the next launch finds nothing to mend.
    auto again = KeyValueStore::openInMemory();
    copyStore(ui->store(), *again);
    UiHarness next([](Storyboard& b) { registerGameScreens(b); }, std::move(again));
    loadRichCareer(next);
    EXPECT_FALSE(next.store().damage().any()) << saveDamageMessage(next.store().damage());
  }
}

}  // namespace
}  // namespace lumora::testing
