#include "state/SavedGame.hpp"

#include "state/StoredBounds.hpp"

namespace lumora {

void loadSavedGame(Game& game) {
  game.loadPlayerState();
  game.loadRecordLists();
  boundStoredValues(game);
  game.clampAuditionListValues();
}

}  // namespace lumora
