/*
 * Turns a map from integer to text into a keyed-archive binary property list and reads back only
 * that exact layout, and wraps raw bytes as a one-value property list. The archiver lays out
 * "$objects" as "$null", the dictionary record, the keys, the values and the class entry, with
 * UIDs pointing into that array. The unarchiver checks every level's exact key set, follows UIDs
 * through resolve, and gives nothing for the whole archive on the first mismatch. The helpers in
 * the anonymous namespace are shared by both directions.
 */
#include "platform/foundation/KeyedArchive.hpp"

#include <string_view>

#include "platform/foundation/BinaryPlistReader.hpp"
#include "platform/foundation/Utf8.hpp"

namespace lumora {
namespace {

// Written to "$version" on encode; decoding requires exactly this value.
constexpr std::int64_t kArchiveVersion = 100000;

// The entry the dictionary record's "$class" points at; isDictionaryClass accepts this shape.
PlistValue classEntry() {
  return PlistDictionary{{"$classes", PlistArray{"NSDictionary", "NSObject"}},
                         {"$classname", "NSDictionary"}};
}

// False for a null or non-string value, so a lookup result can be passed in unchecked.
bool textIs(const PlistValue* v, std::string_view text) {
  const std::string* s = v != nullptr ? v->asString() : nullptr;
  return s != nullptr && *s == text;
}

// Null when the key is absent; callers dereference it directly only after withExactKeys has
// confirmed the key.
const PlistValue* item(const PlistDictionary& dict, const std::string& key) {
  auto it = dict.find(key);
  return it != dict.end() ? &it->second : nullptr;
}

// The dictionary's keys, exactly: anything more or less is not our archive.
const PlistDictionary* withExactKeys(const PlistValue* v, std::initializer_list<std::string_view> keys) {
  const PlistDictionary* dict = v != nullptr ? v->asDictionary() : nullptr;
  if (dict == nullptr || dict->size() != keys.size()) return nullptr;
  for (std::string_view key : keys) {
    if (!dict->contains(std::string(key))) return nullptr;
  }
  return dict;
}

// Follows a UID into "$objects"; null for "$null", a bad reference or a non-UID.
const PlistValue* resolve(const PlistArray& objects, const PlistValue* uid) {
  const PlistUid* ref = uid != nullptr ? uid->asUid() : nullptr;
  // Index 0 is the "$null" slot, so UID 0 means no object; with five objects, UID 4 gives the last
  // and UID 5 gives null.
  if (ref == nullptr || ref->value == 0 || ref->value >= objects.size()) return nullptr;
  return &objects[static_cast<std::size_t>(ref->value)];
}

bool isDictionaryClass(const PlistValue* entry) {
  const PlistDictionary* dict = withExactKeys(entry, {"$classes", "$classname"});
  if (dict == nullptr) return false;
  const PlistValue* name = item(*dict, "$classname");
  // Either class name is accepted, but "$classes" must still list "NSDictionary" and contain only
  // strings.
  if (!textIs(name, "NSDictionary") && !textIs(name, "NSMutableDictionary")) return false;
  // item cannot be null here because withExactKeys confirmed the key set.
  const PlistArray* classes = item(*dict, "$classes")->asArray();
  if (classes == nullptr) return false;
  bool dictionary = false;
  for (const PlistValue& c : *classes) {
    if (!c.isString()) return false;
    dictionary = dictionary || textIs(&c, "NSDictionary");
  }
  return dictionary;
}

}  // namespace

// For {7:"a", 9:"b"}, n is 2: objects are [$null, record, 7, 9, "a", "b", class], so keys use UIDs
// 2 and 3, values use UIDs 4 and 5, and the class sits at 2 + 2n = 6.
PlistData archiveIntegerTextDictionary(const std::map<std::int64_t, std::string>& dictionary) {
  // "$objects": "$null", the dictionary, its keys, its values, its class entry.
  const std::uint64_t n = dictionary.size();
  const std::uint64_t classIndex = 2 + 2 * n;
  PlistArray keys;
  PlistArray values;
  // Slot 1 is a placeholder, filled once the key and value UID arrays are complete.
  PlistArray objects{"$null", PlistValue()};
  // $null, the record and the class entry, plus n keys and n values.
  objects.reserve(3 + 2 * n);
  std::uint64_t i = 0;
  // std::map iterates keys in ascending order; the value pass below uses the same order, so value
  // i lands at 2 + n + i to match values[i].
  for (const auto& entry : dictionary) {
    keys.push_back(PlistUid{2 + i});
    values.push_back(PlistUid{2 + n + i});
    objects.push_back(entry.first);
    ++i;
  }
  for (const auto& entry : dictionary) objects.push_back(sanitizedUtf8(entry.second));
  objects.push_back(classEntry());
  objects[1] = PlistDictionary{
      {"NS.keys", std::move(keys)}, {"NS.objects", std::move(values)}, {"$class", PlistUid{classIndex}}};

  PlistDictionary archive{{"$archiver", "NSKeyedArchiver"},
                          {"$objects", std::move(objects)},
                          {"$top", PlistDictionary{{"root", PlistUid{1}}}},
                          {"$version", kArchiveVersion}};
  return encodeBinaryPlist(PlistValue(std::move(archive)));
}

std::optional<std::map<std::int64_t, std::string>> unarchiveIntegerTextDictionary(const PlistData& bytes) {
  // UIDs must be allowed because every reference in this layout is one.
  BinaryPlistLimits limits;
  limits.allowUid = true;
  limits.maxDepth = 8;  // the layout is four levels deep
  const std::optional<PlistValue> decoded = readBinaryPlistValue(bytes.data(), bytes.size(), limits);
  const PlistDictionary* a =
      withExactKeys(decoded ? &*decoded : nullptr, {"$archiver", "$version", "$objects", "$top"});
  if (a == nullptr || !textIs(item(*a, "$archiver"), "NSKeyedArchiver")) return std::nullopt;
  const std::int64_t* version = item(*a, "$version")->asInteger();
  if (version == nullptr || *version != kArchiveVersion) return std::nullopt;
  const PlistArray* objects = item(*a, "$objects")->asArray();
  // At least "$null" and one object are needed, and slot 0 must be "$null" for resolve's index-0
  // rule to hold.
  if (objects == nullptr || objects->size() < 2 || !textIs(&objects->front(), "$null")) return std::nullopt;
  const PlistDictionary* top = withExactKeys(item(*a, "$top"), {"root"});
  if (top == nullptr) return std::nullopt;

  const PlistDictionary* root =
      withExactKeys(resolve(*objects, item(*top, "root")), {"NS.keys", "NS.objects", "$class"});
  if (root == nullptr || !isDictionaryClass(resolve(*objects, item(*root, "$class")))) return std::nullopt;
  const PlistArray* keys = item(*root, "NS.keys")->asArray();
  const PlistArray* values = item(*root, "NS.objects")->asArray();
  // Equal lengths let key i pair with value i.
  if (keys == nullptr || values == nullptr || keys->size() != values->size()) return std::nullopt;

  std::map<std::int64_t, std::string> out;
  for (std::size_t i = 0; i < keys->size(); ++i) {
    const PlistValue* key = resolve(*objects, &(*keys)[i]);
    const PlistValue* value = resolve(*objects, &(*values)[i]);
    const std::int64_t* k = key != nullptr ? key->asInteger() : nullptr;
    const std::string* text = value != nullptr ? value->asString() : nullptr;
    // A key that is not an integer, a value that is not text, or two keys resolving to the same
    // integer rejects the whole archive.
    if (k == nullptr || text == nullptr || !out.emplace(*k, *text).second) return std::nullopt;
  }
  return out;
}

PlistData archiveData(const PlistData& bytes) {
  // The top-level value is the bytes themselves, with no archive wrapper.
  return encodeBinaryPlist(PlistValue(bytes));
}

std::optional<PlistData> unarchiveData(const PlistData& archive) {
  std::optional<PlistValue> value = decodeBinaryPlist(archive);
  // Any top-level type other than data gives nothing.
  if (!value || !value->isData()) return std::nullopt;
  return *value->asData();
}

}  // namespace lumora
