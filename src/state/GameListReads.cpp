// Reading the record lists back from the save: in one pass over it with the others, or alone,
// setting aside each record that does not read.

#include <algorithm>
#include <span>
#include <unordered_set>

#include "state/Game.hpp"
#include "state/RecordCodec.hpp"
#include "state/RecordIds.hpp"
#include "state/RecordMending.hpp"

namespace lumora {

namespace {

// What a record read from the save has to say, the same whichever way its list is read: why it
// goes aside, `kept` saying whether it stays in the list all the same; empty when it is sound. An
// id an earlier record of the list carries (`ids`) sends it out of the list; a field no play can
// produce is mended in place, the record kept in the list and as it was aside.
template <class R>
std::string checkReadRecord(R& record, RecordIdsSeen& ids, bool& kept) {
  kept = false;
  // Mended first: an id past play's reach becomes one another such record may carry too.
  const std::string mended = mendRecordFields(record);
  if (std::string used = idUsedBefore(record, ids); !used.empty()) return used;
  kept = true;
  if (!mended.empty()) return mended + "; the record stays in the list";
  return {};
}

}  // namespace

template <class R>
bool Game::decodeElements(std::size_t count, const ElementSource& each, std::vector<R>& list,
                          StoredList<R>& stored, const char* key) {
  std::vector<R> decoded;
  // A long list grows by a few records a week: room for them now, so that the first week after
  // opening does not move every record of the list, and of its copy below, to grow them.
  const std::size_t room = count + count / 16 + 16;
  decoded.reserve(room);
  bool whole = true;
  std::string error;
  RecordIdsSeen ids;
  // Set aside once the list is read: the store is reading it meanwhile.
  struct Aside {
    std::size_t at;
    PlistData bytes;
    std::string reason;
  };
  std::vector<Aside> asides;
  std::size_t i = 0;
  each([&](std::span<const std::uint8_t> bytes) {
    const std::size_t at = i++;
    R record{};
    // Most records read straight into their fields; one that does not is read as values, which
    // says what is wrong with it.
    bool read = readRecordBytes(bytes, record);
    if (!read) {
      record = R{};
      std::optional<PlistValue> value = decodeBinaryPlist(bytes.data(), bytes.size());
      const PlistDictionary* dictionary = value ? value->asDictionary() : nullptr;
      if (!value)
        error = "not a binary property list";
      else if (!dictionary)
        error = "not a dictionary";
      else
        read = decodeRecord(*dictionary, record, error);
    }
    bool kept = false;
    if (read) error = checkReadRecord(record, ids, kept);
    if (!read || !error.empty()) {
      asides.push_back({at, PlistData(bytes.begin(), bytes.end()), error});
      whole = false;
    }
    if (read && kept) decoded.push_back(std::move(record));
  });
  for (const Aside& aside : asides) setAsideRecord(key, aside.bytes, aside.at, count, aside.reason);
  list = std::move(decoded);
  stored.clear();
  stored.records.reserve(room);
  stored.records.assign(list.begin(), list.end());
  stored.inStore = whole;
  stored.unread = false;
  return whole;
}

// Records placed at their positions as the save's pass gives them. Anything a list would have to
// say (a record that does not read straight into its fields, a missing one, what checkReadRecord
// finds) sends it back to decodeElements, which reads it in order and says it.
template <class R>
struct Game::PlacedRecordsOf final : Game::PlacedRecords {
  PlacedRecordsOf(std::size_t count, std::vector<R>& list, StoredList<R>& stored)
      : list(list), stored(stored), placed(count, false) {
    // As decodeElements leaves room for the weeks to come.
    records.reserve(count + count / 16 + 16);
    records.resize(count);
  }
  void place(std::size_t position, std::span<const std::uint8_t> bytes) override {
    if (failed || position >= records.size() || placed[position]) {
      failed = true;
      return;
    }
    placed[position] = true;
    // Whether ids repeat does not depend on the order the records come in.
    bool kept = false;
    failed =
        !readRecordBytes(bytes, records[position]) || !checkReadRecord(records[position], ids, kept).empty();
  }
  bool install() override {
    if (failed || std::find(placed.begin(), placed.end(), false) != placed.end()) return false;
    list = std::move(records);
    // The store holds every record as read: the copies to compare against are read as writes
    // compare them.
    stored.clear();
    stored.records.shrink_to_fit();
    stored.inStore = true;
    stored.unread = true;
    return true;
  }

