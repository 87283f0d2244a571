/*
 * Runs one week of the actor's roles. processWeekRolesAndReleases clears the week's experience
 * list and builds a Funnel, which records the current week and the list lengths. It then asks the
 * game for the roles under way, hands each one to advance, and calls close. advance moves a record
 * by its funnelStage: a submission is invited, ghosted or left waiting; an invitation is booked or
 * rejected in its audition week; a booking becomes a Film in its shooting week; and a wrapped
 * title is released or tracked. Steps add standing and change flags to the shared WeekRun, which
 * close turns into saves and settlements.
 */
#include "career/auditions/AuditionFunnel.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "career/auditions/FansFromTitles.hpp"
#include "career/auditions/Releases.hpp"
#include "career/auditions/WeekRun.hpp"
#include "state/content/GameContent.hpp"
#include "text/NumberText.hpp"

namespace lumora {

namespace {

// Changes of the agent's standing, for roles the agent sent.
constexpr double kInvitedDelta = 2.0;
constexpr double kSilenceDelta = -1.0;
// For a role the agent sent that goes through the whole funnel, the steps add 2 + 5 + 3 = 10 to
// the standing before release.
constexpr double kBookedDelta = 5.0;
constexpr double kRejectedDelta = -2.5;
constexpr double kWrappedDelta = 3.0;

// Holds one week's pass: the week being closed, the shared WeekRun, the audition indexes a step
// may have changed, and the list lengths before the run. close needs these to save only changed or
// appended records.
class Funnel {
 public:
  explicit Funnel(Game& game)
      : game_(game),
        state_(game.state),
        now_(game.state.weekNumberForTracking),
        auditionsBefore_(game.allAuditionList.size()),
        filmsBefore_(game.allFilmList.size()),
        ratingsBefore_(game.allRatings.size()),
        equityBefore_(game.allEquityPayouts.size()),
        royaltiesBefore_(game.allRoyaltyPayouts.size()) {}

  // Moves the record at `index` on; notes each record that a step may have changed.
  void advance(Audition& audition, std::size_t index) {
    switch (audition.funnelStage) {
      case kStageSubmitted:
        touched(index);
        advanceSubmission(audition);
        break;
      case kStageInvited:
        // Invited and booked records act only in the exact week stored on them; in other weeks
        // they wait unchanged and are not noted.
        if (now_ == audition.weekAudition) {
          touched(index);
          advanceAudition(audition);
        }
        break;
      case kStageBooked:
        if (now_ == audition.weekToWork) {
          touched(index);
          wrap(audition);
        }
        break;
      case kStageWrapped:
        if (now_ == audition.weekReleased) {
          touched(index);
          releaseTitle(game_, audition, run_);
        } else {
          trackRunningTitle(game_, audition, run_);
        }
        break;
      default:
        break;
    }
  }

  void close();

 private:
  void touched(std::size_t index) { touched_.push_back(index); }

  void agentDelta(const Audition& audition, double delta) {
    // Only records with a sourceId above 0 move the standing. The deltas are summed for the week
    // and applied once, in close.
    if (audition.sourceId > 0) run_.agentRelationshipDelta += delta;
  }

  void line(std::string text) { addFeedLine(state_, std::move(text)); }

  // Each gain raises the running total and also adds a row to the week's experience list, which is
  // cleared before the pass and saved in close.
  void gainExperience(const std::string& title, double points) {
    state_.experiencePoints += points;
    game_.allWeeklyExperienceList.push_back(Experience{title, points});
  }

  void advanceSubmission(Audition& audition) {
    if (now_ >= audition.weekAudition) {
      audition.funnelStage = kStageClosed;
      return;
    }
    // Records with didAct below 1 skip the showreel draw and are invited at once.
    if (audition.didAct < 1) {
      invite(audition);
      return;
    }
    // A difficulty below 1 draws rand(0), which gives the lowest value, 0.
    const std::int64_t d = toInt64Saturating(audition.auditionDifficulty);
    // The showreel passes outright at or above the difficulty. Below it, the draw plus one must be
    // under the score: with score 40 and difficulty 50, a draw of 38 passes and a draw of 39
    // fails.
    const bool passes = state_.showreelScore >= d || game_.random.randomBelow(d) + 1 < state_.showreelScore;
    // A pass still needs a 1-in-3 roll to bring an invitation. Otherwise, passed or not, a second
    // 1-in-3 roll ghosts the submission. If both rolls miss, it stays submitted for next week.
    if (passes && game_.random.randomBelow(3) == 1) {
      invite(audition);
    } else if (game_.random.randomBelow(3) == 1) {
      audition.funnelStage = kStageClosed;
      line(audition.typeOfFilm == kCommercial
               ? std::string("You never heard back after applying for a commercial.")
               : "You never heard back after applying for " + audition.title + ".");
      agentDelta(audition, kSilenceDelta);
    }
  }

