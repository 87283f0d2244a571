#include "platform/foundation/KeyValueStore.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "platform/foundation/BinaryPlistWriter.hpp"
#include "platform/foundation/Numbers.hpp"
#include "platform/foundation/store/StoreImpl.hpp"

namespace lumora {

using namespace store;

namespace {

std::string_view skipLeadingSpace(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r')) {
    s.remove_prefix(1);
  }
  return s;
}

// Text reads as a number the way the platform's text does: leading blanks, a sign, the
// digits that follow; 0 when there are none.
std::int64_t integerFromText(std::string_view s) {
  s = skipLeadingSpace(s);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  std::int64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') break;
    const int d = c - '0';
    if (v > (std::numeric_limits<std::int64_t>::max() - d) / 10) {
      return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    }
    v = v * 10 + d;
  }
  return negative ? -v : v;
}

double doubleFromText(std::string_view s) {
  s = skipLeadingSpace(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double v = 0.0;
  const auto result = std::from_chars(s.data(), s.data() + s.size(), v);
  return result.ec == std::errc() ? v : 0.0;
}

bool boolFromText(std::string_view s) {
  s = skipLeadingSpace(s);
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) s.remove_prefix(1);
  while (!s.empty() && s.front() == '0') s.remove_prefix(1);
  return !s.empty() && std::string_view("YyTt123456789").find(s.front()) != std::string_view::npos;
}

std::string textFromDouble(double v) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, result.ptr);
}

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

KeyValueStore::KeyValueStore() : impl_(std::make_unique<Impl>()) {}

const std::filesystem::path& KeyValueStore::path() const {
  return impl_->path;
}

std::optional<PlistValue> KeyValueStore::valueForKey(const std::string& key) const {
  impl_->settle();
  const PlistValue* v = impl_->find(key);
  return v ? std::optional<PlistValue>(*v) : std::nullopt;
}

const PlistValue* KeyValueStore::find(const std::string& key) const {
  impl_->settle();
  return impl_->find(key);
}

bool KeyValueStore::hasKey(const std::string& key) const {
  impl_->settle();
  return impl_->find(key) != nullptr;
}

std::optional<PlistData> KeyValueStore::rawBytesForKey(const std::string& key) const {
  impl_->settle();
  if (auto list = impl_->lists.find(key); list != impl_->lists.end()) {
    // As the key would be stored whole; elements that are no property list, as they are.
    if (const PlistValue* whole = impl_->wholeList(key, list->second)) return encodeBinaryPlist(*whole);
    impl_->holdAll(key, list->second);
    PlistArray kept(list->second.elements.begin(), list->second.elements.end());
    return encodeBinaryPlist(PlistValue(std::move(kept)));
  }
  if (impl_->dirty.count(key) != 0) {
    const PlistValue* v = impl_->find(key);
    return v ? std::optional<PlistData>(encodeBinaryPlist(*v)) : std::nullopt;
  }
  sqlite3_stmt* s = impl_->selectRow.get();
  sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  std::optional<PlistData> out;
  if (sqlite3_step(s) == SQLITE_ROW) {
    const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(s, 0));
    out = PlistData(blob, blob + sqlite3_column_bytes(s, 0));
  }
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  return out;
}

std::int64_t KeyValueStore::integerForKey(const std::string& key) const {
  impl_->settle();
  const PlistValue* v = impl_->find(key);
  if (v == nullptr) return 0;
  if (auto i = v->asInteger()) return *i;
  if (auto d = v->asReal()) return toInt64Saturating(*d);
  if (auto b = v->asBool()) return *b ? 1 : 0;
  if (auto s = v->asString()) return integerFromText(*s);
  return 0;
}

double KeyValueStore::doubleForKey(const std::string& key) const {
  impl_->settle();
  const PlistValue* v = impl_->find(key);
  if (v == nullptr) return 0.0;
  if (auto d = v->asReal()) return *d;
  if (auto i = v->asInteger()) return static_cast<double>(*i);
  if (auto b = v->asBool()) return *b ? 1.0 : 0.0;
  if (auto s = v->asString()) return doubleFromText(*s);
  return 0.0;
}

bool KeyValueStore::boolForKey(const std::string& key) const {
  impl_->settle();
  const PlistValue* v = impl_->find(key);
  if (v == nullptr) return false;
  if (auto b = v->asBool()) return *b;
  if (auto i = v->asInteger()) return *i != 0;
  if (auto d = v->asReal()) return *d != 0.0 && !isNotANumber(*d);
  if (auto s = v->asString()) return boolFromText(*s);
  return false;
}

