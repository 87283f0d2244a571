#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "actions/Action.hpp"
#include "state/Game.hpp"
#include "state/ScalarRanges.hpp"

// Founding the studio, its equipment and closing it, and the counts of the studio home.

namespace lumora {

inline constexpr double kStudioFoundingCost = 5'000'000.0;
inline constexpr std::int64_t kTopEquipmentLevel = 20;
inline constexpr double kClosingShareOfEquipment = 0.3;
inline constexpr const char* kDefaultStudioLogo = "studioOption4.png";
inline constexpr std::array<const char*, 4> kStudioLogos = {"studioOption1.png", "studioOption2.png",
                                                            "studioOption3.png", "studioOption4.png"};

// One kind of production equipment: its level in the state and what one level costs per level
// already held.
struct EquipmentKind {
  const char* name;
  std::int64_t GameState::*level;
  double pricePerLevel;
};
// Camera, costume, lighting, sound stage, special effects: the home's order.
const std::array<EquipmentKind, 5>& equipmentKinds();

// The price of the kind's next level: price per level times the level held.
double nextEquipmentLevelPrice(const GameState& state, const EquipmentKind& kind);
// The sum of price per level times level over the five kinds (40,000 with all at level 1).
double equipmentValue(const GameState& state);
// What closing pays: 30 % of the equipment's value.
double studioClosingValue(const GameState& state);

// Trims white space and line breaks at both ends of typed text (nothing else is changed).
std::string trimmedStudioText(const std::string& text);

// The founding alerts, in the order they are checked; none when the studio can be founded with
// this (already trimmed) name and slogan.
Verdict foundingVerdict(const GameState& state, const std::string& name, const std::string& slogan);
// The studio's name alert when the (already trimmed) name is empty.
Verdict studioNameVerdict(const std::string& name);
// Takes the founding cost and opens the studio under this name, slogan and logo.
void foundStudio(Game& game, const std::string& name, const std::string& slogan, const std::string& logo);

// A running studio whose name a damaged save lost: the only studio that may be named again.
Verdict lostStudioNameVerdict(const GameState& state);
// Gives the running studio this (already trimmed, not empty) name.
void nameStudio(Game& game, const std::string& name);

// The refusal of an upgrade the cash cannot cover or that the top level forbids.
Verdict equipmentUpgradeVerdict(const GameState& state, const EquipmentKind& kind);
// Pays for and raises one kind by a level (the verdict must allow it).
void upgradeEquipment(Game& game, const EquipmentKind& kind);

// The message of the closing alert: the name, the quoted slogan and the value to be paid.
std::string closeStudioMessage(const GameState& state);
// Closes the studio: name, slogan and logo cleared, equipment back to 1, the value paid.
// Every studio title and record stays.
void closeStudio(Game& game);

// The studio home's figures.
struct StudioHomeCounts {
  std::int64_t titles = 0;         // every studio title
  std::int64_t inDevelopment = 0;  // titles in stages up to filming, abandoned ones included
  std::int64_t selfPublished = 0;  // finished screenplays neither sold nor launched
  bool canRenew = false;           // a studio film or series exists
};
StudioHomeCounts studioHomeCounts(const Game& game);

}  // namespace lumora
