// The lists kept element by element, as memory holds them: read in place from the save when the
// game asks, held once written, their small changes packed and folded (the typed front of the
// store is KeyValueStore.cpp).
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <span>

#include "platform/foundation/BinaryPlistWriter.hpp"
#include "platform/foundation/KeyValueStore.hpp"
#include "platform/foundation/store/StoreImpl.hpp"

namespace lumora {

using namespace store;

namespace {

// Leaves a statement reset, its bindings cleared, however the reading that used it ends.
struct StatementReset {
  sqlite3_stmt* s;
  ~StatementReset() {
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
  }
};

}  // namespace

ElementList* KeyValueStore::Impl::findList(const std::string& key) {
  if (lastList != nullptr && lastListKey == key) return lastList;
  auto found = lists.find(key);
  if (found == lists.end()) return nullptr;
  lastListKey = key;
  lastList = &found->second;
  return lastList;
}

void KeyValueStore::Impl::eraseList(const std::string& key) {
  if (lastListKey == key) lastList = nullptr;
  lists.erase(key);
}

template <class Read>
void KeyValueStore::Impl::readRow(const std::string& key, std::size_t position, Read&& read) {
  sqlite3_stmt* s = selectElement.get();
  const StatementReset reset{s};
  bindKey(s, key);
  sqlite3_bind_int64(s, 2, static_cast<sqlite3_int64>(position));
  const int rc = sqlite3_step(s);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) fail(rc);
  const auto* blob = rc == SQLITE_ROW ? static_cast<const std::uint8_t*>(sqlite3_column_blob(s, 0)) : nullptr;
  read(std::span<const std::uint8_t>(blob, blob ? static_cast<std::size_t>(sqlite3_column_bytes(s, 0)) : 0));
}

// The element at `position`, read from the save into memory if only the save held it.
PlistData& KeyValueStore::Impl::hold(const std::string& key, ElementList& list, std::size_t position) {
  if (!list.inSave[position]) return list.elements[position];
  readRow(key, position, [&](std::span<const std::uint8_t> bytes) {
    list.elements[position].assign(bytes.begin(), bytes.end());
  });
  list.inSave[position] = false;
  return list.elements[position];
}

// Every element of the list in memory.
void KeyValueStore::Impl::holdAll(const std::string& key, ElementList& list) {
  if (std::find(list.inSave.begin(), list.inSave.end(), true) == list.inSave.end()) return;
  readList(key, list, [&](std::size_t position, const std::uint8_t* bytes, std::size_t size) {
    if (list.inSave[position]) list.elements[position].assign(bytes, bytes + size);
  });
  list.inSave.assign(list.inSave.size(), false);
}

// Calls `read` with each element in order: memory's, else the save's row read in place.
template <class Read>
void KeyValueStore::Impl::readList(const std::string& key, const ElementList& list, Read&& read) {
  sqlite3_stmt* s = selectElements.get();
  bindKey(s, key);
  const StatementReset reset{s};
  const std::size_t count = list.elements.size();
  int rc = SQLITE_ROW;
  std::int64_t row = -1;  // the position of the row the statement stands on
  for (std::size_t position = 0; position < count; ++position) {
    if (!list.inSave[position]) {
      read(position, list.elements[position].data(), list.elements[position].size());
      continue;
    }
    while (rc == SQLITE_ROW && row < static_cast<std::int64_t>(position)) {
      rc = sqlite3_step(s);
      if (rc == SQLITE_ROW) row = sqlite3_column_int64(s, 0);
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) fail(rc);
    if (rc == SQLITE_ROW && row == static_cast<std::int64_t>(position)) {
      const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(s, 1));
      read(position, blob, static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
    } else {
      read(position, nullptr, 0);
    }
  }
}

// Folds the changes not yet folded into their elements. A change that is not a dictionary,
// or one to an element that is not a dictionary, cannot be: it is set aside (the element
// keeps its other changes) and the list is written whole at the next commit.
void KeyValueStore::Impl::fold(const std::string& key, ElementList& list) {
  // The changes go once all are folded: each sets fields, so a fold cut short by a failing read
  // and made again sets the same values again.
  std::vector<std::span<const std::uint8_t>> changes;
  for (std::size_t position = 0; position < list.unfolded.end(); ++position) {
    if (list.unfolded.count(position) != 0) foldOne(key, list, position, changes);
  }
  list.unfolded.clear();
}

