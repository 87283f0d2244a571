#pragma once

#include <any>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/foundation/Clock.hpp"
#include "platform/foundation/KeyValueStore.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RandomSource.hpp"
#include "state/GameState.hpp"
#include "state/LifeRecords.hpp"
#include "state/ListIndex.hpp"
#include "state/MoneyRecords.hpp"
#include "state/ShownToPlayer.hpp"
#include "state/TitleRecords.hpp"

// The game's one context: the scalar state, every record list, the selection variables and the
// services (store, notifications, random, clock). The app makes one; each test makes its own
// (tests/support/core/TestGame.hpp).
//
// Reading: plain member access, `game.state.totalCashAvailable`, `game.allFilmList[i]`.
//
// Writing a scalar (the key is written at once, with the setter of its kind):
//   game.set(&GameState::totalCashAvailable, 250000.0);          // assign and write
//   game.state.totalFans += gained;                               // change in memory ...
//   game.save(&GameState::totalFans);                             // ... then write it
//   game.save(&GameState::weekNumber, &GameState::yearNumber);    // several, in this order
// A member without a key (fansGainedThisWeek ...) is refused with std::logic_error. A change
// that the game keeps in memory only is simply not saved.
//
// Writing a list (always the game's own list; a copy is refused with std::logic_error):
//   game.allAuditionList.push_back(audition);
//   game.save(game.allAuditionList);
// Inside a store action (KeyValueStore::beginAction/endAction, one per player action) a saved
// list is only marked; it is encoded once, just before the action commits, however often it was
// saved, as the list stands then. Outside an action it is encoded, written and synchronised at
// once. Code that reads a list's stored bytes directly must call flushPendingLists() first
// (Game's own readers do). Game owns the store's before-commit hook for this.
//
// Loading: loadSavedGame (state/SavedGame.hpp) at launch runs readRecordLists(), loadPlayerState(),
// loadRecordLists() and then
// clampAuditionListValues() when the career hub's view loads. A stored value that cannot be read
// is kept aside in the store (KeyValueStore::setAsideValues) with one console line and removed,
// and the game goes on with the value it had; a record of a list that cannot be read is set aside
// alone, and the list goes on with the others, in order.

namespace lumora {

// The record lists in the order the career hub loads them, each subsystem's from its folder's
// state/ header (which GameState.hpp includes), one line each.
// L(record type, list member, store key, has loader, restart, takeOver): what a restart and an
// heir's take-over do with the list, as with a key (GameState.hpp): Reset empties it in memory
// and in the store; Derived and Heir are the new life's own ("Basic Needs" alone among the
// line items, state/LifeResets.cpp); Kept carries it over.
#define LUMORA_RECORD_LISTS(L)       \
  LUMORA_WEEK_LISTS(L)               \
  LUMORA_MONEY_LISTS(L)              \
  LUMORA_CAREER_LISTS(L)             \
  LUMORA_AUDITIONS_LISTS(L)          \
  LUMORA_REPRESENTATION_LISTS(L)     \
  LUMORA_REVIEWS_AWARDS_LISTS(L)     \
  LUMORA_DATABASE_LISTS(L)           \
  LUMORA_FAMILY_LISTS(L)             \
  LUMORA_LIFESTYLE_LISTS(L)          \
  LUMORA_RELATIONSHIPS_LISTS(L)      \
  LUMORA_STUDIO_DEVELOPMENT_LISTS(L) \
  LUMORA_STUDIO_PRODUCTION_LISTS(L)  \
  LUMORA_STUDIO_FINANCE_LISTS(L)

// A dating-app profile as the swipe screen shows it, and the copy of the one that matched.
struct Suitor {
  std::string name;
  std::string picture;  // "woman" or "man", a number and ".png"
  std::int64_t age = 0;
  std::int64_t distance = 0;  // minutes away; only shown
  std::string occupation;
  double weeklyPay = 0.0;
  std::string tagline;
  double chemistry = 0.0;
  std::int64_t energyBonus = 0;
  std::int64_t beauty = 0;
  std::int64_t intelligence = 0;
  std::int64_t personality = 0;
  std::int64_t maintenance = 0;
  std::string favoriteFilm;  // the favourite-film text
  std::string genre;         // nothing fills it
  std::vector<std::string> interests;

