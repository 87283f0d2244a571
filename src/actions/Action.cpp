/*
 * Holds what actions share: each game's observers, which the runner tells of every action it ran
 * and every uncatalogued entry it refused, and the parsers that read a printable choice as a
 * number, a number and text, a row or bytes. Observers live in the game's std::any slot, created
 * on first registration and read without creating it, so an unobserved game tells no one.
 */
#include "actions/Action.hpp"

#include <algorithm>
#include <charconv>

namespace lumora {

namespace {

struct ActionObservers {
  ActionObserver each;
  RogueActionObserver rogue;
};

ActionObservers& observersOf(Game& game) {
  if (!game.actionObservers.has_value()) game.actionObservers = ActionObservers{};
  return std::any_cast<ActionObservers&>(game.actionObservers);
}

// Never creates the slot: an empty slot gives a null pointer, which the tell functions read as no
// observer.
const ActionObservers* observersOf(const Game& game) {
  return std::any_cast<ActionObservers>(&game.actionObservers);
}

}  // namespace

void observeActions(Game& game, ActionObserver observer) {
  observersOf(game).each = std::move(observer);
}

void observeRogueActions(Game& game, RogueActionObserver observer) {
  observersOf(game).rogue = std::move(observer);
}

void tellActionObserver(const Game& game, const ActionEntry& entry, const ActionChoice& choice,
                        const ActionOutcome& outcome) {
  if (const ActionObservers* observers = observersOf(game); observers && observers->each)
    observers->each(entry, choice, outcome);
}

void tellRogueActionObserver(const Game& game, const ActionEntry& entry) {
  if (const ActionObservers* observers = observersOf(game); observers && observers->rogue)
    observers->rogue(entry);
}

// from_chars takes no leading space or '+', so " 5", "+5", "12a" and values beyond int64 are
// refused; "-3" gives -3.
std::optional<std::int64_t> choiceNumber(std::string_view choice) {
  std::int64_t value = 0;
  const auto result = std::from_chars(choice.data(), choice.data() + choice.size(), value);
  if (choice.empty() || result.ec != std::errc() || result.ptr != choice.data() + choice.size())
    return std::nullopt;
  return value;
}

// Splits at the first space only: "3 red car" gives (3, "red car"), "3" gives (3, ""), and " 3"
// fails on its empty number.
std::optional<std::pair<std::int64_t, std::string>> choiceNumberAndText(std::string_view choice) {
  const std::size_t space = choice.find(' ');
  const auto number = choiceNumber(choice.substr(0, space));
  if (!number) return std::nullopt;
  return std::pair(*number,
                   space == std::string_view::npos ? std::string() : std::string(choice.substr(space + 1)));
}

bool handsSelection(std::string_view choice) {
  return choice.empty() || choiceNumber(choice).has_value();
}

// An empty or non-numeric choice leaves the field as it was.
void takeSelection(std::int64_t& field, std::string_view choice) {
  if (const auto value = choiceNumber(choice)) field = *value;
}

// Negatives are refused before the size_t cast, which would turn -1 into a huge row; with size 0
// every choice is refused.
std::optional<std::size_t> choiceRow(std::string_view choice, std::size_t size) {
  const auto row = choiceNumber(choice);
  if (!row || *row < 0 || std::size_t(*row) >= size) return std::nullopt;
  return std::size_t(*row);
}

namespace {
constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}  // namespace

// Each group of up to three bytes gives four characters, count+1 of them six-bit slices and the
// rest '=': the one byte 0xFF gives "/w==".
ActionChoice bytesChoice(const std::vector<std::uint8_t>& bytes) {
  ActionChoice text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t group = std::uint32_t(bytes[i]) << 16;
    if (count > 1) group |= std::uint32_t(bytes[i + 1]) << 8;
    if (count > 2) group |= bytes[i + 2];
    for (std::size_t k = 0; k < 4; ++k) text += k <= count ? kBase64[(group >> (18 - 6 * k)) & 63] : '=';
  }
  return text;
}

// Only whole four-character groups pass; '=' may stand only third or fourth in the last group,
// nothing else may follow it, and each '=' drops one byte. An empty choice gives no bytes.
std::optional<std::vector<std::uint8_t>> choiceBytes(std::string_view choice) {
  if (choice.size() % 4 != 0) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(choice.size() / 4 * 3);
  for (std::size_t i = 0; i < choice.size(); i += 4) {
    std::uint32_t group = 0;
    std::size_t padding = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const char c = choice[i + k];
      std::size_t value = 0;
      if (c == '=' && i + 4 == choice.size() && k >= 2) {
        ++padding;
      } else if (padding > 0 || (value = kBase64.find(c)) == std::string_view::npos) {
        return std::nullopt;
      }
      group = (group << 6) | std::uint32_t(value);
    }
    for (std::size_t k = 0; k < 3 - padding; ++k) bytes.push_back(std::uint8_t(group >> (16 - 8 * k)));
  }
  return bytes;
}

Verdict unknownChoice(const ActionEntry& entry, const ActionChoice& choice) {
  return Verdict::no(entry.name, "\nNothing on the screen answers to \"" + choice + "\".");
}

}  // namespace lumora
