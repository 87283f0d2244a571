#include "platform/foundation/PlistValue.hpp"

#include <cstdlib>

#include "platform/foundation/BinaryPlistReader.hpp"
#include "platform/foundation/Utf8.hpp"

namespace lumora {
namespace {

// libplist measures texts with strlen and expects UTF-8.
const char* cleanText(const std::string& text, std::string& scratch) {
  if (isCleanUtf8(text)) return text.c_str();
  scratch = sanitizedUtf8(text);
  return scratch.c_str();
}

// Nulls have no property-list form: inside containers they are left out.
plist_t toNode(const PlistValue& value) {
  struct Visitor {
    plist_t operator()(std::monostate) const { return nullptr; }
    plist_t operator()(std::int64_t v) const { return plist_new_uint(static_cast<std::uint64_t>(v)); }
    plist_t operator()(double v) const { return plist_new_real(v); }
    plist_t operator()(bool v) const { return plist_new_bool(v ? 1 : 0); }
    plist_t operator()(const std::string& v) const {
      std::string scratch;
      return plist_new_string(cleanText(v, scratch));
    }
    plist_t operator()(const PlistData& v) const {
      return plist_new_data(reinterpret_cast<const char*>(v.data()), v.size());
    }
    plist_t operator()(const PlistDate& v) const { return newExactDateNode(v.secondsSinceReferenceDate); }
    plist_t operator()(const PlistArray& v) const {
      plist_t node = plist_new_array();
      for (const PlistValue& item : v) {
        if (plist_t child = toNode(item)) plist_array_append_item(node, child);
      }
      return node;
    }
    plist_t operator()(const PlistDictionary& v) const {
      plist_t node = plist_new_dict();
      for (const auto& [key, item] : v) {
        std::string scratch;
        if (plist_t child = toNode(item)) plist_dict_set_item(node, cleanText(key, scratch), child);
      }
      return node;
    }
  };
  return std::visit(Visitor{}, value.storage());
}

std::optional<PlistValue> fromNode(plist_t node) {
  switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
      std::uint8_t v = 0;
      plist_get_bool_val(node, &v);
      return PlistValue(v != 0);
    }
    case PLIST_UINT: {
      std::uint64_t v = 0;
      plist_get_uint_val(node, &v);
      return PlistValue(static_cast<std::int64_t>(v));
    }
    case PLIST_REAL: {
      double v = 0;
      plist_get_real_val(node, &v);
      return PlistValue(v);
    }
    case PLIST_STRING: {
      std::uint64_t length = 0;
      const char* p = plist_get_string_ptr(node, &length);
      return PlistValue(p ? std::string(p, length) : std::string());
    }
    case PLIST_DATA: {
      std::uint64_t length = 0;
      const char* p = plist_get_data_ptr(node, &length);
      const auto* u = reinterpret_cast<const std::uint8_t*>(p);
      return PlistValue(p ? PlistData(u, u + length) : PlistData());
    }
    case PLIST_DATE:
      return PlistValue(PlistDate{exactDateValue(node)});
    case PLIST_ARRAY: {
      PlistArray out;
      const std::uint32_t n = plist_array_get_size(node);
      out.reserve(n);
      for (std::uint32_t i = 0; i < n; ++i) {
        auto item = fromNode(plist_array_get_item(node, i));
        if (!item) return std::nullopt;
        out.push_back(std::move(*item));
      }
      return PlistValue(std::move(out));
    }
    case PLIST_DICT: {
      PlistDictionary out;
      plist_dict_iter it = nullptr;
      plist_dict_new_iter(node, &it);
      bool ok = it != nullptr;
      while (ok) {
        char* key = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(node, it, &key, &item);
        if (item == nullptr) {
          std::free(key);
          break;
        }
        auto value = fromNode(item);
        if (!value || key == nullptr) {
          ok = false;
        } else {
          out.emplace(key, std::move(*value));  // a repeated key keeps its first value
        }
        std::free(key);
      }
      std::free(it);
      if (!ok) return std::nullopt;
      return PlistValue(std::move(out));
    }
    default:
      return std::nullopt;  // UIDs and anything else our values cannot hold
  }
}

}  // namespace

PlistData encodeBinaryPlist(const PlistValue& value) {
  PlistNode root(toNode(value));
  if (!root) return {};
  return writeBinaryPlist(root.get());
}

std::optional<PlistValue> decodeBinaryPlist(const std::uint8_t* bytes, std::size_t size) {
  PlistNode root = parseBinaryPlist(bytes, size, BinaryPlistLimits{});
  if (!root) return std::nullopt;
  return fromNode(root.get());
}

std::optional<PlistValue> decodeBinaryPlist(const PlistData& bytes) {
  return decodeBinaryPlist(bytes.data(), bytes.size());
}

}  // namespace lumora