  void invite(Audition& audition) {
    agentDelta(audition, kInvitedDelta);
    if (audition.isPrincipal > 1) return;  // own studio projects are moved on by the studio screens
    audition.funnelStage = kStageInvited;
    // The count leaves out the current week: now 10 and audition week 13 give "2 week(s)".
    const std::string weeks = std::to_string(audition.weekAudition - now_ - 1);
    const double difficulty = finiteOrZero(audition.auditionDifficulty);
    if (audition.typeOfFilm == kCommercial) {
      line("You were invited to audition for a commercial in " + weeks + " week(s).");
      gainExperience("Audition", difficulty / 15.0);
    } else if (audition.didAct == 1) {
      line("You were invited to audition for " + audition.title + " in " + weeks + " week(s).");
      gainExperience("Audition", difficulty / 10.0);
    }
  }

  void advanceAudition(Audition& audition) {
    if (audition.didAct < 1) {
      book(audition);
      return;
    }
    const std::int64_t d = toInt64Saturating(audition.auditionDifficulty);
    const std::int64_t r = toInt64Saturating(audition.rehearsalRating);
    // Below the difficulty the rating must beat a draw in 1...d first (1 when d < 1).
    if (r < d && game_.random.randomInRange(1, d) >= r) {
      reject(audition);
    } else if (game_.random.randomBelow(3) == 1) {
      book(audition);
    } else {
      reject(audition);
    }
  }

  void book(Audition& audition) {
    agentDelta(audition, kBookedDelta);
    audition.funnelStage = kStageBooked;
    const std::string weeks = std::to_string(audition.weekToWork - now_ - 1);
    bool wroteLine = true;
    if (audition.typeOfFilm == kCommercial) {
      line("You auditioned for a commercial and the cast director offered you the role. Shooting begins in " +
           weeks + " week(s).");
    } else if (audition.didAct > 0) {
      line("You auditioned for " + audition.title +
           " and the cast director offered you the role. Shooting begins in " + weeks + " week(s).");
    } else {
      wroteLine = false;
    }
    // Booking experience is a third of the difficulty (4.5 for 13.5) and is given only together
    // with a feed line.
    if (wroteLine) gainExperience("Audition", finiteOrZero(audition.auditionDifficulty) / 3.0);
  }

  // A rejection leaves funnelStage at invited. The tracker shows such a record as rejected once
  // its audition week has passed.
  void reject(const Audition& audition) {
    agentDelta(audition, kRejectedDelta);
    line(audition.typeOfFilm == kCommercial
             ? std::string("You auditioned for a commercial but you were not selected for the role.")
             : "You auditioned for " + audition.title + " but you were not selected for the role.");
  }

  void wrap(Audition& audition) {
    // The Film is appended past filmsBefore_, so close saves it as a record added by the run.
    game_.allFilmList.push_back(filmFromAudition(audition));
    if (audition.typeOfFilm == kCommercial) {
      line("You wrapped filming for a commercial.");
      gainExperience("Booking", 10.0);
    } else if (audition.didAct < 1) {
      if (audition.isPrincipal == 2) {
        line(audition.typeOfFilm == kFeatureFilm
                 ? "Filming wrapped for " + audition.title + ", a film you directed and produced."
                 : "Filming wrapped for " + audition.title +
                       ", a TV-Series you directed and produced. Pitch it to networks prior to release.");
      } else {
        line("Filming wrapped for " + audition.title + ", a film you invested in.");
      }
    } else {
      std::string text = "You wrapped filming for " + audition.title;
      if (audition.seasonNumber >= 2) text += " Season " + std::to_string(audition.seasonNumber);
      line(text + ".");
      gainExperience("Booking", 25.0);
    }
    agentDelta(audition, kWrappedDelta);
    audition.funnelStage = kStageWrapped;
  }

  Film filmFromAudition(const Audition& audition);

