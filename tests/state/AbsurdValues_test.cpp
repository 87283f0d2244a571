// Values no play can produce, written into a played save: each opens without a crash or a hang,
// is set aside (a copy kept) and said, leaves every readable record in play, and the career goes
// on saving. The store's own damage (its files, pages and counts) is SaveDamage_test's.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <set>

#include "actions/ActionAudit.hpp"
#include "career/auditions/AuditionDetail.hpp"
#include "career/representation/Managers.hpp"
#include "career/representation/TalentAgents.hpp"
#include "career/representation/TraitTraining.hpp"
#include "life/family/Children.hpp"
#include "platform/foundation/Console.hpp"
#include "sim/CareerSimulator.hpp"
#include "state/RecordCodec.hpp"
#include "state/RecordRanges.hpp"
#include "state/SaveDamageReport.hpp"
#include "state/SavedGame.hpp"
#include "state/ScalarRanges.hpp"
#include "studio/finance/Syndication.hpp"
#include "support/core/HalfYearSave.hpp"
#include "support/core/TempDirectory.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::absurd_values {
namespace {

namespace fs = std::filesystem;
using test::TempDirectory;
using testing::TestGame;

constexpr std::uint64_t kSeed = 5;
constexpr std::int64_t kHuge = std::int64_t{1} << 40;
constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

Child child(std::int64_t id, const std::string& name) {
  Child c;
  c.id = id;
  c.name = name;
  c.typeOfRelationship = 1;
  c.birthYear = 2025;
  c.birthWeek = 1;
  c.birthWeekForTracking = 1;
  c.totalEnergyMax = 100;
  c.admiration = 50.0;
  return c;
}

// A deal that pays its residual this week, for a title released before any calendar.
Syndication runningDeal(std::int64_t released) {
  Syndication deal;
  deal.filmId = 7'001;
  deal.filmName = "Old Reel";
  deal.filmReleased = released;
  deal.didAcceptOffer = true;
  deal.networkIndexWon = -1;
  deal.weekStarted = 1;
  deal.weeksRemaining = 48;
  deal.payment = 1'000.0;
  deal.residualRate = 0.1;
  return deal;
}

// The whole numbers the rules compute with, read at launch, each with its range and, in turn,
// the lowest and the highest a 64-bit integer holds.
struct Ranged {
  std::string key;
  ScalarRange range;
  std::int64_t stored;
};
std::vector<Ranged> rangedAtLaunch() {
  std::vector<Ranged> keys;
  for (const ScalarKey& key : scalarKeys())
    if (key.kind == ScalarKind::Integer && key.readBack == ReadBack::AtLaunch)
      if (const std::optional<ScalarRange> range = scalarRange(key.integer))
        keys.push_back({key.key, *range, keys.size() % 2 ? kMost : std::numeric_limits<std::int64_t>::min()});
  return keys;
}

// `record`, stored at its place in its list with one field of the wrong kind: it no longer reads.
template <class R>
void storeUnreadable(Game& g, const std::vector<R>& list, const R& record, const char* field) {
  const auto at = std::find(list.begin(), list.end(), record);
  ASSERT_NE(at, list.end());
  PlistDictionary fields = encodeRecord(record);
  fields[field] = PlistValue("not a figure");
  g.store.setElement(Game::listKey<R>(), std::size_t(at - list.begin()),
                     encodeBinaryPlist(PlistValue(fields)));
}

struct AbsurdCase {
  const char* name;
  std::function<void(Game&)> damage;                     // on the loaded save, written as stored
  std::set<std::string> said;                            // the keys set aside and named
  std::function<void(Game&, const Game& before)> check;  // the save as opened again
};

std::vector<AbsurdCase> absurdCases() {
  const std::string hundredKilobytes(100'000, 'w');
  return {
      {"an absurd week counter",
       [](Game& g) {
         g.allSyndication.push_back(runningDeal(1));
         g.save(g.allSyndication);
         g.store.setInteger(kHuge, "weekNumberForTracking");
       },
       {"weekNumberForTracking"},
       [](Game& g, const Game& before) {
         // Counted again from the calendar, which every life shares with it.
         EXPECT_EQ(g.state.weekNumberForTracking, before.state.weekNumberForTracking);
       }},
      {"the calendar at the 64-bit bounds",
       [](Game& g) {
         g.store.setInteger(kMost, "weekNumberForTracking");
         g.store.setInteger(std::numeric_limits<std::int64_t>::min(), "yearNumber");
         g.store.setInteger(-kHuge, "weekNumber");
       },
       {"weekNumberForTracking", "yearNumber", "weekNumber"},
       [](Game& g, const Game&) {
         EXPECT_EQ(g.state.weekNumberForTracking, 1);
         EXPECT_EQ(g.state.weekNumber, 1);
         EXPECT_EQ(g.state.yearNumber, 2025);
       }},
      // In range, but at odds with the rest: the value the other two disagree with, a lost one
      // first, is counted again from them.
      {"a lost week counter",
       [](Game& g) { g.store.removeObjectForKey("weekNumberForTracking"); },
       {},
       [](Game& g, const Game& before) {
         EXPECT_EQ(g.state.weekNumberForTracking, before.state.weekNumberForTracking);
         EXPECT_NE(saveDamageMessage(g.store.damage())
                       .find("\u201CweekNumberForTracking\u201D was lost; it is now"),
                   std::string::npos);
       }},
      // Each value reads well; only their agreement is mended, and said so, with what each held.
      {"a year at odds with the week counter",
       [](Game& g) { g.store.setInteger(g.state.yearNumber + 3, "yearNumber"); },
       {},
       [](Game& g, const Game& before) {
         EXPECT_EQ(g.state.yearNumber, before.state.yearNumber);
         EXPECT_EQ(g.state.weekNumber, before.state.weekNumber);
         const std::string message = saveDamageMessage(g.store.damage());
         EXPECT_EQ(message.rfind("Parts of your save did not agree with each other.", 0), 0u) << message;
         EXPECT_NE(message.find("\u201CyearNumber\u201D: " + std::to_string(before.state.yearNumber + 3) +
                                " is not the week counter's year"),
                   std::string::npos)
             << message;
       }},
      {"a lost calendar",
       [](Game& g) {
         g.store.removeObjectForKey("weekNumber");
         g.store.removeObjectForKey("yearNumber");
       },
       {},
       [](Game& g, const Game& before) {
         EXPECT_EQ(g.state.weekNumber, before.state.weekNumber);
         EXPECT_EQ(g.state.yearNumber, before.state.yearNumber);
         EXPECT_EQ(g.state.weekNumberForTracking, before.state.weekNumberForTracking);
       }},
      {"a lost week counter and week, the calendar's first week left",
       [](Game& g) {
         // A payment booked this week, as every payment is.
         WeeklyEarnings paid;
         paid.filmTitle = "Paid This Week";
         paid.sessionEarned = 500.0;
         paid.yearNumber = g.state.yearNumber;
         paid.weekNumberForTracking = g.state.weekNumberForTracking;
         g.allWeeklyEarnings.push_back(paid);
         g.save(g.allWeeklyEarnings);
         g.store.removeObjectForKey("weekNumberForTracking");
         g.store.removeObjectForKey("weekNumber");
       },
       {},
       [](Game& g, const Game& before) {
         // Never behind a week a payment or a release was booked in: those weeks would be played
         // again, and the titles released a second time.
         const std::int64_t booked = before.state.weekNumberForTracking;
         ASSERT_GT(booked, 1);
         EXPECT_EQ(g.state.weekNumberForTracking, booked);
         EXPECT_EQ(g.state.weekNumber, (booked - 1) % 52 + 1);
         EXPECT_EQ(g.state.yearNumber, 2025 + (booked - 1) / 52);
       }},
      {"absurd interest counts",
       [](Game& g) {
         g.store.setInteger(kHuge, "numberOfInterestedManagers");
         g.store.setInteger(-kHuge, "numberOfInterestedTalentAgents");
       },
       {"numberOfInterestedManagers", "numberOfInterestedTalentAgents"},
       [](Game& g, const Game& before) {
         EXPECT_EQ(g.state.numberOfInterestedManagers, std::int64_t(before.allManagers.size()));
         EXPECT_EQ(g.state.numberOfInterestedTalentAgents, std::int64_t(before.allTalentAgents.size()));
         // Their screens draft offers up to the count: never past what play can bring.
         g.state.numberOfInterestedManagers = kMost;
         g.state.numberOfInterestedTalentAgents = kMost;
         generateManagerOffers(g);
         generateTalentAgentOffers(g);
         EXPECT_LE(std::int64_t(g.allManagers.size()), mostInterestedManagers(g.state));
         EXPECT_LE(std::int64_t(g.allTalentAgents.size()), mostInterestedTalentAgents(g.state));
         g.state.numberOfInterestedManagers = std::int64_t(g.allManagers.size());
         g.state.numberOfInterestedTalentAgents = std::int64_t(g.allTalentAgents.size());
         g.save(&GameState::numberOfInterestedManagers, &GameState::numberOfInterestedTalentAgents);
       }},
      {"a child's weekly cost that is not a number, and infinite cash",
       [](Game& g) {
         Child nan = child(901, "Nan");
         nan.weeklyFinancialCost = kNaN;
         nan.admiration = std::numeric_limits<double>::infinity();
         g.allChildList.push_back(nan);
         g.save(g.allChildList);
         g.store.setDouble(std::numeric_limits<double>::infinity(), "totalCashAvailable");
       },
       {"saveAllChildList", "totalCashAvailable"},
       [](Game& g, const Game& before) {
         ASSERT_EQ(g.allChildList.size(), before.allChildList.size() + 1);
         const Child& mended = g.allChildList.back();
         EXPECT_EQ(mended.name, "Nan");
         EXPECT_EQ(mended.weeklyFinancialCost, 0.0);
         EXPECT_EQ(mended.admiration, 0.0);
         EXPECT_TRUE(std::isfinite(g.state.totalCashAvailable));
       }},
      // In every list with ids: a child, a film (at the last id a 64-bit integer holds, and at a
      // title's own), a brand deal at -1.
      {"ids used twice",
       [](Game& g) {
         g.allChildList.push_back(child(902, "First"));
         g.allChildList.push_back(child(902, "Second"));
         g.save(g.allChildList);
         const std::int64_t next = g.state.filmId + 1;
         g.set(&GameState::filmId, next);
         for (const std::int64_t id : {next, kMost}) {
           for (const char* title : {"First", "Second"}) {
             Film film;
             film.filmId = id;
             film.title = title;
             g.allFilmList.push_back(film);
           }
         }
         g.save(g.allFilmList);
         for (const char* company : {"First", "Second"}) {
           Endorsement deal;
           deal.endorsementId = -1;
           deal.companyName = company;
           g.allEndorsements.push_back(deal);
         }
         g.save(g.allEndorsements);
       },
       // The film id past play's reach is mended first, the film counter moved past it.
       // The film counter moved past the ids kept is said as a disagreement, no copy set aside.
       {"saveAllChildList", "saveAllFilmList", "saveAllEndorsements"},
       [](Game& g, const Game& before) {
         // The first keeps the id; the second is kept aside whole, readable.
         ASSERT_EQ(g.allChildList.size(), before.allChildList.size() + 1);
         EXPECT_EQ(g.allChildList.back().name, "First");
         ASSERT_EQ(g.allFilmList.size(), before.allFilmList.size() + 2);
         EXPECT_EQ(g.allFilmList.back().title, "First");
         EXPECT_EQ(g.allFilmList.end()[-2].title, "First");
         ASSERT_EQ(g.allEndorsements.size(), before.allEndorsements.size() + 1);
         EXPECT_EQ(g.allEndorsements.back().companyName, "First");
         std::multiset<std::string> kept;
         for (const SetAsideValue& aside : g.store.setAsideValues()) {
           std::optional<PlistValue> value = decodeBinaryPlist(aside.bytes);
           const PlistDictionary* fields = value ? value->asDictionary() : nullptr;
           std::string error;
           Child c;
           Film f;
           Endorsement e;
           if (aside.key == "saveAllChildList" && fields && decodeRecord(*fields, c, error))
             kept.insert(c.name);
           if (aside.key == "saveAllFilmList" && fields && decodeRecord(*fields, f, error))
             kept.insert(f.title);
           if (aside.key == "saveAllEndorsements" && fields && decodeRecord(*fields, e, error))
             kept.insert(e.companyName);
         }
         EXPECT_EQ(kept.count("Second"), 4u);
         EXPECT_TRUE(std::any_of(g.store.damage().setAside.begin(), g.store.damage().setAside.end(),
                                 [](const SetAsideValue& aside) {
                                   return aside.reason.find("its id " + std::to_string(kMostIdsGiven) +
                                                            " is an earlier record's") != std::string::npos;
                                 }));
       }},
      {"tallies below zero",
       [](Game& g) {
         Audition role;
         role.filmId = g.state.filmId + 1;  // the counter's next id, as play gives it
         g.set(&GameState::filmId, role.filmId);
         role.title = "Rehearsed Below Zero";
         role.funnelStage = kStageInvited;
         role.rehearsalBoostCount = -1'000;
         role.performanceBoostCount = std::numeric_limits<std::int64_t>::min();
         g.allAuditionList.push_back(role);
         Legacy life;
         life.name = "Counted Below Zero";
         life.oskarWins = -2;
         life.numberOfChildren = -kHuge;
         life.netWorth = -5'000;  // a debt is no tally: kept
         g.allLegacyList.push_back(life);
         g.save(g.allAuditionList);
         g.save(g.allLegacyList);
       },
       {"saveAllAuditionList", "saveAllLegacyList"},
       [](Game& g, const Game& before) {
         // Kept, counted from zero again: a boost costs its first price, never less than nothing.
         ASSERT_EQ(g.allAuditionList.size(), before.allAuditionList.size() + 1);
         const Audition& role = g.allAuditionList.back();
         EXPECT_EQ(role.title, "Rehearsed Below Zero");
         EXPECT_EQ(role.rehearsalBoostCount, 0);
         EXPECT_EQ(role.performanceBoostCount, 0);
         EXPECT_GT(rehearsalBoostCostFor(role.rehearsalBoostCount), 0);
         ASSERT_EQ(g.allLegacyList.size(), before.allLegacyList.size() + 1);
         const Legacy& life = g.allLegacyList.back();
         EXPECT_EQ(life.oskarWins, 0);
         EXPECT_EQ(life.numberOfChildren, 1);  // the heir who took over, the one the save knows
         EXPECT_EQ(life.netWorth, -5'000);
         const std::string message = saveDamageMessage(g.store.damage());
         EXPECT_NE(message.find("past what play can reach in \u201CrehearsalBoostCount\u201D (now 0)"),
                   std::string::npos)
             << message;
       }},
      {"the film counter behind the ids given",
       [](Game& g) { g.store.setInteger(1, "filmId"); },
       {},
       [](Game& g, const Game& before) {
         std::int64_t highest = 0;
         for (const Audition& role : before.allAuditionList) highest = std::max(highest, role.filmId);
         for (const Film& film : before.allFilmList) highest = std::max(highest, film.filmId);
         ASSERT_GT(highest, 1);
         EXPECT_EQ(g.state.filmId, highest);
         const std::string message = saveDamageMessage(g.store.damage());
         EXPECT_EQ(message.rfind("Parts of your save did not agree with each other.", 0), 0u) << message;
         EXPECT_NE(message.find("\u201CfilmId\u201D: 1 is behind an id already given; it is now " +
                                std::to_string(highest)),
                   std::string::npos)
             << message;
       }},
      {"id counters behind the ids given, one of them lost",
       [](Game& g) {
         g.store.setInteger(0, "filmId");
         // A child from before the counter's key was lost: the key is gone, the child stays.
         g.allChildList.push_back(child(7, "Seventh"));
         g.save(g.allChildList);
         g.store.removeObjectForKey("childId");
       },
       {},
       [](Game& g, const Game& before) {
         std::int64_t highest = 0;
         for (const Audition& role : before.allAuditionList) highest = std::max(highest, role.filmId);
         for (const Film& film : before.allFilmList) highest = std::max(highest, film.filmId);
         ASSERT_GT(highest, 0);
         EXPECT_EQ(g.state.filmId, highest);
         EXPECT_EQ(g.state.childId, 7);
         const std::string message = saveDamageMessage(g.store.damage());
         EXPECT_NE(message.find("\u201CchildId\u201D was lost; it is now 7"), std::string::npos) << message;
       }},
      {"brand deals' energy that no running deal takes",
       [](Game& g) {
         Endorsement ended;
         ended.endorsementId = g.state.endorsementId + 1;
         ended.weeksRemaining = 0;
         ended.weeklyEnergyCost = 5;
         Endorsement running = ended;
         running.endorsementId = ended.endorsementId + 1;
         running.weeksRemaining = 30;
         running.weeklyEnergyCost = 4;
         g.allEndorsements.push_back(ended);
         g.allEndorsements.push_back(running);
         g.save(g.allEndorsements);
         g.set(&GameState::endorsementId, running.endorsementId);
         g.set(&GameState::endorsementWeeklyEnergyCost, std::int64_t{16});
       },
       {"endorsementWeeklyEnergyCost"},
       [](Game& g, const Game&) { EXPECT_EQ(g.state.endorsementWeeklyEnergyCost, 4); }},
      // The deal is bounded, not only the total it adds to: a total held alone would be counted
      // back from the deal at every launch, and said again.
      {"a brand deal's weekly energy at the 64-bit bound",
       [](Game& g) {
         Endorsement deal;
         deal.endorsementId = g.state.endorsementId + 1;
         deal.companyName = "Boundless";
         deal.weeksRemaining = 30;
         deal.weeklyEnergyCost = kMost;
         g.allEndorsements.push_back(deal);
         g.save(g.allEndorsements);
         g.set(&GameState::endorsementId, deal.endorsementId);
         g.set(&GameState::endorsementWeeklyEnergyCost, kMost);
       },
       {"saveAllEndorsements", "endorsementWeeklyEnergyCost"},
       [](Game& g, const Game&) {
         ASSERT_FALSE(g.allEndorsements.empty());
         EXPECT_EQ(g.allEndorsements.back().companyName, "Boundless");
         EXPECT_EQ(g.allEndorsements.back().weeklyEnergyCost, kLeastDealEnergy);
         std::int64_t taken = 0;
         for (const Endorsement& deal : g.allEndorsements)
           if (deal.weeksRemaining >= 1) taken += deal.weeklyEnergyCost;
         EXPECT_EQ(g.state.endorsementWeeklyEnergyCost, taken);
       }},
      // A child's traits are averaged with the weakest, its age counted from its birth week: each
      // held within what play reaches, and said.
      {"every whole number of a child, a screenplay and a role at the 64-bit bounds",
       [](Game& g) {
         Child heir = child(g.state.childId + 1, "Boundless");
         for (const auto& row : kRecordRanges<Child>) heir.*row.field = kMost;
         heir.birthWeekForTracking = std::numeric_limits<std::int64_t>::min();
         g.allChildList.push_back(heir);
         Screenplay script;
         script.title = "Boundless Draft";
         for (const auto& row : kRecordRanges<Screenplay>)
           script.*row.field = std::numeric_limits<std::int64_t>::min();
         script.id = kMost;
         g.allScreenplays.push_back(script);
         Audition role;
         role.title = "Boundless Role";
         for (const auto& row : kRecordRanges<Audition>) role.*row.field = kMost;
         g.allAuditionList.push_back(role);
         g.save(g.allChildList);
         g.save(g.allScreenplays);
         g.save(g.allAuditionList);
       },
       // The film counter moved past the ids kept is said as a disagreement, no copy set aside.
       {"saveAllChildList", "saveAllScreenplays", "saveAllAuditionList"},
       [](Game& g, const Game&) {
         ASSERT_FALSE(g.allChildList.empty());
         const Child& heir = g.allChildList.back();
         EXPECT_EQ(heir.name, "Boundless");
         EXPECT_EQ(heir.improvization, kMostTalentLevel);
         // The weakest counts up to 100.
         EXPECT_EQ(childTalentScore(heir), (5 * kMostTalentLevel + 100) / 6);
         // Born a week before the first: as old as the life.
         EXPECT_EQ(childAgeWeeks(g.state, heir), g.state.weekNumberForTracking);
         EXPECT_EQ(heir.weeklyEnergyCost, kMostWeeklyEnergy);
         ASSERT_FALSE(g.allScreenplays.empty());
         const Screenplay& script = g.allScreenplays.back();
         EXPECT_EQ(script.creativityBoost, 0);
         // Ids past play's reach: the counters go on past them, giving no id twice.
         EXPECT_EQ(script.id, kMostIdsGiven);
         EXPECT_EQ(g.state.screenplayId, kMostIdsGiven);
         EXPECT_EQ(g.allAuditionList.back().filmId, kMostIdsGiven);
         EXPECT_EQ(g.state.filmId, kMostIdsGiven);
         const std::string message = saveDamageMessage(g.store.damage());
         EXPECT_NE(
             message.find(
                 "past what play can reach in \u201Cid\u201D (now 520000000), \u201Cgender\u201D (now 1)"),
             std::string::npos)
             << message;
         EXPECT_NE(message.find("\u201CfilmId\u201D"), std::string::npos) << message;
       }},
      {"a home and a vehicle whose weekly lines were lost",
       [](Game& g) {
         g.allPropertyList.push_back(Property{
             .propertyTitle = "Hill House", .propertyId = 5'024, .propertyTax = 310, .isPrimary = 0});
         g.allTransportationOwnedList.push_back(Transportation{.title = "Roadster",
                                                               .id = 7'019,
                                                               .weeklyCost = 120.75,
                                                               .energyBonus = 3,
                                                               .yearPurchased = 2025});
         g.save(g.allPropertyList);
         g.save(g.allTransportationOwnedList);
       },
       {},
       [](Game& g, const Game&) {
         const auto line = [&](std::int64_t category, std::int64_t id) {
           return std::find_if(g.allWeeklyLineItems.begin(), g.allWeeklyLineItems.end(), [&](const auto& l) {
             return l.category == category && l.typeOfExpense == id;
           });
         };
         const auto tax = line(3, 5'024);
         ASSERT_NE(tax, g.allWeeklyLineItems.end());
         EXPECT_EQ(tax->amount, 310.0);
         EXPECT_TRUE(tax->isExpense);
         const auto insurance = line(2, 7'019);
         ASSERT_NE(insurance, g.allWeeklyLineItems.end());
         EXPECT_EQ(insurance->amount, 120.0);
         EXPECT_EQ(insurance->energyBoost, 3);
         EXPECT_NE(saveDamageMessage(g.store.damage()).find("the weekly tax of Hill House was lost"),
                   std::string::npos);
       }},
      {"weekly lines kept for what the player no longer has",
       [](Game& g) {
         for (Manager& manager : g.allManagers) manager.isSigned = 0;
         g.save(g.allManagers);
         g.allWeeklyLineItems.push_back(propertyTaxLineItem("Sold House", 250.0, 2025, 5'026));
         g.allWeeklyLineItems.push_back(insuranceLineItem(80.0, 2025, 7'018, 4));
         g.allWeeklyLineItems.push_back(managerPayrollLineItem(52'000.0, 2025));
         g.allWeeklyLineItems.push_back(WeeklyLineItem{.category = 5,
                                                       .title = "Bodyguard",
                                                       .amount = 1'499,
                                                       .isExpense = true,
                                                       .typeOfExpense = kSecurityPlanExpense});
         // A member's dues, twice, with the card lost.
         g.allWeeklyLineItems.push_back(unionDuesLineItem(2025));
         g.allWeeklyLineItems.push_back(unionDuesLineItem(2025));
         g.save(g.allWeeklyLineItems);
         g.set(&GameState::isSAG, std::int64_t{0});
         g.set(&GameState::securityBonus, std::int64_t{0});
       },
       {"totalEnergyMax", "isSAG"},
       [](Game& g, const Game& before) {
         const auto count = [&](std::int64_t category) {
           return std::count_if(g.allWeeklyLineItems.begin(), g.allWeeklyLineItems.end(),
                                [&](const WeeklyLineItem& l) { return l.category == category; });
         };
         for (const std::int64_t category : {2, 3, 4, 5}) {
           SCOPED_TRACE(category);
           const auto had = std::count_if(before.allWeeklyLineItems.begin(), before.allWeeklyLineItems.end(),
                                          [&](const WeeklyLineItem& l) { return l.category == category; });
           EXPECT_EQ(count(category), category == 4 ? 0 : had);
         }
         // The vehicle's energy goes with its line, as at a sale; the dues say a member.
         EXPECT_EQ(g.state.totalEnergyMax, before.state.totalEnergyMax - 4);
         EXPECT_EQ(g.state.isSAG, 1);
         EXPECT_EQ(count(1), 1);
         const std::string message = saveDamageMessage(g.store.damage());
         EXPECT_NE(message.find("\u201CSold House\u201D charged for what the player no longer has"),
                   std::string::npos)
             << message;
         EXPECT_NE(message.find("\u201CSAU Monthly Dues\u201D was there twice"), std::string::npos)
             << message;
       }},
      {"a union card, a manager and a security plan whose weekly lines were lost",
       [](Game& g) {
         for (Manager& manager : g.allManagers) manager.isSigned = 0;
         Manager hired;
         hired.id = 90'005;
         hired.name = "Max Keeper";
         hired.isSigned = 1;
         hired.annualSalary = 52'000.0;
         g.allManagers.push_back(hired);
         g.save(g.allManagers);
         std::erase_if(g.allWeeklyLineItems, [](const WeeklyLineItem& l) { return l.category != 0; });
         g.save(g.allWeeklyLineItems);
         g.set(&GameState::isSAG, std::int64_t{1});
         g.set(&GameState::securityBonus, std::int64_t{40});
       },
       {"securityBonus"},
       [](Game& g, const Game&) {
         const auto line = [&](std::int64_t category) {
           return std::find_if(g.allWeeklyLineItems.begin(), g.allWeeklyLineItems.end(),
                               [&](const WeeklyLineItem& l) { return l.category == category; });
         };
         ASSERT_NE(line(1), g.allWeeklyLineItems.end());
         EXPECT_EQ(line(1)->amount, kUnionWeeklyDues);
         ASSERT_NE(line(4), g.allWeeklyLineItems.end());
         EXPECT_EQ(line(4)->amount, 1'000.0);
         // A plan's bonus without the plan: ended, to be chosen again.
         EXPECT_EQ(line(5), g.allWeeklyLineItems.end());
         EXPECT_EQ(g.state.securityBonus, 0);
         const std::string message = saveDamageMessage(g.store.damage());
         EXPECT_NE(message.find("the weekly payroll of Max Keeper was lost"), std::string::npos) << message;
       }},
      // Every stored whole number the rules compute with at the 64-bit bounds, in turn the lowest and
      // the highest: each held within what play can reach. Trained from there, a talent costs what
      // it says and rises as training raises it (-2^63 once left the energy near -2^63,
      // overflowing; a cost held apart from its level once took the level down).
      {"whole numbers at the 64-bit bounds",
       [](Game& g) {
         for (const Ranged& ranged : rangedAtLaunch()) g.store.setInteger(ranged.stored, ranged.key);
         g.store.setInteger(std::numeric_limits<std::int64_t>::min(), "talentTraitCost5");
       },
       [] {
         std::set<std::string> keys = {"talentTraitCost5"};
         for (const Ranged& ranged : rangedAtLaunch())
           if (ranged.stored < ranged.range.low || ranged.stored > ranged.range.high) keys.insert(ranged.key);
         return keys;
       }(),
       [](Game& g, const Game&) {
         for (const ScalarKey& key : scalarKeys()) {
           if (key.kind != ScalarKind::Integer || key.readBack != ReadBack::AtLaunch) continue;
           const std::optional<ScalarRange> range = scalarRange(key.integer);
           if (!range) continue;
           SCOPED_TRACE(key.key);
           const std::int64_t value = g.store.integerForKey(key.key);
           EXPECT_GE(value, range->low);
           EXPECT_LE(value, range->high);
         }
         g.state.isStudioLaunched = 1;
         for (int trait = 1; trait <= 10; ++trait) {
           SCOPED_TRACE(trait);
           const std::int64_t level = g.state.*kTalentTraits[std::size_t(trait - 1)];
           const std::int64_t cost = g.state.*kTalentTraitCosts[std::size_t(trait - 1)];
           g.state.totalEnergyAvailable = cost;
           if (pressTrait(g, trait) != TraitPress::Trained) continue;
           EXPECT_EQ(g.state.totalEnergyAvailable, 0);
           EXPECT_GE(g.state.*kTalentTraits[std::size_t(trait - 1)], level);
           EXPECT_LE(g.state.*kTalentTraits[std::size_t(trait - 1)], level + kMostTalentStep);
         }
         const std::string message = saveDamageMessage(g.store.damage());
         EXPECT_NE(message.find("-9223372036854775808 is past what play can reach; it is now"),
                   std::string::npos)
             << message;
       }},
      // A record set aside takes its weekly line with it, and the line says whose it was.
      {"a vehicle, a home and a manager that no longer read",
       [](Game& g) {
         for (Manager& manager : g.allManagers) manager.isSigned = 0;
         std::erase_if(g.allWeeklyLineItems, [](const WeeklyLineItem& l) { return l.category == 4; });
         Manager hired;
         hired.id = 90'021;
         hired.name = "Max Keeper";
         hired.isSigned = 1;
         hired.annualSalary = 52'000.0;
         g.allManagers.push_back(hired);
         const Transportation roadster{
             .title = "Roadster", .id = 7'020, .weeklyCost = 120.0, .energyBonus = 3};
         g.allTransportationOwnedList.push_back(roadster);
         const Property house{.propertyTitle = "Hill House", .propertyId = 5'025, .propertyTax = 310};
         g.allPropertyList.push_back(house);
         g.allWeeklyLineItems.push_back(managerPayrollLineItem(hired.annualSalary, 2025));
         g.allWeeklyLineItems.push_back(insuranceLineItem(120.0, 2025, roadster.id, roadster.energyBonus));
         g.allWeeklyLineItems.push_back(
             propertyTaxLineItem(house.propertyTitle, 310.0, 2025, house.propertyId));
         g.save(g.allManagers);
         g.save(g.allTransportationOwnedList);
         g.save(g.allPropertyList);
         g.save(g.allWeeklyLineItems);
         storeUnreadable(g, g.allManagers, hired, "annualSalary");
         storeUnreadable(g, g.allTransportationOwnedList, roadster, "pricePaid");
         storeUnreadable(g, g.allPropertyList, house, "acres");
       },
       {"saveAllManagers", "saveAllTransportationOwnedList", "saveAllPropertyList", "totalEnergyMax"},
       [](Game& g, const Game&) {
         for (const std::int64_t category : {2, 3, 4}) {
           SCOPED_TRACE(category);
           EXPECT_FALSE(
               std::any_of(g.allWeeklyLineItems.begin(), g.allWeeklyLineItems.end(), [&](const auto& l) {
                 return l.category == category && (l.typeOfExpense == 7'020 || l.typeOfExpense == 5'025 ||
                                                   l.typeOfExpense == kManagerPayrollExpense);
               }));
         }
         const std::string message = saveDamageMessage(g.store.damage());
         for (const char* named :
              {"\u201CPayroll (Manager)\u201D of the manager \u201CMax Keeper\u201D, which was set aside",
               "\u201CInsurance\u201D of the vehicle \u201CRoadster\u201D, which was set aside",
               "\u201CHill House\u201D of the home \u201CHill House\u201D, which was set aside"})
           EXPECT_NE(message.find(named), std::string::npos) << named << "\n" << message;
       }},
      {"a 100 KB name and biography",
       [hundredKilobytes](Game& g) {
         g.set(&GameState::myName, hundredKilobytes);
         g.set(&GameState::aboutDescription, hundredKilobytes);
       },
       {},
       [hundredKilobytes](Game& g, const Game&) {
         // Typed text is no damage: kept whole, whatever its length.
         EXPECT_EQ(g.state.myName, hundredKilobytes);
         EXPECT_EQ(g.state.aboutDescription, hundredKilobytes);
       }},
  };
}

TEST(AbsurdValues, EachIsSetAsideAndSaidAndTheCareerGoesOn) {
  for (const AbsurdCase& c : absurdCases()) {
    SCOPED_TRACE(c.name);
    TempDirectory dir;
    const fs::path save = dir / CareerSimulator::kSaveFileName;
    fs::copy_file(testing::halfYearSave(kSeed), save);
    fs::copy_file(testing::halfYearSave(kSeed), dir / "before.sqlite");
    TestGame before(KeyValueStore::open(dir / "before.sqlite"));
    loadSavedGame(before.game);
    {
      TestGame damaged(KeyValueStore::open(save));
      loadSavedGame(damaged.game);
      c.damage(damaged.game);
    }
    ConsoleCapture quiet;
    {
      CareerSimulator sim(SimulatorOptions{kSeed, dir.path()});
      const SaveDamage& damage = sim.store().damage();
      std::set<std::string> said;
      for (const SetAsideValue& aside : damage.setAside) said.insert(aside.key);
      EXPECT_EQ(said, c.said);
      const std::string message = saveDamageMessage(damage);
      for (const std::string& key : c.said) EXPECT_NE(message.find(key), std::string::npos) << message;
      c.check(sim.game(), before.game);
      // The weeks run (a hang would stop here) and every stored number stays finite: the
      // simulator stops on a broken calendar or a real that is not finite.
      for (int week = 0; week < 3; ++week) {
        sim.playerTurn();
        sim.endWeekAndCloseSummary();
      }
      EXPECT_EQ(sim.store().lastError(), "");
      EXPECT_TRUE(std::isfinite(sim.game().state.totalCashAvailable));
      // What play keeps true holds again: ids given once, energy taken by deals that run.
      EXPECT_NO_THROW(sim.checkFullInvariants());
    }
    // Said once: the next launch finds nothing new.
    CareerSimulator again(SimulatorOptions{kSeed, dir.path()});
    EXPECT_FALSE(again.store().damage().any()) << saveDamageMessage(again.store().damage());
  }
}

// Every whole number of every saved record has exactly one range (a row copied over another
// would leave its neighbour unbounded), which a damaged save's extremes are outside of.
TEST(AbsurdValues, EveryWholeNumberOfARecordHasExactlyOneRange) {
  std::vector<std::string> without;
  const auto check = [&]<class R>(const R&) {
    R::visitFields([&](const char* name, auto member) {
      using M = std::remove_reference_t<decltype(std::declval<R&>().*member)>;
      std::ptrdiff_t rows = 1;
      if constexpr (std::is_same_v<M, std::int64_t>)
        rows = std::count_if(kRecordRanges<R>.begin(), kRecordRanges<R>.end(),
                             [&](const auto& row) { return row.field == member; });
      else if constexpr (std::is_same_v<M, std::vector<std::int64_t>>)
        rows = std::count_if(kRecordListRanges<R>.begin(), kRecordListRanges<R>.end(),
                             [&](const auto& row) { return row.field == member; });
      if (rows != 1) without.push_back(std::string(R::typeName) + "::" + name + ": " + std::to_string(rows));
    });
    for (const auto& row : kRecordRanges<R>) {
      EXPECT_LT(row.range.low, row.range.high);
      EXPECT_GT(row.range.low, std::numeric_limits<std::int64_t>::min());
      EXPECT_LT(row.range.high, kMost);
      const std::int64_t mended = row.range.mend(kMost);
      EXPECT_TRUE(mended >= row.range.low && mended <= row.range.high) << R::typeName;
    }
  };
#define LUMORA_CHECK_RANGES_(Type, list, key, hasLoader, restart, takeOver) check(Type{});
  LUMORA_RECORD_LISTS(LUMORA_CHECK_RANGES_)
#undef LUMORA_CHECK_RANGES_
  EXPECT_TRUE(without.empty()) << ::testing::PrintToString(without);
}

// A deal's residual fades ten per cent a year since the title's release: a release week from
// before any calendar (a damaged record) ends the week all the same, the rate long gone.
TEST(AbsurdValues, ASyndicationDealFromBeforeAnyCalendarEndsItsWeek) {
  TestGame t;
  t.state().weekNumberForTracking = kMostWeeksPlayed;
  t.game.allSyndication.push_back(runningDeal(std::numeric_limits<std::int64_t>::min() / 4));
  runSyndicationWeek(t.game);
  EXPECT_EQ(t.game.allSyndication.front().weeksRemaining, 47);
  EXPECT_TRUE(std::isfinite(t.state().totalCashAvailable));
}

// A value only its screen reads is found damaged when the screen reads it: set aside (or held
// within its range) by the store, which is no player's change, and said at every launch until
// the player is told, even when the game ends before it shows, and when the file is found
// damaged at the next launch and what still reads goes on in a fresh save.
TEST(AbsurdValues, AValueFoundByItsScreenIsSaidUntilThePlayerIsTold) {
  for (const bool damagedFile : {false, true}) {
    SCOPED_TRACE(damagedFile ? "the file damaged since" : "the file as the game left it");
    TempDirectory dir;
    const fs::path save = dir / "save.sqlite";
    {
      TestGame earlier(KeyValueStore::open(save));
      earlier.store->setString("not names", "featureArtistNamedChanges");
      earlier.store->setInteger(kMost, "rejectionCount");
    }
    {
      TestGame t(KeyValueStore::open(save));
      ActionAudit audit(t.game);
      audit.begin();
      EXPECT_FALSE(t.game.load(&GameState::featureArtistNamedChanges));
      EXPECT_TRUE(t.game.load(&GameState::rejectionCount));
      EXPECT_EQ(findingsText(audit.end()), "");
      EXPECT_EQ(t.game.state.rejectionCount, 0);
      EXPECT_EQ(t.store->damage().setAside.size(), 2u);
      // The game ends before the player is told.
    }
    if (damagedFile) {
      // A field of the file's header out of range: the file is kept aside and salvaged.
      std::fstream f(save, std::ios::in | std::ios::out | std::ios::binary);
      f.seekp(21);
      f.put('\x7F');
    }
    const std::set<std::string> found = {"featureArtistNamedChanges", "rejectionCount"};
    for (int launch = 0; launch < 2; ++launch) {
      SCOPED_TRACE(launch);
      ConsoleCapture quiet;
      TestGame t(KeyValueStore::open(save));
      EXPECT_EQ(!t.store->damage().damagedCopy.empty(), damagedFile && launch == 0);
      std::set<std::string> said;
      for (const SetAsideValue& aside : t.store->damage().setAside) said.insert(aside.key);
      EXPECT_EQ(said, found);
      const std::string message = saveDamageMessage(t.store->damage());
      EXPECT_NE(
          message.find("rejectionCount\u201D: 1 value (9223372036854775807 is past what play can reach"),
          std::string::npos)
          << message;
      EXPECT_EQ(t.store->integerForKey("rejectionCount"), 0);
      EXPECT_FALSE(t.store->hasKey("featureArtistNamedChanges"));
    }
    {
      TestGame t(KeyValueStore::open(save));
      t.store->damageTold();
    }
    TestGame told(KeyValueStore::open(save));
    EXPECT_FALSE(told.store->damage().any()) << saveDamageMessage(told.store->damage());
    EXPECT_EQ(told.store->setAsideValues().size(), 2u);
  }
}

}  // namespace
}  // namespace lumora::absurd_values
