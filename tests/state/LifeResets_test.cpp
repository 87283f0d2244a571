#include "state/LifeResets.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "state/RecordCodec.hpp"
#include "support/core/RecordSamples.hpp"
#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using testing::sampleRecord;
using testing::TestGame;
using S = GameState;

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

std::vector<std::string> writesOf(void (*routine)(Game&)) {
  TestGame t;
  std::vector<std::string> written;
  t.game.observeWrites([&](std::string_view key) { written.emplace_back(key); });
  routine(t.game);
  return written;
}

// Fills every list so that a reset has something to empty.
void fillEveryList(Game& game) {
#define LUMORA_FILL_(Type, list, key, hasLoader) game.list = {sampleRecord<Type>(0), sampleRecord<Type>(1)};
  LUMORA_RECORD_LISTS(LUMORA_FILL_)
#undef LUMORA_FILL_
  game.state.imbdQuotes = {{1, "quote"}};
}

const char* const kTraitsAndCosts1To4 =
    "talentTrait1 talentTraitCost1 talentTrait2 talentTraitCost2 talentTrait3 talentTraitCost3 "
    "talentTrait4 talentTraitCost4 ";
const char* const kTraitsAndCosts5To10 =
    "talentTrait5 talentTraitCost5 talentTrait6 talentTraitCost6 talentTrait7 talentTraitCost7 "
    "talentTrait8 talentTraitCost8 talentTrait9 talentTraitCost9 talentTrait10 talentTraitCost10 ";
const char* const kProfileHead =
    "securityConcernEnergyLoss writtenReview awardId numberOfInterestedTalentAgents "
    "numberOfInterestedManagers ";
const char* const kProfileTail =
    "isSAG workDuesPaidSAG philanthropyBonus aboutDescription birthYear myActivityFeed filmId "
    "auditionSelection "
    "isMale "
    "securityBonus saveFameLevel saveAllMovieAwards saveAllWeeklyEarnings saveAllSyndication saveAllFilmList "
    "saveAllBoxOfficeList saveAllRatings";
const char* const kRecordLists =
    "saveAllManagers saveAllTransportationOwnedList saveAllChirpList saveAllTalentAgents "
    "saveAllActingClassList "
    "saveAllPropertyList saveAllEquityPayouts saveAllAuditionList saveAllSecurityEvents saveAllContentSales "
    "saveAllMatchesList saveAllChildList saveImbdQuotes";
const char* const kRepresentation =
    "managerCommission managerPromotionBoost netWorthSinceLastChecked followerCount chirpId "
    "agentResidualBonus "
    "agentRoyaltyBonus agentCommission agentFanBonus memberSince showreelScore existingFootageScore "
    "headshotScore ";
const char* const kStudioLists =
    "saveAllScreenplays saveAllBudgets saveAllCastMembers saveAllStudioLocations ";
const char* const kStudioIdentity =
    "myStudioName myStudioSlogan myStudioLogo openStudioEnergyCost isStudioLaunched screenplayId ";

TEST(LifeResets, EachRoutineWritesInItsOwnOrder) {
  struct Case {
    const char* name;
    void (*routine)(Game&);
    std::string keys;
  };
  const Case cases[] = {
      {"resetLifeBasics", resetLifeBasics,
       "saveAllWeeklyLineItems saveAllWeeklyExperienceList myName ageCount totalCashAvailable totalFans "
       "weekNumber "
       "weekNumberForTracking yearNumber totalEnergyAvailable weeklyEnergyCost weeklyJobIncome "
       "weeklyExpenses "
       "weeklyJobContractRemaining experiencePoints annualCheckupTotal myVault"},
      {"resetCareerScores", resetCareerScores,
       std::string(kRepresentation) + "realEstateIndex enterPlayerDetails"},
      {"resetProfileAndFilmHistory", resetProfileAndFilmHistory,
       std::string(kProfileHead) + kTraitsAndCosts1To4 + kTraitsAndCosts5To10 + kProfileTail},
      {"resetStudio", resetStudio,
       std::string(kStudioLists) + kStudioIdentity +
           "studioCamera studioCostume studioLighting studioSoundStage studioSpecialEffects"},
      {"resetRecordLists", resetRecordLists, kRecordLists},
      {"resetFamilyAndEndorsements", resetFamilyAndEndorsements,
       "saveAllEndorsements saveAllRoyaltyPayouts endorsementWeeklyEnergyCost hasAgentRoyalty "
       "askForMoneyEnergyCost "
       "childAbandonmentEnergyLoss childEnergyCost signPrenup energyLossExDrama ageAtTakeover"},
      {"heirResetLifeBasics", heirResetLifeBasics,
       "saveAllWeeklyLineItems saveAllWeeklyExperienceList myName totalCashAvailable weeklyEnergyCost "
       "weeklyJobIncome weeklyExpenses weeklyJobContractRemaining experiencePoints annualCheckupTotal"},
      {"heirResetCareerScores", heirResetCareerScores,
       std::string(
           "endorsementWeeklyEnergyCost hasAgentRoyalty askForMoneyEnergyCost childAbandonmentEnergyLoss "
           "childEnergyCost signPrenup energyLossExDrama ageAtTakeover ") +
           kRepresentation + "enterPlayerDetails"},
      {"heirResetProfileAndFilmHistory", heirResetProfileAndFilmHistory,
       std::string(kProfileHead) + kTraitsAndCosts5To10 + kProfileTail},
      {"heirResetStudio", heirResetStudio, std::string(kStudioLists) + kStudioIdentity},
      {"heirResetRecordLists", heirResetRecordLists, kRecordLists},
      {"heirResetEndorsements", heirResetEndorsements,
       "saveAllEndorsements saveAllRoyaltyPayouts endorsementWeeklyEnergyCost hasAgentRoyalty"},
  };
  for (const Case& c : cases) EXPECT_EQ(writesOf(c.routine), words(c.keys)) << c.name;
}

