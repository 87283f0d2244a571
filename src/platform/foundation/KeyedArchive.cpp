#include "platform/foundation/KeyedArchive.hpp"

#include <string_view>

#include "platform/foundation/BinaryPlistReader.hpp"
#include "platform/foundation/Utf8.hpp"

namespace lumora {
namespace {

constexpr std::uint64_t kArchiveVersion = 100000;

plist_t classEntry() {
  plist_t classes = plist_new_array();
  plist_array_append_item(classes, plist_new_string("NSDictionary"));
  plist_array_append_item(classes, plist_new_string("NSObject"));
  plist_t entry = plist_new_dict();
  plist_dict_set_item(entry, "$classes", classes);
  plist_dict_set_item(entry, "$classname", plist_new_string("NSDictionary"));
  return entry;
}

bool isType(plist_t node, plist_type type) {
  return node != nullptr && plist_get_node_type(node) == type;
}

bool stringIs(plist_t node, std::string_view text) {
  if (!isType(node, PLIST_STRING)) return false;
  std::uint64_t length = 0;
  const char* p = plist_get_string_ptr(node, &length);
  return p != nullptr && std::string_view(p, length) == text;
}

// The dictionary's keys, exactly: anything more or less is not our archive.
bool hasExactKeys(plist_t dict, std::initializer_list<std::string_view> keys) {
  if (!isType(dict, PLIST_DICT) || plist_dict_get_size(dict) != keys.size()) return false;
  for (std::string_view key : keys) {
    if (plist_dict_get_item(dict, std::string(key).c_str()) == nullptr) return false;
  }
  return true;
}

// Follows a UID into "$objects"; null for "$null", a bad reference or a non-UID.
plist_t resolve(plist_t objects, plist_t uid) {
  if (!isType(uid, PLIST_UID)) return nullptr;
  std::uint64_t index = 0;
  plist_get_uid_val(uid, &index);
  if (index == 0 || index >= plist_array_get_size(objects)) return nullptr;
  return plist_array_get_item(objects, static_cast<std::uint32_t>(index));
}

bool isDictionaryClass(plist_t entry) {
  if (!hasExactKeys(entry, {"$classes", "$classname"})) return false;
  plist_t name = plist_dict_get_item(entry, "$classname");
  if (!stringIs(name, "NSDictionary") && !stringIs(name, "NSMutableDictionary")) return false;
  plist_t classes = plist_dict_get_item(entry, "$classes");
  if (!isType(classes, PLIST_ARRAY)) return false;
  bool dictionary = false;
  for (std::uint32_t i = 0; i < plist_array_get_size(classes); ++i) {
    plist_t c = plist_array_get_item(classes, i);
    if (!isType(c, PLIST_STRING)) return false;
    dictionary = dictionary || stringIs(c, "NSDictionary");
  }
  return dictionary;
}

}  // namespace

PlistData archiveIntegerTextDictionary(const std::map<std::int64_t, std::string>& dictionary) {
  // "$objects": "$null", the dictionary, its keys, its values, its class entry.
  const std::uint64_t n = dictionary.size();
  const std::uint64_t classIndex = 2 + 2 * n;
  plist_t objects = plist_new_array();
  plist_array_append_item(objects, plist_new_string("$null"));
  plist_t keys = plist_new_array();
  plist_t values = plist_new_array();
  plist_t root = plist_new_dict();
  plist_dict_set_item(root, "NS.keys", keys);
  plist_dict_set_item(root, "NS.objects", values);
  plist_dict_set_item(root, "$class", plist_new_uid(classIndex));
  plist_array_append_item(objects, root);
  std::uint64_t i = 0;
  for (const auto& [key, text] : dictionary) {
    plist_array_append_item(keys, plist_new_uid(2 + i));
    plist_array_append_item(values, plist_new_uid(2 + n + i));
    plist_array_append_item(objects, plist_new_uint(static_cast<std::uint64_t>(key)));
    ++i;
  }
  for (const auto& entry : dictionary) {
    plist_array_append_item(objects, plist_new_string(sanitizedUtf8(entry.second).c_str()));
  }
  plist_array_append_item(objects, classEntry());

  plist_t top = plist_new_dict();
  plist_dict_set_item(top, "root", plist_new_uid(1));
  PlistNode archive(plist_new_dict());
  plist_dict_set_item(archive.get(), "$archiver", plist_new_string("NSKeyedArchiver"));
  plist_dict_set_item(archive.get(), "$objects", objects);
  plist_dict_set_item(archive.get(), "$top", top);
  plist_dict_set_item(archive.get(), "$version", plist_new_uint(kArchiveVersion));

  return writeBinaryPlist(archive.get());
}

std::optional<std::map<std::int64_t, std::string>> unarchiveIntegerTextDictionary(const PlistData& bytes) {
  BinaryPlistLimits limits;
  limits.allowUid = true;
  limits.maxDepth = 8;  // the layout is four levels deep
  PlistNode archive = parseBinaryPlist(bytes.data(), bytes.size(), limits);
  plist_t a = archive.get();
  if (!hasExactKeys(a, {"$archiver", "$version", "$objects", "$top"})) return std::nullopt;
  if (!stringIs(plist_dict_get_item(a, "$archiver"), "NSKeyedArchiver")) return std::nullopt;
  plist_t version = plist_dict_get_item(a, "$version");
  if (!isType(version, PLIST_UINT) || plist_uint_val_compare(version, kArchiveVersion) != 0)
    return std::nullopt;
  plist_t objects = plist_dict_get_item(a, "$objects");
  if (!isType(objects, PLIST_ARRAY) || plist_array_get_size(objects) < 2) return std::nullopt;
  if (!stringIs(plist_array_get_item(objects, 0), "$null")) return std::nullopt;
  plist_t top = plist_dict_get_item(a, "$top");
  if (!hasExactKeys(top, {"root"})) return std::nullopt;

  plist_t root = resolve(objects, plist_dict_get_item(top, "root"));
  if (!hasExactKeys(root, {"NS.keys", "NS.objects", "$class"})) return std::nullopt;
  if (!isDictionaryClass(resolve(objects, plist_dict_get_item(root, "$class")))) return std::nullopt;
  plist_t keys = plist_dict_get_item(root, "NS.keys");
  plist_t values = plist_dict_get_item(root, "NS.objects");
  if (!isType(keys, PLIST_ARRAY) || !isType(values, PLIST_ARRAY)) return std::nullopt;
  const std::uint32_t n = plist_array_get_size(keys);
  if (plist_array_get_size(values) != n) return std::nullopt;

  std::map<std::int64_t, std::string> out;
  for (std::uint32_t i = 0; i < n; ++i) {
    plist_t key = resolve(objects, plist_array_get_item(keys, i));
    plist_t value = resolve(objects, plist_array_get_item(values, i));
    if (!isType(key, PLIST_UINT) || !isType(value, PLIST_STRING)) return std::nullopt;
    std::uint64_t k = 0;
    plist_get_uint_val(key, &k);
    std::uint64_t length = 0;
    const char* p = plist_get_string_ptr(value, &length);
    if (p == nullptr) return std::nullopt;
    if (!out.emplace(static_cast<std::int64_t>(k), std::string(p, length)).second) return std::nullopt;
  }
  return out;
}

PlistData archiveData(const PlistData& bytes) {
  return encodeBinaryPlist(PlistValue(bytes));
}

std::optional<PlistData> unarchiveData(const PlistData& archive) {
  std::optional<PlistValue> value = decodeBinaryPlist(archive);
  if (!value || !value->isData()) return std::nullopt;
  return *value->asData();
}

}  // namespace lumora