  // Its fields by name, as a record's (the scenario driver sets a profile this way).
  template <class V>
  static void visitFields(V&& visit) {
    visit("name", &Suitor::name);
    visit("picture", &Suitor::picture);
    visit("age", &Suitor::age);
    visit("distance", &Suitor::distance);
    visit("occupation", &Suitor::occupation);
    visit("weeklyPay", &Suitor::weeklyPay);
    visit("tagline", &Suitor::tagline);
    visit("chemistry", &Suitor::chemistry);
    visit("energyBonus", &Suitor::energyBonus);
    visit("beauty", &Suitor::beauty);
    visit("intelligence", &Suitor::intelligence);
    visit("personality", &Suitor::personality);
    visit("maintenance", &Suitor::maintenance);
    visit("favoriteFilm", &Suitor::favoriteFilm);
    visit("genre", &Suitor::genre);
    visit("interests", &Suitor::interests);
  }
};

// The stars picked on the cast list and the price each was picked at, entry by entry.
struct CastSelectionLists {
  std::vector<std::int64_t> ids;
  std::vector<std::int64_t> prices;
};

// In-memory selection variables that one screen sets before a segue and the next one reads.
// Never stored, not reset by a restart; 0 (or as marked) when the program starts. Each subsystem
// declares its own in its folder's state/ header: F(type, name, initial value).
#define LUMORA_SELECTION_FIELDS(F)       \
  LUMORA_WEEK_SELECTION(F)               \
  LUMORA_MONEY_SELECTION(F)              \
  LUMORA_CAREER_SELECTION(F)             \
  LUMORA_AUDITIONS_SELECTION(F)          \
  LUMORA_REPRESENTATION_SELECTION(F)     \
  LUMORA_REVIEWS_AWARDS_SELECTION(F)     \
  LUMORA_DATABASE_SELECTION(F)           \
  LUMORA_FAMILY_SELECTION(F)             \
  LUMORA_LIFESTYLE_SELECTION(F)          \
  LUMORA_RELATIONSHIPS_SELECTION(F)      \
  LUMORA_STUDIO_DEVELOPMENT_SELECTION(F) \
  LUMORA_STUDIO_PRODUCTION_SELECTION(F)  \
  LUMORA_STUDIO_FINANCE_SELECTION(F)

#define LUMORA_SELECTION_MEMBER_(type, name, initial) type name{initial};
struct Selection {
  LUMORA_SELECTION_FIELDS(LUMORA_SELECTION_MEMBER_)
  ShownToPlayer shown;  // every subsystem's screens show through it
};
#undef LUMORA_SELECTION_MEMBER_

class Game {
 public:
  Game(KeyValueStore& store, NotificationCenter& notifications, RandomSource& random, Clock& clock);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  KeyValueStore& store;
  NotificationCenter& notifications;
  RandomSource& random;
  Clock& clock;

  GameState state;
  Selection selection;
  // Told before and after each weekly step runs, by the step's name: the simulator's report and
  // the per-step benchmark listen. Empty in play.
  std::function<void(const char* stepName, bool finished)> weekStepObserver;
  // The actions layer's observers of this game's actions (actions/Action: observeActions,
  // observeRogueActions). Held here so they live and die with their game; the state never looks
  // inside.
  std::any actionObservers;
  // Where the records of some long lists lie, and which of them the week can still change, for
  // the weekly steps (state/ListIndex.hpp): each checks its list before it answers, so nothing
  // needs to tell it of a change but a settled record set running again in place.
  ListIndexes indexes;

#define LUMORA_GAME_LIST_MEMBER_(Type, list, key, hasLoader, restart, takeOver) std::vector<Type> list;
  LUMORA_RECORD_LISTS(LUMORA_GAME_LIST_MEMBER_)
#undef LUMORA_GAME_LIST_MEMBER_

