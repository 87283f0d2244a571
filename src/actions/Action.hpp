#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "state/Game.hpp"

// A player action: one tap that changes the game (or one screen load that does), as a rule the
// screen and the simulator both run through runAction. Each subsystem declares its entries beside
// its rules; the catalogue (catalogue/ActionCatalogue) lists them all.

namespace lumora {

// Whether an action may run now. A refusal carries the game's own alert, ready to show.
struct Verdict {
  bool allowed = true;
  std::string title;
  std::string message;

  static Verdict yes() { return {}; }
  static Verdict no(std::string title, std::string message) {
    return Verdict{false, std::move(title), std::move(message)};
  }
  explicit operator bool() const { return allowed; }
};

// For actions the game never refuses (screen loads among them).
inline Verdict alwaysAvailable(const Game&) {
  return Verdict::yes();
}

// What the player chose with the tap: a row, a tier, an identifier, typed text; "" for none.
// Always printable, so a run can be logged as (seed, week, action, choice) and played again:
// what a screen hands the action (the title a row opened) travels in it too.
using ActionChoice = std::string;

// Whether an action may run now with this choice. An entry writes it as a check of the game
// alone, or of the game and the choice when the choice decides it (a row that is not there).
class Availability {
 public:
  template <class Check>
  Availability(Check check) {  // NOLINT: every entry writes its check in place
    if constexpr (std::is_invocable_r_v<Verdict, Check, const Game&, const ActionChoice&>)
      withChoice_ = +check;
    else
      ofGame_ = +check;
  }
  // No default choice: a check that the choice decides refuses an empty one, which a caller
  // asking of the game alone would read as the game's refusal.
  Verdict operator()(const Game& game, const ActionChoice& choice) const {
    return withChoice_ ? withChoice_(game, choice) : ofGame_(game);
  }
  explicit operator bool() const { return ofGame_ || withChoice_; }

 private:
  Verdict (*ofGame_)(const Game&) = nullptr;
  Verdict (*withChoice_)(const Game&, const ActionChoice&) = nullptr;
};

// What an action did: its verdict (a refusal changed nothing) and what the screen shows next.
// What it gave is read only in ways that say what happens when it gave nothing (a refusal, and
// some actions' other ends): a reader called with the value, or a fallback. There is no pointer
// or reference to it to read past the empty case.
class ActionOutcome {
 public:
  Verdict verdict;

  ActionOutcome() = default;
  ActionOutcome(Verdict refused) : verdict(std::move(refused)) {}  // NOLINT: a refusal converts
  template <class T>
  static ActionOutcome with(T value) {
    ActionOutcome outcome;
    outcome.value_ = std::move(value);
    return outcome;
  }

  // Calls `read` with what the action gave, when it gave a T; says whether it did, which the
  // caller answers: what happens when it gave nothing is the caller's to say.
  template <class T, class Read>
  [[nodiscard]] bool ifValue(Read&& read) const {
    const T* given = std::any_cast<T>(&value_);
    if (given) std::forward<Read>(read)(*given);
    return given != nullptr;
  }
  // Whether the action gave a T; whether it gave anything.
  template <class T>
  [[nodiscard]] bool holds() const {
    return std::any_cast<T>(&value_) != nullptr;
  }
  bool hasValue() const { return value_.has_value(); }
  // What the action gave, or `fallback` where it gave nothing. The fallback is always written:
  // a default one would read a refusal as a value (an enum's first enumerator, an empty page).
  template <class T>
  [[nodiscard]] T valueOr(T fallback) const& {
    const T* given = std::any_cast<T>(&value_);
    return given ? *given : std::move(fallback);
  }
  template <class T>
  [[nodiscard]] T valueOr(T fallback) && {
    T* given = std::any_cast<T>(&value_);
    return given ? std::move(*given) : std::move(fallback);
  }

 private:
  std::any value_;
};

struct ActionEntry {
  const char* name;
  const char* choice;  // what the choice holds, "" when the action takes none
  Availability available;
  ActionOutcome (*perform)(Game&, const ActionChoice&);
  // Posted, in this order, after the action's store transaction has committed.
  std::vector<std::string> posts;
  bool onScreenLoad = false;  // run by a screen as it loads, not by a tap
};

// The one way to run an action: re-checks `available` with the choice, performs inside one store transaction,
// then posts the entry's notification names with `sender` as their object. A refusal (from
// `available` or from `perform`) is returned and posts nothing. Only the catalogue's entries run
// (catalogue/ActionRunner.cpp, beside the catalogue): any other entry is refused.
ActionOutcome runAction(Game& game, const ActionEntry& entry, const ActionChoice& choice = {},
                        const void* sender = nullptr);

// True while runAction performs an action (of any game): the audit's test of a write.
bool performingAnAction();

// Called after every action runAction ran (or refused), for a log or a count: once its
// transaction has committed and before its posts, so in the order the actions changed the save.
using ActionObserver = std::function<void(const ActionEntry&, const ActionChoice&, const ActionOutcome&)>;
// Replaces the observer of this game's actions; an empty one removes it. The game holds it, so
// it goes with the game.
void observeActions(Game& game, ActionObserver observer);

// Called when runAction refuses an entry the catalogue does not list: a screen's own action,
// which would change the game where no log, replay or simulator sees it. The game only logs it;
// the audit (actions/ActionAudit) that the screen tests, the scenarios and the monkey watch each
// input with fails the input that ran it. Replaces the one before; an empty one removes it.
using RogueActionObserver = std::function<void(const ActionEntry&)>;
void observeRogueActions(Game& game, RogueActionObserver observer);

// For the runner: tells this game's observers of an action it ran (or refused), and of an entry
// it refused for not being the catalogue's.
void tellActionObserver(const Game& game, const ActionEntry& entry, const ActionChoice& choice,
                        const ActionOutcome& outcome);
void tellRogueActionObserver(const Game& game, const ActionEntry& entry);

// A choice as a whole number; none when it is not one.
std::optional<std::int64_t> choiceNumber(std::string_view choice);
// "first rest": the number before the first space and the text after it (may be empty).
std::optional<std::pair<std::int64_t, std::string>> choiceNumberAndText(std::string_view choice);

// What a screen hands an action in its choice (the title a row opened): a whole number, or ""
// to keep the one chosen before. takeSelection sets it into the selection field it names.
bool handsSelection(std::string_view choice);
void takeSelection(std::int64_t& field, std::string_view choice);

// A choice as a row of a list of `size` rows; none when it names no row.
std::optional<std::size_t> choiceRow(std::string_view choice, std::size_t size);

// Bytes as a printable choice (base64), and back; none when the choice is not base64.
ActionChoice bytesChoice(const std::vector<std::uint8_t>& bytes);
std::optional<std::vector<std::uint8_t>> choiceBytes(std::string_view choice);

// The common refusal of a choice that names nothing on the screen.
Verdict unknownChoice(const ActionEntry& entry, const ActionChoice& choice);

}  // namespace lumora
