/*
 * A key-value save whose values are held as property lists. Every call except path() first settles
 * the Impl, then works on two in-memory maps: `values`, holding whole values, and `lists`, holding
 * values kept as separate elements. The typed getters convert between integer, real, bool and
 * string, and give 0, false or nullopt for a missing or unconvertible value. Every setter goes
 * through setObject, and a null value there removes the key. rawBytesForKey encodes from memory
 * for lists and changed keys, and reads the stored row for the rest.
 */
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

// Only space, tab, newline and carriage return are skipped; a vertical tab or form feed stops the
// skip.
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
    // This checks for overflow before multiplying. With v = 922337203685477580 and d = 8, the
    // bound is (9223372036854775807 - 8) / 10 = 922337203685477579, so the result saturates.
    // "-9223372036854775808" therefore yields exactly the minimum.
    if (v > (std::numeric_limits<std::int64_t>::max() - d) / 10) {
      return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    }
    v = v * 10 + d;
  }
  // Negating is safe because v never exceeds the maximum.
  return negative ? -v : v;
}

// std::from_chars rejects a leading '+', so it is dropped first. Parsing stops at the first
// character that cannot continue a number, so "2.5kg" gives 2.5. No number at all, or an
// out-of-range one, gives 0.0.
double doubleFromText(std::string_view s) {
  s = skipLeadingSpace(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double v = 0.0;
  const auto result = std::from_chars(s.data(), s.data() + s.size(), v);
  return result.ec == std::errc() ? v : 0.0;
}

// After any sign and leading zeros, the text is true when it starts with Y, y, T, t or a digit 1
// to 9. So "-007" is true, "000" is false (nothing is left), and "0.5" is false (it starts at
// '.').
bool boolFromText(std::string_view s) {
  s = skipLeadingSpace(s);
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) s.remove_prefix(1);
  while (!s.empty() && s.front() == '0') s.remove_prefix(1);
  return !s.empty() && std::string_view("YyTt123456789").find(s.front()) != std::string_view::npos;
}

// std::to_chars writes the shortest text that reads back as the same double, so 0.1 gives "0.1".
// 64 bytes is enough for any double.
std::string textFromDouble(double v) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, result.ptr);
}

}  // namespace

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

// Gives the bytes as the save would hold them, or nullopt when the key has nothing.
std::optional<PlistData> KeyValueStore::rawBytesForKey(const std::string& key) const {
  impl_->settle();
  if (auto list = impl_->lists.find(key); list != impl_->lists.end()) {
    // As the key would be stored whole; elements that are no property list, as they are.
    if (const PlistValue* whole = impl_->wholeList(key, list->second)) return encodeBinaryPlist(*whole);
    // When no whole value can be had, holdAll runs first; then each element's bytes become one
    // entry of the encoded array.
    impl_->holdAll(key, list->second);
    PlistArray kept(list->second.elements.begin(), list->second.elements.end());
    return encodeBinaryPlist(PlistValue(std::move(kept)));
  }
  // A changed key no longer matches its row, or has none, so memory is encoded instead; a changed
  // key that was removed gives nullopt.
  if (impl_->dirty.count(key) != 0) {
    const PlistValue* v = impl_->find(key);
    return v ? std::optional<PlistData>(encodeBinaryPlist(*v)) : std::nullopt;
  }
  sqlite3_stmt* s = impl_->selectRow.get();
  // SQLITE_STATIC keeps a pointer to key's bytes, so the reset and clear_bindings below are needed
  // before the shared statement is used again.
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
  // The order of checks sets precedence. Reals go through toInt64Saturating, strings through
  // integerFromText, and data, arrays and dictionaries give 0.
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
  // NaN compares unequal to 0.0, so it has to be ruled out separately to read as false.
  if (auto d = v->asReal()) return *d != 0.0 && !isNotANumber(*d);
  if (auto s = v->asString()) return boolFromText(*s);
  return false;
}

std::optional<std::string> KeyValueStore::stringForKey(const std::string& key) const {
  impl_->settle();
  const PlistValue* v = impl_->find(key);
  if (v == nullptr) return std::nullopt;
  // Integers use std::to_string, reals the shortest form, and bools "1" or "0"; any other type
  // gives nullopt.
  if (auto s = v->asString()) return *s;
  if (auto i = v->asInteger()) return std::to_string(*i);
  if (auto d = v->asReal()) return textFromDouble(*d);
  if (auto b = v->asBool()) return std::string(*b ? "1" : "0");
  return std::nullopt;
}

std::optional<PlistData> KeyValueStore::dataForKey(const std::string& key) const {
  impl_->settle();
  const PlistValue* v = impl_->find(key);
  // Unlike the getters above, the getters from here on do no conversion: only a value of exactly
  // that type is returned.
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
  // Storing null is a removal, so no null value is ever kept in `values`.
  if (value.isNull()) {
    removeObjectForKey(key);
    return;
  }
  // Any element list under the key is dropped before the whole value goes in, so the key is not
  // held both ways.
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
  // Same as the copying overload, but the value is moved into the map.
  impl_->values.insert_or_assign(key, std::move(value));
  impl_->changed(key);
}

void KeyValueStore::removeObjectForKey(const std::string& key) {
  impl_->settle();
  // This is computed before eraseList, which would hide the list. When the erase from `values`
  // succeeds, findList is not called. A key that was absent is not marked changed.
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
  // The keys of both maps are merged into one sorted order.
  std::sort(keys.begin(), keys.end());
  return keys;
}

// `only` is pasted as SQL after FROM. With "", every stored row is returned, followed by the
// values set aside but not yet written.
std::vector<SetAsideValue> KeyValueStore::Impl::storedAside(const char* only) {
  std::vector<SetAsideValue> out;
  // Each with its mark when the player is yet to be told of it.
  const std::string untold = hasTable("set_aside_untold") ? "id IN (SELECT id FROM set_aside_untold)" : "0";
  Statement s = prepare(
      ("SELECT key, bytes, time, reason, " + untold + " FROM set_aside " + std::string(only) + " ORDER BY id")
          .c_str());
  while (sqlite3_step(s.get()) == SQLITE_ROW) {
    SetAsideValue v;
    v.key = columnText(s.get(), 0);
    const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(s.get(), 1));
    v.bytes.assign(blob, blob + sqlite3_column_bytes(s.get(), 1));
    v.time = sqlite3_column_double(s.get(), 2);
    v.reason = columnText(s.get(), 3);
    v.untilTold = sqlite3_column_int(s.get(), 4) != 0;
    out.push_back(std::move(v));
  }
  // Pending values have no row to filter, so they are added only to the unfiltered list, after the
  // stored rows.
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
  // The notice is handed out once; the next call gets an empty string until a new notice is set.
  return std::exchange(impl_->notice, std::string());
}

}  // namespace lumora
