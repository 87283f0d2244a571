#pragma once

#include <cstdint>
#include <string>

#include "platform/foundation/RandomSource.hpp"
#include "state/Game.hpp"

// The talk show of a wrapped role: the show and the question drawn, the hype the appearance
// adds to the role (by the actor's fans) with the signed manager's boost, and the answer kept as
// the actor's quote for the film.

namespace lumora {

struct TalkShow {
  std::string showName;  // upper-cased: "LATE NIGHT WITH HOLLY WOOD"
  std::string question;
  std::int64_t totalHype = 0;
  std::string hypeText;  // "+7 HYPE", "+7 HYPE +2 BOOST"
};

// The hype for `totalFans`: 1-5 below 1,000 fans up to 20-35 below 10 billion; 0 from there on.
std::int64_t drawPromotionHype(std::int64_t totalFans, RandomSource& random);
// The label truncates the boost; the hype adds it whole.
std::string hypeAmountText(std::int64_t totalHype, double managerPromotionBoost);

// Draws the show (format, host, question), then the hype.
TalkShow setUpTalkShow(const Game& game);

// Marks the promoted role (selectedAuditionIndex) and adds the boost and the hype to its
// hypeRating; the list is stored. False, changing nothing, when the index names no role.
bool applyPromotionHype(Game& game, std::int64_t totalHype);

// "[on Night Shift (2026)] I loved every minute"; the answer alone when promotionFilmId names no
// film.
std::string promotionQuote(const Game& game, const std::string& answer);
// Stores the answer, as typed, as the film's quote (replacing one stored before); an empty
// answer stores nothing.
void saveAnswerAsQuote(Game& game, const std::string& answer);

}  // namespace lumora
