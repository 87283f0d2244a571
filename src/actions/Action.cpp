#include "actions/Action.hpp"

#include <charconv>
#include <map>

namespace lumora {

namespace {

std::map<const Game*, ActionObserver>& observers() {
  static std::map<const Game*, ActionObserver> byGame;
  return byGame;
}

void report(const Game& game, const ActionEntry& entry, const ActionChoice& choice,
            const ActionOutcome& outcome) {
  auto& all = observers();
  if (all.empty()) return;
  if (const auto it = all.find(&game); it != all.end() && it->second) it->second(entry, choice, outcome);
}

}  // namespace

ActionOutcome runAction(Game& game, const ActionEntry& entry, const ActionChoice& choice,
                        const void* sender) {
  ActionOutcome outcome;
  if (Verdict verdict = entry.available(game); !verdict) {
    outcome = ActionOutcome(std::move(verdict));
  } else {
    ActionScope transaction(game.store);
    outcome = entry.perform(game, choice);
  }
  if (outcome.verdict)
    for (const std::string& name : entry.posts) game.notifications.post(name, sender);
  report(game, entry, choice, outcome);
  return outcome;
}

void observeActions(const Game& game, ActionObserver observer) {
  if (observer)
    observers()[&game] = std::move(observer);
  else
    observers().erase(&game);
}

std::optional<std::int64_t> choiceNumber(std::string_view choice) {
  std::int64_t value = 0;
  const auto result = std::from_chars(choice.data(), choice.data() + choice.size(), value);
  if (choice.empty() || result.ec != std::errc() || result.ptr != choice.data() + choice.size())
    return std::nullopt;
  return value;
}

std::optional<std::pair<std::int64_t, std::string>> choiceNumberAndText(std::string_view choice) {
  const std::size_t space = choice.find(' ');
  const auto number = choiceNumber(choice.substr(0, space));
  if (!number) return std::nullopt;
  return std::pair(*number,
                   space == std::string_view::npos ? std::string() : std::string(choice.substr(space + 1)));
}

std::optional<std::size_t> choiceRow(std::string_view choice, std::size_t size) {
  const auto row = choiceNumber(choice);
  if (!row || *row < 0 || std::size_t(*row) >= size) return std::nullopt;
  return std::size_t(*row);
}

Verdict unknownChoice(const ActionEntry& entry, const ActionChoice& choice) {
  return Verdict::no(entry.name, "\nNothing on the screen answers to \"" + choice + "\".");
}

}  // namespace lumora
