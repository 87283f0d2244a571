/*
 * Provides ready-made records and helpers for the week tests. nightShiftRole, releasedFilm and
 * openingRow build plain values and touch no game. castingBoardSubmission changes the game it is
 * given: it draws from the game's random source, spends 20 energy, appends the audition, moves the
 * film id counter on and saves both. Tests that use it therefore need the record lists loaded
 * first, and any random values it consumes queued. WriteLog hooks into the game's write observer
 * so a test can check which keys were stored and in what order.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "career/roles/BookingRatingRolls.hpp"
#include "state/Game.hpp"
#include "state/TalentScore.hpp"
#include "state/content/GameContent.hpp"
#include "week/WeekCalendar.hpp"

namespace lumora::testing {

// A principal role in a feature film, "Night Shift", as the week's tests start from: its
// audition in week 13, its shoot in week 16, its release in week 26.
inline Audition nightShiftRole() {
  // Value-initialised, so any field not set below, such as royalty, buyout or equityPercentage,
  // keeps its default.
  Audition a{};
  a.filmId = 7;
  a.typeOfFilm = kFeatureFilm;
  a.isPrincipal = 1;
  a.isUnion = 1;
  a.title = "Night Shift";
  a.description = "A nurse and a thief share one long night.";
  a.genres = {"Drama"};
  a.role = "Lead";
  a.characterName = "Mara Quill";
  a.numberOfEpisodesActed = 0;
  a.numberOfEpisodesTotal = 8;
  a.parentSeriesFilmId = -1;
  a.isContinued = -1;
  a.seasonNumber = -1;
  a.submittedYear = 2025;
  a.workYear = 2025;
  a.weekSubmitted = 9;
  a.weekAudition = 13;
  a.weekToWork = 16;
  a.weekReleased = 26;
  a.payment = 1200.0;
  a.budget = 5'000'000.0;
  a.source = "Casting Access";
  a.funnelStage = kStageSubmitted;
  a.isActive = true;
  a.rehearsalRating = 40.0;
  a.performanceRating = 30.0;
  a.hypeRating = 60.0;
  a.auditionDifficulty = 30.0;
  a.directorRating = 80;
  a.directorName = "Dee Rector";
  a.writerName = "Ray Iter";
  a.writerRating = 40;
  a.didAct = 1;
  return a;
}

// The Film that wrapping `audition` leaves, released with the given scores.
inline Film releasedFilm(const Audition& audition, double imbdRating, std::int64_t metascore,
                         double popularity) {
  // Copies the identity and deal fields across from the audition. The current and last-week
  // popularity start equal, so a fresh release shows no week-on-week change; the theatre count is
  // fixed at 4500.
  Film f{};
  f.filmId = audition.filmId;
  f.typeOfFilm = audition.typeOfFilm;
  f.role = audition.role;
  f.isPrincipal = audition.isPrincipal;
  f.title = audition.title;
  f.genres = audition.genres;
  f.seasonNumber = audition.seasonNumber;
  f.directorName = audition.directorName;
  f.writerName = audition.writerName;
  f.weekReleased = audition.weekReleased;
  f.budget = audition.budget;
  // Comes from audition.royalty, which nightShiftRole leaves at its default; set it on the
  // audition first to test a royalty.
  f.royaltyRate = audition.royalty;
  f.equityPercentage = audition.equityPercentage;
  f.imbdRating = imbdRating;
  f.imbdMetascore = metascore;
  f.currentPopularity = popularity;
  f.lastWeekPopularity = popularity;
  f.numOfTheatres = 4500;
  return f;
}

// Builds one first-weekend row: total gross equals the opening, country id 0 is named Domestic and
// any other id Elsewhere, and the theatre count is left at -1. The title is always Night Shift,
// whatever the film id.
inline BoxOffice openingRow(std::int64_t filmId, std::int64_t countryId, double opening) {
  BoxOffice row{};
  row.filmId = filmId;
  row.countryId = countryId;
  row.countryName = countryId == 0 ? "Domestic" : "Elsewhere";
  row.title = "Night Shift";
  row.openingWeekend = opening;
  row.totalGross = opening;
  row.numOfTheatres = -1;
  return row;
}

// What the casting board makes of a posting when the player submits for it (20 energy):
// a principal role in a non-union feature film, auditioning in two weeks, shooting in four.
inline Audition castingBoardSubmission(Game& game) {
  GameState& s = game.state;
  RandomSource& random = game.random;
  const auto pick = [&](const std::vector<std::string>& pool) { return *random.randomElement(pool); };
  // The posting takes the next film id, and the counter is bumped once more after saving. Starting
  // from filmId 10, the audition gets 11 and the game ends at 12.
  const std::int64_t postingId = s.filmId + 1;
  Audition a{};
  a.filmId = postingId;
  a.typeOfFilm = kFeatureFilm;
  a.isPrincipal = 1;
  a.isUnion = 0;
  a.title = "Harbour Lights";
  a.description = "A lighthouse keeper finds a letter from 1912.";
  a.genres = {"Drama"};
  a.role = "Lead";
  // The character name is a random first name from the pool that matches s.isMale, followed by a
  // random surname.
  a.characterName = pick(s.isMale ? maleFirstNames() : femaleFirstNames()) + " " + pick(commonSurnames());
  a.numberOfEpisodesActed = 0;
  // With randomBelow(5) returning 2, the role has 10 episodes in total.
  a.numberOfEpisodesTotal = std::max<std::int64_t>(random.randomBelow(5) + 8, 0);
  a.parentSeriesFilmId = -1;
  a.isContinued = -1;
  a.seasonNumber = -1;
  a.submittedYear = s.yearNumber;
  a.weekSubmitted = s.weekNumberForTracking;
  a.weekAudition = s.weekNumberForTracking + 2;
  a.weekToWork = s.weekNumberForTracking + 4;
  // workYear is the year that calendarWeekOf reports for the shoot's tracking week, given the
  // current week and year.
  a.workYear = calendarWeekOf(a.weekToWork, s.weekNumber, s.yearNumber).year;
  // Release comes 8 + randomBelow(8) weeks after the shoot: a draw of 3 for a shoot in week 5
  // gives release week 16.
  a.weekReleased = a.weekToWork + random.randomBelow(8) + 8;
  a.payment = 1'200;
  a.buyout = 0;
  a.budget = 2'000'000;
  a.residual = 0;
  a.royalty = 0;
  a.source = "Casting Access";
  a.sourceId = 0;
  a.funnelStage = kStageSubmitted;
  a.funnelStageSent = kStageSubmitted;
  a.isActive = true;
  a.rehearsalRating = initialRehearsalRating(s, random, rehearsalBonusRoll(s, random));
  // Performance is the rehearsal rating scaled by randomDouble(0.6, 0.9); for example, rehearsal
  // 50 and a draw of 0.7 give 35.
  a.performanceRating = a.rehearsalRating * random.randomDouble(0.6, 0.9);
  a.directorRating = 60;
  a.directorName = "Dee Rector";
  const std::int64_t overall = overallTalentScore(s);
  const std::int64_t sum = overall + a.directorRating;
  // Integer division runs before the cast, so hype is always whole. Example: overall 30 plus
  // director 60 gives sum 90, bound 45; a draw of 10 gives (90 + 10 + 1) / 3 = 33.
  a.hypeRating = static_cast<double>((sum + random.randomBelow(sum > 3 ? sum / 2 : 2) + 1) / 3);
  // The board's own score: principal 20, budget 20, fee 1, non-union 5, feature film 25.
  a.auditionDifficulty = 71;
  a.writerName = pick(commonFirstNames()) + " " + pick(commonSurnames());
  // The writer lands within 15 of the player's overall score. A negative result, for example
  // overall 5 with a draw of 3 giving -7, is redrawn as 1 to 7.
  a.writerRating = overall + random.randomBelow(31) - 15;
  if (a.writerRating < 0) a.writerRating = random.randomBelow(7) + 1;
  a.didAct = 1;
  // The 20-energy cost is stored by the last save, together with the film id.
  s.totalEnergyAvailable -= 20;
  s.filmId = postingId;
  game.allAuditionList.push_back(a);
  game.save(game.allAuditionList);
  s.filmId += 1;
  game.save(&GameState::filmId, &GameState::totalEnergyAvailable);
  return a;
}

// Records every key the game writes, in order.
struct WriteLog {
  // Registers in the constructor, so only writes made after that are logged. The callback captures
  // this, so the log must stay alive for as long as the game can write.
  explicit WriteLog(Game& game) {
    game.observeWrites([this](std::string_view key) { keys.emplace_back(key); });
  }
  std::vector<std::string> keys;
  // Repeated keys all stay in keys; wrote only tells whether a key appeared at least once.
  bool wrote(const std::string& key) const {
    for (const auto& k : keys)
      if (k == key) return true;
    return false;
  }
};

}  // namespace lumora::testing