  // ---- scalars ------------------------------------------------------------------------------

  // Assigns a keyed scalar and writes its key at once.
  template <class T>
  void set(T GameState::*field, std::type_identity_t<T> value) {
    const ScalarSlot& slot = scalarSlot(&(state.*field));
    state.*field = std::move(value);
    writeScalar(slot);
  }

  // Writes the current values of keyed scalars, in argument order.
  template <class... T>
  void save(T GameState::*... fields) {
    (writeScalar(scalarSlot(&(state.*fields))), ...);
  }

  // Reads one keyed scalar back from the store. Returns false (and keeps the value in memory)
  // when nothing is stored or the stored value is of another kind; the latter is set aside.
  template <class T>
  bool load(T GameState::*field) {
    return loadScalar(scalarSlot(&(state.*field)));
  }

  // Brings every key read back at launch into memory, in table order (loadSavedGame, once).
  void loadPlayerState();

  // ---- record lists -----------------------------------------------------------------------

  template <class R>
  void save(const std::vector<R>& list);
  // The same, for a rule that knows its records before `unchangedBefore` are as last saved (it
  // appended, or changed only recent records): only the records from there on are compared
  // with the save, which keeps a week's save of a long list from reading all of it. A plain
  // save of the list in the same action compares them all. Builds with assertions compare the
  // rest too and stop the game when one of them changed.
  template <class R>
  void saveFrom(const std::vector<R>& list, std::size_t unchangedBefore);
  // The same, for a rule that knows which of the records before `unchangedBefore` it may have
  // changed (`changed`, in any order): only those and the records from `unchangedBefore` on are
  // compared, so a weekly step over a long list writes what it changed without reading the rest.
  template <class R>
  void saveChanged(const std::vector<R>& list, std::vector<std::size_t> changed, std::size_t unchangedBefore);
  // The same, for a rule that changed no more than the fields `fields` of the records at
  // `changed` and appended or removed none: only those fields are compared.
  template <class R, class... F>
  void saveChangedFields(const std::vector<R>& list, std::vector<std::size_t> changed, F R::*... fields);
  // Both in one save, for a rule that changed the records at `changed` (and from `unchangedBefore`
  // on) in any field and those at `changedIn` in no more than the fields `fields`: a weekly step
  // that counts down hundreds of running deals and signs or ends a few.
  template <class R, class... F>
  void saveChangedFields(const std::vector<R>& list, std::vector<std::size_t> changed,
                         std::size_t unchangedBefore, std::vector<std::size_t> changedIn, F R::*... fields);

  // The positions of the records with `key` in the list `index` covers (one of `indexes`), in
  // list order, without reading the rest of the list.
  template <class Of>
  std::span<const std::size_t> indexed(ListIndex<Of>& index, std::int64_t key) {
    using R = typename Of::Record;
    return index.positions(ListOf<R>::of(*this), wholeSaves_[ListOf<R>::index], key);
  }
  // The first of them; null when there is none.
  template <class Of>
  typename Of::Record* firstIndexed(ListIndex<Of>& index, std::int64_t key) {
    using R = typename Of::Record;
    std::vector<R>& list = ListOf<R>::of(*this);
    const std::size_t found = index.first(list, wholeSaves_[ListOf<R>::index], key);
    return found == index.kNone ? nullptr : &list[found];
  }
  // The same for many keys in a row, by a weekly step that reads the list, changes its records'
  // figures in place and appends to it while it asks (ListIndex::Firsts).
  template <class Of>
  typename lumora::ListIndex<Of>::Firsts firstsIndexed(lumora::ListIndex<Of>& index) {
    using R = typename Of::Record;
    return {index, ListOf<R>::of(*this), wholeSaves_[ListOf<R>::index]};
  }

