#pragma once

#include <string>
#include <vector>

#include "state/Game.hpp"

// Holds the screens to the catalogue: every change of the game goes through an action, so a store
// write made while no action runs is a screen writing on its own, atomic and unseen by the log; and
// an entry the catalogue does not list (a screen's own action) is refused by the runner, which
// would otherwise leave the tap doing nothing without a word. The UI tests, the scenarios and the
// monkey watch each input with one and fail on what it found.

namespace lumora {

// What an audit found during one input.
struct AuditFindings {
  std::vector<std::string> strayWrites;   // keys written outside any action, each once, in order
  std::vector<std::string> rogueActions;  // names of refused entries the catalogue does not list

  bool empty() const { return strayWrites.empty() && rogueActions.empty(); }
};

class ActionAudit {
 public:
  // Listens to the game's store, its list saves and its refused rogue entries (until destroyed).
  explicit ActionAudit(Game& game);
  ~ActionAudit();
  ActionAudit(const ActionAudit&) = delete;
  ActionAudit& operator=(const ActionAudit&) = delete;

  // Findings are noted only between begin and end (an input and what it set off); they nest.
  void begin();
  // What was found since the outermost begin; nothing until the outermost end.
  AuditFindings end();

 private:
  void note(std::string_view key);

  Game& game_;
  int depth_ = 0;
  AuditFindings found_;
};

// "wrote KEY, KEY outside any action; ran "NAME", which is no action of the catalogue", for a
// failure message; empty when nothing was found.
std::string findingsText(const AuditFindings& findings);

}  // namespace lumora
