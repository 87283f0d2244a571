/*
 * Prices a screenplay from the fame level, the writing traits and the experience. It lists the
 * screenplay for sale with a chance of sale taken from that worth over the asking price.
 */
#include "studio/development/ScreenplaySale.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/foundation/Numbers.hpp"

namespace lumora {

double screenplayWorthBase(std::int64_t fame) {
  if (fame <= 20) return 0.0;
  if (fame <= 30) return 100.0;
  if (fame <= 40) return 250.0;
  if (fame <= 50) return 500.0;
  if (fame <= 60) return 1'000.0;
  if (fame <= 70) return 2'500.0;
  if (fame <= 80) return 5'000.0;
  if (fame <= 90) return 10'000.0;
  if (fame <= 95) return 25'000.0;
  return 50'000.0;
}

std::int64_t screenplayWorth(const GameState& state, const Screenplay& screenplay) {
  const double factor =
      1.0 + (double(state.talentTrait4) + 1.5 * double(state.talentTrait9) + state.experiencePoints / 100.0) /
                350.0;
  const double worth = screenplay.qualityRating / 100.0 * screenplayWorthBase(state.saveFameLevel) * factor;
  // For example, traits 50 and 60 with 5000 experience give a factor of 1 + 190/350 ≈ 1.54.
  // Quality 80 at base 2500 then gives 3085, which is kept as 3000.
  return toInt64Saturating(worth) / 100 * 100;
}

Verdict typedPriceVerdict(std::string_view typed) {
  if (typedMoney(typed)) return Verdict::yes();
  return Verdict::no("💰 Not A Valid Price 💰", "\nPlease enter a price of 0 or more.");
}

ListingResult listScreenplayForSale(Game& game, std::int64_t screenplayId, double askingPrice) {
  if (!isFinite(askingPrice) || askingPrice <= 0.0) return ListingResult::NotAPrice;
  for (Screenplay& screenplay : game.allScreenplays) {
    if (screenplay.id != screenplayId) continue;
    screenplay.sellingPrice = askingPrice;
    // A worth of 3000 at a price of 6000 gives 0.5. A price under the worth gives more than 1, and
    // a fame level of 20 or less gives 0.
    screenplay.chanceOfSale = double(screenplayWorth(game.state, screenplay)) / askingPrice;
    break;
  }
  game.save(game.allScreenplays);
  return ListingResult::Listed;
}

}  // namespace lumora
