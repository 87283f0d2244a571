/*
 * Draws a talk show appearance and applies its outcome. setUpTalkShow takes the format, the host,
 * the question and the hype from the game's random source, in that order, and uses the manager's
 * boost only for the label. applyPromotionHype later adds the boost and the hype to the role at
 * selectedAuditionIndex. saveAnswerAsQuote files the answer under promotionFilmId.
 */
#include "career/reviews_awards/TalkShow.hpp"

#include <array>
#include <cmath>

#include "career/database/FilmDatabaseSorts.hpp"
#include "career/reviews_awards/ReviewsAwardsContent.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/Numbers.hpp"
#include "platform/foundation/TextTransforms.hpp"

namespace lumora {

namespace {

struct HypeTier {
  std::int64_t fansBelow;
  std::int64_t spread;
  std::int64_t base;
};
// The tiers are checked in order, so each fansBelow must rise above the one before it.
constexpr std::array<HypeTier, 7> kHypeTiers{{{1'000, 5, 1},
                                              {10'000, 5, 3},
                                              {100'000, 5, 5},
                                              {1'000'000, 7, 7},
                                              {10'000'000, 7, 12},
                                              {100'000'000, 15, 16},
                                              {10'000'000'000, 16, 20}}};

std::string quotesDescription(const std::map<std::int64_t, std::string>& quotes) {
  std::string text = "[";
  for (const auto& [filmId, quote] : quotes) {
    // A separator goes before every entry but the first; std::map yields the entries in filmId
    // order.
    if (text.size() > 1) text += ", ";
    text += std::to_string(filmId) + ": \"" + quote + "\"";
  }
  return text + "]";
}

}  // namespace

std::int64_t drawPromotionHype(std::int64_t totalFans, RandomSource& random) {
  for (const HypeTier& tier : kHypeTiers)
    if (totalFans < tier.fansBelow) return random.randomBelow(tier.spread) + tier.base;
  return 0;
}

std::string hypeAmountText(std::int64_t totalHype, double boost) {
  std::string text = "+" + std::to_string(totalHype) + " HYPE";
  // A boost of 2.7 reads "+2 BOOST"; a zero or negative boost adds no label.
  if (boost > 0) text += " +" + std::to_string(toInt64Saturating(std::trunc(boost))) + " BOOST";
  return text;
}

TalkShow setUpTalkShow(const Game& game) {
  RandomSource& random = game.random;
  TalkShow show;
  const std::int64_t format = random.randomBelow(2);
  const TextTable& hosts = talkShowHostNames();
  const std::string& host = hosts[static_cast<std::size_t>(random.randomBelow(std::int64_t(hosts.size())))];
  const TextTable& questions = interviewQuestions();
  show.question = questions[static_cast<std::size_t>(random.randomBelow(std::int64_t(questions.size())))];
  show.showName = uppercasedText(format == 1 ? "The " + host + " Show" : "Late Night with " + host);
  show.totalHype = drawPromotionHype(game.state.totalFans, random);
  show.hypeText = hypeAmountText(show.totalHype, game.state.managerPromotionBoost);
  return show;
}

bool applyPromotionHype(Game& game, std::int64_t totalHype) {
  const std::int64_t index = game.selection.selectedAuditionIndex;
  if (index < 0 || static_cast<std::size_t>(index) >= game.allAuditionList.size()) return false;
  Audition& role = game.allAuditionList[static_cast<std::size_t>(index)];
  // Set to 1, not counted up, so repeat appearances leave it at 1.
  role.promoteHypeCount = 1;
  // Example: a boost of 2.5 and a hype of 7 add 9.5 to the rating.
  role.hypeRating += game.state.managerPromotionBoost + static_cast<double>(totalHype);
  game.save(game.allAuditionList);
  return true;
}

std::string promotionQuote(const Game& game, const std::string& answer) {
  const Film* film = findFilm(game.allFilmList, game.selection.promotionFilmId);
  if (!film) return answer;
  return "[on " + film->title + " (" + std::to_string(film->yearReleased) + ")] " + answer;
}

void saveAnswerAsQuote(Game& game, const std::string& answer) {
  if (answer.empty()) return;
  game.state.imbdQuotes[game.selection.promotionFilmId] = promotionQuote(game, answer);
  game.save(&GameState::imbdQuotes);
  // Prints every stored quote after each save, not only the new one.
  consolePrint("IMBD Quotes = " + quotesDescription(game.state.imbdQuotes));
}

}  // namespace lumora
