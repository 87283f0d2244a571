/*
 * Sells a headshot at one of three price tiers and reads or stores the actor's JPEG picture. A
 * purchase pays the tier's price and replaces headshotScore with a fresh draw from that tier's
 * range.
 */
#include "career/auditions/Headshot.hpp"

namespace lumora {

HeadshotPurchase purchaseHeadshot(Game& game, int tier) {
  // Tiers are numbered from 1, so tier 2 reads index 1, the 675.0 tier.
  const HeadshotTier& t = kHeadshotTiers.at(static_cast<std::size_t>(tier - 1));
  GameState& state = game.state;
  // Cash is checked before anything changes, so a refusal leaves the state untouched.
  if (state.totalCashAvailable < t.price) return HeadshotPurchase::NotEnoughCash;
  state.totalCashAvailable -= t.price;
  state.headshotScore = game.random.randomDouble(t.lowestScore, t.highestScore);
  game.save(&GameState::headshotScore, &GameState::totalCashAvailable);
  return HeadshotPurchase::Bought;
}

bool isBetween(double lower, double upper, double value) {
  return lower <= value && value <= upper;
}

std::optional<PlistData> storedHeadshotImage(Game& game) {
  game.load(&GameState::headshotImage);
  if (game.state.headshotImage.empty()) return std::nullopt;
  return game.state.headshotImage;
}

void storeHeadshotImage(Game& game, PlistData jpeg) {
  game.set(&GameState::headshotImage, std::move(jpeg));
}

}  // namespace lumora
