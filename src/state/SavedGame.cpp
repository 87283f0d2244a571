#include "state/SavedGame.hpp"

namespace lumora {

void loadSavedGame(Game& game) {
  game.loadPlayerState();
  game.loadRecordLists();
  game.clampAuditionListValues();
}

}  // namespace lumora