// A long list read at a few of its elements folds theirs alone: its other elements may hold
// weeks of changes, folded when the whole list is read.
void KeyValueStore::Impl::foldAt(const std::string& key, ElementList& list,
                                 std::span<const std::size_t> positions) {
  std::vector<std::span<const std::uint8_t>> changes;
  for (const std::size_t position : positions) {
    if (position >= list.unfolded.end()) break;
    if (list.unfolded.count(position) == 0) continue;
    foldOne(key, list, position, changes);
    list.unfolded.erase(position);
  }
}

void KeyValueStore::Impl::foldOne(const std::string& key, ElementList& list, std::size_t position,
                                  std::vector<std::span<const std::uint8_t>>& changes) {
  list.unfolded.changesAt(position, changes);
  PlistData& bytes = hold(key, list, position);
  std::optional<PlistValue> element = decodeBinaryPlist(bytes);
  PlistDictionary* entries = element ? element->asDictionary() : nullptr;
  bool folded = false;
  for (const std::span<const std::uint8_t> packed : changes) {
    std::optional<ReadChange> change = unpackChange(packed, list.changeNames.names());
    std::optional<PlistValue> given =
        change && change->given ? decodeBinaryPlist(*change->given) : std::nullopt;
    PlistDictionary* changed = !change          ? nullptr
                               : !change->given ? &change->fields
                               : given          ? given->asDictionary()
                                                : nullptr;
    if (!entries || !changed) {
      SetAsideValue v{key, change ? change->bytes() : PlistData(packed.begin(), packed.end()), wallSeconds(),
                      "a change to record " + std::to_string(position) +
                          (entries ? " that is not a dictionary" : ", which is not a dictionary")};
      damage.setAside.push_back(v);
      pendingAside.push_back(std::move(v));
      list.compact = true;
      dirty.insert(key);
      continue;
    }
    for (auto& [name, entry] : *changed) (*entries)[name] = std::move(entry);
    folded = true;
  }
  if (folded) bytes = encodeBinaryPlist(*element);
}

// The whole list as one data value; nullptr when an element is not a property list.
const PlistValue* KeyValueStore::Impl::wholeList(const std::string& key, ElementList& list) {
  if (list.whole) return &*list.whole;
  holdAll(key, list);
  fold(key, list);
  if (list.wholeFailed) return nullptr;
  PlistArray array;
  array.reserve(list.elements.size());
  for (const PlistData& element : list.elements) {
    std::optional<PlistValue> value = decodeBinaryPlist(element);
    if (!value) {
      list.wholeFailed = true;
      return nullptr;
    }
    array.push_back(std::move(*value));
  }
  list.whole = PlistValue(encodeBinaryPlist(PlistValue(std::move(array))));
  return &*list.whole;
}

const PlistValue* KeyValueStore::Impl::find(const std::string& key) {
  auto it = values.find(key);
  if (it != values.end()) return &it->second;
  auto list = lists.find(key);
  return list == lists.end() ? nullptr : wholeList(key, list->second);
}

void KeyValueStore::resizeElements(const std::string& key, std::size_t count) {
  impl_->settle();
  ElementList* kept = impl_->findList(key);
  if (kept == nullptr) {
    impl_->values.erase(key);
    kept = &impl_->lists.emplace(key, ElementList{}).first->second;
    kept->fresh = true;
  }
  ElementList& list = *kept;
  const std::size_t before = list.elements.size();
  if (count < before) {
    // Changes to the elements cut off go with them; the change rows naming them are dropped.
    list.unfolded.eraseFrom(count);
    list.newChanges.eraseFrom(count);
    for (std::size_t position : list.changedInRows) list.compact = list.compact || position >= count;
  }
  list.elements.resize(count);
  list.inSave.resize(count);
  for (std::size_t position = before; position < count; ++position) list.changed.insert(position);
  list.whole.reset();
  list.wholeFailed = false;
  // Written when the action ends: the new elements are set by then.
  impl_->dirty.insert(key);
}

void KeyValueStore::setElement(const std::string& key, std::size_t position, PlistData bytes) {
  impl_->settle();
  ElementList* found = impl_->findList(key);
  if (found == nullptr || position >= found->elements.size()) {
    throw std::out_of_range("KeyValueStore::setElement: \"" + key + "\" has no element " +
                            std::to_string(position));
  }
  Impl::set(*found, position, std::move(bytes));
  impl_->changed(key);
}

