/*
 * Drives the partner rules through a shared fixture. SetUp gives the player fixed figures,
 * partner() appends match records to game.allMatchesList, and each test calls a rule function
 * directly or goes through runAction with a named action. Draws are queued with random.ints and
 * random.reals before a call, so the chosen lines, amounts and outcomes follow from the queued
 * values. Results are read back from the returned view, alert or outcome and from state. Some
 * checks also read what was written to the store or posted as a notification.
 */
#include "life/relationships/Partner.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "actions/Action.hpp"
#include "life/relationships/PartnerActions.hpp"
#include "life/relationships/RelationshipContent.hpp"
#include "support/core/Given.hpp"
#include "week/SummaryTestSupport.hpp"

namespace lumora::testing {
namespace {

class PartnerTest : public SummaryTest {
 protected:
  // Fixes the figures the expectations below are worked from: tracking week 300, age 30, energy
  // 100 of a 120 maximum, 50,000 cash and an ask-for-money cost of 5.
  void SetUp() override {
    SummaryTest::SetUp();
    state.myName = "Sam";
    state.weekNumber = 10;
    state.yearNumber = 2030;
    state.weekNumberForTracking = 300;
    state.ageCount = 30;
    state.totalEnergyAvailable = 100;
    state.totalEnergyMax = 120;
    state.totalCashAvailable = 50'000.0;
    state.askForMoneyEnergyCost = 5;
  }
  // Appends a partner and returns a reference into allMatchesList. weeksDating backdates both the
  // match and the dating start from week 300, so partner(1, 20) has dated 20 weeks. The id is the
  // list size plus one. A vector element can move on the next append, so each test uses the
  // reference before calling partner() again.
  Matches& partner(std::int64_t relationshipState, std::int64_t weeksDating = 0) {
    Matches match;
    match.matchId = static_cast<std::int64_t>(game.allMatchesList.size()) + 1;
    match.name = "Ana";
    match.matchImage = "woman12.png";
    match.relationshipState = relationshipState;
    match.relationshipStatus = 90.0;
    match.energyBonus = 6;
    match.age = 30;
    match.weekMatched = state.weekNumberForTracking - weeksDating;
    match.weekStartedDating = state.weekNumberForTracking - weeksDating;
    match.timeToPropose = 20;
    match.timeToBirth = -1;
    match.weeklyEarnings = 1'000.0;
    game.allMatchesList.push_back(match);
    return game.allMatchesList.back();
  }
  // The first record in list order, which is the one the single-partner tests build. Where an ex
  // was added earlier, it is that ex.
  Matches& current() { return game.allMatchesList.front(); }
};

TEST_F(PartnerTest, TextsOfTheHub) {
  struct Due {
    std::int64_t week, year, weeksLeft;
    const char* text;
  };
  // A weeksLeft of 0 reads NEXT WEEK instead of a date. The other cases turn the week, year and
  // weeks left into a calendar date, crossing into the next year where needed.
  for (const Due& c :
       {Due{2, 2026, 5, "BABY COMING FEB 14, 2026"}, Due{40, 2025, 37, "BABY COMING JUN 1, 2026"},
        Due{50, 2025, 36, "BABY COMING SEP 28, 2026"}, Due{30, 2025, 0, "NEXT WEEK"},
        Due{52, 2025, 1, "BABY COMING JAN 7, 2026"}})
    EXPECT_EQ(dueDateText(c.week, c.year, c.weeksLeft), c.text) << c.week << " " << c.weeksLeft;

  struct Age {
    std::int64_t weeks;
    const char* text;
  };
  // Ages stay in weeks through 26 and show months from 27 to 51, with 27 giving 6 and 51 giving
  // 12. From 52 they show years, where 104 still reads 1 year and 105 reads 2.
  for (const Age& c :
       {Age{0, "0 weeks old"}, Age{26, "26 weeks old"}, Age{27, "6 months old"}, Age{51, "12 months old"},
        Age{52, "1 year old"}, Age{104, "1 year old"}, Age{105, "2 years old"}})
    EXPECT_EQ(childAgeText(c.weeks), c.text);
  // The time together uses shorter bands: weeks through 4, months from 5, and 1 year for anything
  // from 52 to 103.
  for (const Age& c : {Age{0, "0 week(s)"}, Age{4, "4 week(s)"}, Age{5, "1 month(s)"}, Age{51, "12 month(s)"},
                       Age{52, "1 year(s)"}, Age{103, "1 year(s)"}})
    EXPECT_EQ(durationText(c.weeks), c.text);

  // The fraction of the pay drops out, since 1,000.90 and 1,000.0 give the same 13,000. Ages 18
  // and 22 land on the same figure, while age 32 gives ten times as much.
  EXPECT_EQ(partnerAssets(1'000.90, 22), 13'000);
  EXPECT_EQ(partnerAssets(1'000.0, 18), 13'000);
  EXPECT_EQ(partnerAssets(1'000.0, 32), 130'000);
  // The index selects a ring row with its price and cut; row 1 shows no carat part.
  EXPECT_EQ(ringLabelText(6), "$1,200,000 • Round Brilliant (14 Carat)");
  EXPECT_EQ(ringLabelText(1), "$2,500 • Pear Brilliant");
}

// A damaged pay or age holds what the partner brings at the 64-bit bounds.
TEST(PartnerAssets, HoldAtTheBoundsForADamagedPayOrAge) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
  // A pay of plus or minus 1e300 clamps to the largest or smallest 64-bit value. The largest age
  // clamps upward too, while the smallest age gives the same 13,000 a young age does.
  EXPECT_EQ(partnerAssets(1e300, 30), kMost);
  EXPECT_EQ(partnerAssets(-1e300, 30), kLeast);
  EXPECT_EQ(partnerAssets(1'000.0, kMost), kMost);
  EXPECT_EQ(partnerAssets(1'000.0, kLeast), 13'000);
}

TEST_F(PartnerTest, TheHubFollowsTheFirstPartner) {
  EXPECT_EQ(partnerHubView(game).header, "Single");
  EXPECT_EQ(partnerHubView(game).findAMatchTitle, "FIND A MATCH");
  EXPECT_FALSE(partnerHubView(game).hasPartner);
  // The list gets an ex (-1), a state-0 record, an engaged record with a 24.9 meter and a later
  // dating record named Other. The hub skips the first two and shows the engaged Ana ahead of
  // Other.
  partner(-1).name = "Old";
  partner(0);
  partner(2).relationshipStatus = 24.9;
  partner(1).name = "Other";
  game.allChildList.push_back(Child{});
  state.askForMoneyEnergyCost = 15;
  const PartnerHubView view = partnerHubView(game);
  EXPECT_EQ(view.header, "Ana");
  EXPECT_EQ(view.findAMatchTitle, "FXY DATING APP");
  // The tint takes the whole part of the meter, 24 from 24.9, and the engaged state gives the
  // WEDDING event.
  EXPECT_EQ(view.meterTint, 24);
  EXPECT_EQ(view.eventTitle, "WEDDING");
  // The ask-for-money title carries the current cost, raised here to 15.
  EXPECT_EQ(view.askForMoneyTitle, "ASK FOR MONEY 15");
  EXPECT_TRUE(view.childrenHeading);
}

TEST_F(PartnerTest, TheBabyRuleReadsThePictureName) {
  struct Case {
    const char* picture;
    std::int64_t partnerAge;
    std::int64_t playerAge;
    bool adoption;
  };
  // For a woman's picture both ages matter: a 44-year-old partner with a 60-year-old player gets
  // no adoption, and neither does 46 with 30, while 46 with 45 does. For a man's picture the
  // player's age decides here, 44 no and 45 yes, and a picture that is neither offers adoption at
  // age 20.
  for (const Case& c : {Case{"woman3.png", 44, 60, false}, Case{"woman3.png", 46, 30, false},
                        Case{"woman3.png", 46, 45, true}, Case{"man7.png", 30, 44, false},
                        Case{"man7.png", 30, 45, true}, Case{"dog.png", 20, 20, true}}) {
    // Cleared each round so that partner(3) is the only record, a married one.
    game.allMatchesList.clear();
    Matches& married = partner(3);
    married.matchImage = c.picture;
    married.age = c.partnerAge;
    state.ageCount = c.playerAge;
    EXPECT_EQ(offersAdoption(game, married), c.adoption) << c.picture << " " << c.partnerAge;
  }
  // After a take-over the player's age is counted from the youngest heir's birth year.
  state.ageCount = 80;
  // With heirs present, babyAge is the year 2030 minus the later birth year 2000, giving 30 rather
  // than the ageCount of 80.
  game.allLegacyList.assign(2, Legacy{});
  game.allLegacyList[0].successorBirthYear = 1990;
  game.allLegacyList[1].successorBirthYear = 2000;
  EXPECT_EQ(babyAge(game), 30);
  // A man's picture with a counted age of 30 falls below the 45 that offered adoption above, so
  // the 80 in ageCount plays no part.
  current().matchImage = "man1.png";
  EXPECT_FALSE(offersAdoption(game, current()));
}

// Damaged weeks and years hold the hub's ages and the time dating at the 64-bit bounds instead
// of subtracting past them: a partner matched and dating since the smallest week has waited long
// enough, and a calendar at the smallest year gives the smallest age.
TEST_F(PartnerTest, DamagedWeeksAndYearsHoldTheHubsFiguresAtTheBounds) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
  // Week 300 minus the smallest week would overflow, so the time since matching clamps to the
  // largest value and the age is 30 plus that divided by 52.
  Matches& dating = partner(1);
  dating.weekMatched = kLeast;
  dating.weekStartedDating = kLeast;
  dating.relationshipStatus = 84.9;
  EXPECT_EQ(hubPartnerAge(game, dating), 30 + kMost / 52);
  // The clamped time passes the wait, so the refusal comes from the meter instead, 84.9 being
  // below 85.
  EXPECT_EQ(relationshipEventRefusal(game)->title, "❤️ Needs Work ❤️");
  game.allLegacyList.assign(1, Legacy{});
  game.allLegacyList[0].successorBirthYear = 2000;
  // Subtracting the heir's birth year 2000 from the smallest year clamps at the smallest value
  // instead of wrapping.
  state.yearNumber = kLeast;
  EXPECT_EQ(babyAge(game), kLeast);
}

TEST_F(PartnerTest, ProposalAndWeddingWaitForTimeLoveAndCash) {
  // Twenty weeks of dating against a timeToPropose of 20 is still too soon, and the message counts
  // 0 weeks left. One more week passes the wait.
  Matches& dating = partner(1, 20);
  auto refusal = relationshipEventRefusal(game);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->title, "⏳ Needs More Time ⏳");
  EXPECT_EQ(
      refusal->message,
      "\n\nAna feels like a proposal now is too soon and would like to spend more time together.\n\nIdeally, "
      "Ana would like to get engaged in 0 week(s)");
  dating.weekStartedDating -= 1;
  // Once the wait passes, a proposal needs a meter of at least 85. At 84.9 it is refused; at 85 it
  // clears and the event opens the ring shop.
  dating.relationshipStatus = 84.9;
  EXPECT_EQ(relationshipEventRefusal(game)->title, "❤️ Needs Work ❤️");
  dating.relationshipStatus = 85.0;
  EXPECT_FALSE(relationshipEventRefusal(game));
  EXPECT_EQ(runRelationshipEvent(game).step, RelationshipStep::RingShop);

  // The wedding counts from the start of dating: 101 + 50 weeks must have passed.
  dating.relationshipState = 2;
  dating.timeToPropose = 101;
  // At exactly 151 weeks the wedding is still too soon; 152 weeks clears the wait.
  dating.weekStartedDating = state.weekNumberForTracking - 151;
  EXPECT_EQ(relationshipEventRefusal(game)->title, "⏳ Needs More Time ⏳");
  dating.weekStartedDating -= 1;
  // For the wedding the meter bar is 75 and the cash bar 25,000, and each is refused one step
  // below.
  dating.relationshipStatus = 75.0;
  state.totalCashAvailable = 24'999.0;
  EXPECT_EQ(relationshipEventRefusal(game)->message,
            "\n\nYou do not have enough cash ($25,000) to plan and put on your wedding.");
  state.totalCashAvailable = 25'000.0;
  EXPECT_FALSE(relationshipEventRefusal(game));
  dating.relationshipStatus = 74.9;
  EXPECT_EQ(relationshipEventRefusal(game)->message,
            "\n\nYour relationship needs to improve before Ana can have confidence at the altar.");
}

TEST_F(PartnerTest, BothWaysToMarry) {
  struct Case {
    bool prenup;
    double cash;
    std::int64_t signPrenup;
  };
  // With a prenup, the 50,000 pays the 25,000 wedding and 25,000 is left. Without one the result
  // is 50,000 - 25,000 + 130,000, matching partnerAssets(1,000, 32) for this 32-year-old partner.
  for (const Case& c : {Case{true, 25'000.0, 1}, Case{false, 155'000.0, 0}}) {
    game.allMatchesList.clear();
    state.totalCashAvailable = 50'000.0;
    state.signPrenup = 0;
    // A dating record sits ahead of the engaged one, so marry does not just take the first record,
    // and the dating record stays at state 1.
    partner(1);
    Matches& engaged = partner(2, 100);
    engaged.age = 32;
    engaged.weekMatched = state.weekNumberForTracking;
    engaged.relationshipStatus = 80.0;
    ASSERT_TRUE(marry(game, c.prenup));
    EXPECT_EQ(game.allMatchesList[1].relationshipState, 3);
    EXPECT_EQ(game.allMatchesList[1].relationshipStatus, 100.0);
    EXPECT_EQ(game.allMatchesList[0].relationshipState, 1);
    EXPECT_DOUBLE_EQ(state.totalCashAvailable, c.cash);
    EXPECT_EQ(state.signPrenup, c.signPrenup);
  }
  // With no engaged record nobody marries and nothing is paid or signed.
  game.allMatchesList.clear();
  partner(1);
  state.totalCashAvailable = 50'000.0;
  // While only a dating record exists, both the direct call and the action refuse, with either the
  // prenup or the combine argument.
  for (const bool prenup : {true, false}) {
    EXPECT_FALSE(marry(game, prenup));
    EXPECT_FALSE(runAction(game, kMarryAction, prenup ? "prenup" : "combine").verdict);
  }
  EXPECT_EQ(state.totalCashAvailable, 50'000.0);
  EXPECT_EQ(state.signPrenup, 0);
  EXPECT_EQ(current().relationshipState, 1);
}

TEST_F(PartnerTest, OfTheHundredAndOneBabyDrawsFifteenConceiveAndTenAreRefused) {
  int conceived = 0, refused = 0, oneLine = 0;
  // Each draw from 0 to 100 makes one attempt with exactly the 25 energy it costs. Over all 101
  // draws the results split into 15 conceived, 10 rejected and 76 single-line tests.
  for (std::int64_t r = 0; r <= 100; ++r) {
    game.allMatchesList.clear();
    partner(3).matchImage = "woman1.png";
    state.totalEnergyAvailable = 25;
    random.ints({r});
    const RelationshipEvent event = runRelationshipEvent(game);
    ASSERT_EQ(event.step, RelationshipStep::BabyAttempt);
    EXPECT_EQ(state.totalEnergyAvailable, 0);
    if (event.alert.title == "🎉 Pregnancy Test 🎉") {
      ++conceived;
      // A conception sets 37 weeks to birth; the other results leave timeToBirth at -1.
      EXPECT_EQ(current().timeToBirth, 37);
      EXPECT_EQ(
          event.alert.message,
          "\n| |\n\nAfter taking a pregnancy test, you and Ana saw both lines appear! Baby on the way 👶");
    } else {
      EXPECT_EQ(current().timeToBirth, -1);
      (event.alert.title == "Rejected" ? refused : oneLine) += 1;
    }
  }
  EXPECT_EQ(conceived, 15);
  EXPECT_EQ(refused, 10);
  EXPECT_EQ(oneLine, 76);

  // Expecting, the button is gone and asks nothing; too tired, the attempt spends nothing.
  current().timeToBirth = 4;
  EXPECT_EQ(relationshipEventRefusal(game)->title, "");
  EXPECT_FALSE(partnerHubView(game).eventShown);
  EXPECT_FALSE(partnerHubView(game).dueDate.empty());
  current().timeToBirth = -1;
  // One below the 25 an attempt costs.
  state.totalEnergyAvailable = 24;
  EXPECT_EQ(relationshipEventRefusal(game)->message, "\nYou do not have enough energy to make a baby today.");
}

TEST_F(PartnerTest, AnAdoptionSpendsTheEnergyAndOpensItsScreen) {
  partner(3).matchImage = "man2.png";
  // A married partner with a man's picture and a player of 50 offers adoption. Its title carries
  // the energy cost of 25, which running the action takes: 100 - 25 = 75.
  state.ageCount = 50;
  EXPECT_TRUE(partnerHubView(game).eventShown);
  EXPECT_EQ(partnerHubView(game).eventTitle, "ADOPT A CHILD 25");
  const ActionOutcome outcome = runAction(game, kRelationshipEventAction);
  ASSERT_TRUE(outcome.holds<RelationshipEvent>());
  EXPECT_EQ(given<RelationshipEvent>(outcome).step, RelationshipStep::Adoption);
  EXPECT_EQ(state.totalEnergyAvailable, 75);
}

TEST_F(PartnerTest, ARingIsTheProposal) {
  partner(1);
  // A balance of 9,999 is enough for ring 2 but not ring 3. The purchase then runs with 5,000 and
  // leaves cash at 0.
  state.totalCashAvailable = 9'999.0;
  EXPECT_FALSE(ringRefusal(game, 2));
  EXPECT_EQ(ringRefusal(game, 3)->title, "💰 Not Enough Cash 💰");
  state.totalCashAvailable = 5'000.0;
  const PartnerAlert yes = buyRing(game, 2);
  EXPECT_EQ(yes.title, "🎉 YES! 🎉");
  EXPECT_EQ(yes.message, "\nAna said YES!\n\nCongrats on your engagement!");
  EXPECT_EQ(state.totalCashAvailable, 0.0);
  // Buying turns the dating record into an engaged one with a full meter and stores the ring's
  // picture name.
  EXPECT_EQ(state.saveRingImage, "ring2.png");
  EXPECT_EQ(current().relationshipState, 2);
  EXPECT_EQ(current().relationshipStatus, 100.0);

  // No dating record: no money taken and no yes.
  state.totalCashAvailable = 5'000.0;
  // The record is now engaged, so the ring action finds no dating partner. For index 1 or 8 it
  // gives no verdict, no alert and no payment.
  const ActionOutcome again = runAction(game, kBuyRingAction, "1");
  EXPECT_FALSE(again.verdict);
  EXPECT_FALSE(again.holds<PartnerAlert>());
  EXPECT_EQ(state.totalCashAvailable, 5'000.0);
  EXPECT_FALSE(runAction(game, kBuyRingAction, "8").verdict);
}

TEST_F(PartnerTest, AskingForMoney) {
  // The meter starts at 10, so the later asks can bring it to 0 and then below.
  partner(1).relationshipStatus = 10.0;
  // One time in three the money comes at once; the ask costs 5, then 10.
  random.ints({0, 30}).reals({0.2});
  ActionOutcome outcome = runAction(game, kAskForMoneyAction);
  ASSERT_TRUE(outcome.holds<PartnerAlert>());
  // The 0.2 real becomes $200 and raises cash to 50,200. Energy drops by the cost of 5, and the
  // next cost doubles to 10.
  EXPECT_EQ(given<PartnerAlert>(outcome).message, "\nAna gave you $200");
  EXPECT_EQ(state.totalCashAvailable, 50'200.0);
  EXPECT_EQ(state.totalEnergyAvailable, 95);
  EXPECT_EQ(state.askForMoneyEnergyCost, 10);

  // A hit of exactly the meter leaves 0: the money still comes.
  random.ints({1, 0, 0}).reals({0.1});
  outcome = runAction(game, kAskForMoneyAction);
  // The second ask costs the raised 10, taking energy from 95 to 85.
  EXPECT_EQ(given<PartnerAlert>(outcome).title, "😏 Just this once.. 😏");
  EXPECT_EQ(current().relationshipStatus, 0.0);
  EXPECT_EQ(state.totalEnergyAvailable, 85);

  // Below 0 a dating partner walks out and posts; the next ask costs 5 again.
  const std::size_t posts = game.allChirpList.size();
  // The third int picks badBreakupLines()[3]. The maximum loses the bonus of 6 plus 1 for drama,
  // 120 - 7 = 113. Cash ends at 50,300: 100 came from the second ask and nothing from this one.
  random.ints({2, 0, 3}).reals({0.1});
  outcome = runAction(game, kAskForMoneyAction);
  EXPECT_EQ(given<PartnerAlert>(outcome).title, "🤬GOLD DIGGER!!🤬");
  EXPECT_EQ(
      given<PartnerAlert>(outcome).message,
      "\n'" + badBreakupLines()[3] +
          ".'\n\n-Ana😡\n\nYou lost your energy bonus of 6 and an additional -1 for all the drama your now ex "
          "will be causing you.");
  EXPECT_EQ(current().relationshipState, -1);
  EXPECT_EQ(state.totalEnergyMax, 113);
  EXPECT_EQ(state.energyLossExDrama, 1);
  EXPECT_EQ(state.askForMoneyEnergyCost, 5);
  EXPECT_EQ(state.totalCashAvailable, 50'300.0);
  // The breakup posts one chirp at the front of the list.
  ASSERT_EQ(game.allChirpList.size(), posts + 1);
  EXPECT_EQ(game.allChirpList.front().message, "🤬 Gold diggers are the WORST!!");

  // Too tired: the draws are made, nothing else changes.
  partner(1);
  state.totalEnergyAvailable = 4;
  random.ints({0, 10});
  outcome = runAction(game, kAskForMoneyAction);
  EXPECT_EQ(outcome.verdict.title, "⚡️ Not Enough Energy ⚡️");
  EXPECT_EQ(random.pendingInts(), 0u);
  EXPECT_EQ(state.totalEnergyAvailable, 4);
}

TEST_F(PartnerTest, AMarriedPartnerWhoLeavesFilesForDivorce) {
  struct Case {
    std::int64_t prenup;
    double cash;
    double cashAfter;
    const char* shareText;
  };
  // Without a prenup, half of 10,000 goes to the partner; with one, the cash is kept; with
  // negative cash the share reads $0 and nothing is taken. In all three cases the maximum drops to
  // 120 - 6 - 2 = 112 and the prenup flag clears.
  for (const Case& c : {Case{0, 10'000.0, 5'000.0, "$5K"}, Case{1, 10'000.0, 10'000.0, nullptr},
                        Case{0, -10'000.0, -10'000.0, "$0"}}) {
    game.allMatchesList.clear();
    partner(3).relationshipStatus = 5.0;
    state.signPrenup = c.prenup;
    state.totalCashAvailable = c.cash;
    state.totalEnergyMax = 120;
    random.ints({1, 20, 0}).reals({0.1});
    const ActionOutcome outcome = runAction(game, kAskForMoneyAction);
    ASSERT_TRUE(outcome.holds<PartnerAlert>());
    const std::string& message = given<PartnerAlert>(outcome).message;
    EXPECT_EQ(given<PartnerAlert>(outcome).title, "🤬 I WANT A DIVORCE!🤬");
    // rfind at position 0 checks that the message starts with the line naming the player.
    EXPECT_EQ(message.rfind("\nSam, I can't keep living like this with you using me.", 0), 0u);
    if (c.shareText != nullptr) {
      EXPECT_NE(message.find(std::string("my share (") + c.shareText + ")"), std::string::npos) << message;
    }
    EXPECT_DOUBLE_EQ(state.totalCashAvailable, c.cashAfter);
    EXPECT_EQ(state.totalEnergyMax, 112);
    EXPECT_EQ(state.signPrenup, 0);
  }
}

TEST_F(PartnerTest, ComplimentDatesAndPoems) {
  partner(1).relationshipStatus = 99.0;
  // A compliment costs 2 energy: with 1 it does nothing, and with 2 it spends all of it.
  state.totalEnergyAvailable = 1;
  random.ints({0, 1});
  EXPECT_FALSE(complimentPartner(game).done);
  EXPECT_EQ(state.totalEnergyAvailable, 1);

  state.totalEnergyAvailable = 2;
  random.ints({0, 1});
  PartnerActionResult result = complimentPartner(game);
  EXPECT_EQ(result.alert.title, "❤️ Ana ❤️");
  EXPECT_EQ(result.alert.message, "\nYou have the best smile.\nYour relationship grew by +1");
  EXPECT_EQ(state.totalEnergyAvailable, 0);
  EXPECT_EQ(current().relationshipStatus, 100.0);

  // Poems: the gain is the draw + 1, odd draws bring the sultry reactions; nothing caps the meter.
  for (std::int64_t r = 0; r < 7; ++r) {
    state.totalEnergyAvailable = 15;
    const double before = current().relationshipStatus;
    // With the other two draws at 0, the message uses entry 0 of the poem list and of the reaction
    // list.
    random.ints({r, 0, 0});
    result = readPoetryToPartner(game);
    // Each poem spends all 15 energy, and the meter climbs past 100 over the rounds.
    EXPECT_EQ(current().relationshipStatus, before + static_cast<double>(r + 1));
    EXPECT_EQ(state.totalEnergyAvailable, 0);
    const std::string reaction = (r % 2 == 1 ? poetryReactionsExplict() : poetryReactions())[0];
    EXPECT_EQ(result.alert.message, "\nYou read a poem to your lover,\n\n\"" + readPoetryList()[0] +
                                        "\"\n\nAna " + reaction + "\n\nYour relationship grew by +" +
                                        std::to_string(r + 1) + ".");
  }
  // Poems differ in length: entry 0 holds 3 newlines and entry 49 holds 2.
  EXPECT_EQ(std::count(readPoetryList()[0].begin(), readPoetryList()[0].end(), '\n'), 3);
  EXPECT_EQ(std::count(readPoetryList()[49].begin(), readPoetryList()[49].end(), '\n'), 2);
}

TEST_F(PartnerTest, APaidDateShortOfCashSpendsNoEnergyYetSavesAndPosts) {
  partner(1);
  // With 9 cash against a 10.0 date price the date is refused without spending energy or moving
  // the meter. Energy and cash are still written to the store, and one mainNotification is posted.
  state.totalCashAvailable = 9.0;
  int posted = 0;
  auto token =
      game.notifications.addObserver(this, "mainNotification", [&](const Notification&) { ++posted; });
  random.ints({3}).reals({10.0});
  const ActionOutcome outcome = runAction(game, kQualityTimeAction);
  ASSERT_TRUE(outcome.holds<PartnerAlert>());
  EXPECT_EQ(given<PartnerAlert>(outcome).title, "💰 Not Enough Cash 💰 ");
  EXPECT_EQ(state.totalEnergyAvailable, 100);
  EXPECT_EQ(current().relationshipStatus, 90.0);
  EXPECT_TRUE(wrote("totalEnergyAvailable"));
  EXPECT_TRUE(wrote("totalCashAvailable"));
  EXPECT_EQ(posted, 1);

  // A paid date leaves the hub's amounts at up to two fraction digits.
  state.totalCashAvailable = 100.0;
  // A 12.5 price prints as $12.5, and the date costs 10 energy, 100 to 90. hubMoneyText keeps up
  // to two fraction digits.
  random.ints({4, 0, 1}).reals({12.5});
  const ActionOutcome paid = runAction(game, kQualityTimeAction);
  EXPECT_EQ(given<PartnerAlert>(paid).message,
            "\nYou and Ana decided to go on a picnic by the lake. It cost you $12.5\n\nYour relationship "
            "grew by +3");
  EXPECT_EQ(state.totalEnergyAvailable, 90);
  EXPECT_EQ(hubMoneyText(game, 1.25), "$1.25");
}

TEST_F(PartnerTest, ThePlayersEndingsAndWhatTheyCost) {
  struct Case {
    std::int64_t relationshipState;
    std::int64_t prenup;
    std::int64_t goodLine;  // the draw: 1 a good line, 0 a bad one
    const char* title;
    std::int64_t energyMax;
    std::int64_t drama;
    double cash;
  };
  // The couple owns 40,000 cash; the bonus is 6.
  for (const Case& c :
       {Case{1, 0, 1, "💔 Moving On 💔", 114, 0, 40'000.0}, Case{2, 0, 0, "💔 Heartbreaker 💔", 113, 1, 40'000.0},
        Case{3, 0, 1, "💔 Ready to Move On 💔", 112, 2, 20'000.0},
        Case{3, 1, 0, "💔 Ready to Move On 💔", 112, 2, 40'000.0}}) {
    game.allMatchesList.clear();
    partner(c.relationshipState);
    state.totalEnergyMax = 120;
    state.totalEnergyAvailable = 25;
    state.energyLossExDrama = 0;
    // A cost of 30 shows that a breakup resets the ask cost to 5.
    state.askForMoneyEnergyCost = 30;
    state.signPrenup = c.prenup;
    state.totalCashAvailable = 40'000.0;
    random.ints({c.goodLine, 0});
    const ActionOutcome outcome = runAction(game, kBreakUpAction);
    ASSERT_TRUE(outcome.holds<PartnerAlert>()) << c.title;
    EXPECT_EQ(given<PartnerAlert>(outcome).title, c.title);
    EXPECT_EQ(state.totalEnergyMax, c.energyMax) << c.title;
    EXPECT_EQ(state.totalEnergyAvailable, 0);
    EXPECT_EQ(state.energyLossExDrama, c.drama);
    EXPECT_DOUBLE_EQ(state.totalCashAvailable, c.cash);
    EXPECT_EQ(state.askForMoneyEnergyCost, 5);
    EXPECT_EQ(state.signPrenup, 0);
    EXPECT_EQ(current().relationshipState, -1);
  }
  game.allMatchesList.clear();
  partner(1);
  // One short of the 25 energy a breakup costs, so it is refused and the record stays dating.
  state.totalEnergyAvailable = 24;
  EXPECT_EQ(runAction(game, kBreakUpAction).verdict.message,
            "\nYou do not have enough energy (25) to share your true feelings and call it quits.");
  EXPECT_EQ(current().relationshipState, 1);
}

TEST_F(PartnerTest, TheDivorceQuestion) {
  partner(3);
  state.totalEnergyAvailable = 25;
  state.signPrenup = 1;
  // With a prenup the question promises to keep all assets. This message starts without the
  // leading newline the others have.
  EXPECT_EQ(confirmBreakUp(game).alert.message,
            "Are you sure you want to divorce Ana?\n\nYou signed a prenup so you will keep all your assets.");
  state.signPrenup = 0;
  state.totalCashAvailable = 3'000.0;
  const PartnerAlert question = confirmBreakUp(game).alert;
  EXPECT_EQ(question.title, "💔 Divorce? 💔");
  EXPECT_EQ(question.actionTitle, "Sign the Papers");
  // Without a prenup the share is half the cash, 1,500 of 3,000, written as $1.5K.
  EXPECT_EQ(question.message,
            "\nAre you sure you want to divorce Ana?\n\nAna will be entitled to 50% - ($1.5K).\n\nIf you do "
            "not have "
            "the cash on hand, you will take a negative cash balance.");
  // A dating record gets the breakup question instead.
  current().relationshipState = 1;
  EXPECT_EQ(confirmBreakUp(game).alert.message, "\nAre you sure you want to breakup with Ana?");
}

TEST_F(PartnerTest, TheProfile) {
  // Engaged for 103 weeks, which is 1 whole year of 52 weeks. That gives 31 for a partner of 30
  // and 1 year(s) together.
  Matches& dating = partner(2, 103);
  dating.maintenance = 60;
  dating.occupation = "Nurse";
  dating.beauty = 95;
  dating.intelligence = 95;
  dating.personality = 95;
  dating.favoriteBook = "\"Ash\" directed by Lee";
  const auto profile = partnerProfile(game);
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->status, "Engaged");
  EXPECT_EQ(profile->age, 31);
  EXPECT_EQ(profile->together, "1 year(s)");
  EXPECT_EQ(profile->occupation, "Nurse ($1,000/wk)");
  // A maintenance of 60 reads as Gold Digger costing 1 energy, and 95 in each of the three traits
  // rates 10.
  EXPECT_EQ(profile->type, "Gold Digger (-1⚡️)");
  EXPECT_EQ(profile->rating, 10);
  EXPECT_EQ(profile->loves, "");
  struct Type {
    std::int64_t maintenance;
    const char* text;
  };
  // Maintenance 9 reads Chill, 10 Classy and 100 Possessive, while 101 and negative values fall
  // back to Chill.
  for (const Type& c :
       {Type{9, "Chill (+2⚡️)"}, Type{10, "Classy (+1⚡️)"}, Type{100, "Possessive (-4⚡️)"},
        Type{101, "Chill (+2⚡️)"}, Type{-3, "Chill (+2⚡️)"}})
    EXPECT_EQ(partnerType(c.maintenance), c.text);
  // With no records there is no profile.
  game.allMatchesList.clear();
  EXPECT_FALSE(partnerProfile(game));
}

}  // namespace
}  // namespace lumora::testing
