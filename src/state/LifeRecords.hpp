#pragma once

#include "state/Record.hpp"

// The records of training, representation, possessions, private life, family, past lives,
// the bankable stars and the studio.

namespace lumora {

// One acting class signed up for; named by actingClassNames[classId - 1]. difficulty 0..2.
#define LUMORA_ACTING_CLASS_FIELDS(F) \
  F(Integer, classId)                 \
  F(Integer, energyCost)              \
  F(Integer, weeksTotal)              \
  F(Integer, weeksRemaining)          \
  F(Integer, experience)              \
  F(Integer, difficulty)              \
  F(Integer, cost)                    \
  F(Integer, yearStarted)
LUMORA_RECORD(ActingClass, LUMORA_ACTING_CLASS_FIELDS)

// A talent agent on offer (isSigned 0) or signed (1). typeOfAgent 0 film, 1 television,
// 2 commercials. commissionPercentage is a fraction; residualBonus a percentage.
#define LUMORA_TALENT_AGENT_FIELDS(F)    \
  F(Integer, id)                         \
  F(Text, name)                          \
  F(Text, agency)                        \
  F(Integer, typeOfAgent)                \
  F(Text, image)                         \
  F(Real, commissionPercentage)          \
  F(Real, residualBonus)                 \
  F(Real, royaltyBonus)                  \
  F(Integer, negotiationBonus)           \
  F(Integer, rating)                     \
  F(Real, fanBonus)                      \
  F(Integer, maxBudget)                  \
  F(Integer, weekSigned)                 \
  F(Integer, contractYears)              \
  F(Integer, weekContractEnds)           \
  F(Integer, penaltyForBreakingContract) \
  F(Integer, yearSigned)                 \
  F(Integer, bookingRequirement)         \
  F(Real, relationship)                  \
  F(Integer, isSigned)                   \
  F(Integer, weekToSendAudition)         \
  F(Integer, bookings)                   \
  F(Real, totalAgentEarnings)
LUMORA_RECORD(TalentAgent, LUMORA_TALENT_AGENT_FIELDS)

// A manager on offer (isSigned 0) or hired (1).
#define LUMORA_MANAGER_FIELDS(F)         \
  F(Integer, id)                         \
  F(Text, name)                          \
  F(Integer, type)                       \
  F(Text, image)                         \
  F(Integer, dealMax)                    \
  F(Real, commissionPercentage)          \
  F(Real, annualSalary)                  \
  F(Integer, negotiationBonus)           \
  F(Integer, promotionBonus)             \
  F(Integer, rating)                     \
  F(Integer, weekSigned)                 \
  F(Integer, contractYears)              \
  F(Integer, weekContractEnds)           \
  F(Integer, penaltyForBreakingContract) \
  F(Integer, yearSigned)                 \
  F(Real, relationship)                  \
  F(Integer, isSigned)
LUMORA_RECORD(Manager, LUMORA_MANAGER_FIELDS)

// A signed brand deal. category: 0 food and drink, 1 fragrance, 2 skincare, 3 fashion,
// 4 fitness, 5 travel. weeksRemaining: 1 or more while running, 0 once run out, -1 once
// ended early, terminated by the actor or by an exclusive deal of its category.
#define LUMORA_ENDORSEMENT_FIELDS(F) \
  F(Integer, endorsementId)          \
  F(Integer, businessId)             \
  F(Text, companyName)               \
  F(Integer, category)               \
  F(Integer, weekSigned)             \
  F(Integer, yearSigned)             \
  F(Integer, weeksRemaining)         \
  F(Real, totalAmountSigned)         \
  F(Real, weeklyPay)                 \
  F(Integer, weeklyEnergyCost)       \
  F(Integer, isExclusive)            \
  F(Real, relationshipPoints)        \
  F(Integer, sourceId)
LUMORA_RECORD(Endorsement, LUMORA_ENDORSEMENT_FIELDS)

// An owned home (propertyType 0) or piece of land (1).
#define LUMORA_PROPERTY_FIELDS(F)  \
  F(Text, propertyTitle)           \
  F(Integer, propertyId)           \
  F(Text, propertyLocation)        \
  F(Real, pricePaid)               \
  F(Real, realEstateIndex)         \
  F(Integer, bedrooms)             \
  F(Integer, bathrooms)            \
  F(Integer, sqft)                 \
  F(Real, acres)                   \
  F(Integer, propertyTax)          \
  F(Integer, monthlyRent)          \
  F(Integer, rentalWeeksRemaining) \
  F(Integer, propertyType)         \
  F(Text, imageName)               \
  F(Real, transactionFee)          \
  F(Integer, isPrimary)            \
  F(Integer, energyBoost)
LUMORA_RECORD(Property, LUMORA_PROPERTY_FIELDS)

// An owned vehicle. transportationType 0 car, 1 boat, 2 aircraft, 3 military.
#define LUMORA_TRANSPORTATION_FIELDS(F) \
  F(Text, title)                        \
  F(Integer, id)                        \
  F(Real, pricePaid)                    \
  F(Real, economyIndex)                 \
  F(Integer, transportationType)        \
  F(Real, weeklyCost)                   \
  F(Text, imageName)                    \
  F(Integer, energyBonus)               \
  F(Integer, yearPurchased)
LUMORA_RECORD(Transportation, LUMORA_TRANSPORTATION_FIELDS)

// The tally of one kind of security incident. typeOfEvent 0 stalkers and paparazzi,
// 1 break-in, 2 social hacking, 3 identity theft, 4 blackmail.
#define LUMORA_SECURITY_EVENT_FIELDS(F) \
  F(Integer, typeOfEvent)               \
  F(Integer, attempts)                  \
  F(Integer, prevented)                 \
  F(Integer, energyLosses)              \
  F(Real, moneyLosses)                  \
  F(Integer, fanLosses)                 \
  F(Text, mostRecentEvent)              \
  F(Integer, mostRecentWeek)
LUMORA_RECORD(SecurityEvent, LUMORA_SECURITY_EVENT_FIELDS)

// A post on the in-game social network; timestamp is real time, the one date field of the save.
#define LUMORA_CHIRP_FIELDS(F)      \
  F(Integer, id)                    \
  F(Integer, artistId)              \
  F(Text, chirpName)                \
  F(Text, message)                  \
  F(Integer, isPinned)              \
  F(Integer, weekNumberForTracking) \
  F(Integer, yearNumber)            \
  F(Integer, commentCount)          \
  F(Integer, reChirpCount)          \
  F(Integer, likeCount)             \
  F(Integer, news)                  \
  F(Text, imageString)              \
  F(Integer, typeOfAccount)         \
  F(Integer, filmId)                \
  F(Date, timestamp)
LUMORA_RECORD(Chirp, LUMORA_CHIRP_FIELDS)

// A dating-app match, later possibly the partner. relationshipState 0 match, 1 dating,
// 2 engaged, 3 married, -1 past partner. timeToBirth -1 when there is no pregnancy.
#define LUMORA_MATCHES_FIELDS(F) \
  F(Integer, matchId)            \
  F(Text, name)                  \
  F(Text, matchImage)            \
  F(Text, matchTagline)          \
  F(Text, matchPickupLine)       \
  F(Text, occupation)            \
  F(Integer, weekMatched)        \
  F(Integer, weekStartedDating)  \
  F(Integer, weekEndedDating)    \
  F(Integer, energyBonus)        \
  F(Real, relationshipStatus)    \
  F(Integer, age)                \
  F(Real, chemistry)             \
  F(Integer, beauty)             \
  F(Integer, intelligence)       \
  F(Integer, personality)        \
  F(Integer, maintenance)        \
  F(Real, weeklyEarnings)        \
  F(Integer, superLike)          \
  F(TextList, interests)         \
  F(Integer, interested)         \
  F(Text, pickupLineResponse)    \
  F(Text, breakupLine)           \
  F(Integer, relationshipState)  \
  F(Integer, timeToPropose)      \
  F(Integer, timeToBirth)        \
  F(Text, favoriteBook)          \
  F(Text, favoriteGenre)
LUMORA_RECORD(Matches, LUMORA_MATCHES_FIELDS)

// A child of the actor. gender 0 boy, 1 girl; typeOfRelationship 1 child, -1 abandoned.
#define LUMORA_CHILD_FIELDS(F)     \
  F(Integer, id)                   \
  F(Text, name)                    \
  F(Integer, gender)               \
  F(Integer, birthYear)            \
  F(Integer, birthWeek)            \
  F(Integer, birthWeekForTracking) \
  F(Text, relationship)            \
  F(Text, partnerName)             \
  F(Text, artistName)              \
  F(Integer, weeklyEnergyCost)     \
  F(Real, weeklyFinancialCost)     \
  F(Text, imageString)             \
  F(Text, occupation)              \
  F(Integer, improvization)        \
  F(Integer, movement)             \
  F(Integer, sceneStudy)           \
  F(Integer, voice)                \
  F(Integer, experience)           \
  F(Integer, charisma)             \
  F(Integer, totalEnergyMax)       \
  F(Real, admiration)              \
  F(Real, weeklyAdmirationLoss)    \
  F(Integer, followers)            \
  F(Integer, typeOfRelationship)   \
  F(Integer, ageofDeath)           \
  F(Text, causeOfDeath)            \
  F(Real, extraOne)                \
  F(Text, extraTwo)
LUMORA_RECORD(Child, LUMORA_CHILD_FIELDS)

// The record of a finished life, written when an heir takes over.
#define LUMORA_LEGACY_FIELDS(F)         \
  F(Text, name)                         \
  F(Integer, netWorth)                  \
  F(Integer, yearBorn)                  \
  F(Integer, yearPassed)                \
  F(TextList, parentsNames)             \
  F(Integer, numOfFilms)                \
  F(Integer, numOfSeries)               \
  F(Integer, totalCredits)              \
  F(Integer, principalRoles)            \
  F(Integer, extraRoles)                \
  F(Integer, oskarNoms)                 \
  F(Integer, oskarWins)                 \
  F(Integer, emmeNoms)                  \
  F(Integer, emmeWins)                  \
  F(Text, biggestFilmName)              \
  F(Integer, biggestFilmGross)          \
  F(Text, biggestSeriesName)            \
  F(Integer, biggestSeriesPremiere)     \
  F(Integer, longestSeriesSeasons)      \
  F(Text, longestSeriesName)            \
  F(Integer, domesticBoxOfficeEarnings) \
  F(Text, imbdBio)                      \
  F(Text, causeOfDeath)                 \
  F(Integer, numberOfExes)              \
  F(Real, biggestInvestmentExit)        \
  F(Integer, numberOfChildren)          \
  F(Text, studioName)                   \
  F(Integer, successorBirthYear)        \
  F(Integer, totalFollowers)            \
  F(Text, imageString)                  \
  F(Text, fameLevel)
LUMORA_RECORD(Legacy, LUMORA_LEGACY_FIELDS)

// One star of the bankable-stars ranking (id 1..100; 100000 is the player's own, never stored).
#define LUMORA_BANKABLE_FIELDS(F) \
  F(Integer, id)                  \
  F(Integer, rating)              \
  F(Integer, lastWeekRating)      \
  F(Text, name)                   \
  F(Real, totalGross)             \
  F(Integer, totalMovies)         \
  F(Real, average)                \
  F(Real, relationship)
LUMORA_RECORD(Bankable, LUMORA_BANKABLE_FIELDS)

// A screenplay written, offered for sale or bought. typeOfMedia 0 film, 1 series;
// result 0 available, 1 sold or launched.
#define LUMORA_SCREENPLAY_FIELDS(F) \
  F(Integer, id)                    \
  F(Text, title)                    \
  F(Text, plot)                     \
  F(Text, genre)                    \
  F(Integer, typeOfMedia)           \
  F(Text, ageRating)                \
  F(Integer, yearCreated)           \
  F(Text, writerName)               \
  F(Real, qualityRating)            \
  F(Integer, weeksLeftToComplete)   \
  F(Integer, creativityBoost)       \
  F(Integer, result)                \
  F(Real, sellingPrice)             \
  F(Real, chanceOfSale)
LUMORA_RECORD(Screenplay, LUMORA_SCREENPLAY_FIELDS)

// An offer to an actor for a studio title (castId 999 is the player). typeOfResponse 0 waiting,
// 1 counter-offer, 2 accepted, 3 declined.
#define LUMORA_CAST_MEMBER_FIELDS(F) \
  F(Integer, filmId)                 \
  F(Integer, castId)                 \
  F(Text, name)                      \
  F(Real, rating)                    \
  F(Integer, isLead)                 \
  F(Real, cashOffer)                 \
  F(Real, revisedCashOffer)          \
  F(Real, royaltyPercentage)         \
  F(Real, revisedRoyaltyPercentage)  \
  F(Integer, typeOfResponse)         \
  F(Integer, weeksRemaining)         \
  F(Real, chanceOfAccepting)
LUMORA_RECORD(CastMember, LUMORA_CAST_MEMBER_FIELDS)

// A filming location chosen for a studio title.
#define LUMORA_STUDIO_LOCATION_FIELDS(F) \
  F(Integer, filmId)                     \
  F(Integer, locationId)                 \
  F(Integer, rating)                     \
  F(Real, pricePaid)                     \
  F(Integer, genreMatches)
LUMORA_RECORD(StudioLocation, LUMORA_STUDIO_LOCATION_FIELDS)

}  // namespace lumora