void KeyValueStore::Impl::set(ElementList& list, std::size_t position, PlistData bytes) {
  list.elements[position] = std::move(bytes);
  list.inSave[position] = false;
  list.changed.insert(position);
  // The element written whole overrides its changes; change rows in the database would not.
  list.unfolded.erase(position);
  list.newChanges.erase(position);
  if (list.changedInRows.count(position) != 0) list.compact = true;
  list.whole.reset();
  list.wholeFailed = false;
}

ElementList& KeyValueStore::Impl::listToChange(const std::string& key, std::size_t position) {
  settle();
  ElementList* found = findList(key);
  if (found == nullptr || position >= found->elements.size() || !isSet(*found, position)) {
    throw std::out_of_range("KeyValueStore::changeElement: \"" + key + "\" has no element " +
                            std::to_string(position));
  }
  return *found;
}

void KeyValueStore::Impl::takeChange(ElementList& list, std::size_t position,
                                     std::span<const std::uint8_t> change) {
  std::uint8_t* at = list.newChanges.room(position, change.size());
  std::memcpy(at, change.data(), change.size());
  takePacked(list, position, std::span<const std::uint8_t>(at, change.size()));
}

void KeyValueStore::Impl::addChange(const std::string& key, ElementList& list, std::size_t position,
                                    std::span<const std::uint8_t> change) {
  takeChange(list, position, change);
  changed(key);
}

// Packed where the last change was: a week's hundreds of changes allocate nothing.
std::span<const std::uint8_t> KeyValueStore::Impl::pack(ElementList& list,
                                                        std::span<const PlistField> fields) {
  packing.clear();
  packChange(fields, list.changeNames, list.namesUsed, packing);
  return packing;
}

void KeyValueStore::changeElement(const std::string& key, std::size_t position, PlistData changes) {
  ElementList& list = impl_->listToChange(key, position);
  std::optional<PlistValue> value = decodeBinaryPlist(changes);
  std::optional<PlistData> packed;
  if (const PlistDictionary* fields = value ? value->asDictionary() : nullptr)
    packed = packChange(*fields, list.changeNames, list.namesUsed);
  impl_->addChange(key, list, position, packed ? *packed : packUnreadChange(changes));
}

void KeyValueStore::changeElementFields(const std::string& key, std::size_t position,
                                        std::span<const PlistField> fields) {
  ElementList& list = impl_->listToChange(key, position);
  impl_->addChange(key, list, position, impl_->pack(list, fields));
}

KeyValueStore::ElementChanges KeyValueStore::changeElements(const std::string& key) {
  impl_->settle();
  ElementList* list = impl_->findList(key);
  if (list == nullptr) throw std::out_of_range("KeyValueStore::changeElements: \"" + key + "\" is no list");
  return ElementChanges(*impl_, key, *list);
}

KeyValueStore::ElementChanges::ElementChanges(Impl& impl, const std::string& key, store::ElementList& list)
    : impl_(&impl), key_(&key), list_(&list), elements_(&list.elements), inSave_(&list.inSave) {}

void KeyValueStore::ElementChanges::changeFields(std::size_t position, std::span<const PlistField> fields) {
  if (!has(position)) {
    throw std::out_of_range("KeyValueStore::changeElement: \"" + *key_ + "\" has no element " +
                            std::to_string(position));
  }
  if (fields.empty() || fields.size() > kMostFields) {
    Impl::takeChange(*list_, position, impl_->pack(*list_, fields));
    mark();
    return;
  }
  // Named as packChange names them, each name's index found once for all the changes, and
  // packed straight into what the list keeps for the commit: a change of numbers, Booleans and
  // dates alone, as a week's are, here, as packChange packs it.
  std::array<std::size_t, kMostFields> names;
  std::size_t namesUsed = list_->namesUsed;
  bool scalars = true;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    std::size_t kept = 0;
    while (kept < namesKept_ && names_[kept].key != fields[i].key) ++kept;
    if (kept < namesKept_) {
      names[i] = names_[kept].index;
    } else {
      names[i] = list_->changeNames.indexOf(fields[i].key);
      if (namesKept_ < kNamesKept) names_[namesKept_++] = Name{fields[i].key, names[i]};
    }
    namesUsed = std::max(namesUsed, names[i] + 1);
    scalars = scalars && isScalar(fields[i].kind);
  }
  list_->namesUsed = namesUsed;
  const std::size_t most =
      scalars ? kMostNumberBytes + fields.size() * (kMostNumberBytes + kMostScalarBytes) : mostChangeBytes(fields);
  std::uint8_t* const at = list_->newChanges.room(position, most);
  std::uint8_t* end = at;
  if (scalars) {
    end = packNumber(end, fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) end = packScalar(packNumber(end, names[i]), fields[i]);
  } else {
    end = packChange(fields, names.data(), at);
  }
  Impl::takePacked(*list_, position, std::span<const std::uint8_t>(at, end));
  mark();
}

