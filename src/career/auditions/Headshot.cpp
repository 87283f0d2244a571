#include "career/auditions/Headshot.hpp"

namespace lumora {

HeadshotPurchase purchaseHeadshot(Game& game, int tier) {
  const HeadshotTier& t = kHeadshotTiers.at(static_cast<std::size_t>(tier - 1));
  GameState& state = game.state;
  if (state.totalCashAvailable < t.price) return HeadshotPurchase::NotEnoughCash;
  state.totalCashAvailable -= t.price;
  state.headshotScore = game.random.randomDouble(t.lowestScore, t.highestScore);
  game.save(&GameState::headshotScore, &GameState::totalCashAvailable);
  return HeadshotPurchase::Bought;
}

bool isBetween(double lower, double upper, double value) {
  return lower <= value && value <= upper;
}

std::optional<PlistData> storedHeadshotImage(const KeyValueStore& store) {
  const std::optional<PlistData> wrapped = store.dataForKey(kHeadshotImageKey);
  if (!wrapped) return std::nullopt;
  const std::optional<PlistValue> value = decodeBinaryPlist(*wrapped);
  if (!value || !value->isData()) return std::nullopt;
  return *value->asData();
}

void storeHeadshotImage(KeyValueStore& store, const PlistData& jpeg) {
  store.setData(encodeBinaryPlist(PlistValue(jpeg)), kHeadshotImageKey);
}

}  // namespace lumora