  // The positions of the records of the list `records` covers (one of `indexes`) that are not
  // settled in week `now`, in list order, without reading the settled ones.
  template <class Of>
  const std::vector<std::size_t>& running(RunningList<Of>& records, std::int64_t now) {
    using R = typename Of::Record;
    return records.positions(ListOf<R>::of(*this), wholeSaves_[ListOf<R>::index], now);
  }

  // Replaces one list from the store (no value: kept; undecodable: kept, set aside, one line).
  template <class R>
  void loadList();

  template <class R>
  static const char* listKey();

  // The career hub's load sequence: "myActivityFeed", "tutorialPulse", the quotes, then every
  // list with a loader in table order, with ensureBasicNeedsLineItem after the box-office list.
  // The hub runs clampAuditionListValues itself, after its own set-up.
  void loadRecordLists();
  // The one pass over the save that reads the lists kept element by element, their records
  // placed but not yet the game's (loadRecordLists makes them so, or reads them itself): run
  // before anything else reads the save, it is the last step of the save's opening checks.
  void readRecordLists();

  // Adds (and saves) the "Basic Needs" line unless a line with typeOfExpense -1 exists.
  void ensureBasicNeedsLineItem();

  // Mends out-of-range auditions (budget, hype, performance), printing what it mends.
  void clampAuditionListValues();

  // Encodes and writes every list saved during the running action. Runs by itself just before
  // the action commits.
  void flushPendingLists();
  bool hasPendingLists() const;

  // Calls `observer` with every key Game writes, in the order written (a list's key when it is
  // saved). For tests that check the order the rules write in.
  void observeWrites(std::function<void(std::string_view key)> observer) {
    writeObserver_ = std::move(observer);
  }
  // How often the game's `list` was saved whole (save(list)), each time compared whole and its
  // indexes made again. For tests that check a rule names the records it changed.
  template <class R>
  std::uint64_t wholeSaveCount(const std::vector<R>&) const {
    return wholeSaves_[ListOf<R>::index];
  }

 private:
  struct ScalarSlot {
    const ScalarKey* key;
    void* address;
  };
  // Calls its argument with each element's bytes in turn.
  using ElementSource = std::function<void(const std::function<void(std::span<const std::uint8_t>)>&)>;
  // A list read in one pass over the save with the others: its records placed as they come.
  struct PlacedRecords {
    virtual ~PlacedRecords() = default;
    virtual void place(std::size_t position, std::span<const std::uint8_t> bytes) = 0;
    // Makes them the list when every record came and read as the game writes it; false, and the
    // list untouched, otherwise.
    virtual bool install() = 0;
  };
  template <class R>
  struct PlacedRecordsOf;
  struct ListSlot {
    const char* key;
    bool hasLoader;
    bool pending = false;
    std::size_t compareFrom = 0;  // the records before it are unchanged since the last write
    // Writes the records from a position on, and those at `changed`, that differ from what the
    // store holds (all of them when the store holds the list whole, or not as last written).
    std::function<void(ListSlot& slot)> write;
    // Reads the list back from its `count` elements, which `each` gives one by one, setting
    // aside each that does not decode; false when one did not.
    std::function<bool(std::size_t count, const ElementSource& each)> decodeElements;
    // Reads a list stored whole (a save of an earlier version) record by record, the same way;
    // false (and why) when the value is no array at all.
    std::function<bool(const PlistValue&, std::string&, bool& whole)> decode;
    // Takes the list's `count` elements in any order (loadRecordLists).
    std::function<std::unique_ptr<PlacedRecords>(std::size_t count)> placed;
    std::vector<std::size_t> changed;    // but these before compareFrom, which may have changed,
    std::vector<std::size_t> changedIn;  // and these, in the fields `fields` only (by declaration index)
    std::vector<bool> fields;
  };
  // The records of one list as the store holds them, to find what an action changed.
  template <class R>
  struct StoredList {
    // The copies by position; while some are still to be read (`sparse`), only those read or
    // written so far, each at the place `slotOf` gives.
    std::vector<R> records;
    bool inStore = false;  // the store holds exactly these copies, element by element
    // Not made yet: the store holds the list exactly as loaded, and the list's first write starts
    // the copies sparse, each read back as a write first compares it (a launch need not copy
    // every record of a long career, nor a first week make room for every one).
    bool unread = false;
    // While sparse: for each position, one more than the index of its copy in `records` (0: still
    // to be read), and how many are still to be read.
    bool sparse = false;
    std::vector<std::uint32_t> slotOf;
    std::size_t blankCount = 0;

