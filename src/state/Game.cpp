/*
 * Ties the game's in-memory state to the key-value store. The constructor builds one slot for each
 * scalar key and one for each record list from the macro tables, and each list slot holds closures
 * that write its list, decode it, and read it from a plist array. saveList notes which positions
 * and fields changed, then writes at once or marks the slot pending while an action is open. The
 * store's before-commit hook flushes pending lists, and its started-afresh hook sets every list to
 * be written whole. The destructor flushes and unhooks, and helpers mend audition values, add the
 * basic-needs line and set aside unreadable saved values.
 */
#include "state/Game.hpp"

#include <algorithm>
#include <exception>
#include <functional>

#include "platform/foundation/Console.hpp"
#include "state/DefaultBankableStars.hpp"
#include "state/DoubleDescription.hpp"
#include "state/RecordCodec.hpp"

namespace lumora {

Game::Game(KeyValueStore& store_, NotificationCenter& notifications_, RandomSource& random_, Clock& clock_)
    : store(store_), notifications(notifications_), random(random_), clock(clock_) {
  const std::vector<ScalarKey>& keys = scalarKeys();
  scalarSlots_.reserve(keys.size());
// The slot takes keys[size()] before its push_back, so the n-th macro entry is paired with the
// n-th key; this needs scalarKeys() to list keys in the same order as LUMORA_GAME_STATE_KEYS.
#define LUMORA_SCALAR_SLOT_(kind, name, firstLaunch, readBack, restart, takeOver) \
  scalarIndex_.emplace(&state.name, scalarSlots_.size());                         \
  scalarSlots_.push_back(ScalarSlot{&keys[scalarSlots_.size()], &state.name});
// The keyed form drops its key and is slotted like the plain one, so both share one index
// sequence.
#define LUMORA_SCALAR_KEYED_SLOT_(kind, name, key, firstLaunch, readBack, restart, takeOver) \
  LUMORA_SCALAR_SLOT_(kind, name, firstLaunch, readBack, restart, takeOver)
  LUMORA_GAME_STATE_KEYS(LUMORA_SCALAR_SLOT_, LUMORA_SCALAR_KEYED_SLOT_)
#undef LUMORA_SCALAR_SLOT_
#undef LUMORA_SCALAR_KEYED_SLOT_

  listSlots_.reserve(listCount);
// Token pasting gives each closure its own typed list and that list's Stored_ companion. The plist
// reader fails only when the root is not an array. Otherwise it returns true even when some
// elements failed to decode; whole reports that instead, and inStore is cleared.
#define LUMORA_LIST_SLOT_(Type, list, key, hasLoader, restart, takeOver)                                    \
  listSlots_.push_back(ListSlot{                                                                            \
      key, hasLoader, false, 0, [this](ListSlot& saved) { writeRecords(list, list##Stored_, key, saved); }, \
      [this](std::size_t count, const ElementSource& each) {                                                \
        return decodeElements(count, each, list, list##Stored_, key);                                       \
      },                                                                                                    \
      [this](const PlistValue& root, std::string& error, bool& whole) {                                     \
        const PlistArray* array = root.asArray();                                                           \
        if (!array) {                                                                                       \
          error = "the root is not an array";                                                               \
          return false;                                                                                     \
        }                                                                                                   \
        const ElementSource each = [&](const auto& read) {                                                  \
          for (const PlistValue& v : *array) read(encodeBinaryPlist(v));                                    \
        };                                                                                                  \
        whole = decodeElements(array->size(), each, list, list##Stored_, key);                              \
        list##Stored_.inStore = false;                                                                      \
        return true;                                                                                        \
      },                                                                                                    \
      [this](std::size_t count) { return placeRecords(count, list, list##Stored_); }});
  LUMORA_RECORD_LISTS(LUMORA_LIST_SLOT_)
#undef LUMORA_LIST_SLOT_

  // The stars' first-launch value is drawn now, so a test's scripted draws are never consumed
  // later in the middle of a rule.
  listOfBankableStars = defaultBankableStars(random);

  // Lists saved during an action are written from this hook, before the store commits.
  store.setBeforeCommit([this] { flushPendingLists(); });
  // A save replaced by a fresh file while playing holds none of the lists: each is written whole.
  store.setStartedAfresh([this] {
    // Change marks are emptied and compareFrom set to 0, so the next write compares from the first
    // element onward.
    for (ListSlot& slot : listSlots_) {
      slot.pending = true;
      slot.compareFrom = 0;
      slot.changed.clear();
      slot.changedIn.clear();
      slot.fields.clear();
    }
  });
}

Game::~Game() {
  // A failed flush is printed, not rethrown, so destruction never throws.
  try {
    flushPendingLists();
  } catch (const std::exception& e) {
    consolePrint(e.what());
  }
  // The hooks capture this, so they are cleared before the Game goes away.
  store.setBeforeCommit(nullptr);
  store.setStartedAfresh(nullptr);
}

// ---- record lists -------------------------------------------------------------------------

void Game::saveList(std::size_t index, const void* list, const void* expected, const char* typeName,
                    std::size_t compareFrom, std::vector<std::size_t> changed,
                    std::vector<std::size_t> changedIn, std::vector<bool> fields) {
  // A copy's changes would never reach the store, since the slot's closures write the member list.
  if (list != expected) {
    throw std::logic_error(std::string("Game::save takes the game's own list of ") + typeName +
                           ", not a copy");
  }
  ListSlot& slot = listSlots_[index];
  noteWrite(slot.key);
  // A slot not pending was already written, so its old change marks start over.
  if (!slot.pending) {
    slot.changed.clear();
    slot.changedIn.clear();
    slot.fields.clear();
  }
  // Within one action the lowest start wins: saves comparing from 5 and then from 2 compare from
  // 2.
  slot.compareFrom = slot.pending ? std::min(slot.compareFrom, compareFrom) : compareFrom;
  // The fields named by the saves of one action add up.
  if (!fields.empty()) {
    slot.fields.resize(fields.size(), false);
    // Field flags are ORed across saves: {true,false} and then {false,true} leave {true,true}.
    for (std::size_t i = 0; i < fields.size(); ++i) slot.fields[i] = slot.fields[i] || fields[i];
  }
  // Positions from compareFrom on are compared anyway.
  const auto add = [&](std::vector<std::size_t>& to, const std::vector<std::size_t>& from) {
    // Only the newly added positions are filtered. With compareFrom 4, adding {1,6} keeps 1 only.
    const auto at = static_cast<std::ptrdiff_t>(to.size());
    to.insert(to.end(), from.begin(), from.end());
    to.erase(std::remove_if(to.begin() + at, to.end(), [&](std::size_t p) { return p >= slot.compareFrom; }),
             to.end());
  };
  add(slot.changed, changed);
  add(slot.changedIn, changedIn);
  // Inside an action the write waits for the commit hook; outside one it happens now.
  if (store.inAction()) {
    slot.pending = true;
  } else {
    writeList(slot);
  }
}

void Game::writeList(ListSlot& slot) {
  // pending drops before the write, and synchronize is skipped when the write throws.
  slot.pending = false;
  // On failure the elements written so far stay pending with the action, the in-memory
  // change stays too, and the next write of the list writes it whole.
  try {
    slot.write(slot);
  } catch (const std::exception& e) {
    consolePrint(e.what());
    return;
  }
  store.synchronize();
}

void Game::flushPendingLists() {
  // Runs from the commit hook and the destructor; each pending list is written once.
  for (ListSlot& slot : listSlots_) {
    if (slot.pending) writeList(slot);
  }
}

bool Game::hasPendingLists() const {
  return std::any_of(listSlots_.begin(), listSlots_.end(), [](const ListSlot& s) { return s.pending; });
}

void Game::ensureBasicNeedsLineItem() {
  bool present =
      std::any_of(allWeeklyLineItems.begin(), allWeeklyLineItems.end(),
                  [](const WeeklyLineItem& line) { return line.typeOfExpense == kBasicNeedsExpense; });
  // At most one basic-needs line is ever added, however often this runs.
  if (present) return;
  // The line's figures depend on the current year number.
  allWeeklyLineItems.push_back(basicNeedsLineItem(state.yearNumber));
  save(allWeeklyLineItems);
}

void Game::clampAuditionListValues() {
  constexpr double kBudgetLimit = 25'000'000'000.0;
  constexpr double kHypeLimit = 150.0;
  constexpr double kPerformanceLimit = 175.0;
  // One value past its limit starts the pass; with none, nothing is printed or saved.
  bool anyOutOfRange = std::any_of(allAuditionList.begin(), allAuditionList.end(), [&](const Audition& a) {
    return a.budget > kBudgetLimit || a.hypeRating > kHypeLimit || a.performanceRating > kPerformanceLimit;
  });
  if (!anyOutOfRange) return;
  consolePrint("Removal Check");
  for (Audition& audition : allAuditionList) {
    auto mended = [&] {
      consolePrint("Check");
      consolePrint(audition.title + " -- " + doubleDescription(audition.budget) + " -- " +
                   doubleDescription(audition.hypeRating));
    };
    if (audition.budget > kBudgetLimit) {
      // Budget and hype reset to fixed values below their limits, while performance is capped at
      // its limit.
      audition.budget = 5'000'000'000.0;
      // Prints once for each mended field, showing the values after the change: a budget of 3e10
      // shows as "5000000000.0".
      mended();
    }
    if (audition.hypeRating > kHypeLimit) {
      audition.hypeRating = 130.0;
      mended();
    }
    if (audition.performanceRating > kPerformanceLimit) {
      audition.performanceRating = kPerformanceLimit;
      mended();
    }
  }
  // One save for the whole list, after every mend.
  save(allAuditionList);
}

// ---- shared ---------------------------------------------------------------------------------

void Game::setAsideUnreadable(const std::string& key, const std::string& reason) {
  std::optional<PlistData> bytes = store.rawBytesForKey(key);
  // With no bytes stored under the key there is nothing to set aside or remove.
  if (!bytes) return;
  // A value that failed on an earlier launch is already aside; keep one copy of it.
  std::vector<SetAsideValue> aside = store.setAsideValues();
  // A match needs both key and bytes, so the same key failing with other bytes is kept again.
  bool alreadyAside = std::any_of(aside.begin(), aside.end(),
                                  [&](const SetAsideValue& v) { return v.key == key && v.bytes == *bytes; });
  if (!alreadyAside) store.setAside(key, *bytes, reason);
  // Gone from the save once it is aside: the game goes on without it, and says so once.
  store.removeObjectForKey(key);
  consolePrint("Could not read the saved \"" + key + "\" (" + reason +
               "); a copy was kept aside and the game goes on without it.");
}

void Game::setAsideRecord(const char* key, const PlistData& bytes, std::size_t index, std::size_t count,
                          const std::string& reason) {
  // index counts from 0 but the text from 1: the first of 12 reads "record 1 of 12: ...".
  const std::string why =
      "record " + std::to_string(index + 1) + " of " + std::to_string(count) + ": " + reason;
  store.setAside(key, bytes, why);
  consolePrint(std::string("Could not read a saved record of \"") + key + "\" (" + why +
               "); a copy was kept aside and the list goes on with the others.");
}

void Game::noteWrite(std::string_view key) {
  // Called on every list save; does nothing when no observer is set.
  if (writeObserver_) writeObserver_(key);
}

}  // namespace lumora
