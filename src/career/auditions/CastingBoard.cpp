/*
 * Turns a casting-network posting into a submitted audition. castingBoardDifficulty scores a role
 * from its terms, and roleSchedule converts the posting's absolute weeks into calendar weeks for
 * display. buildAuditionFromPosting fills every audition field from the posting plus random draws,
 * then appends and stores the audition together with the filmId counter. submitForPosting checks
 * and spends energy before building, then raises the counter past the posting's id.
 */
#include "career/auditions/CastingBoard.hpp"

#include <algorithm>

#include "career/roles/BookingRatingRolls.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/Numbers.hpp"
#include "state/TalentScore.hpp"

namespace lumora {

namespace {

// A series' term grows with its episodes: 1 gives 15, 2 to 4 give 25, and any other count (0,
// negative or above 4) gives 35. An unknown type adds nothing.
double typeTerm(std::int64_t typeOfFilm, std::int64_t episodes) {
  switch (typeOfFilm) {
    case kFeatureFilm:
      return 25;
    case kTelevisionSeries:
      if (episodes == 1) return 15;
      if (episodes >= 2 && episodes <= 4) return 25;
      return 35;
    case kCommercial:
      return 5;
    case kStudentFilm:
      return 1;
    case kShortFilm:
      return 5;
    default:
      return 0;
  }
}

}  // namespace

// Worked example: a principal feature role that is union, for a non-member, with a fee of 5,000, a
// budget of 500,000 and a residual of 0.015. That gives 1.5 + 20 + 5 + 5 + 40 + 25 = 96.5. The
// divisions truncate, and the caps apply only from above, so a negative budget or fee lowers the
// score.
double castingBoardDifficulty(std::int64_t isPrincipal, std::int64_t isUnion, std::int64_t isSAG,
                              std::int64_t payment, std::int64_t budget, std::int64_t typeOfFilm,
                              std::int64_t episodes, double residual) {
  double difficulty = residual * 100.0;
  difficulty += isPrincipal == 1 ? 20 : 5;
  difficulty += static_cast<double>(std::min<std::int64_t>(100, budget / 100000));
  difficulty += static_cast<double>(std::min<std::int64_t>(100, payment / 1000));
  if (isUnion != 0) {
    // Only an isSAG of exactly 1 earns the member term; any other nonzero value is scored as a
    // non-member.
    difficulty += isSAG == 1 ? 10 : 40;
  } else {
    difficulty += 5;
  }
  return difficulty + typeTerm(typeOfFilm, episodes);
}

double castingBoardDifficulty(const RolePosting& p, std::int64_t isSAG) {
  return castingBoardDifficulty(p.isPrincipal, p.isUnion, isSAG, p.payment, p.budget, p.movie.type,
                                p.episodes, p.residual);
}

// Both weeks are converted relative to the current week and year; the work week's year becomes the
// audition's workYear.
PostingSchedule roleSchedule(const RolePosting& posting, const GameState& state) {
  return PostingSchedule{calendarWeekOf(posting.auditionWeek, state.weekNumber, state.yearNumber),
                         calendarWeekOf(posting.workWeek, state.weekNumber, state.yearNumber)};
}

Audition buildAuditionFromPosting(Game& game, const RolePosting& p) {
  GameState& state = game.state;
  RandomSource& random = game.random;
  const std::int64_t overall = overallTalentScore(state);
  const bool series = p.movie.type == kTelevisionSeries;

  Audition a;
  a.filmId = p.id;
  a.typeOfFilm = p.movie.type;
  a.isPrincipal = p.isPrincipal;
  a.isUnion = p.isUnion;
  a.title = p.movie.title;
  a.description = p.movie.plot;
  a.genres = {p.movie.genre};
  a.role = p.role;
  a.characterName =
      generatedPersonName(random, state.isMale ? maleFirstNames() : femaleFirstNames(), commonSurnames());
  a.numberOfEpisodesActed = p.episodes;
  // The series total is 8 to 12 episodes, raised to the acted count when that is larger.
  a.numberOfEpisodesTotal = std::max(random.randomBelow(5) + 8, p.episodes);
  a.parentSeriesFilmId = -1;
  // Fields that only apply to series are set to -1 for every other type.
  a.isContinued = series ? 0 : -1;
  a.seasonNumber = series ? 1 : -1;
  a.submittedYear = state.yearNumber;
  a.workYear = roleSchedule(p, state).work.year;
  a.weekSubmitted = state.weekNumberForTracking;
  a.weekAudition = p.auditionWeek;
  a.weekToWork = p.workWeek;
  // Release comes 8 to 15 weeks after the work week.
  a.weekReleased = a.weekToWork + random.randomBelow(8) + 8;
  a.payment = static_cast<double>(p.payment);
  a.buyout = static_cast<double>(p.buyout);
  a.budget = static_cast<double>(p.budget);
  a.residual = p.residual;
  a.royalty = 0;
  a.source = kCastingBoardSource;
  a.sourceId = 0;
  a.funnelStage = kStageSubmitted;
  a.funnelStageSent = kStageSubmitted;
  a.isActive = true;
  a.rehearsalRating = initialRehearsalRating(state, random, rehearsalBonusRoll(state, random));
  // The performance starts at 60 to 90 % of the rehearsal rating.
  a.performanceRating = a.rehearsalRating * random.randomDouble(0.6, 0.9);
  const std::int64_t s = overall + p.directorRating;
  // Integer arithmetic throughout: with s = 30 the draw is below 15, so the hype is (31 + draw) /
  // 3, from 10 to 15. For s of 3 or less the draw is below 2.
  a.hypeRating = static_cast<double>((s + random.randomBelow(s > 3 ? s / 2 : 2) + 1) / 3);
  a.auditionDifficulty = castingBoardDifficulty(p, state.isSAG);
  a.directorRating = p.directorRating;
  a.directorName = p.directorName;
  a.writerName = generatedPersonName(random, commonFirstNames(), commonSurnames());
  a.writerRating = overall + random.randomBelow(31) - 15;
  // A writer rating that falls below 0 is redrawn as 1 to 7.
  if (a.writerRating < 0) a.writerRating = random.randomBelow(7) + 1;
  a.didNegotiate = 0;
  // didAct is 1 so the snapshot's acted filters count this audition.
  a.didAct = 1;

  // The counter is raised before both saves, so the stored counter is never below the stored
  // audition's filmId.
  state.filmId = std::max(state.filmId, p.id);
  game.allAuditionList.push_back(a);
  game.save(game.allAuditionList);
  game.save(&GameState::filmId);
  consolePrint("Audition Difficulty -- " + std::to_string(toInt64Saturating(a.auditionDifficulty)) + " " +
               a.title);
  consolePrint("Hype -- " + std::to_string(toInt64Saturating(a.hypeRating)) + " " + a.title);
  return a;
}

SubmissionResult submitForPosting(Game& game, const RolePosting& posting) {
  GameState& state = game.state;
  // The energy check comes before any change, so a refused submission leaves energy, list and
  // counter as they were.
  if (state.totalEnergyAvailable < kSubmissionEnergyCost) return SubmissionResult::NotEnoughEnergy;
  state.totalEnergyAvailable -= kSubmissionEnergyCost;
  buildAuditionFromPosting(game, posting);
  // buildAuditionFromPosting only lifts the counter to the posting's id; this step lifts it to at
  // least id + 1.
  game.set(&GameState::filmId, std::max(state.filmId, addSaturating(posting.id, 1)));
  game.save(&GameState::totalEnergyAvailable);
  return SubmissionResult::Submitted;
}

}  // namespace lumora