    std::size_t size() const { return sparse ? slotOf.size() : records.size(); }
    bool isBlank(std::size_t position) const {
      return sparse && position < slotOf.size() && slotOf[position] == 0;
    }
    // The copy at `position` (below size(), not blank); valid until the next copy is added.
    R& at(std::size_t position) { return sparse ? records[slotOf[position] - 1] : records[position]; }
    // The place for the copy at `position` (below size()), made when it is still to be read.
    R& place(std::size_t position) {
      if (!isBlank(position)) return at(position);
      records.emplace_back();
      slotOf[position] = static_cast<std::uint32_t>(records.size());
      --blankCount;
      return records.back();
    }
    void append(const R& record) {
      records.push_back(record);
      if (sparse) slotOf.push_back(static_cast<std::uint32_t>(records.size()));
    }
    // Cuts the copies to `count` positions (a sparse list keeps the cut copies' room).
    void cut(std::size_t count) {
      if (!sparse) {
        records.resize(count);
        return;
      }
      for (std::size_t i = count; i < slotOf.size(); ++i) blankCount -= slotOf[i] == 0 ? 1 : 0;
      slotOf.resize(count);
    }
    void clear() {
      records.clear();
      sparse = false;
      slotOf = {};
      blankCount = 0;
    }
  };
  enum ListIndex : std::size_t {
#define LUMORA_GAME_LIST_INDEX_(Type, list, key, hasLoader, restart, takeOver) list##Index,
    LUMORA_RECORD_LISTS(LUMORA_GAME_LIST_INDEX_)
#undef LUMORA_GAME_LIST_INDEX_
        listCount
  };
  template <class R>
  struct ListOf;

  const ScalarSlot& scalarSlot(const void* address) const;
  void writeScalar(const ScalarSlot& slot);
  bool loadScalar(const ScalarSlot& slot);
  void holdInRange(const ScalarKey& scalar, std::int64_t& value);
  void saveList(std::size_t index, const void* list, const void* expected, const char* typeName,
                std::size_t compareFrom, std::vector<std::size_t> changed = {},
                std::vector<std::size_t> changedIn = {}, std::vector<bool> fields = {});
  template <class R, class... F>
  static std::vector<bool> namedFields(F R::*... fields);
  void writeList(ListSlot& slot);
  void loadList(std::size_t index);
  void setAsideUnreadable(const std::string& key, const std::string& reason);
  void setAsideRecord(const char* key, const PlistData& bytes, std::size_t index, std::size_t count,
                      const std::string& reason);
  void recoverMisnamedKeys();
  void noteWrite(std::string_view key);

