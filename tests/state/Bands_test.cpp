// The bands the launch holds each stored whole number in: one range for each number, none wider
// than the rules that make it (a flipped bit in a bonus, a tax or a weekly energy is found and
// said), none narrower (every table's values fit), and an id counter never moved to where the ids
// it gives would leave the band.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "career/representation/Endorsements.hpp"
#include "career/representation/TalentAgents.hpp"
#include "life/lifestyle/Homes.hpp"
#include "life/lifestyle/LifestyleTiers.hpp"
#include "life/lifestyle/SecurityCheck.hpp"
#include "life/lifestyle/Vehicles.hpp"
#include "platform/foundation/Console.hpp"
#include "sim/CareerSimulator.hpp"
#include "state/RecordRanges.hpp"
#include "state/SaveDamageReport.hpp"
#include "state/SavedGame.hpp"
#include "state/ScalarRanges.hpp"
#include "state/content/GameContent.hpp"
#include "studio/production/ProductionContent.hpp"
#include "support/core/HalfYearSave.hpp"
#include "support/core/TempDirectory.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::bands_test {
namespace {

namespace fs = std::filesystem;
using test::TempDirectory;
using testing::TestGame;

constexpr std::uint64_t kSeed = 3;

// Every keyed whole number the game reads back has exactly one range row, and every row is such a
// number's: a row copied over another (one number twice, its neighbour left out) compiles, and
// the number left out would load unbounded.
TEST(Bands, EveryWholeNumberReadBackHasExactlyOneRange) {
  std::vector<std::string> wrong;
  for (const ScalarKey& key : scalarKeys()) {
    if (key.kind != ScalarKind::Integer || key.readBack == ReadBack::Never) continue;
    const auto rows = std::count_if(scalarRangeRows().begin(), scalarRangeRows().end(),
                                    [&](const ScalarRangeRow& row) { return row.member == key.integer; });
    if (rows != 1) wrong.push_back(std::string(key.key) + ": " + std::to_string(rows) + " rows");
  }
  for (const ScalarRangeRow& row : scalarRangeRows()) {
    const bool read = std::any_of(scalarKeys().begin(), scalarKeys().end(), [&](const ScalarKey& key) {
      return key.integer == row.member && key.readBack != ReadBack::Never;
    });
    if (!read) wrong.push_back("a row for a number no launch reads");
    EXPECT_LT(row.range.low, row.range.high);
  }
  EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

// What the tables make fits the bands its fields are read in: the bands are drawn from them, with
// room, and a table grown past its band fails here rather than in a player's next launch.
TEST(Bands, HoldEveryValueTheTablesMake) {
  using namespace record_ranges;
  const auto fits = [](const char* what, std::int64_t value, const Band& band) {
    EXPECT_TRUE(band.holds(value)) << what << " " << value << " is outside [" << band.low << ", " << band.high
                                   << "]";
  };
  std::int64_t cheapestTax = kMostWeeklyTax;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    SystemRandom random(seed);
    for (const PropertyOptions& home : buildPropertyCatalogue(random)) {
      fits("a home's id", home.propertyId, kHomeId);
      fits("a home's boost", home.energyBoost, kBonus);
      fits("a home's tax", static_cast<std::int64_t>(propertyTax(home)), {kLeastWeeklyTax, kMostWeeklyTax});
      cheapestTax = std::min(cheapestTax, static_cast<std::int64_t>(propertyTax(home)));
    }
  }
  // What a mend costs where nothing says is what play gives at the least.
  EXPECT_EQ(cheapestTax, kLeastWeeklyTax);
  TestGame agents;
  std::int64_t leastPenalty = kMostAgentPenalty;
  for (int draw = 0; draw < 20; ++draw) {
    for (std::int64_t talent = 21; talent <= 200; talent += 5) {
      const std::int64_t penalty = draftTalentAgent(agents.game, talent).penaltyForBreakingContract;
      fits("an agent's penalty", penalty, {kLeastAgentPenalty, kMostAgentPenalty});
      leastPenalty = std::min(leastPenalty, penalty);
    }
  }
  EXPECT_EQ(leastPenalty, kLeastAgentPenalty);
  for (const TransportationOptions& vehicle : transportationCatalogue()) {
    fits("a vehicle's id", vehicle.id, kVehicleId);
    fits("a vehicle's bonus", vehicle.energyBonus, kBonus);
  }
  for (const std::int64_t category : {kLifestyleFoodCategory, kLifestyleHealthCategory}) {
    fits("a lifestyle line's type", category, kLineTypes);
    for (const LifestyleTier& tier : *lifestyleTiers(category)) fits("a tier's boost", tier.boost, kBonus);
  }
  for (const std::int64_t type :
       {kBasicNeedsExpense, kUnionDuesExpense, kManagerPayrollExpense, kSecurityPlanExpense})
    fits("a weekly line's type", type, kLineTypes);
  for (const std::int64_t score : {0, 20, 50, 60, 70, 80, 90, 95, 1'000}) {
    const FameBandTerms& terms = fameBandTerms(score);
    fits("a brand deal's energy", terms.energyFrom, {kLeastDealEnergy, kMostDealEnergy});
    fits("a brand deal's energy", terms.energyFrom + terms.energySpan - 1,
         {kLeastDealEnergy, kMostDealEnergy});
  }
  for (const JobList& job : randomJobList()) fits("a job's energy", job.energyCost, kWeeklyEnergy);
  for (const std::int64_t kind : {kStalkingEvent, kBlackmailEvent})
    fits("an incident's kind", kind, kIncidentKind);
  for (const AwardOptions& option : awardOptionsTable())
    fits("an award's category", option.id, kAwardOptionId);
  for (const Country& country : boxOfficeCountries()) fits("a territory", country.id, kCountryId);
  for (const CompanyEndorsement& brand : companyEndorsementCatalogue())
    fits("a brand", brand.businessId, kBusinessId);
  for (const FilmLocationRow& place : filmLocationTable()) fits("a filming location", place.id, kLocationId);
  // A partner's bonus: a fifth of the most chemistry (a talent of 110, and 5), and the upkeep's 4.
  fits("a partner's bonus", (kMostTalentLevel + 5) / 5 + 4, kBonus);
  // The most an acting class asks: 10 and 4 a level (the third, 2), and up to 3 more.
  fits("an acting class's energy", 10 + 4 * 2 + 3, kWeeklyEnergy);
}

// A copy of the fixture, damaged by `damage` as a played save would store it.
struct DamagedSave {
  TempDirectory dir;
  explicit DamagedSave(const std::function<void(Game&)>& damage) {
    fs::copy_file(testing::halfYearSave(kSeed), dir / CareerSimulator::kSaveFileName);
    TestGame damaged(KeyValueStore::open(dir / CareerSimulator::kSaveFileName));
    loadSavedGame(damaged.game);
    damage(damaged.game);
  }
};

struct BitFlip {
  const char* name;
  std::function<void(Game&)> damage;
  const char* said;                        // the key set aside
  std::function<void(const Game&)> check;  // the save as opened
};

constexpr std::int64_t kBit49 = std::int64_t{1} << 49;
// The most digits a count shows.
constexpr std::int64_t kThirteenDigits = 10'000'000'000'000;

std::vector<BitFlip> bitFlips() {
  return {
      // A partner's bonus of 4 with bit 23 flipped: a break-up would take 8,388,614 of the maximum.
      {"a partner's energy bonus",
       [](Game& g) {
         Matches partner;
         partner.matchId = g.state.matchId + 1;
         partner.name = "Flipped";
         partner.energyBonus = 4 | (std::int64_t{1} << 23);
         g.allMatchesList.push_back(partner);
         g.save(g.allMatchesList);
         g.set(&GameState::matchId, partner.matchId);
       },
       "saveAllMatchesList",
       [](const Game& g) {
         ASSERT_FALSE(g.allMatchesList.empty());
         EXPECT_EQ(g.allMatchesList.back().energyBonus, 0);
       }},
      // A home's weekly tax of 10^15 would take 10^15 a week and show in 19 digits.
      {"a home's tax",
       [](Game& g) {
         const Property home{
             .propertyTitle = "Hill House", .propertyId = 5'003, .propertyTax = 1'000'000'000'000'000};
         g.allPropertyList.push_back(home);
         g.allWeeklyLineItems.push_back(
             propertyTaxLineItem(home.propertyTitle, 83'365.0, 2025, home.propertyId));
         g.save(g.allPropertyList);
         g.save(g.allWeeklyLineItems);
       },
       "saveAllPropertyList",
       [](const Game& g) {
         ASSERT_FALSE(g.allPropertyList.empty());
         EXPECT_EQ(g.allPropertyList.back().propertyTax, 83'365);
       }},
      // The week's job's energy, 17 with bit 20 flipped: all the energy every week.
      {"a weekly energy",
       [](Game& g) { g.store.setInteger(17 | (std::int64_t{1} << 20), "weeklyEnergyCost"); },
       "weeklyEnergyCost", [](const Game& g) { EXPECT_EQ(g.state.weeklyEnergyCost, 0); }},
      // A brand deal's 10 with bit 13 flipped: the deal is mended, not only the total it adds to.
      {"a brand deal's energy",
       [](Game& g) {
         Endorsement deal;
         deal.endorsementId = g.state.endorsementId + 1;
         deal.companyName = "Flipped";
         deal.weeksRemaining = 30;
         deal.weeklyEnergyCost = 10 | (std::int64_t{1} << 13);
         g.allEndorsements.push_back(deal);
         g.save(g.allEndorsements);
         g.set(&GameState::endorsementId, deal.endorsementId);
         g.set(&GameState::endorsementWeeklyEnergyCost, g.state.endorsementWeeklyEnergyCost + 10);
       },
       "saveAllEndorsements",
       [](const Game& g) {
         ASSERT_FALSE(g.allEndorsements.empty());
         EXPECT_EQ(g.allEndorsements.back().weeklyEnergyCost, 10);
       }},
      // Counts a screen shows: one flipped bit 49 past what play reaches is said, never shown in
      // 15 digits ("562949953421345 Reviews") nor moving the fame level.
      {"the fans", [](Game& g) { g.store.setInteger(g.state.totalFans | kBit49, "totalFans"); }, "totalFans",
       [](const Game& g) { EXPECT_LT(g.state.totalFans, kThirteenDigits); }},
      {"the followers", [](Game& g) { g.store.setInteger(g.state.followerCount | kBit49, "followerCount"); },
       "followerCount", [](const Game& g) { EXPECT_LT(g.state.followerCount, kThirteenDigits); }},
      {"a title's rating count",
       [](Game& g) {
         Film title;
         title.filmId = g.state.filmId + 1;
         title.title = "Flipped Reviews";
         title.numImbdRatings = 1'998'511 | kBit49;
         g.allFilmList.push_back(title);
         g.save(g.allFilmList);
         g.set(&GameState::filmId, title.filmId);
       },
       "saveAllFilmList",
       [](const Game& g) { EXPECT_LT(g.allFilmList.back().numImbdRatings, kThirteenDigits); }},
      {"an incident's fans lost and times tried",
       [](Game& g) {
         SecurityEvent tally;
         tally.typeOfEvent = kStalkingEvent;
         tally.attempts = 171 | (std::int64_t{1} << 30);
         tally.fanLosses = 13'678 | kBit49;
         g.allSecurityEvents = {tally};
         g.save(g.allSecurityEvents);
       },
       "saveAllSecurityEvents",
       [](const Game& g) {
         ASSERT_EQ(g.allSecurityEvents.size(), 1u);
         EXPECT_LT(g.allSecurityEvents[0].fanLosses, kThirteenDigits);
         EXPECT_LE(g.allSecurityEvents[0].attempts, kMostWeeksPlayed);
       }},
      // A life's 4 children with bit 20 flipped: "survived by 1048580 children". Past the band it is
      // said, and is the one child the save knows it had, the heir.
      {"a legacy's children",
       [](Game& g) {
         g.allLegacyList.push_back(Legacy{.name = "Flipped", .numberOfChildren = 4 | (std::int64_t{1} << 20)});
         g.save(g.allLegacyList);
       },
       "saveAllLegacyList",
       [](const Game& g) {
         ASSERT_FALSE(g.allLegacyList.empty());
         EXPECT_EQ(g.allLegacyList.back().numberOfChildren, 1);
       }},
      // A security incident's kind with bit 29 flipped is a kind its table has, not an id.
      {"an incident's kind",
       [](Game& g) {
         SecurityEvent tally;
         tally.typeOfEvent = kBreakInEvent | (std::int64_t{1} << 29);
         tally.attempts = 1;
         g.allSecurityEvents = {tally};
         g.save(g.allSecurityEvents);
       },
       "saveAllSecurityEvents",
       [](const Game& g) {
         ASSERT_EQ(g.allSecurityEvents.size(), 1u);
         EXPECT_EQ(g.allSecurityEvents[0].typeOfEvent, kBlackmailEvent);
       }},
  };
}

TEST(Bands, AFlippedBitPastWhatTheRulesMakeIsMendedAndSaid) {
  for (const BitFlip& flip : bitFlips()) {
    SCOPED_TRACE(flip.name);
    DamagedSave save(flip.damage);
    ConsoleCapture quiet;
    CareerSimulator sim(SimulatorOptions{kSeed, save.dir.path()});
    std::set<std::string> said;
    for (const SetAsideValue& aside : sim.store().damage().setAside) said.insert(aside.key);
    EXPECT_EQ(said.count(flip.said), 1u) << saveDamageMessage(sim.store().damage());
    flip.check(sim.game());
  }
}

// A record whose id sits near the top of the ids a save keeps (in the band, so it reads clean)
// once moved its counter there (and the casting network's next ids): the weeks' new ids went past
// the band, the next launch mended them and the one after set them aside. No counter follows an id
// past what play gives, and no launch finds anything to say.
TEST(Bands, AnIdAtTheTopOfItsBandLeavesTheIdsTheGameGivesClean) {
  DamagedSave save([](Game& g) {
    Chirp top;
    top.id = kMostIdsKept - 1;
    top.weekNumberForTracking = 1;
    g.allChirpList.push_back(top);
    g.save(g.allChirpList);
    Audition role;
    role.filmId = kMostIdsKept - 1;
    role.title = "At The Top";
    g.allAuditionList.push_back(role);
    g.save(g.allAuditionList);
  });
  ConsoleCapture quiet;
  for (int launch = 0; launch < 3; ++launch) {
    SCOPED_TRACE(launch);
    CareerSimulator sim(SimulatorOptions{kSeed, save.dir.path()});
    EXPECT_FALSE(sim.store().damage().any()) << saveDamageMessage(sim.store().damage());
    EXPECT_LE(sim.game().state.filmId, kMostIdsGiven);
    EXPECT_LE(sim.game().state.chirpId, kMostIdsGiven);
    for (int week = 0; week < 8; ++week) sim.playWeek();
  }
}

}  // namespace
}  // namespace lumora::bands_test