std::optional<std::string> KeyValueStore::stringForKey(const std::string& key) const {
  impl_->settle();
  const PlistValue* v = impl_->find(key);
  if (v == nullptr) return std::nullopt;
  if (auto s = v->asString()) return *s;
  if (auto i = v->asInteger()) return std::to_string(*i);
  if (auto d = v->asReal()) return textFromDouble(*d);
  if (auto b = v->asBool()) return std::string(*b ? "1" : "0");
  return std::nullopt;
}

std::optional<PlistData> KeyValueStore::dataForKey(const std::string& key) const {
  impl_->settle();
  const PlistValue* v = impl_->find(key);
  return v && v->isData() ? std::optional<PlistData>(*v->asData()) : std::nullopt;
}

std::optional<PlistArray> KeyValueStore::arrayForKey(const std::string& key) const {
  impl_->settle();
  const PlistValue* v = impl_->find(key);
  return v && v->isArray() ? std::optional<PlistArray>(*v->asArray()) : std::nullopt;
}

std::optional<PlistDictionary> KeyValueStore::dictionaryForKey(const std::string& key) const {
  impl_->settle();
  const PlistValue* v = impl_->find(key);
  return v && v->isDictionary() ? std::optional<PlistDictionary>(*v->asDictionary()) : std::nullopt;
}

void KeyValueStore::setInteger(std::int64_t value, const std::string& key) {
  setObject(PlistValue(value), key);
}
void KeyValueStore::setDouble(double value, const std::string& key) {
  setObject(PlistValue(value), key);
}
void KeyValueStore::setBool(bool value, const std::string& key) {
  setObject(PlistValue(value), key);
}
void KeyValueStore::setString(const std::string& value, const std::string& key) {
  setObject(PlistValue(value), key);
}
void KeyValueStore::setData(const PlistData& value, const std::string& key) {
  setObject(PlistValue(value), key);
}

void KeyValueStore::setObject(const PlistValue& value, const std::string& key) {
  impl_->settle();
  if (value.isNull()) {
    removeObjectForKey(key);
    return;
  }
  impl_->eraseList(key);
  impl_->values.insert_or_assign(key, value);
  impl_->changed(key);
}

void KeyValueStore::setObject(PlistValue&& value, const std::string& key) {
  impl_->settle();
  if (value.isNull()) {
    removeObjectForKey(key);
    return;
  }
  impl_->eraseList(key);
  impl_->values.insert_or_assign(key, std::move(value));
  impl_->changed(key);
}

void KeyValueStore::removeObjectForKey(const std::string& key) {
  impl_->settle();
  const bool present = impl_->values.erase(key) != 0 || impl_->findList(key) != nullptr;
  impl_->eraseList(key);
  if (present) impl_->changed(key);
}

std::vector<std::string> KeyValueStore::allKeys() const {
  impl_->settle();
  std::vector<std::string> keys;
  keys.reserve(impl_->values.size() + impl_->lists.size());
  for (const auto& entry : impl_->values) keys.push_back(entry.first);
  for (const auto& entry : impl_->lists) keys.push_back(entry.first);
  std::sort(keys.begin(), keys.end());
  return keys;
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

std::vector<SetAsideValue> KeyValueStore::Impl::storedAside(const char* only) {
  std::vector<SetAsideValue> out;
  Statement s = prepare(("SELECT key, bytes, time, reason FROM set_aside " + std::string(only) + " ORDER BY id").c_str());
  while (sqlite3_step(s.get()) == SQLITE_ROW) {
    SetAsideValue v;
    v.key = columnText(s.get(), 0);
    const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(s.get(), 1));
    v.bytes.assign(blob, blob + sqlite3_column_bytes(s.get(), 1));
    v.time = sqlite3_column_double(s.get(), 2);
    v.reason = columnText(s.get(), 3);
    out.push_back(std::move(v));
  }
  if (*only == '\0') out.insert(out.end(), pendingAside.begin(), pendingAside.end());
  return out;
}

std::vector<SetAsideValue> KeyValueStore::setAsideValues() const {
  impl_->settle();
  return impl_->storedAside();
}

const SaveDamage& KeyValueStore::damage() const {
  impl_->settle();
  return impl_->damage;
}

std::string KeyValueStore::takeNotice() {
  impl_->settle();
  return std::exchange(impl_->notice, std::string());
}

}  // namespace lumora
