/*
 * Checks the weekly step runFamilyAndPartnerWeek: it takes the first record with a positive
 * relationshipState, lowers its meter by the upkeep and more while a pregnancy counts down, adds a
 * newborn to game.allChildList when the countdown is at zero, may post as the partner, and when
 * the meter drops below zero ends the relationship and returns the alert to show. A partner in
 * state 3 divorces and may take part of the actor's assets, while a dating partner walks out.
 * Without a partner the step draws and writes nothing.
 */
#include "life/relationships/PartnerWeek.hpp"

#include <gmock/gmock.h>

#include "life/family/FamilyContent.hpp"
#include "life/family/TakeOver.hpp"
#include "platform/foundation/Console.hpp"
#include "week/SummaryTestSupport.hpp"

namespace lumora::testing {
namespace {

using ::testing::ElementsAre;

// Fixture with a hyphenated two-word actor name, which the breakup post turns into a lowercase
// handle, and week 12, tracking week 64 of 2026, which the newborn and the ex record copy.
class PartnerWeekTest : public SummaryTest {
 protected:
  void SetUp() override {
    SummaryTest::SetUp();
    state.myName = "Mary-Jo Smith";
    state.weekNumber = 12;
    state.weekNumberForTracking = 64;
    state.yearNumber = 2026;
    state.totalEnergyMax = 120;
  }

