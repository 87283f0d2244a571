#pragma once

#include <string>
#include <vector>

#include "state/Game.hpp"

// Holds the screens to the catalogue: every change of the game goes through an action, so a store
// write made while no action runs is a screen writing on its own, atomic and unseen by the log.
// The UI tests, the scenarios and the monkey watch each input with one and fail on what it found.

namespace lumora {

class ActionAudit {
 public:
  // Listens to the game's store and to its list saves (until destroyed).
  explicit ActionAudit(Game& game);
  ~ActionAudit();
  ActionAudit(const ActionAudit&) = delete;
  ActionAudit& operator=(const ActionAudit&) = delete;

  // Writes are noted only between begin and end (an input and what it set off); they nest.
  void begin();
  // The keys written outside any action since the outermost begin, each once in order of the
  // first write; empty until the outermost end.
  std::vector<std::string> end();

 private:
  void note(std::string_view key);

  Game& game_;
  int depth_ = 0;
  std::vector<std::string> stray_;
};

// "wrote KEY, KEY outside any action", for a failure message; empty for no keys.
std::string strayWritesText(const std::vector<std::string>& keys);

}  // namespace lumora
