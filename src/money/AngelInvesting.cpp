/*
 * Draws, prices and settles an angel investment in a film. drawInvestmentPitch builds a new
 * feature-film Audition from the signed manager, random names and ratings, and sets the chance
 * cost of each equity point from the budget. raiseEquityAsk and lowerEquityAsk then move the ask
 * one point at a time, each point trading chanceOfNegotiationChange chance points, while the price
 * stays fixed at the pitched share. makeInvestmentOffer rolls once against the resulting chance
 * and, on success with enough cash, pays the price and stores the stake in the audition list.
 */
#include "money/AngelInvesting.hpp"

#include <array>
#include <vector>

#include "career/representation/Representation.hpp"
#include "career/roles/BookingDraws.hpp"
#include "money/MoneyText.hpp"
#include "platform/foundation/Numbers.hpp"
#include "state/TalentScore.hpp"
#include "state/content/GameContent.hpp"
#include "text/NumberText.hpp"
#include "theme/Theme.hpp"
#include "week/SummaryFormat.hpp"
#include "week/WeekCalendar.hpp"

namespace lumora {

namespace {

// The hype a bigger following brings to a film the actor's name is attached to.
std::int64_t pitchFanStep(Game& game) {
  RandomSource& random = game.random;
  const std::int64_t fans = game.state.totalFans;
  // Higher fan bands give higher and wider random steps. At 10,000,000,000 fans or more no band
  // matches, so the step is 0.
  if (fans < 1'000) return 1 + random.randomBelow(5);
  if (fans < 10'000) return 3 + random.randomBelow(5);
  if (fans < 100'000) return 5 + random.randomBelow(5);
  if (fans < 1'000'000) return 7 + random.randomBelow(7);
  if (fans < 10'000'000) return 12 + random.randomBelow(7);
  if (fans < 100'000'000) return 16 + random.randomBelow(15);
  if (fans < 10'000'000'000) return 20 + random.randomBelow(16);
  return 0;
}

}  // namespace

// Band i covers kBandStarts[i] up to, but not including, kBandStarts[i+1]; the twelve starts bound
// the eleven steps. For example, a budget of 12,000,000 falls in band 2 (10,000,001 to
// 15,000,000). A budget below 500,000, or 100,000,000,001 and above, matches no band and gets 10.
std::int64_t budgetBandStep(std::int64_t budget, const std::array<std::int64_t, 11>& steps) {
  static constexpr std::array<std::int64_t, 12> kBandStarts{
      500'000,    5'000'001,   10'000'001,  15'000'001,  25'000'001,    50'000'001,
      75'000'001, 100'000'001, 250'000'001, 500'000'001, 1'000'000'001, 100'000'000'001};
  for (std::size_t band = 0; band < steps.size(); ++band)
    if (budget >= kBandStarts[band] && budget < kBandStarts[band + 1]) return steps[band];
  return 10;
}

// For example, a 12,000,000 budget falls in band 2, so each extra equity point costs 14 chance
// points.
std::int64_t equityChanceStep(std::int64_t budget) {
  return budgetBandStep(budget, {10, 12, 14, 16, 18, 22, 26, 30, 34, 38, 42});
}

std::optional<InvestmentPitch> drawInvestmentPitch(Game& game) {
  GameState& state = game.state;
  RandomSource& random = game.random;
  // Without a signed manager the function returns before any random draw or counter change.
  const Manager* manager = findSigned(game.allManagers);
  if (!manager) return std::nullopt;

  InvestmentPitch pitch;
  // The pitched equity runs from 7 to 49, which is also kMostEquityAsked, so a fresh pitch never
  // starts above the stepper's cap.
  pitch.equityPercentage = 7 + random.randomBelow(43);
  pitch.negotiationBonus = manager->negotiationBonus;

  std::vector<const Movie*> features;
  // The idea is drawn from feature films of the catalogue only.
  for (const Movie& movie : movieIdeaCatalogue())
    if (movie.type == kFeatureFilm) features.push_back(&movie);
  const Movie& idea =
      *features[static_cast<std::size_t>(random.randomBelow(static_cast<std::int64_t>(features.size())))];
  // The budget runs from 1,000,000 up to the manager's dealMax.
  const std::int64_t budget = 1'000'000 + random.randomBelow(manager->dealMax - 999'999);

  const std::int64_t now = state.weekNumberForTracking;
  const std::int64_t episodes = random.randomBelow(5);
  const std::int64_t a = random.randomBelow(14);
  const std::int64_t b = random.randomBelow(17);
  const RoleRatings ratings = drawRoleRatings(game);
  const std::int64_t c = random.randomBelow(8);
  // Weeks count from weekNumberForTracking. For example, with now 100, a 3, b 5 and c 2, the
  // audition is week 105, work starts in week 114 and release is week 124. The work year comes
  // from converting the work week into a calendar year.
  RoleSchedule schedule;
  schedule.weekAudition = now + 2 + a;
  schedule.weekToWork = now + 6 + a + b;
  schedule.weekReleased = schedule.weekToWork + 8 + c;
  schedule.workYear = calendarWeekOf(schedule.weekToWork, state.weekNumber, state.yearNumber).year;

  // Stage 1 needs a 1 to 100 roll below the manager's rating; stage 2 also needs a 10 to 100 roll
  // below half the rating. For example, a rating of 80 needs 1 to 79 for stage 1, then 10 to 39
  // for stage 2.
  std::int64_t stage = 0;
  if (random.randomBelow(100) + 1 < manager->rating)
    stage = random.randomBelow(91) + 10 < manager->rating / 2 ? 2 : 1;

  const std::int64_t talent = overallTalentScore(state);
  // The director's and writer's raw ratings are each the actor's talent plus or minus up to 15; d
  // only feeds the director's adjustment.
  const std::int64_t p = talent + random.randomBelow(31) - 15;
  const std::int64_t q = talent + random.randomBelow(31) - 15;
  const std::int64_t d = random.randomBelow(101);

  const std::string director =
      trimmedText(pickName(game.random, commonFirstNames()) + " " + pickName(game.random, commonSurnames()));
  const std::string writer =
      trimmedText(pickName(game.random, commonFirstNames()) + " " + pickName(game.random, commonSurnames()));
  const std::string& surname = pickName(game.random, commonSurnames());
  const std::string character = trimmedText(
      pickName(game.random, state.isMale ? maleFirstNames() : femaleFirstNames()) + " " + surname);

  const std::int64_t directorRating = floorCreditRating(game, p + directorRatingAdjustment(d));
  const std::int64_t writerRating = floorCreditRating(game, q);

  // For example, talent 40 and director rating 50 give k 90; a draw of 20 below 45 gives (90 + 1 +
  // 20) / 3 = 37 with integer division, and the fan step and manager promotion boost are added on
  // top.
  const std::int64_t k = talent + directorRating;
  const std::int64_t fanStep = pitchFanStep(game);
  const std::int64_t hype = fanStep + toInt64Saturating(state.managerPromotionBoost) +
                            (k + 1 + random.randomBelow(k > 3 ? k / 2 : 2)) / 3;

  // The counter moves and is saved even if the pitch is never bought, so every pitch gets a new
  // filmId.
  state.filmId += 1;
  Audition& film = pitch.film;
  film.filmId = state.filmId;
  film.typeOfFilm = kFeatureFilm;
  film.isPrincipal = 1;
  film.isUnion = 1;
  film.title = idea.title;
  film.description = idea.plot;
  film.genres = {idea.genre};
  film.role = "None";
  film.characterName = character;
  film.numberOfEpisodesActed = 0;
  film.numberOfEpisodesTotal = 8 + episodes;
  film.parentSeriesFilmId = -1;
  film.isContinued = -1;
  film.seasonNumber = -1;
  film.payment = 0.0;
  film.residual = 0.0;
  film.royalty = 0.0;
  film.budget = static_cast<double>(budget);
  film.source = manager->name;
  film.sourceId = manager->id;
  film.funnelStage = stage;
  film.funnelStageSent = stage;
  film.auditionDifficulty = 100.0;
  film.directorRating = directorRating;
  film.directorName = director;
  film.writerName = writer;
  film.writerRating = writerRating;
  startNewRole(film, state, schedule, ratings, static_cast<double>(hype));
  // Set after startNewRole, so the record always ends with 0 here whatever that call stored.
  film.didAct = 0;  // a stake, not a role

  pitch.filmBudget = film.budget;
  pitch.baseEquityPercentage = pitch.equityPercentage;
  // chanceOfNegotiation keeps its struct default of 100; only the per-point cost comes from the
  // budget.
  pitch.chanceOfNegotiationChange = equityChanceStep(budget);
  game.save(&GameState::filmId);
  return pitch;
}

// Each point above the pitch lowers the chance with no floor. For example, pitched 20 with a step
// of 14: asking 23 leaves 100 − 42 = 58.
bool raiseEquityAsk(InvestmentPitch& pitch) {
  if (pitch.equityPercentage >= kMostEquityAsked) return false;
  pitch.equityPercentage += 1;
  pitch.chanceOfNegotiation -= static_cast<double>(pitch.chanceOfNegotiationChange);
  return true;
}

// The exact inverse of raising, stopping at the pitched equity, so stepping up and back down
// returns to the same chance.
bool lowerEquityAsk(InvestmentPitch& pitch) {
  if (pitch.equityPercentage <= pitch.baseEquityPercentage) return false;
  pitch.equityPercentage -= 1;
  pitch.chanceOfNegotiation += static_cast<double>(pitch.chanceOfNegotiationChange);
  return true;
}

// Steps from the pitch's current ask, one point at a time, so the chance ends up exactly where the
// stepper would leave it. The last check returns none if the steps could not reach the asked
// equity.
std::optional<InvestmentPitch> pitchAsking(const InvestmentPitch& pitch, std::int64_t equity) {
  if (equity < pitch.baseEquityPercentage || equity > std::max(kMostEquityAsked, pitch.baseEquityPercentage))
    return std::nullopt;
  InvestmentPitch asked = pitch;
  while (asked.equityPercentage < equity) raiseEquityAsk(asked);
  while (asked.equityPercentage > equity) lowerEquityAsk(asked);
  if (asked.equityPercentage != equity) return std::nullopt;
  return asked;
}

// For example, a 5,000,000 budget with 10 pitched equity costs 500,000, whether 10 or 30 is asked.
double stakePrice(const InvestmentPitch& pitch) {
  return pitch.filmBudget * static_cast<double>(pitch.baseEquityPercentage) / 100.0;
}

StyledText investmentPitchText(const InvestmentPitch& pitch) {
  const Audition& film = pitch.film;
  const Ink grey = palette::standardGrey;
  StyledText text;
  text.append("LOOKING FOR INVESTMENT", Face::DemiBold, TextSize::Caption, grey);
  text.append("\n" + film.title, Face::Bold, TextSize::Title3);
  text.append("\n" + film.description, Face::DemiBold, TextSize::Caption, grey);
  text.append(" Release planned for " + std::to_string(film.workYear) + "\n", Face::DemiBold,
              TextSize::Caption, grey);
  text.append("\nDETAILS", Face::Bold, TextSize::Title3);
  text.append("\nFeature Film • " + compactCurrencyText(toInt64Saturating(film.budget)) + " Budget",
              Face::DemiBold, TextSize::Subhead, grey);
  text.append("\nDirected By " + film.directorName + " (", Face::DemiBold, TextSize::Subhead, grey);
  text.append(std::to_string(film.directorRating), Face::DemiBold, TextSize::Subhead,
              scoreColor(film.directorRating));
  text.append(")\nScreenplay by " + film.writerName + " (", Face::DemiBold, TextSize::Subhead, grey);
  text.append(std::to_string(film.writerRating), Face::DemiBold, TextSize::Subhead,
              scoreColor(film.writerRating));
  text.append(")\n", Face::DemiBold, TextSize::Subhead, grey);
  return text;
}

std::string investmentAmountText(const InvestmentPitch& pitch) {
  return fullMoneyText(stakePrice(pitch)) + " INVESTMENT";
}

StyledText negotiationChanceText(double chanceOfNegotiation, std::int64_t negotiationBonus) {
  // The chance is converted with toInt64Saturating before printing. The bonus clause appears only
  // for a bonus of 1 or more.
  std::string chance = std::to_string(toInt64Saturating(chanceOfNegotiation)) + "% Chance";
  if (negotiationBonus >= 1) chance += " + " + std::to_string(negotiationBonus) + "% Agent Bonus";
  return StyledText().append(chance, Face::DemiBold, TextSize::Caption, palette::standardGrey);
}

InvestmentOutcome makeInvestmentOffer(Game& game, const InvestmentPitch& pitch) {
  GameState& state = game.state;
  InvestmentOutcome outcome;
  // The deal goes through when chance plus bonus is greater than the 1 to 100 roll. For example,
  // 58 + 5 = 63 succeeds on rolls 1 to 62. A chance pushed to 0 or below with no bonus always
  // fails.
  const std::int64_t roll = game.random.randomBelow(100) + 1;
  const double price = stakePrice(pitch);
  if (!(pitch.chanceOfNegotiation + static_cast<double>(pitch.negotiationBonus) >
        static_cast<double>(roll))) {
    outcome.alertTitle = "❌ Negotiation Failed! ❌";
    outcome.alertMessage = "\nThe team declined your investment at that percentage.";
  } else if (price > state.totalCashAvailable) {
    outcome.alertTitle = "💰 Not Enough Cash 💰";
    outcome.alertMessage = "\nYou do not have enough cash for this deal.";
  } else {
    // The stake records the asked equity but the pitched price, so each extra point asked is paid
    // for in chance rather than money.
    state.totalCashAvailable -= price;
    Audition stake = pitch.film;
    stake.equityPercentage = static_cast<double>(pitch.equityPercentage);
    stake.equityDollarsInvested = price;
    game.allAuditionList.push_back(stake);
    outcome.invested = true;
    outcome.alertTitle = "💰🤝 Deal 🤝💰";
    outcome.alertMessage = "\nYou made a " + compactCurrencyText(toInt64Saturating(price)) +
                           " investment into production of " + stake.title +
                           ".\n\nIn exchange you recieved a " + std::to_string(pitch.equityPercentage) +
                           "% stake in the film's lifetime success including net box office profits and "
                           "syndication deals.";
  }
  // Both stores are written whatever the result, including after a failed roll.
  game.save(game.allAuditionList);
  game.save(&GameState::totalCashAvailable);
  return outcome;
}

}  // namespace lumora
