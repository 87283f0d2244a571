/*
 * Makes and settles the royalty deal an agent brings in. buildRoyaltyOffer draws a title of the
 * signed agent's type, notional pay that only sets the audition difficulty, and a booked role, and
 * starts the ask at a random royalty. The player moves the ask in whole steps with
 * raiseRoyaltyPercentage and lowerRoyaltyPercentage, or jumps with offerAskingSteps; each step
 * adds kRoyaltyStep to the royalty and takes chanceOfNegotiationChange from a chance of 100.
 * negotiateRoyaltyOffer rolls against that chance plus the agent's bonus and appends the role only
 * on success.
 */
#include "money/RoyaltyOffer.hpp"

#include <algorithm>
#include <vector>

#include "career/representation/Representation.hpp"
#include "career/roles/AuditionDifficulty.hpp"
#include "career/roles/BookingDraws.hpp"
#include "money/AngelInvesting.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/Numbers.hpp"
#include "state/TalentScore.hpp"
#include "state/content/GameContent.hpp"
#include "text/NumberText.hpp"
#include "theme/Theme.hpp"
#include "week/SummaryFormat.hpp"

namespace lumora {

namespace {

// What the role would pay as a fee: never paid, it only sets how hard the part is to land.
struct NotionalTerms {
  std::int64_t budget = 0;
  std::int64_t pay = 0;
  std::int64_t episodes = 0;
};

// The std::max calls keep the spread passed to randomBelow at 2 or more when the agent's maxBudget
// is under the type's floor, so the budget then stays at or just above the floor.
NotionalTerms drawNotionalTerms(Game& game, std::int64_t type, std::int64_t maxBudget, std::int64_t s) {
  RandomSource& random = game.random;
  NotionalTerms terms;
  switch (type) {
    case kCommercial:
      terms.budget = 250'000 + random.randomBelow(std::max<std::int64_t>(maxBudget, 250'001) - 249'999);
      terms.pay = 561 * (2 + random.randomBelow(9));
      break;
    case kTelevisionSeries: {
      // s of 1 picks the longer episode band, starting at 8 in steps of 2; otherwise the band
      // starts at 2.
      terms.episodes = s == 1 ? 8 + 2 * random.randomBelow(3) : 2 + random.randomBelow(3);
      terms.budget = 1'000'000 + random.randomBelow(std::max<std::int64_t>(maxBudget, 1'000'001) - 999'999);
      const std::int64_t fee = 2'784 + random.randomBelow(1'073);
      terms.pay = fee * terms.episodes;
      const double q = static_cast<double>(terms.budget) / 5'000'000.0;
      // Above a 5,000,000 budget, fee × episodes is replaced by one episode's fee scaled by a draw
      // between 1 and budget / 5,000,000: at 20,000,000 the factor lies between 1 and 4.
      if (q > 1.0) terms.pay = toInt64Saturating(static_cast<double>(fee) * random.randomDouble(1.0, q));
      break;
    }
    case kFeatureFilm:
      terms.budget = 1'000'000 + random.randomBelow(std::max<std::int64_t>(maxBudget, 1'000'001) - 999'999);
      if (terms.budget <= 2'000'000) {
        terms.pay = 2'441 * (1 + random.randomBelow(3));
      } else if (terms.budget <= 5'999'999) {
        terms.pay = 3'756 * (1 + random.randomBelow(6));
      } else {
        // The multiplier's range grows with whole millions: a 12,500,000 budget passes 12 to
        // randomBelow.
        terms.pay = 3'756 * (1 + random.randomBelow(terms.budget / 1'000'000));
      }
      break;
    default:
      break;
  }
  return terms;
}

// Steps are counted, not summed, so the ask always lands on the start plus whole steps.
void applyRoyaltySteps(RoyaltyOffer& offer, std::int64_t steps) {
  offer.stepsAsked = steps;
  // With chanceOfNegotiationChange 7, three steps ask the base plus 3 × kRoyaltyStep at a chance
  // of 100 − 21 = 79.
  offer.royaltyPercentage = offer.baseRoyaltyPercentage + static_cast<double>(steps) * kRoyaltyStep;
  offer.chanceOfNegotiation = 100.0 - static_cast<double>(steps * offer.chanceOfNegotiationChange);
}

}  // namespace

std::int64_t royaltyChanceStep(std::int64_t budget) {
  return budgetBandStep(budget, {5, 6, 7, 8, 9, 11, 13, 15, 17, 19, 21});
}

std::optional<RoyaltyOffer> buildRoyaltyOffer(Game& game) {
  GameState& state = game.state;
  RandomSource& random = game.random;
  const TalentAgent* agent = findSigned(game.allTalentAgents);
  // The negated comparison also refuses a NaN royalty bonus.
  if (!agent || !(agent->royaltyBonus >= kLowestRoyaltyOffered)) return std::nullopt;
  std::vector<const Movie*> ideas;
  for (const Movie& movie : movieIdeaCatalogue())
    if (movie.type == agent->typeOfAgent) ideas.push_back(&movie);
  if (ideas.empty()) return std::nullopt;

  RoyaltyOffer offer;
  offer.agentName = agent->name;
  offer.agentRoyaltyPercentage = agent->royaltyBonus;
  offer.negotiationBonus = agent->negotiationBonus;
  const Movie& idea =
      *ideas[static_cast<std::size_t>(random.randomBelow(static_cast<std::int64_t>(ideas.size())))];
  std::string role = pickName(game.random, castingTypesOfPrincipals());
  const std::int64_t s = random.randomBelow(2);
  const NotionalTerms terms = drawNotionalTerms(game, idea.type, agent->maxBudget, s);
  const bool isSeries = idea.type == kTelevisionSeries;
  if (isSeries) role = pickName(game.random, castingTypesOfPrincipalForTV());
  const std::int64_t totalEpisodes = std::max(terms.episodes, 8 + random.randomBelow(5));
  const RoleSchedule schedule = drawRoleSchedule(game);
  const RoleRatings ratings = drawRoleRatings(game);
  // Difficulty is set from the notional pay and budget, which are never paid.
  offer.difficulty = auditionDifficulty(state, 1, 1, terms.pay, terms.budget, idea.type, terms.episodes, 0.0);
  offer.royaltyPercentage = random.randomDouble(kLowestRoyaltyOffered, offer.agentRoyaltyPercentage);

  const std::int64_t talent = overallTalentScore(state);
  const std::int64_t directorBase = talent + random.randomBelow(31) - 15;
  const std::int64_t writerBase = talent + random.randomBelow(31) - 15;
  const std::int64_t band = random.randomBelow(101);
  const std::string directorName = drawPersonName(game, commonFirstNames());
  const std::string writerName = drawPersonName(game, commonFirstNames());
  const std::string characterName =
      drawPersonName(game, state.isMale ? maleFirstNames() : femaleFirstNames());
  const std::int64_t directorRating = floorCreditRating(game, directorBase + directorRatingAdjustment(band));
  const std::int64_t writerRating = floorCreditRating(game, writerBase);
  const double hype = drawHype(game, directorRating, talent);

  // The filmId is advanced before booking so the role carries the new id, and only that field is
  // saved at the end.
  state.filmId += 1;
  const BookedRoleTerms booked{
      .role = role,
      .characterName = characterName,
      .episodesActed = terms.episodes,
      .episodesTotal = totalEpisodes,
      .royalty = offer.royaltyPercentage,
      .budget = static_cast<double>(terms.budget),
      .funnelStage = 2,  // the deal books the role outright
      .difficulty = offer.difficulty,
      .directorRating = directorRating,
      .directorName = directorName,
      .writerRating = writerRating,
      .writerName = writerName,
  };
  offer.role = bookedRole(state.filmId, idea, *agent, booked, state, schedule, ratings, hype);

  offer.filmBudget = offer.role.budget;
  // The drawn royalty becomes the base, so steps count from it and lowering never goes under it.
  offer.baseRoyaltyPercentage = offer.royaltyPercentage;
  // The step size follows the notional budget drawn above.
  offer.chanceOfNegotiationChange = royaltyChanceStep(terms.budget);
  consolePrint("Audition Difficulty Agent -- " + std::to_string(toInt64Saturating(offer.difficulty)));
  game.save(&GameState::filmId);
  return offer;
}

bool raiseRoyaltyPercentage(RoyaltyOffer& offer) {
  // The check comes before stepping, so the last raise allowed can land above
  // agentRoyaltyPercentage by up to one step.
  if (!(offer.royaltyPercentage < offer.agentRoyaltyPercentage)) return false;
  applyRoyaltySteps(offer, offer.stepsAsked + 1);
  return true;
}

bool lowerRoyaltyPercentage(RoyaltyOffer& offer) {
  if (offer.stepsAsked <= 0) return false;
  applyRoyaltySteps(offer, offer.stepsAsked - 1);
  return true;
}

std::optional<RoyaltyOffer> offerAskingSteps(const RoyaltyOffer& offer, std::int64_t steps) {
  if (steps < 0) return std::nullopt;
  RoyaltyOffer asked = offer;
  while (asked.stepsAsked > steps) lowerRoyaltyPercentage(asked);
  while (asked.stepsAsked < steps)
    if (!raiseRoyaltyPercentage(asked)) return std::nullopt;
  return asked;
}

StyledText royaltyOfferText(const RoyaltyOffer& offer) {
  const Audition& r = offer.role;
  const Ink grey = palette::standardGrey;
  const std::string kind = r.typeOfFilm == kTelevisionSeries ? "TV Series " + r.role : "Feature Film";
  StyledText text;
  text.append("ROYALTY DEAL", Face::DemiBold, TextSize::Caption);
  text.append("\nYour agent " + offer.agentName +
                  " has fielded a royalty offer from a studio interested in casting you. There will be no "
                  "one time payment but you will receive a percentage of box office earnings and syndication "
                  "deals forever.\n",
              Face::DemiBold, TextSize::Caption, grey);
  text.append("\n" + r.title, Face::Bold, TextSize::Title3);
  text.append("\n" + kind + " • " + compactCurrencyText(toInt64Saturating(r.budget)) + " Budget",
              Face::DemiBold, TextSize::Subhead, grey);
  text.append("\n" + r.description, Face::DemiBold, TextSize::Caption, grey);
  text.append(" Directed by " + r.directorName + " (", Face::DemiBold, TextSize::Caption, grey);
  text.append(std::to_string(r.directorRating), Face::DemiBold, TextSize::Caption,
              scoreColor(r.directorRating));
  text.append(")\n", Face::DemiBold, TextSize::Caption, grey);
  return text;
}

std::string royaltyAmountText(double royaltyPercentage) {
  return fixedPointText(royaltyPercentage, 2) + "%";
}

RoyaltyOutcome negotiateRoyaltyOffer(Game& game, const RoyaltyOffer& offer) {
  RoyaltyOutcome outcome;
  const std::size_t before = game.allAuditionList.size();  // a booking is appended, nothing else changes
  const std::int64_t roll = game.random.randomBelow(100) + 1;
  // Booked when chance plus bonus exceeds the roll: at 79 + 5 = 84, any roll below 84 books.
  if (offer.chanceOfNegotiation + static_cast<double>(offer.negotiationBonus) > static_cast<double>(roll)) {
    Audition booked = offer.role;
    booked.royalty = offer.royaltyPercentage;
    game.allAuditionList.push_back(booked);
    outcome.booked = true;
    outcome.alertTitle = "🎭 Booked 🎭";
    outcome.alertMessage = "\nYou came to an agreement resulting in a booked role in " + booked.title +
                           ".\n\nIn exchange, you will receive a lifetime royalty of " +
                           royaltyAmountText(offer.royaltyPercentage) + " on all earnings.";
  } else {
    outcome.alertTitle = "❌ Negotiation Failed! ❌";
    outcome.alertMessage = "\nThe team declined your counter at that percentage.";
  }
  // Given the size before the append, saveFrom stores only the new booking, and nothing on
  // failure.
  game.saveFrom(game.allAuditionList, before);
  game.save(&GameState::totalEnergyAvailable);
  return outcome;
}

}  // namespace lumora
