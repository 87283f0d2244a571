#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "state/Bands.hpp"
#include "state/LifeRecords.hpp"
#include "state/MoneyRecords.hpp"
#include "state/ScalarRanges.hpp"
#include "state/TitleRecords.hpp"

// The range play keeps each whole number of a record in, as ScalarRanges.hpp keeps the scalars':
// a record read with a number past it (a damaged byte, an edited file) has that number mended as
// it is read, its stored bytes kept aside and the mending said. Each range is the band the tables
// and formulas that set the number can produce (Bands.hpp), generous only where the rules set no
// cap (a tally, a count of the world's), and always tight enough that no rule computing on the
// value can overflow: the
// talents and a child's traits are averaged and summed, energies and counts are summed over the
// records of a list, weeks and years are subtracted from the calendar's.

namespace lumora {

struct RecordRange : Band {
  // What a number past the range becomes; the nearest bound when it is kNearestBound.
  std::int64_t mended = kNearestBound;
  // Taken again from the rest of the save once it is all read (SaveRebuilds.hpp), which says
  // what it is now.
  bool rebuilt = false;

  static constexpr std::int64_t kNearestBound = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t mend(std::int64_t value) const {
    if (mended != kNearestBound) return mended;
    return value < low ? low : high;
  }
};

template <class R>
struct RecordFieldRange {
  std::int64_t R::*field;
  RecordRange range;
};
// The same for each number of a list of numbers.
template <class R>
struct RecordListRange {
  std::vector<std::int64_t> R::*field;
  RecordRange range;
};

namespace record_ranges {

using namespace bands;

// Ids run up to what play can give; one past it would stop the id counter that follows it, so it
// becomes an id beyond every id play gives, which the counter then moves past (SaveAgreement.hpp),
// with as many ids again of room after it. -1 is "none" where an id names another record.
inline constexpr RecordRange kId{{-1, kMostIdsKept}, kMostIdsGiven};
// An id made from another by an offset: a payout's is its title's and 100, a match's posts' its
// match's and 200,000.
inline constexpr RecordRange kIdAndOffset{{-1, kMostIdsKept + 1'000'000}, kMostIdsGiven};
// Absolute weeks (weekNumberForTracking), and a hundred years ahead for what is planned. One past
// them is a week before the first: held at a bound it would move the week counter along with it.
inline constexpr RecordRange kWeek{{-kMostWeeksPlayed, kMostWeeksPlayed + 52 * 100}, 0};
inline constexpr Band kYear{0, kLastCalendarYear + 100};
// A number of weeks or years something lasts or has left; -1 where it has ended early.
inline constexpr Band kWeeks{-1, kMostWeeksPlayed};
// A bonus past what any table gives is none: taking it back (a sale, a break-up) then never takes
// more than play gave.
inline constexpr RecordRange kBonus{kEnergyBonus, 0};
// Past their bands, a deal's weekly energy, an agent's penalty and a home's tax cost the player
// the least play gives as they are read (never a band's top, which no deal, agent or home asks);
// each is then taken from what the rest of the save says (SaveRebuilds.hpp).
inline constexpr RecordRange kDealEnergy{{0, kMostDealEnergy}, kLeastDealEnergy, true};
inline constexpr RecordRange kAgentPenalty{{0, kMostAgentPenalty}, kLeastAgentPenalty, true};
inline constexpr RecordRange kWeeklyTax{{0, kMostWeeklyTax}, kLeastWeeklyTax, true};
// A life's children on its memorial ("survived by ... children"): one at least, the heir who took
// over, what it becomes past its band, as the save keeps none of that life's children.
inline constexpr RecordRange kChildrenInALife{{0, kMostChildrenInALife}, 1};
// Energy an incident took, added up: at most one a week, each at most a week's energy.
inline constexpr Band kEnergyLost{0, kMostWeeksPlayed * 1'000};
// The ids of the catalogues a record names, as their tables number them: the homes, the vehicles,
// the award categories, the box-office territories, the brands and the filming locations.
inline constexpr Band kHomeId{5'000, 5'027};
inline constexpr Band kVehicleId{7'001, 7'021};
inline constexpr Band kAwardOptionId{0, 13};
inline constexpr Band kCountryId{0, 51};
inline constexpr Band kBusinessId{0, 25};
inline constexpr Band kLocationId{1, 97};
// A security incident's kind: stalking (0) to blackmail (4).
inline constexpr Band kIncidentKind{0, 4};
// What a weekly line is for: the basic needs (-1), the dues, a tier's category, a home's or a
// vehicle's id, the payroll or the security plan (25,000), the highest.
inline constexpr Band kLineTypes{kBasicNeedsExpense, kSecurityPlanExpense};
inline constexpr Band kChildTrait{-10, kMostTalentLevel};
// A rating or score drawn from 1 to 100, and what bonuses and the years add to it.
inline constexpr Band kRating{0, 10'000};
// What the world does (likes, theatres, hours watched): far beyond any crowd.
inline constexpr Band kCount{-1, kMostFans};

}  // namespace record_ranges

// Every whole-number field of `R`, with its range (a test checks that none is left out).
template <class R>
inline constexpr std::array<RecordFieldRange<R>, 0> kRecordRanges{};
template <class R>
inline constexpr std::array<RecordListRange<R>, 0> kRecordListRanges{};

#define LUMORA_RANGES_(R, ...)                                \
  template <>                                                 \
  inline constexpr auto kRecordRanges<R> = [] {               \
    using namespace record_ranges;                            \
    return std::to_array<RecordFieldRange<R>>({__VA_ARGS__}); \
  }();
#define LUMORA_LIST_RANGES_(R, ...)                          \
  template <>                                                \
  inline constexpr auto kRecordListRanges<R> = [] {          \
    using namespace record_ranges;                           \
    return std::to_array<RecordListRange<R>>({__VA_ARGS__}); \
  }();

LUMORA_RANGES_(Audition, {&Audition::filmId, kId}, {&Audition::typeOfFilm, {0, 4}},
               {&Audition::isPrincipal, {0, 2}}, {&Audition::isUnion, kFlag},
               {&Audition::numberOfEpisodesActed, kWeeks}, {&Audition::numberOfEpisodesTotal, kWeeks},
               {&Audition::parentSeriesFilmId, kId}, {&Audition::isContinued, {-1, 1}},
               {&Audition::seasonNumber, kWeeks}, {&Audition::submittedYear, kYear},
               {&Audition::workYear, kYear}, {&Audition::weekSubmitted, kWeek},
               {&Audition::weekAudition, kWeek}, {&Audition::weekToWork, kWeek},
               {&Audition::weekReleased, kWeek}, {&Audition::sourceId, kId},
               {&Audition::funnelStage, {kStageClosed, kStageWrapped}},
               {&Audition::funnelStageSent, {kStageClosed, kStageWrapped}},
               {&Audition::rehearsalBoostCount, kTimesDone}, {&Audition::performanceBoostCount, kTimesDone},
               {&Audition::promoteHypeCount, kTimesDone}, {&Audition::directorRating, kRating},
               {&Audition::writerRating, kRating}, {&Audition::didNegotiate, kFlag},
               {&Audition::didAct, kFlag})
LUMORA_RANGES_(Film, {&Film::filmId, kId}, {&Film::typeOfFilm, {0, 4}}, {&Film::isPrincipal, {0, 2}},
               {&Film::didWriteReview, kFlag}, {&Film::lengthMinutes, kWeeks},
               {&Film::numberOfEpisodes, kWeeks}, {&Film::parentSeriesId, kId}, {&Film::yearReleased, kYear},
               {&Film::yearsRunning, kWeeks}, {&Film::weekReleased, kWeek}, {&Film::weekEnded, kWeek},
               {&Film::numImbdRatings, {0, kMostFans}}, {&Film::imbdMetascore, kRating},
               {&Film::numMetascoreRatings, {0, kMostFans}}, {&Film::awardWins, kTimesDone},
               {&Film::sourceId, kId}, {&Film::parentId, kId}, {&Film::seasonNumber, kWeeks},
               {&Film::sequelNumber, kWeeks}, {&Film::didAct, kFlag}, {&Film::numOfTheatres, kCount})
LUMORA_RANGES_(BoxOffice, {&BoxOffice::filmId, kId}, {&BoxOffice::countryId, kCountryId},
               {&BoxOffice::year, kYear}, {&BoxOffice::weekNumberForTracking, kWeek},
               {&BoxOffice::numOfTheatres, kCount})
LUMORA_LIST_RANGES_(BoxOffice, {&BoxOffice::weeksTracked, kWeek})
LUMORA_RANGES_(Ratings, {&Ratings::filmId, kId}, {&Ratings::parentSeriesId, kId},
               {&Ratings::seasonNumber, kWeeks}, {&Ratings::year, kYear},
               {&Ratings::weekNumberForTracking, kWeek})
LUMORA_LIST_RANGES_(Ratings, {&Ratings::hoursWatched, kCount}, {&Ratings::weeksTracked, kWeek})
LUMORA_RANGES_(Award, {&Award::id, kId}, {&Award::awardOptionId, kAwardOptionId}, {&Award::filmId, kId},
               {&Award::filmType, {0, 4}}, {&Award::seasonNumber, kWeeks}, {&Award::yearAwarded, kYear},
               {&Award::isWinner, kFlag})
LUMORA_RANGES_(ActingClass, {&ActingClass::classId, kId}, {&ActingClass::energyCost, kWeeklyEnergy},
               {&ActingClass::weeksTotal, kWeeks}, {&ActingClass::weeksRemaining, kWeeks},
               {&ActingClass::experience, kTimesDone}, {&ActingClass::difficulty, {0, 2}},
               {&ActingClass::cost, {0, kMostClassPrice}}, {&ActingClass::yearStarted, kYear})
LUMORA_RANGES_(TalentAgent, {&TalentAgent::id, kId}, {&TalentAgent::typeOfAgent, {0, 2}},
               {&TalentAgent::negotiationBonus, kRating}, {&TalentAgent::rating, kRating},
               {&TalentAgent::maxBudget, {0, kMostDeal}}, {&TalentAgent::weekSigned, kWeek},
               {&TalentAgent::contractYears, kWeeks}, {&TalentAgent::weekContractEnds, kWeek},
               {&TalentAgent::penaltyForBreakingContract, kAgentPenalty}, {&TalentAgent::yearSigned, kYear},
               {&TalentAgent::bookingRequirement, kTimesDone}, {&TalentAgent::isSigned, kFlag},
               {&TalentAgent::weekToSendAudition, kWeek}, {&TalentAgent::bookings, kTimesDone})
LUMORA_RANGES_(Manager, {&Manager::id, kId}, {&Manager::type, {0, 10}}, {&Manager::dealMax, {0, kMostDeal}},
               {&Manager::negotiationBonus, kRating}, {&Manager::promotionBonus, kRating},
               {&Manager::rating, kRating}, {&Manager::weekSigned, kWeek}, {&Manager::contractYears, kWeeks},
               {&Manager::weekContractEnds, kWeek},
               {&Manager::penaltyForBreakingContract, {0, kMostContractPenalty}},
               {&Manager::yearSigned, kYear}, {&Manager::isSigned, kFlag})
// A deal's energy is added up with the other running deals' into the week's, which is held within
// the energy's range: two hundred deals at once at their most stay within it.
LUMORA_RANGES_(Endorsement, {&Endorsement::endorsementId, kId}, {&Endorsement::businessId, kBusinessId},
               {&Endorsement::category, {0, 5}}, {&Endorsement::weekSigned, kWeek},
               {&Endorsement::yearSigned, kYear}, {&Endorsement::weeksRemaining, kWeeks},
               {&Endorsement::weeklyEnergyCost, kDealEnergy}, {&Endorsement::isExclusive, kFlag},
               {&Endorsement::sourceId, kId})
LUMORA_RANGES_(Property, {&Property::propertyId, kHomeId}, {&Property::bedrooms, kCount},
               {&Property::bathrooms, kCount}, {&Property::sqft, kCount},
               {&Property::propertyTax, kWeeklyTax}, {&Property::monthlyRent, {0, kMostWeeklyTax}},
               {&Property::rentalWeeksRemaining, kWeeks}, {&Property::propertyType, {0, 1}},
               {&Property::isPrimary, kFlag}, {&Property::energyBoost, kBonus})
LUMORA_RANGES_(Transportation, {&Transportation::id, kVehicleId},
               {&Transportation::transportationType, {0, 3}}, {&Transportation::energyBonus, kBonus},
               {&Transportation::yearPurchased, kYear})
LUMORA_RANGES_(SecurityEvent, {&SecurityEvent::typeOfEvent, kIncidentKind},
               {&SecurityEvent::attempts, kWeekly}, {&SecurityEvent::prevented, kWeekly},
               {&SecurityEvent::energyLosses, kEnergyLost}, {&SecurityEvent::fanLosses, kFans},
               {&SecurityEvent::mostRecentWeek, kWeek})
LUMORA_RANGES_(Chirp, {&Chirp::id, kId}, {&Chirp::artistId, kIdAndOffset}, {&Chirp::isPinned, kFlag},
               {&Chirp::weekNumberForTracking, kWeek}, {&Chirp::yearNumber, kYear},
               {&Chirp::commentCount, kCount}, {&Chirp::reChirpCount, kCount}, {&Chirp::likeCount, kCount},
               {&Chirp::news, kFlag}, {&Chirp::typeOfAccount, {0, 10}}, {&Chirp::filmId, kId})
LUMORA_RANGES_(Matches, {&Matches::matchId, kId}, {&Matches::weekMatched, kWeek},
               {&Matches::weekStartedDating, kWeek}, {&Matches::weekEndedDating, kWeek},
               {&Matches::energyBonus, kBonus}, {&Matches::age, kAge}, {&Matches::beauty, kRating},
               {&Matches::intelligence, kRating}, {&Matches::personality, kRating},
               {&Matches::maintenance, kRating}, {&Matches::superLike, kFlag},
               {&Matches::interested, kRating}, {&Matches::relationshipState, {-1, 3}},
               {&Matches::timeToPropose, kWeeks}, {&Matches::timeToBirth, kWeeks})
// A child's traits are averaged with the weakest of them (childTalentScore); each is drawn at
// birth or adoption from -10 to 10, and only grows from there. Its weekly energy
// (drawn from 3 to 10) is a week's at most, its most energy (100 to 135, an heir's once it takes
// over) ten times what play draws, and its followers (none) a billion.
LUMORA_RANGES_(Child, {&Child::id, kId}, {&Child::gender, kFlag}, {&Child::birthYear, kYear},
               {&Child::birthWeek, {1, 53}}, {&Child::birthWeekForTracking, kWeek},
               {&Child::weeklyEnergyCost, kWeeklyEnergy}, {&Child::improvization, kChildTrait},
               {&Child::movement, kChildTrait}, {&Child::sceneStudy, kChildTrait},
               {&Child::voice, kChildTrait}, {&Child::experience, kTalent}, {&Child::charisma, kChildTrait},
               {&Child::totalEnergyMax, {0, 1'350}}, {&Child::followers, {0, 1'000'000'000}},
               {&Child::typeOfRelationship, {-1, 1}}, {&Child::ageofDeath, kAge})
LUMORA_RANGES_(Legacy, {&Legacy::netWorth, kMoney}, {&Legacy::yearBorn, kYear}, {&Legacy::yearPassed, kYear},
               {&Legacy::numOfFilms, kTimesDone}, {&Legacy::numOfSeries, kTimesDone},
               {&Legacy::totalCredits, kTimesDone}, {&Legacy::principalRoles, kTimesDone},
               {&Legacy::extraRoles, kTimesDone}, {&Legacy::oskarNoms, kTimesDone},
               {&Legacy::oskarWins, kTimesDone}, {&Legacy::emmeNoms, kTimesDone},
               {&Legacy::emmeWins, kTimesDone}, {&Legacy::biggestFilmGross, kMoney},
               {&Legacy::biggestSeriesPremiere, kMoney}, {&Legacy::longestSeriesSeasons, kWeeks},
               {&Legacy::domesticBoxOfficeEarnings, kMoney}, {&Legacy::numberOfExes, kTimesDone},
               {&Legacy::numberOfChildren, kChildrenInALife}, {&Legacy::successorBirthYear, kYear},
               {&Legacy::totalFollowers, {0, kMostFans}})
LUMORA_RANGES_(Bankable, {&Bankable::id, kId}, {&Bankable::rating, kRating},
               {&Bankable::lastWeekRating, kRating}, {&Bankable::totalMovies, kTimesDone})
LUMORA_RANGES_(Screenplay, {&Screenplay::id, kId}, {&Screenplay::typeOfMedia, {0, 1}},
               {&Screenplay::yearCreated, kYear},
               {&Screenplay::weeksLeftToComplete, {-kMostTalentLevel, kMostWeeksPlayed}},
               {&Screenplay::creativityBoost, kTimesDone}, {&Screenplay::result, kFlag})
LUMORA_RANGES_(CastMember, {&CastMember::filmId, kId}, {&CastMember::castId, kId},
               {&CastMember::isLead, kFlag}, {&CastMember::typeOfResponse, {0, 3}},
               {&CastMember::weeksRemaining, kWeeks})
LUMORA_RANGES_(StudioLocation, {&StudioLocation::filmId, kId}, {&StudioLocation::locationId, kLocationId},
               {&StudioLocation::rating, kRating}, {&StudioLocation::genreMatches, kTimesDone})
LUMORA_RANGES_(WeeklyLineItem, {&WeeklyLineItem::category, {0, kSecurityLineCategory}},
               {&WeeklyLineItem::year, kYear}, {&WeeklyLineItem::typeOfExpense, kLineTypes},
               {&WeeklyLineItem::energyBoost, kBonus})
LUMORA_RANGES_(WeeklyEarnings, {&WeeklyEarnings::filmId, kId}, {&WeeklyEarnings::filmType, {0, 4}},
               {&WeeklyEarnings::yearNumber, kYear}, {&WeeklyEarnings::weekNumberForTracking, kWeek})
LUMORA_RANGES_(Syndication, {&Syndication::filmId, kId}, {&Syndication::filmType, {0, 4}},
               {&Syndication::filmReleased, kWeek}, {&Syndication::networkIndexWon, {-1, 1'000}},
               {&Syndication::weekOfFirstOffer, kWeek}, {&Syndication::weekStarted, kWeek},
               {&Syndication::weeksRemaining, kWeeks}, {&Syndication::totalEarnings, kMoney},
               {&Syndication::sourceId, kId})
LUMORA_LIST_RANGES_(Syndication, {&Syndication::networkOffers, kMoney}, {&Syndication::networkYears, kWeeks},
                    {&Syndication::networkOfferSigned, kMoney}, {&Syndication::networkYearSigned, kWeeks})
LUMORA_RANGES_(RoyaltyPayout, {&RoyaltyPayout::id, kIdAndOffset}, {&RoyaltyPayout::filmId, kId},
               {&RoyaltyPayout::yearNumber, kYear}, {&RoyaltyPayout::weekNumberForTracking, kWeek},
               {&RoyaltyPayout::typeOfPayment, {0, 4}}, {&RoyaltyPayout::sourceId, kId},
               {&RoyaltyPayout::syndicationYears, kWeeks})
LUMORA_RANGES_(EquityPayout, {&EquityPayout::id, kIdAndOffset}, {&EquityPayout::filmId, kId},
               {&EquityPayout::yearNumber, kYear}, {&EquityPayout::weekNumberForTracking, kWeek},
               {&EquityPayout::typeOfPayment, {0, 4}}, {&EquityPayout::sourceId, kId})
LUMORA_RANGES_(ContentSale, {&ContentSale::filmId, kId}, {&ContentSale::bids, kTimesDone},
               {&ContentSale::bidders, kTimesDone})
LUMORA_RANGES_(Budget, {&Budget::filmId, kId})

#undef LUMORA_RANGES_
#undef LUMORA_LIST_RANGES_

}  // namespace lumora
