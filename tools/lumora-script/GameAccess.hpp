#pragma once

#include <optional>
#include <string>

#include "Json.hpp"
#include "platform/foundation/PlistValue.hpp"

namespace lumora {
class Game;
}

namespace lumora::script {

// The scenario driver's view of the game state by name: a scalar by its member name or its
// store key, a record list by its member name or its store key.

// Sets a keyed scalar from JSON and writes it as the game does (one kept in memory only, such
// as weeklyAwardIsEmme, is set in memory). Returns "" or what is wrong
// (an unknown key, a value of the wrong kind).
std::string setScalar(Game& game, const std::string& key, const Json& value);

// A scalar's value (keyed, or one of the in-memory ones); nullopt for an unknown name.
std::optional<Json> scalarValue(const Game& game, const std::string& key);

// Checks a scalar against a value: `op` is ==, !=, <, <=, > or >= (the order ones for numbers).
// Returns "" when it holds, else what the scalar is ("weekNumberForTracking is 2, not >= 30") or
// what is wrong (an unknown key or operator).
std::string expectScalar(const Game& game, const std::string& key, const std::string& op, const Json& value);

// A record list in its stored form (an array of dictionaries); nullopt for an unknown name.
std::optional<PlistValue> recordList(const Game& game, const std::string& name);

// Replaces a record list with `records` (an array of dictionaries, as recordList gives it) and
// writes it as the game does. A field left out keeps the record's default; an unknown field
// or a value of the wrong kind refuses the whole list. Returns "" or what is wrong.
std::string setRecordList(Game& game, const std::string& name, const PlistValue& records);

// Sets one of the in-memory selection variables (selectedFilmId, selectedCastId ...): a number,
// true or false, an array, or a record (or array of records) in the shape list prints. Returns
// "" or what is wrong.
std::string setSelection(Game& game, const std::string& name, const PlistValue& value);

}  // namespace lumora::script