TEST(Restart, TheVaultBecomesTheNewLifesCash) {
  TestGame t;
  t.game.state.myVault = 250'000.0;
  t.game.state.totalCashAvailable = 1'000'000.0;
  restartGame(t.game, nullptr);
  EXPECT_EQ(t.game.state.totalCashAvailable, 250'000.0);
  EXPECT_EQ(t.game.state.myVault, 0.0);
  EXPECT_EQ(t.store->doubleForKey("totalCashAvailable"), 250'000.0);
  EXPECT_EQ(t.store->doubleForKey("myVault"), 0.0);
}

TEST(Restart, ThePermanentUpgradeRaisesTheNewEnergy) {
  const std::pair<std::int64_t, std::int64_t> cases[] = {
      {0, 100},
      {-5, 100},
      {300, 400},
      {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max()}};
  for (auto [upgrade, energy] : cases) {
    TestGame t;
    t.game.state.permanentEnergyUpgrade = upgrade;
    t.game.state.totalEnergyMax = 60;
    restartGame(t.game, nullptr);
    EXPECT_EQ(t.game.state.totalEnergyAvailable, energy) << upgrade;
    EXPECT_EQ(t.game.state.totalEnergyMax, energy) << upgrade;
    EXPECT_EQ(t.store->integerForKey("totalEnergyAvailable"), energy);
    EXPECT_FALSE(t.store->hasKey("totalEnergyMax"));  // the home screen's redraw writes it
  }
}

TEST(Restart, EmptiesTheLifeAndKeepsWhatBelongsToThePlayer) {
  TestGame t;
  fillEveryList(t.game);
  GameState& s = t.game.state;
  s.savedActivityFeed = {"Week 1"};
  s.permanentEnergyUpgrade = 20;
  s.listPulse = 2;
  s.endorsementId = 8;
  s.childId = 4;
  s.matchId = 6;
  s.bestNetworth = 99;
  s.askForMoneyEnergyCost = 25;
  s.weekNumber = 30;
  s.yearNumber = 2033;
  s.talentTrait3 = 70;
  s.isStudioLaunched = 1;
  s.studioCamera = 4;
  t.game.save(t.game.listOfBankableStars);
  t.game.save(t.game.allLegacyList);
  t.store->setData(PlistData{1, 2}, "headshotImage");
  const auto legacies = t.game.allLegacyList;
  const auto stars = t.game.listOfBankableStars;
  const void* sender = &t;
  const void* posted = nullptr;
  auto token =
      t.notifications.addObserver(&t, "mainNotification", [&](const Notification& n) { posted = n.object; });

  restartGame(t.game, sender);

  EXPECT_EQ(posted, sender);
  EXPECT_EQ(t.game.allLegacyList, legacies);
  EXPECT_EQ(t.game.listOfBankableStars, stars);
  EXPECT_TRUE(t.game.allAuditionList.empty());
  EXPECT_TRUE(t.game.allFilmList.empty());
  EXPECT_TRUE(t.game.allChildList.empty());
  EXPECT_TRUE(t.game.allWeeklyExperienceList.empty());
  EXPECT_TRUE(s.imbdQuotes.empty());
  EXPECT_EQ(t.game.allWeeklyLineItems, std::vector{basicNeedsLineItem(2025)});
  EXPECT_EQ(decodeRecordList<WeeklyLineItem>(*t.store->dataForKey("saveAllWeeklyLineItems")),
            std::vector{basicNeedsLineItem(2025)});
  EXPECT_EQ(s.askForMoneyEnergyCost, 5);
  EXPECT_EQ(t.store->integerForKey("askForMoneyEnergyCost"), 5);
  EXPECT_EQ(s.memberSince, 2023);
  EXPECT_EQ(s.weekNumber, 1);
  EXPECT_EQ(s.yearNumber, 2025);
  EXPECT_EQ(s.talentTrait3, 1);
  EXPECT_EQ(s.isStudioLaunched, 0);
  EXPECT_EQ(s.studioCamera, 1);
  EXPECT_EQ(s.enterPlayerDetails, 0);
  EXPECT_EQ(s.savedActivityFeed, std::vector<std::string>{"Week 1"});
  EXPECT_EQ(s.permanentEnergyUpgrade, 20);
  EXPECT_EQ(s.listPulse, 2);
  EXPECT_EQ(s.endorsementId, 8);
  EXPECT_EQ(s.childId, 4);
  EXPECT_EQ(s.matchId, 6);
  EXPECT_EQ(s.bestNetworth, 99);
  EXPECT_EQ(t.store->dataForKey("headshotImage"), (PlistData{1, 2}));
  EXPECT_FALSE(t.game.hasPendingLists());

  // Every emptied list reached the store: a relaunch reads the same new life.
  TestGame relaunch(KeyValueStore::openInMemory());
  for (const std::string& key : t.store->allKeys())
    relaunch.store->setObject(*t.store->valueForKey(key), key);
  relaunch.game.loadPlayerState();
  relaunch.game.loadRecordLists();
  EXPECT_TRUE(relaunch.game.allAuditionList.empty());
  EXPECT_EQ(relaunch.game.allLegacyList, legacies);
  EXPECT_EQ(relaunch.game.allWeeklyLineItems.size(), 1u);
  EXPECT_EQ(relaunch.game.state.weekNumber, 1);
}

TEST(TakeOver, KeepsTheCalendarTheVaultAndTheStudio) {
  TestGame t;
  fillEveryList(t.game);
  GameState& s = t.game.state;
  s.weekNumber = 30;
  s.yearNumber = 2031;
  s.weekNumberForTracking = 342;
  s.experiencePoints = 12'000.0;
  s.myVault = 75'000.0;
  s.totalCashAvailable = 10.0;
  s.realEstateIndex = 1.7;
  s.myStudioName = "Northlight";
  s.myStudioLogo = "logo3";
  s.isStudioLaunched = 1;
  s.screenplayId = 12;
  s.studioLighting = 5;
  s.isSAG = 1;
  s.memberSince = 2026;
  s.enterPlayerDetails = 1;
  s.askForMoneyEnergyCost = 30;
  s.signPrenup = 1;
  for (std::size_t i = 0; i < 10; ++i) {
    s.*kTalentTraits[i] = 50;
    s.*kTalentTraitCosts[i] = 51;
  }

  runHeirResets(t.game);

  EXPECT_EQ(s.weekNumber, 30);
  EXPECT_EQ(s.yearNumber, 2031);
  EXPECT_EQ(s.weekNumberForTracking, 342);
  EXPECT_EQ(s.experiencePoints, 3'600.0);
  EXPECT_EQ(s.myVault, 75'000.0);
  EXPECT_EQ(s.totalCashAvailable, 10.0);
  EXPECT_EQ(s.realEstateIndex, 1.7);
  EXPECT_EQ(s.myStudioName, "Northlight");
  EXPECT_EQ(s.myStudioLogo, "logo3");
  EXPECT_EQ(s.isStudioLaunched, 1);
  EXPECT_EQ(s.screenplayId, 12);
  EXPECT_EQ(s.studioLighting, 5);
  EXPECT_TRUE(t.game.allScreenplays.empty());
  EXPECT_TRUE(t.game.allBudgets.empty());
  EXPECT_TRUE(t.game.allCastMembers.empty());
  EXPECT_TRUE(t.game.allStudioLocations.empty());
  EXPECT_TRUE(t.game.allAuditionList.empty());
  EXPECT_FALSE(t.game.allLegacyList.empty());
  EXPECT_EQ(s.isSAG, 0);
  EXPECT_EQ(s.memberSince, 2024);
  EXPECT_EQ(s.enterPlayerDetails, 1);
  EXPECT_EQ(s.signPrenup, 0);
  EXPECT_EQ(s.askForMoneyEnergyCost, 5);
  EXPECT_TRUE(s.isMale);
  EXPECT_EQ(s.birthYear, "2005");
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(s.*kTalentTraits[i], 50);
    EXPECT_EQ(s.*kTalentTraitCosts[i], 51);
  }
  for (std::size_t i = 5; i < 10; ++i) {
    EXPECT_EQ(s.*kTalentTraits[i], 1);
    EXPECT_EQ(s.*kTalentTraitCosts[i], i == 9 ? 4 : 2);
  }
  EXPECT_EQ(t.game.allWeeklyLineItems, std::vector{basicNeedsLineItem(2031)});
  EXPECT_FALSE(t.store->hasKey("weekNumber"));
  EXPECT_FALSE(t.store->hasKey("realEstateIndex"));
  EXPECT_FALSE(t.store->hasKey("studioLighting"));
}

}  // namespace
}  // namespace lumora
