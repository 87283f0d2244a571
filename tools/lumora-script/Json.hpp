#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace lumora::script {

// The driver's JSON values: the library's own, with object members kept in the order they were
// added, so each output line has a fixed shape.
using Json = nlohmann::ordered_json;

// One output line's text. Numbers read as they always have in the scenarios' outputs: a whole
// amount without a fraction (1000000, not 1000000.0), any other in its shortest exact form.
std::string dumpJson(const Json& value);

// Parses one JSON value (the whole text, surrounding blanks allowed); nullopt and the reason in
// `error` when it is not one.
std::optional<Json> parseJson(const std::string& text, std::string* error = nullptr);

// The value as a whole number, when it is one that fits in 64 bits (a real is not one).
std::optional<std::int64_t> jsonInteger(const Json& value);

}  // namespace lumora::script
