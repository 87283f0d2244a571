#include "state/GameState.hpp"

namespace lumora {

const std::vector<ScalarKey>& scalarKeys() {
#define LUMORA_SCALAR_KEY_ROW_(kind, name, firstLaunch, readBack, restart, takeOver) \
  {#name, #name, ScalarKind::kind, ReadBack::readBack, Restart::restart, TakeOver::takeOver},
#define LUMORA_SCALAR_KEYED_ROW_(kind, name, key, firstLaunch, readBack, restart, takeOver) \
  {#name, key, ScalarKind::kind, ReadBack::readBack, Restart::restart, TakeOver::takeOver},
  static const std::vector<ScalarKey> keys = {
      LUMORA_GAME_STATE_KEYS(LUMORA_SCALAR_KEY_ROW_, LUMORA_SCALAR_KEYED_ROW_)};
#undef LUMORA_SCALAR_KEY_ROW_
#undef LUMORA_SCALAR_KEYED_ROW_
  return keys;
}

}  // namespace lumora
