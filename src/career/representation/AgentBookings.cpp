/*
 * Turns a signed talent agent's schedule into a new audition record. runAgentBooking takes the
 * first agent with isSigned set and stops unless the week falls on that agent's interval. It then
 * draws a catalogue idea of the agent's kind, the budget, pay, episodes and residual through
 * drawTerms, a schedule, ratings, a difficulty and a funnel stage. bookedRole combines these into
 * one appended Audition. state.filmId is raised first so the audition takes a fresh id, only the
 * appended record and filmId are saved, and the feed line matches the stage.
 */
#include "career/representation/AgentBookings.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "career/representation/Representation.hpp"
#include "career/representation/RepresentationContent.hpp"
#include "career/roles/AuditionDifficulty.hpp"
#include "career/roles/BookingDraws.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/Numbers.hpp"
#include "state/DoubleDescription.hpp"
#include "state/TalentScore.hpp"
#include "state/content/GameContent.hpp"
#include "week/ActivityFeed.hpp"
#include "week/SummaryFormat.hpp"

namespace lumora {

namespace {

std::int64_t filmBudget(Game& game, std::int64_t maxBudget) {
  // The budget runs from 1,000,000 up to the agent's maxBudget: with a maxBudget of 5,000,000 the
  // draw is below 4,000,001, giving 1,000,000 to 5,000,000, and a maxBudget at or below 1,000,001
  // still leaves two values.
  return 1'000'000 + game.random.randomBelow(std::max<std::int64_t>(maxBudget, 1'000'001) - 999'999);
}

double residualRate(Game& game) {
  return game.state.agentResidualBonus + game.random.randomDouble(0.01, 0.019);
}

// The catalogue's ideas of one kind, in catalogue order, gathered once rather than at each booking.
const std::vector<const Movie*>& ideasOfKind(std::int64_t kind) {
  // The map is built on the first call and kept for the program's life; an unknown kind gets the
  // shared empty list, which runAgentBooking treats as nothing to book.
  static const std::map<std::int64_t, std::vector<const Movie*>> byKind = [] {
    std::map<std::int64_t, std::vector<const Movie*>> kinds;
    for (const Movie& movie : movieIdeaCatalogue()) kinds[movie.type].push_back(&movie);
    return kinds;
  }();
  static const std::vector<const Movie*> none;
  const auto found = byKind.find(kind);
  return found == byKind.end() ? none : found->second;
}

struct Terms {
  std::int64_t budget = 0;
  std::int64_t pay = 0;
  std::int64_t episodes = 0;
  double residual = 0.0;
};

Terms drawTerms(Game& game, std::int64_t type, std::int64_t maxBudget, std::int64_t t, std::string& role) {
  RandomSource& random = game.random;
  Terms terms;
  switch (type) {
    case kFeatureFilm:
      terms.budget = filmBudget(game, maxBudget);
      terms.residual = residualRate(game);
      // Feature pay comes in three tiers set by the budget; the top tier scales with whole
      // millions, so a budget of 8,500,000 allows 1 to 8 times 3,756.
      if (terms.budget <= 2'000'000) {
        terms.pay = (1 + random.randomBelow(3)) * 2'441;
      } else if (terms.budget <= 5'999'999) {
        terms.pay = (1 + random.randomBelow(6)) * 3'756;
      } else {
        terms.pay = (1 + random.randomBelow(terms.budget / 1'000'000)) * 3'756;
      }
      break;
    case kTelevisionSeries: {
      // A t of 1 gives a long run of 8, 10 or 12 episodes, and any other t gives 2 to 4.
      terms.episodes = t == 1 ? 8 + 2 * random.randomBelow(3) : 2 + random.randomBelow(3);
      terms.budget = filmBudget(game, maxBudget);
      const std::int64_t perEpisode = 2'784 + random.randomBelow(1'073);
      terms.pay = terms.episodes * perEpisode;
      const double q = static_cast<double>(terms.budget) / 5'000'000.0;
      // Above a 5,000,000 budget the pay is replaced, not raised: it becomes a random multiple
      // between 1 and q of one episode's pay, so a budget of 10,000,000 gives q of 2 and pay worth
      // 1 to 2 episodes.
      if (q > 1.0)
        terms.pay = toInt64Saturating(random.randomDouble(1.0, q) * static_cast<double>(perEpisode));
      terms.residual = residualRate(game);
      // A series overwrites the role the caller drew with a television principal type.
      role = pickName(game.random, agentTypesOfPrincipalForTV());
      break;
    }
    case kCommercial:
      // Commercial budgets run from 250,000 up to about maxBudget; a maxBudget below 250,002 still
      // leaves two values to draw.
      terms.budget = 250'000 + random.randomBelow(maxBudget < 250'002 ? 2 : maxBudget - 249'999);
      terms.residual = residualRate(game);
      terms.pay = (2 + random.randomBelow(9)) * 561;
      break;
    // Any other type leaves every term at zero.
    default:
      break;
  }
  return terms;
}

}  // namespace

void runAgentBooking(Game& game) {
  GameState& state = game.state;
  RandomSource& random = game.random;

  const auto agentIt = std::find_if(game.allTalentAgents.begin(), game.allTalentAgents.end(),
                                    [](const TalentAgent& agent) { return agent.isSigned == 1; });
  if (agentIt == game.allTalentAgents.end()) return;
  // The agent is copied, so the draws below work on a fixed snapshot of its record.
  const TalentAgent agent = *agentIt;
  // An interval of 0 (a damaged save) would divide by zero: such an agent books nothing.
  if (agent.weekToSendAudition <= 0 || state.weekNumber % agent.weekToSendAudition != 0) return;

  const std::vector<const Movie*>& projects = ideasOfKind(agent.typeOfAgent);
  if (projects.empty()) return;
  const Movie& project =
      *projects[static_cast<std::size_t>(random.randomBelow(static_cast<std::int64_t>(projects.size())))];

  std::string role = pickName(game.random, agentTypesOfPrincipals());
  // t only matters for a series, where it chooses the episode range.
  const std::int64_t t = random.randomBelow(2);
  const Terms terms = drawTerms(game, project.type, agent.maxBudget, t, role);
  // The production's total is at least a draw of 8 to 12 episodes and never falls below the
  // episodes the actor plays.
  const std::int64_t totalEpisodes = std::max(terms.episodes, 8 + random.randomBelow(5));

  const RoleSchedule schedule = drawRoleSchedule(game);
  const RoleRatings ratings = drawRoleRatings(game);
  const double difficulty =
      auditionDifficulty(state, 1, 1, terms.pay, terms.budget, project.type, terms.episodes, terms.residual);

  std::int64_t stage = 0;
  // With a rating of 60, the first roll of 1 to 100 must fall below 60, which is 59 in 100. A
  // booking then needs a roll of 10 to 100 below 30, which is 20 of the 91 values.
  if (1 + random.randomBelow(100) < agent.rating) {
    stage = 10 + random.randomBelow(91) < agent.rating / 2 ? 2 : 1;
  }

  const std::int64_t talent = overallTalentScore(state);
  std::int64_t directorRating = talent + random.randomBelow(31) - 15;
  std::int64_t writerRating = talent + random.randomBelow(31) - 15;
  // Only the director gets the extra adjustment; both ratings are then floored.
  directorRating += directorRatingAdjustment(random.randomBelow(101));
  directorRating = floorCreditRating(game, directorRating);
  writerRating = floorCreditRating(game, writerRating);

  const std::string directorName = drawPersonName(game, commonFirstNames());
  const std::string writerName = drawPersonName(game, commonFirstNames());
  const std::string characterName = drawPersonName(game, state.isMale ? maleFirstNames() : femaleFirstNames());
  const double hype = drawHype(game, directorRating, talent);

  // filmId is raised before bookedRole so the new audition carries an id not yet used.
  state.filmId += 1;
  const BookedRoleTerms booked{
      .role = role,
      .characterName = characterName,
      .episodesActed = terms.episodes,
      .episodesTotal = totalEpisodes,
      .payment = static_cast<double>(terms.pay),
      .residual = terms.residual,
      .budget = static_cast<double>(terms.budget),
      .funnelStage = stage,
      .difficulty = difficulty,
      .directorRating = directorRating,
      .directorName = directorName,
      .writerRating = writerRating,
      .writerName = writerName,
  };
  const Audition audition = bookedRole(state.filmId, project, agent, booked, state, schedule, ratings, hype);
  const std::size_t before = game.allAuditionList.size();  // the booking is appended, nothing else changes
  game.allAuditionList.push_back(audition);

  consolePrint("Current Film After Save Id -- " + std::to_string(state.filmId));
  consolePrint("Hype -- " + doubleDescription(hype));
  // Only the entries from index before onward, the one appended booking, are saved.
  game.saveFrom(game.allAuditionList, before);
  game.save(&GameState::filmId);

  // A commercial is named generically; every other kind uses the idea's title.
  const std::string what = project.type == kCommercial ? "a commercial" : project.title;
  const std::int64_t now = state.weekNumberForTracking;
  // The wait shown is the schedule's week minus weekNumberForTracking.
  if (stage == 2) {
    addFeedLine(state, "Your agent booked you a role for " + what + " in " +
                           std::to_string(schedule.weekToWork - now) + " week(s)");
  } else if (stage == 1) {
    addFeedLine(state, "Your agent lined up an audition for " + what + " in " +
                           std::to_string(schedule.weekAudition - now) + " week(s)");
  } else {
    addFeedLine(state, "Your agent submitted your showreel for " + what + ".");
  }
  consolePrint("Audition Difficulty Agent -- " + std::to_string(toInt64Saturating(difficulty)));
}

}  // namespace lumora