  std::vector<R>& list;
  StoredList<R>& stored;
  std::vector<R> records;
  std::vector<bool> placed;
  RecordIdsSeen ids;
  bool failed = false;
};

template <class R>
std::unique_ptr<Game::PlacedRecords> Game::placeRecords(std::size_t count, std::vector<R>& list,
                                                        StoredList<R>& stored) {
  return std::make_unique<PlacedRecordsOf<R>>(count, list, stored);
}

void Game::loadList(std::size_t index) {
  ListSlot& slot = listSlots_[index];
  if (slot.pending) writeList(slot);
  bool whole = true;
  if (const std::optional<std::size_t> count = store.elementCount(slot.key)) {
    whole = slot.decodeElements(*count, [&](const auto& read) { store.readElements(slot.key, read); });
  } else {
    std::optional<PlistValue> value = store.valueForKey(slot.key);
    if (!value) return;
    const PlistData* bytes = value->asData();
    std::optional<PlistValue> root = bytes ? decodeBinaryPlist(*bytes) : std::nullopt;
    std::string error;
    if (!bytes || !root || !slot.decode(*root, error, whole)) {
      setAsideUnreadable(slot.key, !bytes ? "not data" : !root ? "not a binary property list" : error);
      return;
    }
  }
  // The records set aside leave the stored list now, before anything else is written to it.
  if (!whole) {
    slot.pending = true;
    if (!store.inAction()) writeList(slot);
  }
}

void Game::readRecordLists() {
  // The lists kept element by element are read in one pass over the save, each record put at
  // its place; a list that has anything to say is read again on its own.
  std::vector<std::string> keys;
  std::vector<std::size_t> slotOf;
  placedAhead_.clear();
  placedAhead_.resize(listSlots_.size());
  for (std::size_t index = 0; index < listSlots_.size(); ++index) {
    const ListSlot& slot = listSlots_[index];
    if (!slot.hasLoader || slot.pending) continue;
    keys.emplace_back(slot.key);
    slotOf.push_back(index);
  }
  const std::vector<bool> read = store.readElementsOfLists(
      keys,
      [&](std::size_t list, std::size_t position, std::span<const std::uint8_t> bytes) {
        placedAhead_[slotOf[list]]->place(position, bytes);
      },
      [&](std::size_t list, std::size_t count) {
        placedAhead_[slotOf[list]] = listSlots_[slotOf[list]].placed(count);
      });
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (!read[i]) placedAhead_[slotOf[i]].reset();
  readAhead_ = true;
}

void Game::loadRecordLists() {
  load(&GameState::myActivityFeed);
  load(&GameState::tutorialPulse);
  load(&GameState::imbdQuotes);
  if (!readAhead_) readRecordLists();
  readAhead_ = false;
  std::vector<std::unique_ptr<PlacedRecords>> placed = std::move(placedAhead_);
  placedAhead_.clear();
  for (std::size_t index = 0; index < listSlots_.size(); ++index) {
    if (!listSlots_[index].hasLoader) continue;
    // A list saved meanwhile (ensureBasicNeedsLineItem) is read back as saved.
    if (!placed[index] || listSlots_[index].pending || !placed[index]->install()) loadList(index);
    placed[index].reset();
    if (index == allBoxOfficeListIndex) ensureBasicNeedsLineItem();
  }
}

// Each list's, for the slots the constructor makes.
#define LUMORA_GAME_LIST_READS_(Type, list, key, hasLoader, restart, takeOver)                              \
  template bool Game::decodeElements(std::size_t, const ElementSource&, std::vector<Type>&, StoredList<Type>&, \
                                     const char*);                                                         \
  template std::unique_ptr<Game::PlacedRecords> Game::placeRecords(std::size_t, std::vector<Type>&,       \
                                                                   StoredList<Type>&);
LUMORA_RECORD_LISTS(LUMORA_GAME_LIST_READS_)
#undef LUMORA_GAME_LIST_READS_

}  // namespace lumora
