/*
 * Builds, once, the list of every keyed scalar from LUMORA_GAME_STATE_KEYS, in table order: each
 * row's member name, store key, kind and read-back, restart and take-over rules.
 */
#include "state/GameState.hpp"

#include <type_traits>

namespace lumora {

namespace {
template <class T>
ScalarKey keyRow(const char* name, const char* key, ScalarKind kind, ReadBack readBack, Restart restart,
                 TakeOver takeOver, T GameState::*member) {
  // Only an Integer member keeps its pointer; any other kind gets null, which is what
  // holdInRange's range lookup receives.
  std::int64_t GameState::*integer = nullptr;
  if constexpr (std::is_same_v<T, std::int64_t>) integer = member;
  return {name, key, kind, readBack, restart, takeOver, integer};
}
}  // namespace

const std::vector<ScalarKey>& scalarKeys() {
#define LUMORA_SCALAR_KEYED_ROW_(kind, name, key, firstLaunch, readBack, restart, takeOver)      \
  keyRow(#name, key, ScalarKind::kind, ReadBack::readBack, Restart::restart, TakeOver::takeOver, \
         &GameState::name),
// A plain K row is a KEYED row whose store key is the member's name as text.
#define LUMORA_SCALAR_KEY_ROW_(kind, name, firstLaunch, readBack, restart, takeOver) \
  LUMORA_SCALAR_KEYED_ROW_(kind, name, #name, firstLaunch, readBack, restart, takeOver)
  // A function-local static: built on the first call, and each later call returns the same vector.
  static const std::vector<ScalarKey> keys = {
      LUMORA_GAME_STATE_KEYS(LUMORA_SCALAR_KEY_ROW_, LUMORA_SCALAR_KEYED_ROW_)};
#undef LUMORA_SCALAR_KEY_ROW_
#undef LUMORA_SCALAR_KEYED_ROW_
  return keys;
}

}  // namespace lumora
