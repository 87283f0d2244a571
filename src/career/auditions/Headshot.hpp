#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/foundation/KeyValueStore.hpp"
#include "state/Game.hpp"

// The headshot: three price tiers, each buying a random quality score within its range, and the
// actor's picture, kept as JPEG data under "headshotImage" (it survives a restart).

namespace lumora {

struct HeadshotTier {
  double price;
  double lowestScore;
  double highestScore;
};
inline constexpr std::array<HeadshotTier, 3> kHeadshotTiers{
    {{325.0, 1.0, 30.0}, {675.0, 31.0, 60.0}, {1450.0, 61.0, 100.0}}};

inline constexpr const char* kHeadshotImageKey = "headshotImage";
inline constexpr double kHeadshotJpegQuality = 0.5;

enum class HeadshotPurchase { Bought, NotEnoughCash };

// Buys tier 1, 2 or 3: the price is paid and headshotScore replaced by a new score of the tier's
// range (lower than before if so drawn); both keys are written. Another tier number throws
// std::out_of_range.
HeadshotPurchase purchaseHeadshot(Game& game, int tier);

// lower <= value <= upper.
bool isBetween(double lower, double upper, double value);

// The stored picture's JPEG bytes: the key holds a property list that encodes the one data
// value. Nothing when the key is absent or holds anything else.
std::optional<PlistData> storedHeadshotImage(const KeyValueStore& store);
void storeHeadshotImage(KeyValueStore& store, const PlistData& jpeg);

}  // namespace lumora
