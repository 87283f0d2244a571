#include "state/SavedGame.hpp"

#include "state/SaveAgreement.hpp"

namespace lumora {

void loadSavedGame(Game& game) {
  // The lists' pass first: the save's opening checks end with it, before anything is trusted.
  game.readRecordLists();
  game.loadPlayerState();
  game.loadRecordLists();
  makeSavedValuesAgree(game);
  game.clampAuditionListValues();
}

}  // namespace lumora
