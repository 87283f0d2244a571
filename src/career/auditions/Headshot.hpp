#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/foundation/KeyValueStore.hpp"
#include "state/Game.hpp"

// The headshot: three price tiers, each buying a random quality score within its range, and the
// actor's picture, GameState::headshotImage, JPEG data (it survives a restart).

namespace lumora {

struct HeadshotTier {
  double price;
  double lowestScore;
  double highestScore;
};
inline constexpr std::array<HeadshotTier, 3> kHeadshotTiers{
    {{325.0, 1.0, 30.0}, {675.0, 31.0, 60.0}, {1450.0, 61.0, 100.0}}};

inline constexpr double kHeadshotJpegQuality = 0.5;

enum class HeadshotPurchase { Bought, NotEnoughCash };

// Buys tier 1, 2 or 3: the price is paid and headshotScore replaced by a new score of the tier's
// range (lower than before if so drawn); both keys are written. Another tier number throws
// std::out_of_range.
HeadshotPurchase purchaseHeadshot(Game& game, int tier);

// lower <= value <= upper.
bool isBetween(double lower, double upper, double value);

// The stored picture's JPEG bytes, read back into headshotImage; nothing when none is stored.
// A stored value of another kind is set aside and the picture stays as it was.
std::optional<PlistData> storedHeadshotImage(Game& game);
void storeHeadshotImage(Game& game, PlistData jpeg);

}  // namespace lumora
