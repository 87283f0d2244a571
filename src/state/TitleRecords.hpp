#pragma once

#include "state/Record.hpp"

// The records of the actor's titles. Shared codes:
//   title type (typeOfFilm, filmType): 0 feature film, 1 television series, 2 commercial,
//                                      3 student film, 4 short film
//   filmId: one id per title, carried by its Audition, Film and every record about it.
//   Weeks named week... are absolute weeks (weekNumberForTracking); years are yearNumber values.

namespace lumora {

// Title type codes.
inline constexpr std::int64_t kFeatureFilm = 0;
inline constexpr std::int64_t kTelevisionSeries = 1;
inline constexpr std::int64_t kCommercial = 2;
inline constexpr std::int64_t kStudentFilm = 3;
inline constexpr std::int64_t kShortFilm = 4;

// Audition funnel stages (Audition::funnelStage).
inline constexpr std::int64_t kStageClosed = -1;
inline constexpr std::int64_t kStageSubmitted = 0;
inline constexpr std::int64_t kStageInvited = 1;
inline constexpr std::int64_t kStageBooked = 2;
inline constexpr std::int64_t kStageWrapped = 3;

// One role, investment or own production, from its start to its release and after.
// isPrincipal: 1 principal, 0 background, 2 own studio project.
#define LUMORA_AUDITION_FIELDS(F)   \
  F(Integer, filmId)                \
  F(Integer, typeOfFilm)            \
  F(Integer, isPrincipal)           \
  F(Integer, isUnion)               \
  F(Text, title)                    \
  F(Text, description)              \
  F(TextList, genres)               \
  F(Text, role)                     \
  F(Text, characterName)            \
  F(Integer, numberOfEpisodesActed) \
  F(Integer, numberOfEpisodesTotal) \
  F(Integer, parentSeriesFilmId)    \
  F(Integer, isContinued)           \
  F(Integer, seasonNumber)          \
  F(Integer, submittedYear)         \
  F(Integer, workYear)              \
  F(Integer, weekSubmitted)         \
  F(Integer, weekAudition)          \
  F(Integer, weekToWork)            \
  F(Integer, weekReleased)          \
  F(Real, payment)                  \
  F(Real, buyout)                   \
  F(Real, residual)                 \
  F(Real, royalty)                  \
  F(Real, budget)                   \
  F(Text, source)                   \
  F(Integer, sourceId)              \
  F(Integer, funnelStage)           \
  F(Integer, funnelStageSent)       \
  F(Boolean, isActive)              \
  F(Real, rehearsalRating)          \
  F(Integer, rehearsalBoostCount)   \
  F(Real, performanceRating)        \
  F(Integer, performanceBoostCount) \
  F(Integer, promoteHypeCount)      \
  F(Real, hypeRating)               \
  F(Real, auditionDifficulty)       \
  F(Integer, directorRating)        \
  F(Text, directorName)             \
  F(Text, writerName)               \
  F(Integer, writerRating)          \
  F(Integer, didNegotiate)          \
  F(Integer, didAct)                \
  F(Real, equityPercentage)         \
  F(Real, equityDollarsInvested)
LUMORA_RECORD(Audition, LUMORA_AUDITION_FIELDS)

// A title that has finished filming.
#define LUMORA_FILM_FIELDS(F)     \
  F(Integer, filmId)              \
  F(Integer, typeOfFilm)          \
  F(Text, role)                   \
  F(Integer, isPrincipal)         \
  F(Text, title)                  \
  F(Text, movieDescription)       \
  F(TextList, cast)               \
  F(TextList, genres)             \
  F(TextList, featuredReviews)    \
  F(Integer, didWriteReview)      \
  F(Text, characterName)          \
  F(Text, ageRating)              \
  F(Integer, lengthMinutes)       \
  F(Integer, numberOfEpisodes)    \
  F(Integer, parentSeriesId)      \
  F(Text, directorName)           \
  F(Text, writerName)             \
  F(Integer, yearReleased)        \
  F(Integer, yearsRunning)        \
  F(Integer, weekReleased)        \
  F(Integer, weekEnded)           \
  F(Real, budget)                 \
  F(Real, boxOfficeGross)         \
  F(Real, imbdRating)             \
  F(Integer, numImbdRatings)      \
  F(Integer, imbdMetascore)       \
  F(Integer, numMetascoreRatings) \
  F(Integer, awardWins)           \
  F(Real, currentPopularity)      \
  F(Real, lastWeekPopularity)     \
  F(Real, payment)                \
  F(Real, residualRate)           \
  F(Real, royaltyRate)            \
  F(Integer, sourceId)            \
  F(Integer, parentId)            \
  F(Integer, seasonNumber)        \
  F(Integer, sequelNumber)        \
  F(Real, myRating)               \
  F(Integer, didAct)              \
  F(Real, equityPercentage)       \
  F(Real, equityDollarsInvested)  \
  F(Integer, numOfTheatres)
LUMORA_RECORD(Film, LUMORA_FILM_FIELDS)

// One title's box office in one territory (countryId: Country::id, 0 domestic), week by week.
// boxOfficeWeeklyEarnings and weeksTracked are parallel lists.
#define LUMORA_BOX_OFFICE_FIELDS(F)    \
  F(Integer, filmId)                   \
  F(Integer, countryId)                \
  F(Text, countryName)                 \
  F(Text, title)                       \
  F(Integer, year)                     \
  F(Integer, weekNumberForTracking)    \
  F(Real, openingWeekend)              \
  F(Real, totalGross)                  \
  F(RealList, boxOfficeWeeklyEarnings) \
  F(IntegerList, weeksTracked)         \
  F(Integer, numOfTheatres)
LUMORA_RECORD(BoxOffice, LUMORA_BOX_OFFICE_FIELDS)

// One series season's television viewing, week by week. hoursWatched and weeksTracked are
// parallel; syndication weeks extend only those two, so premiereViews may be shorter.
#define LUMORA_RATINGS_FIELDS(F)    \
  F(Integer, filmId)                \
  F(Integer, parentSeriesId)        \
  F(Integer, seasonNumber)          \
  F(Text, title)                    \
  F(Integer, year)                  \
  F(Integer, weekNumberForTracking) \
  F(RealList, premiereViews)        \
  F(IntegerList, hoursWatched)      \
  F(IntegerList, weeksTracked)
LUMORA_RECORD(Ratings, LUMORA_RATINGS_FIELDS)

// One nomination (isWinner 0) or win (1) at "Cademy Awards" or "Emme Awards".
#define LUMORA_AWARD_FIELDS(F)   \
  F(Integer, id)                 \
  F(Integer, awardOptionId)      \
  F(Integer, filmId)             \
  F(Integer, filmType)           \
  F(Text, filmTitle)             \
  F(Integer, seasonNumber)       \
  F(Text, nameOfAward)           \
  F(Text, awardShow)             \
  F(Integer, yearAwarded)        \
  F(Text, name)                  \
  F(Integer, isWinner)           \
  F(TextList, otherNomineeNames) \
  F(TextList, otherNomineeFilm)
LUMORA_RECORD(Award, LUMORA_AWARD_FIELDS)

}  // namespace lumora
