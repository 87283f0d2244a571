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

// Sets a keyed scalar from JSON and writes it as the game does. Returns "" or what is wrong
// (an unknown key, a value of the wrong kind).
std::string setScalar(Game& game, const std::string& key, const Json& value);

// A scalar's value (keyed, or one of the in-memory ones); nullopt for an unknown name.
std::optional<Json> scalarValue(const Game& game, const std::string& key);

// A record list in its stored form (an array of dictionaries); nullopt for an unknown name.
std::optional<PlistValue> recordList(const Game& game, const std::string& name);

}  // namespace lumora::script
