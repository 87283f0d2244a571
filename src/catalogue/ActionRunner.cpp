// The one runner of the game's actions. It lives beside the catalogue because it runs only the
// catalogue's entries: an entry made anywhere else (a screen's own, writing what it likes) would
// be an action that no log names, no replay finds and no simulator plays.

#include <string>
#include <unordered_set>

#include "actions/Action.hpp"
#include "catalogue/ActionCatalogue.hpp"
#include "platform/foundation/Console.hpp"

namespace lumora {

namespace {

int& performing() {
  static thread_local int depth = 0;
  return depth;
}

bool catalogued(const ActionEntry& entry) {
  static const std::unordered_set<const ActionEntry*> entries(actionCatalogue().begin(), actionCatalogue().end());
  return entries.contains(&entry);
}

}  // namespace

bool performingAnAction() {
  return performing() > 0;
}

ActionOutcome runAction(Game& game, const ActionEntry& entry, const ActionChoice& choice,
                        const void* sender) {
  ActionOutcome outcome;
  if (!catalogued(entry)) {
    consolePrint(std::string("Refused \"") + entry.name + "\": it is not an action of the catalogue.");
    outcome = ActionOutcome(Verdict::no(entry.name, "\nThis is not one of the game's actions; nothing changed."));
    tellRogueActionObserver(game, entry);
  } else if (Verdict verdict = entry.available(game, choice); !verdict) {
    outcome = ActionOutcome(std::move(verdict));
  } else {
    ActionScope transaction(game.store);
    struct Performing {
      Performing() { ++performing(); }
      ~Performing() { --performing(); }
    } performingNow;
    outcome = entry.perform(game, choice);
  }
  // Heard before the posts: the actions a screen runs in answer to them come after this one, so
  // a log lists the actions in the order they changed the save.
  tellActionObserver(game, entry, choice, outcome);
  if (outcome.verdict)
    for (const std::string& name : entry.posts) game.notifications.post(name, sender);
  return outcome;
}

}  // namespace lumora
