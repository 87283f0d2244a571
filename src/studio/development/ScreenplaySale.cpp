#include "studio/development/ScreenplaySale.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "state/SafeConvert.hpp"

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
  return toInt64Saturating(worth) / 100 * 100;
}

double readAskingPrice(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  std::string number;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    if (text[at] == '-') number += '-';
    ++at;
  }
  const auto digits = [&] {
    std::size_t count = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
      number += text[at++];
      ++count;
    }
    return count;
  };
  std::size_t mantissa = digits();
  if (at < text.size() && text[at] == '.') {
    number += '.';
    ++at;
    mantissa += digits();
  }
  if (mantissa == 0) return 0.0;
  // An exponent counts only when digits follow it ("5e" is 5).
  if (at + 1 < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t next = at + 1;
    if (text[next] == '+' || text[next] == '-') ++next;
    if (next < text.size() && std::isdigit(static_cast<unsigned char>(text[next]))) {
      number += 'e';
      number.append(text.substr(at + 1, next - at - 1));
      at = next;
      digits();
    }
  }
  if (number.back() == '.') number.pop_back();
  if (number == "-" || number.empty()) return 0.0;
  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // Out of range (1e999): not a price.
  if (error != std::errc() || !std::isfinite(value)) return 0.0;
  return value;
}

ListingResult listScreenplayForSale(Game& game, std::int64_t screenplayId, double askingPrice) {
  if (!std::isfinite(askingPrice) || askingPrice <= 0.0) return ListingResult::NotAPrice;
  for (Screenplay& screenplay : game.allScreenplays) {
    if (screenplay.id != screenplayId) continue;
    screenplay.sellingPrice = askingPrice;
    screenplay.chanceOfSale = double(screenplayWorth(game.state, screenplay)) / askingPrice;
    break;
  }
  game.save(game.allScreenplays);
  return ListingResult::Listed;
}

}  // namespace lumora