  Game& game_;
  GameState& state_;
  const std::int64_t now_;
  WeekRun run_;
  std::vector<std::size_t> touched_;
  // The lists' lengths before the run: it appends to them, and changes only the records it notes.
  const std::size_t auditionsBefore_;
  const std::size_t filmsBefore_;
  const std::size_t ratingsBefore_;
  const std::size_t equityBefore_;
  const std::size_t royaltiesBefore_;
};

std::string drawAgeRating(RandomSource& random, std::int64_t typeOfFilm) {
  const std::vector<std::string>* scale = nullptr;
  if (typeOfFilm == kFeatureFilm || typeOfFilm == kStudentFilm || typeOfFilm == kShortFilm) {
    scale = &ageRatingsMovie();
  } else if (typeOfFilm == kTelevisionSeries) {
    scale = &ageRatingsTV();
  }
  const std::string* rating = scale ? random.randomElement(*scale) : nullptr;
  return rating ? *rating : std::string();
}

std::int64_t drawLengthMinutes(RandomSource& random, std::int64_t typeOfFilm) {
  switch (typeOfFilm) {
    case kFeatureFilm:
      // Each length is a base plus a draw. A feature is 65 plus the draw below 136; a series is
      // (draw + 6) × 5 minutes, so a draw of 2 gives 40.
      return 65 + random.randomBelow(136);
    case kTelevisionSeries:
      return (random.randomBelow(7) + 6) * 5;
    case kStudentFilm:
      return 5 + random.randomBelow(56);
    case kShortFilm:
      return 20 + random.randomBelow(21);
    default:
      return 0;
  }
}

Film Funnel::filmFromAudition(const Audition& audition) {
  Film film{};
  film.filmId = audition.filmId;
  film.typeOfFilm = audition.typeOfFilm;
  film.role = audition.role;
  film.isPrincipal = audition.isPrincipal;
  film.title = audition.title;
  film.movieDescription = audition.description;
  film.cast = {state_.myName};
  film.genres = audition.genres;
  film.featuredReviews = {};
  film.didWriteReview = 0;
  film.characterName = audition.characterName;
  film.ageRating = drawAgeRating(game_.random, audition.typeOfFilm);
  film.lengthMinutes = drawLengthMinutes(game_.random, audition.typeOfFilm);
  film.numberOfEpisodes = audition.numberOfEpisodesActed;
  film.parentSeriesId = audition.parentSeriesFilmId;
  film.directorName = audition.directorName;
  film.writerName = audition.writerName;
  film.yearReleased = state_.yearNumber;
  film.yearsRunning = 0;
  film.weekReleased = audition.weekReleased;
  film.weekEnded = 0;
  film.budget = audition.budget;
  film.currentPopularity = audition.hypeRating;
  film.lastWeekPopularity = audition.hypeRating;
  film.payment = audition.payment;
  film.residualRate = audition.residual;
  film.royaltyRate = audition.royalty;
  film.sourceId = audition.sourceId;
  film.parentId = audition.parentSeriesFilmId;
  film.seasonNumber = audition.seasonNumber;
  // Only a feature with season 2 or more and a parent id of at least 1 is a sequel, taking its
  // season as the number: season 3 gives sequel 3.
  const bool isSequel =
      audition.typeOfFilm == kFeatureFilm && audition.seasonNumber >= 2 && audition.parentSeriesFilmId >= 1;
  film.sequelNumber = isSequel ? audition.seasonNumber : 0;
  film.myRating = 0.0;
  film.didAct = audition.didAct;
  film.equityPercentage = audition.equityPercentage;
  film.equityDollarsInvested = audition.equityDollarsInvested;
  film.numOfTheatres = 4500;
  return film;
}

void Funnel::close() {
  // Only records in a stage that moved can have changed, and the ones the run appended.
  game_.saveChanged(game_.allAuditionList, std::move(touched_), auditionsBefore_);
  // touched_ and the WeekRun's index lists are moved into the saves, so the noted indexes are gone
  // after close. That is why close comes after every advance.
  game_.saveChanged(game_.allFilmList, std::move(run_.filmsChanged), filmsBefore_);
  game_.save(game_.allWeeklyExperienceList);
  if (run_.boxOfficeChanged) game_.saveFrom(game_.allBoxOfficeList, run_.boxOfficeFirstChanged);
  if (run_.ratingsChanged)
    game_.saveChanged(game_.allRatings, std::move(run_.ratingsChangedAt), ratingsBefore_);
  if (run_.equityPayoutsAdded) game_.saveFrom(game_.allEquityPayouts, equityBefore_);
  if (run_.royaltyPayoutsAdded) game_.saveFrom(game_.allRoyaltyPayouts, royaltiesBefore_);
  if (run_.boxOfficePostPending) postBoxOfficeChirp(game_, run_);
  // The summed standing goes only to the first agent with isSigned 1. With no signed agent the sum
  // is dropped, but the agent list is still saved.
  if (run_.agentRelationshipDelta != 0.0) {
    for (TalentAgent& agent : game_.allTalentAgents) {
      if (agent.isSigned == 1) {
        agent.relationship += run_.agentRelationshipDelta;
        break;
      }
    }
    game_.save(game_.allTalentAgents);
  }
  settleWeeklyFans(game_);
  state_.experiencePoints = finiteOrZero(state_.experiencePoints);
  game_.save(&GameState::experiencePoints);
}

}  // namespace

void processWeekRolesAndReleases(Game& game) {
  // Cleared before the Funnel exists because every gainExperience call appends to it and close
  // saves the whole list.
  game.allWeeklyExperienceList.clear();
  Funnel funnel(game);
  // The roles under way, in list order, counted once: a record moved on this week is not looked
  // at again, and a closed or long released one would do nothing.
  const std::vector<std::size_t> live =
      game.running(game.indexes.rolesUnderWay, game.state.weekNumberForTracking);
  for (std::size_t i : live) funnel.advance(game.allAuditionList[i], i);
  funnel.close();
}

namespace auditions {

// One row, in the AuditionFunnel slot at the end of the week; the step ignores its WeekOutcome.
WeekSteps weekSteps() {
  using H = WeekHalf;
  using O = WeekOrder;
  return {
      {"audition funnel and releases", H::EndWeek, O::AuditionFunnel,
       [](Game& game, WeekOutcome&) { processWeekRolesAndReleases(game); }},
  };
}

}  // namespace auditions

}  // namespace lumora