  // Adds the partner record under test: matchId 4, bonus 5, maintenance 50, the caller's meter,
  // and by default a dating partner (state 1) with no pregnancy (timeToBirth −1).
  Matches& addPartner(double status, std::int64_t timeToBirth = -1, std::int64_t relationshipState = 1) {
    Matches partner;
    partner.matchId = 4;
    partner.name = "Jordan Lee";
    partner.matchImage = "woman17.png";
    partner.energyBonus = 5;
    partner.relationshipStatus = status;
    partner.maintenance = 50;
    partner.timeToBirth = timeToBirth;
    partner.relationshipState = relationshipState;
    partner.weekEndedDating = -1;
    game.allMatchesList.push_back(partner);
    return game.allMatchesList.back();
  }
};

TEST_F(PartnerWeekTest, NoPartnerNothingHappens) {
  Matches match;
  match.relationshipState = 0;
  game.allMatchesList.push_back(match);
  // One int is scripted and one is still pending afterwards, so the step draws nothing without a
  // partner.
  random.ints({5});
  EXPECT_FALSE(runFamilyAndPartnerWeek(game).has_value());
  EXPECT_EQ(random.pendingInts(), 1u);
  EXPECT_TRUE(written.empty());
}

TEST_F(PartnerWeekTest, TheMeterFallsByTheUpkeepAndMoreDuringAPregnancy) {
  struct Case {
    std::int64_t timeToBirth;
    std::int64_t timeAfter;
    double status;
  };
  // With maintenance 50 the meter loses 1 a week; a countdown going from 3 to 2 takes 1 more, but
  // the week it goes from 1 to 0 does not, and no child is born until a week starts at 0.
  for (const Case& c : {Case{-1, -1, 49.0}, Case{3, 2, 48.0}, Case{1, 0, 49.0}}) {
    game.allMatchesList.clear();
    addPartner(50.0, c.timeToBirth);
    random.ints({0, 0});
    // The step prints the meter with one decimal; the capture must hold exactly that line.
    ConsoleCapture console;
    EXPECT_FALSE(runFamilyAndPartnerWeek(game).has_value());
    EXPECT_EQ(game.allMatchesList[0].timeToBirth, c.timeAfter);
    EXPECT_DOUBLE_EQ(game.allMatchesList[0].relationshipStatus, c.status) << c.timeToBirth;
    EXPECT_TRUE(game.allChildList.empty());
    EXPECT_THAT(console.lines(), ElementsAre("Current Relationship Status -- " +
                                             std::string(c.status == 48.0 ? "48.0" : "49.0")));
  }
  EXPECT_TRUE(t.store->hasKey("saveAllMatchesList"));
}

TEST_F(PartnerWeekTest, ABabyArrivesWhenTheCountdownReachesZero) {
  // childId 2 becomes the newborn's id 3, and the child's weekly energy 7 is added to
  // childEnergyCost, 3 → 10.
  state.childId = 2;
  state.childEnergyCost = 3;
  addPartner(50.0, 0);
  // line, girl, picture 3, energy 7, five traits, energy maximum 110, dies at 80, upkeep +10, no post
  random.ints({0, 1, 2, 4, 0, 10, 20, 3, 17, 10, 15, 5, 0});
  random.reals({120.0, 0.5});
  runFamilyAndPartnerWeek(game);

  ASSERT_EQ(game.allChildList.size(), 1u);
  const Child& child = game.allChildList[0];
  EXPECT_EQ(child.id, 3);
  EXPECT_EQ(child.name, "Newborn");
  EXPECT_EQ(child.gender, 1);
  EXPECT_EQ(child.relationship, "Daughter");
  EXPECT_EQ(child.birthYear, 2026);
  EXPECT_EQ(child.birthWeek, 12);
  EXPECT_EQ(child.birthWeekForTracking, 64);
  EXPECT_EQ(child.partnerName, "Jordan Lee");
  EXPECT_EQ(child.artistName, "Mary-Jo Smith");
  // A woman17.png partner and the picture draw 2 give femalechildb3.png, the number being the draw
  // plus one.
  EXPECT_EQ(child.imageString, "femalechildb3.png");
  EXPECT_EQ(child.weeklyEnergyCost, 7);
  EXPECT_DOUBLE_EQ(child.weeklyFinancialCost, 120.0);
  EXPECT_EQ(child.improvization, -10);
  EXPECT_EQ(child.movement, 0);
  EXPECT_EQ(child.sceneStudy, 10);
  EXPECT_EQ(child.voice, -7);
  EXPECT_EQ(child.charisma, 7);
  EXPECT_EQ(child.totalEnergyMax, 110);
  EXPECT_DOUBLE_EQ(child.admiration, 100.0);
  EXPECT_DOUBLE_EQ(child.weeklyAdmirationLoss, 0.5);
  EXPECT_EQ(child.typeOfRelationship, 1);
  EXPECT_EQ(child.ageofDeath, 80);

  EXPECT_EQ(state.childId, 3);
  EXPECT_EQ(state.childEnergyCost, 10);
  EXPECT_EQ(t.store->integerForKey("childEnergyCost"), 10);
  EXPECT_EQ(t.store->integerForKey("childId"), 3);
  EXPECT_TRUE(t.store->hasKey("saveAllChildList"));
  const Matches& partner = game.allMatchesList[0];
  EXPECT_EQ(partner.timeToBirth, -1);
  // The partner's maintenance rises by the upkeep 10, 50 → 60, and the countdown is reset to −1.
  EXPECT_EQ(partner.maintenance, 60);
  EXPECT_DOUBLE_EQ(partner.relationshipStatus, 49.0) << "the week's decay uses the upkeep before the rise";
}

TEST_F(PartnerWeekTest, TheNewbornsPictureSetFollowsThePartnersPicture) {
  struct Case {
    const char* partnerImage;
    std::int64_t gender;
    const char* image;
  };
  // The partner's picture picks the b or w set: woman3 gives w, while man7 and woman141 give b.
  for (const Case& c : {Case{"man7.png", 0, "malechildb1.png"}, Case{"woman3.png", 1, "femalechildw1.png"},
                        Case{"woman141.png", 0, "malechildb1.png"}}) {
    game.allMatchesList.clear();
    game.allChildList.clear();
    addPartner(50.0, 0).matchImage = c.partnerImage;
    random.ints({0, c.gender, 0});
    runFamilyAndPartnerWeek(game);
    // Leftover draws are drained after this check so the next case starts from its own script.
    EXPECT_EQ(game.allChildList.at(0).imageString, c.image) << c.partnerImage;
    while (random.pendingInts() > 0) random.randomBelow(1);
  }
}

TEST_F(PartnerWeekTest, ThePartnerSometimesPosts) {
  addPartner(50.0);
  random.ints({0, 5, 3});
  // Likes are 0.1 × 1,000 = 100, comments 100 × 0.2 = 20 and re-chirps 100 × 0.5 = 50; the third
  // int picks entry 3 of partnerChirpTexts.
  random.reals({0.1, 1'000.0, 0.2, 0.5});
  t.clock.advance(0.0);
  runFamilyAndPartnerWeek(game);
  ASSERT_EQ(game.allChirpList.size(), 1u);
  const Chirp& post = game.allChirpList[0];
  EXPECT_EQ(post.message, partnerChirpTexts("Mary-Jo Smith")[3]);
  // artistId is 200,000 plus the partner's matchId 4, and chirpId goes from 0 to 1.
  EXPECT_EQ(post.artistId, 200'004);
  EXPECT_EQ(post.chirpName, "Jordan Lee");
  EXPECT_EQ(post.likeCount, 100);
  EXPECT_EQ(post.commentCount, 20);
  EXPECT_EQ(post.reChirpCount, 50);
  EXPECT_EQ(post.typeOfAccount, 3);
  EXPECT_EQ(post.filmId, -1);
  EXPECT_EQ(post.imageString, "");
  EXPECT_EQ(post.weekNumberForTracking, 64);
  EXPECT_DOUBLE_EQ(post.timestamp.secondsSinceReferenceDate, t.clock.now() - 978307200.0);
  EXPECT_EQ(state.chirpId, 1);
  EXPECT_TRUE(t.store->hasKey("saveAllChirpList"));
}

TEST_F(PartnerWeekTest, ThePartnersPostsNameWhoeverPlaysNow) {
  constexpr std::int64_t kNamingPost = 24;  // "<name>, I am yours. No refunds. 💵"
  addPartner(50.0);
  random.ints({0, 5, kNamingPost});
  random.reals({0.1, 1'000.0, 0.2, 0.5});
  runFamilyAndPartnerWeek(game);
  ASSERT_EQ(game.allChirpList.size(), 1u);
  EXPECT_EQ(game.allChirpList[0].message, "Mary-Jo Smith, I am yours. No refunds. 💵");

  // The heir takes over and finds a partner of their own.
  Child heir;
  heir.name = "Robin Vale";
  heir.birthYear = 2006;
  game.allChildList = {heir};
  // takeOverAsHeir makes child 0 the actor, so state.myName becomes the heir's name and the post
  // text is built from it at posting time.
  takeOverAsHeir(game, 0);
  ASSERT_EQ(state.myName, "Robin Vale");
  // The old partner is dropped so the heir's new partner is the first record.
  game.allMatchesList.clear();
  addPartner(50.0);
  game.allChirpList.clear();
  random.ints({0, 5, kNamingPost});
  random.reals({0.1, 1'000.0, 0.2, 0.5});
  runFamilyAndPartnerWeek(game);
  ASSERT_EQ(game.allChirpList.size(), 1u);
  EXPECT_EQ(game.allChirpList[0].message, "Robin Vale, I am yours. No refunds. 💵");
}

TEST_F(PartnerWeekTest, ADatingPartnerWhoIsIgnoredLeaves) {
  Chirp older;
  older.message = "older";
  game.allChirpList.push_back(older);
  // Meter 0.5 minus the weekly 1 goes below zero, so the dating partner leaves; the draw 2 picks
  // the breakup line.
  addPartner(0.5);
  random.ints({2, 0});
  const std::string line = partnerBreakupLines()[2];
  const std::optional<PartnerLeavingAlert> alert = runFamilyAndPartnerWeek(game);

  ASSERT_TRUE(alert.has_value());
  EXPECT_EQ(alert->title, "🤬MARY-JO SMITH!🤬");
  EXPECT_EQ(alert->message,
            "\n'" + line +
                ".'\n\n-Jordan Lee😭\n\nYou let our relationship die by putting in ZERO effort. You "
                "lost your energy bonus of 5 and an additional -1 for all the drama your now ex will "
                "be causing you.");
  EXPECT_EQ(alert->actionTitle, "💔");
  const Matches& ex = game.allMatchesList[0];
  EXPECT_EQ(ex.relationshipState, -1);
  EXPECT_EQ(ex.weekEndedDating, 64);
  EXPECT_EQ(ex.breakupLine, line);
  // 120 − (bonus 5 + 1 for drama) = 114, drama goes 0 → 1 and askForMoneyEnergyCost is set to 5.
  EXPECT_EQ(state.totalEnergyMax, 114);
  EXPECT_EQ(state.energyLossExDrama, 1);
  EXPECT_EQ(state.askForMoneyEnergyCost, 5);
  EXPECT_EQ(t.store->integerForKey("totalEnergyMax"), 114);
  ASSERT_EQ(game.allChirpList.size(), 2u);
  // The breakup post goes ahead of the older one, ends with the actor's name lowercased with
  // hyphen and space removed, and shows the partner's picture.
  EXPECT_EQ(game.allChirpList[0].message, "Mary-Jo Smith💔 " + line + " @maryjosmith");
  EXPECT_EQ(game.allChirpList[0].imageString, "woman17.png");
  EXPECT_EQ(game.allChirpList[1].message, "older");
}

TEST_F(PartnerWeekTest, ADivorceWithAPrenupTakesNoMoney) {
  state.signPrenup = 1;
  state.totalCashAvailable = 10'000.0;
  // A state 3 partner with a negative meter files for divorce; with a prenup the cash stays,
  // signPrenup is cleared, energy falls by 5 + 2 to 113 and no post is made.
  addPartner(-5.0, -1, 3);
  random.ints({0});
  const std::optional<PartnerLeavingAlert> alert = runFamilyAndPartnerWeek(game);
  ASSERT_TRUE(alert.has_value());
  EXPECT_EQ(alert->title, "🤬 I WANT A DIVORCE!🤬");
  EXPECT_EQ(
      alert->message,
      "\nMary-Jo Smith, I can't keep living like this with you ignoring my existence. I signed the divorce "
      "papers today and even though we signed a prenup, I don't want your DIRTY money.\n\nYou lost your "
      "energy bonus of 5 and an additional -2 for all the trauma a divorce will be causing you...");
  EXPECT_EQ(alert->actionTitle, "✍️");
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, 10'000.0);
  EXPECT_EQ(state.signPrenup, 0);
  EXPECT_EQ(state.totalEnergyMax, 113);
  EXPECT_EQ(state.energyLossExDrama, 2);
  EXPECT_TRUE(game.allChirpList.empty());
}

TEST_F(PartnerWeekTest, ADivorceWithoutAPrenupTakesHalf) {
  // Half the 10,000 cash is the share, printed as $5K, taken from cash and saved.
  state.totalCashAvailable = 10'000.0;
  addPartner(-5.0, -1, 3);
  random.ints({0});
  const std::optional<PartnerLeavingAlert> alert = runFamilyAndPartnerWeek(game);
  ASSERT_TRUE(alert.has_value());
  EXPECT_EQ(
      alert->message,
      "\nMary-Jo Smith, I can't keep living like this with you ignoring my existence. I signed the divorce "
      "papers today and will be taking my share ($5K) of what WE built in cash!\n\nIf you do not have the "
      "cash on hand, you will take a negative balance.\n\nYou lost your energy bonus of 5 and an additional "
      "-2 for all the trauma a divorce will be causing you...");
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, 5'000.0);
  EXPECT_DOUBLE_EQ(t.store->doubleForKey("totalCashAvailable"), 5'000.0);
}

TEST_F(PartnerWeekTest, TheDivorceShareCountsPropertyAndVehiclesAndIsNeverNegative) {
  Property home;
  home.pricePaid = 100'000.0;
  home.realEstateIndex = 1.0;
  game.allPropertyList.push_back(home);
  Transportation car;
  car.pricePaid = 40'000.0;
  car.yearPurchased = 2024;
  game.allTransportationOwnedList.push_back(car);
  state.realEstateIndex = 1.2;
  state.totalCashAvailable = 2'000.0;
  // 1,000 of cash + half of 100,000 × (1 + 1.2 − 1.0) + half of 40,000 less 2.5% for each of two
  // years (38,000): 1,000 + 60,000 + 19,000.
  EXPECT_DOUBLE_EQ(divorceShare(game), 80'000.0);

  state.totalCashAvailable = -500'000.0;  // debts are not paid to the actor
  EXPECT_DOUBLE_EQ(divorceShare(game), 0.0);
  // The divorce then names a $0 share and leaves the debt as it was.
  addPartner(-5.0, -1, 3);
  random.ints({0});
  const std::optional<PartnerLeavingAlert> alert = runFamilyAndPartnerWeek(game);
  EXPECT_NE(alert->message.find("my share ($0)"), std::string::npos);
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, -500'000.0);
}

TEST_F(PartnerWeekTest, TheShareAsShortCurrencyText) {
  struct Case {
    double share;
    const char* text;
  };
  // 999.4 rounds down to $999 and 1,250 prints as $1.2K; 10^15 and negatives print empty.
  for (const Case& c : {Case{0.0, "$0"}, Case{999.0, "$999"}, Case{999.4, "$999"}, Case{5'000.0, "$5K"},
                        Case{1'250.0, "$1.2K"}, Case{2'500'000.0, "$2.5M"}, Case{3e9, "$3B"},
                        Case{1e12, "$1T"}, Case{1e15, ""}, Case{-1.0, ""}}) {
    EXPECT_EQ(divorceShareText(c.share), c.text) << c.share;
  }
}

TEST_F(PartnerWeekTest, OnlyTheFirstPartnerIsHandled) {
  // Both records are partners; the second keeps its meter of 50, so only the first is decayed.
  addPartner(50.0);
  addPartner(50.0).matchId = 9;
  random.ints({0, 0});
  runFamilyAndPartnerWeek(game);
  EXPECT_DOUBLE_EQ(game.allMatchesList[0].relationshipStatus, 49.0);
  EXPECT_DOUBLE_EQ(game.allMatchesList[1].relationshipStatus, 50.0);
}

}  // namespace
}  // namespace lumora::testing