bool KeyValueStore::ElementChanges::name(std::span<const PlistFieldSlot> fields) {
  named_ = nullptr;
  if (fields.size() > kMostNamed ||
      !std::all_of(fields.begin(), fields.end(), [](const PlistFieldSlot& f) { return isScalar(f.kind); }))
    return false;
  named_ = fields.data();
  namedCount_ = fields.size();
  namedIndex_.fill(kUnnamed);
  return true;
}

[[gnu::flatten]] void KeyValueStore::ElementChanges::changeNamed(std::span<const NamedChange> changes,
                                                                 const void* records, std::size_t size,
                                                                 std::vector<std::size_t>& notSet) {
  if (changes.empty()) return;
  store::ElementList& list = *list_;
  list.whole.reset();
  list.wholeFailed = false;
  // Each packed as changeFields packs a change of numbers, Booleans and dates alone: the count of
  // fields (one byte, as a number under 128 packs), then each field's name and value.
  static_assert(kMostNamed < 128);
  const std::size_t most = 1 + namedCount_ * (kMostNumberBytes + kMostScalarBytes);
  std::size_t end = 0;
  for (const NamedChange& change : changes) end = std::max(end, change.position + 1);
  {
    // Room for them all made at once, and what taking them changes kept at hand meanwhile.
    store::NewChanges::Run taken(list.newChanges, changes.size(), most, end);
    store::UnfoldedChanges::Run kept(list.unfolded, changes.size(), changes.size() * most, end);
    for (const NamedChange& change : changes) {
      const std::size_t position = change.position;
      if (!has(position)) {
        notSet.push_back(position);
        continue;
      }
      std::uint8_t* const at = taken.room(position);
      std::uint8_t* out = at + 1;
      std::size_t count = 0, namesUsed = list.namesUsed;
      const auto* record = static_cast<const std::byte*>(records) + position * size;
      for (std::uint32_t left = change.which; left != 0; left &= left - 1, ++count) {
        const auto k = static_cast<std::size_t>(std::countr_zero(left));
        const PlistFieldSlot& field = named_[k];
        if (namedIndex_[k] == kUnnamed) namedIndex_[k] = list.changeNames.indexOf(field.key);
        namesUsed = std::max(namesUsed, namedIndex_[k] + 1);
        out = packScalar(packNumber(out, namedIndex_[k]),
                         PlistField{field.key, field.kind, record + field.offset});
      }
      *at = static_cast<std::uint8_t>(count);
      list.namesUsed = namesUsed;
      kept.add(position, taken.take(at, out));
    }
  }
  mark();
}

void KeyValueStore::ElementChanges::set(std::size_t position, PlistData bytes) {
  if (position >= list_->elements.size()) {
    throw std::out_of_range("KeyValueStore::setElement: \"" + *key_ + "\" has no element " +
                            std::to_string(position));
  }
  Impl::set(*list_, position, std::move(bytes));
  mark();
}

// Marked once: the key stays marked until the commit, which outside an action is each write's.
void KeyValueStore::ElementChanges::mark() {
  if (!marked_ || impl_->actionDepth == 0) impl_->changed(*key_);
  marked_ = true;
}

std::optional<std::size_t> KeyValueStore::elementCount(const std::string& key) const {
  impl_->settle();
  auto found = impl_->lists.find(key);
  if (found == impl_->lists.end()) return std::nullopt;
  return found->second.elements.size();
}

bool KeyValueStore::hasElement(const std::string& key, std::size_t position) const {
  impl_->settle();
  const ElementList* found = impl_->findList(key);
  return found != nullptr && position < found->elements.size() && Impl::isSet(*found, position);
}

bool KeyValueStore::readElements(const std::string& key,
                                 const std::function<void(std::span<const std::uint8_t>)>& read,
                                 bool unfolded) const {
  impl_->settle();
  auto found = impl_->lists.find(key);
  if (found == impl_->lists.end()) return false;
  if (!unfolded) impl_->fold(key, found->second);
  impl_->readList(key, found->second, [&](std::size_t, const std::uint8_t* bytes, std::size_t size) {
    read(std::span<const std::uint8_t>(bytes, size));
  });
  return true;
}

