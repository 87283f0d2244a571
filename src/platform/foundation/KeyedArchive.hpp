#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/foundation/PlistValue.hpp"

namespace lumora {

// A dictionary from integer to text in the platform's published keyed-archive
// layout: a binary property list with "$archiver", "$version", "$objects" and "$top".
// The decoder accepts that one shape only (integer keys, text values) and rejects
// anything else; it never revives arbitrary objects.
PlistData archiveIntegerTextDictionary(const std::map<std::int64_t, std::string>& dictionary);
std::optional<std::map<std::int64_t, std::string>> unarchiveIntegerTextDictionary(const PlistData& bytes);

// Bytes wrapped as a binary property list whose one value is those bytes (a stored picture).
// Unwrapping gives nothing for anything else.
PlistData archiveData(const PlistData& bytes);
std::optional<PlistData> unarchiveData(const PlistData& archive);

}  // namespace lumora