  std::vector<ScalarSlot> scalarSlots_;                       // table order
  std::unordered_map<const void*, std::size_t> scalarIndex_;  // member address -> slot
  std::vector<ListSlot> listSlots_;
  // What readRecordLists placed, by slot, for loadRecordLists.
  std::vector<std::unique_ptr<PlacedRecords>> placedAhead_;
  bool readAhead_ = false;
  // Each list's saves as a whole (save), which may have changed any of its records: the
  // indexes over it start over.
  std::array<std::uint64_t, listCount> wholeSaves_{};
#define LUMORA_GAME_STORED_LIST_(Type, list, key, hasLoader, restart, takeOver) \
  StoredList<Type> list##Stored_;
  LUMORA_RECORD_LISTS(LUMORA_GAME_STORED_LIST_)
#undef LUMORA_GAME_STORED_LIST_
  template <class R>
  void writeRecords(const std::vector<R>& list, StoredList<R>& stored, const char* listKey, ListSlot& slot);
  template <class R>
  bool decodeElements(std::size_t count, const ElementSource& each, std::vector<R>& list,
                      StoredList<R>& stored, const char* key);
  template <class R>
  std::unique_ptr<PlacedRecords> placeRecords(std::size_t count, std::vector<R>& list, StoredList<R>& stored);
  template <class R>
  void blankStoredRecords(StoredList<R>& stored, const char* key);
  template <class R>
  bool readBlankRecords(StoredList<R>& stored, const std::string& key,
                        const std::vector<std::size_t>& positions);
  std::function<void(std::string_view)> writeObserver_;
};

// Maps a record type to its list member and slot.
#define LUMORA_GAME_LIST_OF_(Type, list, key, hasLoader, restart, takeOver) \
  template <>                                                               \
  struct Game::ListOf<Type> {                                               \
    static constexpr std::size_t index = Game::list##Index;                 \
    static constexpr const char* storeKey = key;                            \
    static std::vector<Type>& of(Game& game) { return game.list; }          \
  };
LUMORA_RECORD_LISTS(LUMORA_GAME_LIST_OF_)
#undef LUMORA_GAME_LIST_OF_

template <class R>
void Game::save(const std::vector<R>& list) {
  ++wholeSaves_[ListOf<R>::index];
  saveList(ListOf<R>::index, &list, &ListOf<R>::of(*this), R::typeName, 0);
}

template <class R>
void Game::saveFrom(const std::vector<R>& list, std::size_t unchangedBefore) {
  saveList(ListOf<R>::index, &list, &ListOf<R>::of(*this), R::typeName, unchangedBefore);
}

template <class R>
void Game::saveChanged(const std::vector<R>& list, std::vector<std::size_t> changed,
                       std::size_t unchangedBefore) {
  saveList(ListOf<R>::index, &list, &ListOf<R>::of(*this), R::typeName, unchangedBefore, std::move(changed));
}

// Whether two pointers to members name the same member (members of other types never do).
template <class M, class F>
bool sameMember(M member, F field) {
  if constexpr (std::is_same_v<M, F>) {
    return member == field;
  } else {
    return false;
  }
}

template <class R, class... F>
std::vector<bool> Game::namedFields(F R::*... fields) {
  std::vector<bool> named(R::fieldCount, false);
  std::size_t n = 0;
  R::visitFields([&](const char*, auto member) {
    named[n] = (sameMember(member, fields) || ...);
    ++n;
  });
  return named;
}

template <class R, class... F>
void Game::saveChangedFields(const std::vector<R>& list, std::vector<std::size_t> changed, F R::*... fields) {
  saveList(ListOf<R>::index, &list, &ListOf<R>::of(*this), R::typeName, list.size(), {}, std::move(changed),
           namedFields<R>(fields...));
}

template <class R, class... F>
void Game::saveChangedFields(const std::vector<R>& list, std::vector<std::size_t> changed,
                             std::size_t unchangedBefore, std::vector<std::size_t> changedIn,
                             F R::*... fields) {
  saveList(ListOf<R>::index, &list, &ListOf<R>::of(*this), R::typeName, unchangedBefore, std::move(changed),
           std::move(changedIn), namedFields<R>(fields...));
}

template <class R>
void Game::loadList() {
  loadList(ListOf<R>::index);
}

template <class R>
const char* Game::listKey() {
  return ListOf<R>::storeKey;
}

}  // namespace lumora