bool KeyValueStore::readElementsAt(
    const std::string& key, std::span<const std::size_t> positions,
    const std::function<void(std::size_t, std::span<const std::uint8_t>)>& read) const {
  Impl& impl = *impl_;
  impl.settle();
  auto found = impl.lists.find(key);
  if (found == impl.lists.end()) return false;
  ElementList& list = found->second;
  const std::size_t count = list.elements.size();
  const auto end = std::lower_bound(positions.begin(), positions.end(), count);
  const auto wanted = static_cast<std::size_t>(end - positions.begin());
  if (wanted == 0) return true;
  impl.foldAt(key, list, positions.first(wanted));
  // A lookup costs a descent of the index; past an eighth of the list one pass is cheaper.
  if (wanted > count / 8) {
    auto next = positions.begin();
    impl.readList(key, list, [&](std::size_t position, const std::uint8_t* bytes, std::size_t size) {
      if (next == end || *next != position) return;
      ++next;
      read(position, std::span<const std::uint8_t>(bytes, size));
    });
    return true;
  }
  for (auto at = positions.begin(); at != end; ++at) {
    const std::size_t position = *at;
    if (list.inSave[position])
      impl.readRow(key, position, [&](std::span<const std::uint8_t> bytes) { read(position, bytes); });
    else
      read(position, list.elements[position]);
  }
  return true;
}

std::vector<bool> KeyValueStore::readElementsOfLists(
    const std::vector<std::string>& keys,
    const std::function<void(std::size_t, std::size_t, std::span<const std::uint8_t>)>& read,
    const std::function<void(std::size_t, std::size_t)>& counted) const {
  Impl& impl = *impl_;
  // An unsettled opening's checks end with this pass, which scans every row for them.
  const bool checking = impl.unsettled;
  std::vector<bool> whole(keys.size(), false);
  Impl::WantedLists wanted;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    auto found = impl.lists.find(keys[i]);
    // Folding changes may set some aside: such a list is read on its own (readElements).
    if (found == impl.lists.end() || !found->second.unfolded.empty()) continue;
    const ElementList& list = found->second;
    whole[i] = true;
    wanted.emplace(keys[i], std::pair{i, &list});
    if (counted) counted(i, list.elements.size());
    for (std::size_t position = 0; position < list.elements.size(); ++position)
      if (!list.inSave[position]) read(i, position, list.elements[position]);
  }
  if (wanted.empty() && !checking) return whole;
  // A list whose rows were each at their place at opening (the others are held in memory since):
  // its rows are read as the table holds them, each position once, and no index is needed.
  ElementScan scan;
  const int rc = impl.passOverElements(wanted, checking ? &scan : nullptr, read);
  if (checking) {
    // Anything not as the opening took it: the save was opened again from the start, and what
    // was read is not the game's (each list is then read on its own).
    scan.broken = rc != SQLITE_DONE;
    if (!impl.settle(&scan)) whole.assign(keys.size(), false);
    return whole;
  }
  if (rc != SQLITE_DONE) impl.fail(rc);
  return whole;
}

const std::vector<PlistData>* KeyValueStore::elements(const std::string& key) const {
  impl_->settle();
  auto found = impl_->lists.find(key);
  if (found == impl_->lists.end()) return nullptr;
  impl_->holdAll(key, found->second);
  impl_->fold(key, found->second);
  return &found->second.elements;
}

std::vector<std::size_t> KeyValueStore::elementsToWriteWhole(const std::string& key) const {
  impl_->settle();
  auto found = impl_->lists.find(key);
  if (found == impl_->lists.end() || found->second.changeRowBytes < kChangeRowsBudget) return {};
  const ElementList& list = found->second;
  std::vector<std::size_t> positions(list.changedInRows.begin(), list.changedInRows.end());
  for (const auto& change : list.newChanges) positions.push_back(change.first);
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  std::erase_if(positions, [&](std::size_t p) { return p >= list.elements.size() || !Impl::isSet(list, p); });
  return positions;
}

const std::vector<PlistData>* KeyValueStore::elementsUnfolded(const std::string& key) const {
  impl_->settle();
  auto found = impl_->lists.find(key);
  if (found == impl_->lists.end()) return nullptr;
  impl_->holdAll(key, found->second);
  return &found->second.elements;
}

}  // namespace lumora
