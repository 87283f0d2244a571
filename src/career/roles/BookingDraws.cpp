/*
 * Draws the random parts of a new role from game.random: schedule weeks, starting ratings, hype
 * and names. It also turns a booking's terms into a complete Audition. Each draw advances the same
 * RandomSource, so the order of calls changes the values drawn.
 */
#include "career/roles/BookingDraws.hpp"

#include "career/roles/BookingRatingRolls.hpp"
#include "state/content/GameContent.hpp"
#include "week/SummaryFormat.hpp"
#include "week/WeekCalendar.hpp"

namespace lumora {

RoleSchedule drawRoleSchedule(Game& game) {
  const GameState& state = game.state;
  RandomSource& random = game.random;
  RoleSchedule schedule;
  // randomBelow(14) gives 0 to 13, so the audition lands 2 to 15 weeks after the current tracking
  // week.
  schedule.weekAudition = state.weekNumberForTracking + 2 + random.randomBelow(14);
  schedule.weekToWork = schedule.weekAudition + 4 + random.randomBelow(17);
  schedule.weekReleased = schedule.weekToWork + 8 + random.randomBelow(8);
  // Converts the absolute shoot week to a calendar year, counting from the current week and year.
  schedule.workYear = calendarWeekOf(schedule.weekToWork, state.weekNumber, state.yearNumber).year;
  return schedule;
}

RoleRatings drawRoleRatings(Game& game) {
  RoleRatings ratings;
  // The bonus is rolled first and fed into the rating. Performance is then 0.6 to 0.9 of it, so a
  // rehearsal of 60 gives 36 to 54.
  ratings.rehearsal =
      initialRehearsalRating(game.state, game.random, rehearsalBonusRoll(game.state, game.random));
  ratings.performance = ratings.rehearsal * game.random.randomDouble(0.6, 0.9);
  return ratings;
}

// Steps by band: up to 50 gives 2, 51–65 gives 4, 66–75 gives 6, 76–80 gives 8, 81–82 gives 10,
// 83–84 gives 12, exactly 85 gives 15, and above 85 gives −2.
std::int64_t directorRatingAdjustment(std::int64_t a) {
  if (a <= 50) return 2;
  if (a <= 65) return 4;
  if (a <= 75) return 6;
  if (a <= 80) return 8;
  if (a <= 82) return 10;
  if (a <= 84) return 12;
  if (a == 85) return 15;
  return -2;
}

std::int64_t floorCreditRating(Game& game, std::int64_t rating) {
  // Zero is kept; only a negative rating is replaced by 1 + (0 to 6).
  return rating < 0 ? 1 + game.random.randomBelow(7) : rating;
}

double drawHype(Game& game, std::int64_t directorRating, std::int64_t talent) {
  const std::int64_t s = directorRating + talent;
  // All integer arithmetic, and the division by 3 truncates before the conversion to double.
  // Director 40 and talent 20 give s=60, a draw of 0 to 29, and (61…90)/3 = 20…30. For s of 3 or
  // less the draw is 0 or 1.
  return static_cast<double>((s + game.random.randomBelow(s > 3 ? s / 2 : 2) + 1) / 3);
}

void startNewRole(Audition& role, const GameState& state, const RoleSchedule& schedule,
                  const RoleRatings& ratings, double hype) {
  role.submittedYear = state.yearNumber;
  role.workYear = schedule.workYear;
  role.weekSubmitted = state.weekNumberForTracking;
  role.weekAudition = schedule.weekAudition;
  role.weekToWork = schedule.weekToWork;
  role.weekReleased = schedule.weekReleased;
  role.buyout = 0.0;
  role.isActive = true;
  role.rehearsalRating = ratings.rehearsal;
  role.rehearsalBoostCount = 0;
  role.performanceRating = ratings.performance;
  role.performanceBoostCount = 0;
  role.promoteHypeCount = 0;
  role.hypeRating = hype;
  role.didNegotiate = 0;
  role.didAct = 1;
  role.equityPercentage = 0.0;
  role.equityDollarsInvested = 0.0;
}

Audition bookedRole(std::int64_t filmId, const Movie& project, const TalentAgent& agent,
                    const BookedRoleTerms& terms, const GameState& state, const RoleSchedule& schedule,
                    const RoleRatings& ratings, double hype) {
  // Only a television series starts as season 1 with isContinued 0; other titles get −1 for both.
  const bool isSeries = project.type == kTelevisionSeries;
  Audition role;
  role.filmId = filmId;
  role.typeOfFilm = project.type;
  role.isPrincipal = 1;
  role.isUnion = 1;
  role.title = project.title;
  role.description = project.plot;
  role.genres = {project.genre};
  role.role = terms.role;
  role.characterName = terms.characterName;
  role.numberOfEpisodesActed = terms.episodesActed;
  role.numberOfEpisodesTotal = terms.episodesTotal;
  // −1 marks a role with no parent series.
  role.parentSeriesFilmId = -1;
  role.isContinued = isSeries ? 0 : -1;
  role.seasonNumber = isSeries ? 1 : -1;
  role.payment = terms.payment;
  role.residual = terms.residual;
  role.royalty = terms.royalty;
  role.budget = terms.budget;
  role.source = agent.name;
  role.sourceId = agent.id;
  role.funnelStage = terms.funnelStage;
  // Both funnel fields start at the booking's stage.
  role.funnelStageSent = terms.funnelStage;
  role.auditionDifficulty = terms.difficulty;
  role.directorRating = terms.directorRating;
  role.directorName = terms.directorName;
  role.writerName = terms.writerName;
  role.writerRating = terms.writerRating;
  // Called last; it sets only fields left untouched above, adding the shared starting values.
  startNewRole(role, state, schedule, ratings, hype);
  return role;
}

std::string drawPersonName(Game& game, const TextTable& firstNames) {
  // The first name is drawn before the surname, which fixes the order of draws.
  const std::string& first = pickName(game.random, firstNames);
  return trimmedText(first + " " + pickName(game.random, commonSurnames()));
}

}  // namespace lumora
