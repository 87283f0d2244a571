#pragma once
// The driver's JSON form of stored values, both ways: what `list` and `get` print, and what
// `set` and `set-list` take back.
#include <optional>
#include <string>

#include "Json.hpp"
#include "platform/foundation/PlistValue.hpp"

namespace lumora::script {

// A stored value as JSON: a record list's records, a date as {"date": ISO text}, data as
// {"data": base64}.
Json plistToJson(const lumora::PlistValue& value);

// The inverse of plistToJson, for the shape `list` prints. Nullopt and the reason in `why` for what has
// no stored form.
std::optional<lumora::PlistValue> jsonToPlist(const Json& json, std::string& why);

}  // namespace lumora::script
