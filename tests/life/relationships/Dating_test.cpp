/*
 * Drives the dating flow through scripted random draws and checks what comes out: suitor profiles
 * and their derived numbers, swipes and their energy cost, the first message that turns a match
 * into a record in game.allMatchesList, the match list's order and taps, and the ask-out on the
 * match card. Each test seeds the fake random source with ints and reals in the order the code
 * under test consumes them, so adding, removing or reordering a draw there shifts every later
 * value. Results are checked on the in-memory state and on t.store, and saves through wrote().
 */
#include "life/relationships/Dating.hpp"

#include <gtest/gtest.h>

#include "actions/Action.hpp"
#include "life/relationships/DatingActions.hpp"
#include "life/relationships/RelationshipContent.hpp"
#include "support/core/Given.hpp"
#include "week/SummaryTestSupport.hpp"

namespace lumora::testing {
namespace {

// Fixture giving every test an actor named Sam in tracking week 40 with 30 of 100 energy and
// talentTrait2 at 50; the chemistry and match tests treat talentTrait2 as the creativity that
// bounds their rolls.
class DatingTest : public SummaryTest {
 protected:
  void SetUp() override {
    SummaryTest::SetUp();
    state.myName = "Sam";
    state.weekNumberForTracking = 40;
    state.yearNumber = 2026;
    state.totalEnergyMax = 100;
    state.totalEnergyAvailable = 30;
    state.talentTrait2 = 50;
  }

  // Builds a fixed suitor without touching the random source, so tests that only need a profile on
  // screen or pending consume no draws; only chemistry varies.
  Suitor candidate(double chemistry = 50.0) {
    Suitor suitor;
    suitor.name = "Avalon Q";
    suitor.picture = "woman17.png";
    suitor.age = 28;
    suitor.chemistry = chemistry;
    suitor.energyBonus = 8;
    suitor.interests = {"Tea", "Golf", "Wine"};
    suitor.favoriteFilm = "🍿 \"Up\" directed by Pete Docter";
    return suitor;
  }

  // Appends a match whose matchId is one past the list size (1, 2, 3 …) with a meter of 30. The
  // returned reference points into the vector and is valid only until the next push_back, so
  // callers use it at once, as in add(...).relationshipState = ....
  Matches& add(std::int64_t relationshipState, std::string name = "Kim", std::int64_t bonus = 6) {
    Matches match;
    match.matchId = static_cast<std::int64_t>(game.allMatchesList.size()) + 1;
    match.name = std::move(name);
    match.relationshipState = relationshipState;
    match.energyBonus = bonus;
    match.relationshipStatus = 30.0;
    match.weekEndedDating = -1;
    game.allMatchesList.push_back(match);
    return game.allMatchesList.back();
  }
};

// ---- profiles -----------------------------------------------------------------------------

TEST_F(DatingTest, AProfileTakesItsDrawsInOrder) {
  // Every scripted int and real is used by exactly one profile; the pending counts checked at the
  // end fail if the generator draws more or fewer.
  random.ints({10, 7, 45, 31, 0, 50, 95, 67, 0, 52, 1, 2, 16, 0, 0, 0}).reals({1.0});
  const Suitor suitor = generateNewSuitor(game);
  EXPECT_EQ(suitor.age, 28);
  EXPECT_EQ(suitor.distance, 12);
  EXPECT_DOUBLE_EQ(suitor.chemistry, 50.0);
  EXPECT_EQ(suitor.occupation, "Doctor");
  EXPECT_DOUBLE_EQ(suitor.weeklyPay, 5'000.0);
  EXPECT_EQ(suitor.beauty, 5);
  EXPECT_EQ(suitor.intelligence, 55);
  EXPECT_EQ(suitor.personality, 100);
  EXPECT_EQ(suitor.maintenance, 72);
  EXPECT_EQ(suitor.interests, (std::vector<std::string>{"Soccer", "Gaming", "Climbing"}));
  EXPECT_EQ(suitor.picture, "woman17.png");
  EXPECT_EQ(suitor.tagline, femaleTagLines()[0]);
  EXPECT_EQ(suitor.name, femaleFirstNames()[0]);
  EXPECT_EQ(suitor.favoriteFilm, favoriteFilmText(favoriteFilms()[0]));
  EXPECT_EQ(energyBonusText(suitor.energyBonus), "+8  ⚡️");
  EXPECT_EQ(chemistryText(suitor.chemistry), "50  🔥");
  // Beauty 5, intelligence 55 and personality 100 sum to 160, which rates 5.
  EXPECT_EQ(suitorRating(suitor), 5);
  EXPECT_EQ(random.pendingInts(), 0u);
  EXPECT_EQ(random.pendingReals(), 0u);

  // fxySeekingGender 0 switches the profile to the male picture, tagline and name lists.
  game.selection.fxySeekingGender = 0;
  // The last three draws pick those: 70 gives man71.png, 43 the tagline index and 78 the name
  // index.
  random.ints({0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 70, 43, 78});
  const Suitor man = generateNewSuitor(game);
  EXPECT_EQ(man.interests, std::vector<std::string>{"Fishing"});  // 16 draws, one interest
  EXPECT_EQ(man.picture, "man71.png");
  EXPECT_EQ(man.tagline, maleTaglines()[43]);
  EXPECT_EQ(man.name, maleFirstNames()[78]);
}

TEST_F(DatingTest, ChemistryRunsFromFiveToCreativityPlusFive) {
  // Each row is talentTrait2, the scripted third draw and the expected chemistry: the floor is 5,
  // a negative trait behaves like 0, and with trait 100 the draw 100 reaches 105, the top of the
  // range.
  const std::tuple<std::int64_t, std::int64_t, double> cases[] = {
      {0, 99, 5.0}, {-7, 99, 5.0}, {1, 1, 6.0}, {100, 100, 105.0}, {100, 0, 5.0}};
  for (const auto& [trait, draw, chemistry] : cases) {
    state.talentTrait2 = trait;
    random.ints({0, 0, draw});
    EXPECT_DOUBLE_EQ(generateNewSuitor(game).chemistry, chemistry) << trait;
  }
}

TEST_F(DatingTest, TheEnergyBonusAndTheRatingFollowTheirBands) {
  // Rows are chemistry, maintenance and the expected energy bonus, picked at band edges; chemistry
  // 50 with maintenance 72 is the +8 the profile test prints.
  const std::tuple<double, std::int64_t, std::int64_t> bonuses[] = {
      {50.0, 72, 8}, {5.0, 60, 0}, {9.0, 95, 0}, {105.0, 45, 25}, {5.0, 5, 3}, {5.0, 15, 2}, {20.0, 89, 1}};
  for (const auto& [chemistry, maintenance, bonus] : bonuses)
    EXPECT_EQ(suitorEnergyBonus(chemistry, maintenance), bonus) << chemistry << " " << maintenance;
  // The rating depends only on beauty + intelligence + personality; the loop sets beauty to sum −
  // 10 so the total equals the first column. 285 is the lowest sum rated 10, 30 the lowest rated
  // 1, and 29 and below rate 0.
  const std::pair<std::int64_t, std::int64_t> ratings[] = {{285, 10}, {284, 9}, {15, 0}, {29, 0}, {30, 1}};
  for (const auto& [sum, rating] : ratings) {
    Suitor suitor;
    suitor.beauty = sum - 10;
    suitor.intelligence = 5;
    suitor.personality = 5;
    EXPECT_EQ(suitorRating(suitor), rating) << sum;
  }
}

// ---- swiping ---------------------------------------------------------------------------------

TEST_F(DatingTest, EachSwipeWithoutEnergyShowsItsAlertAndChangesNothing) {
  // Left and right share the swiping message, the three buttons share the looking message; each
  // case holds 2 energy, which is below the swipe cost.
  const std::pair<const char*, const char*> cases[] = {
      {"left", "\nYou don't have the energy to keep swiping endlessly"},
      {"right", "\nYou don't have the energy to keep swiping endlessly"},
      {"cross", "\nYou don't have the energy to keep looking at potential lovers."},
      {"heart", "\nYou don't have the energy to keep looking at potential lovers."},
      {"star", "\nYou don't have the energy to keep looking at potential lovers."},
  };
  // The shown suitor must survive every refused swipe, so it is set once before the loop.
  game.selection.shown.show(candidate());
  for (const auto& [how, message] : cases) {
    state.totalEnergyAvailable = 2;
    const ActionOutcome outcome = runAction(game, kSwipeAction, how);
    EXPECT_FALSE(outcome.verdict) << how;
    EXPECT_EQ(outcome.verdict.title, "⚡️ Not Enough Energy ⚡️");
    EXPECT_EQ(outcome.verdict.message, message);
    EXPECT_EQ(state.totalEnergyAvailable, 2);
    EXPECT_EQ(game.selection.shown.find<Suitor>()->name, "Avalon Q");
  }
  // Three energy is exactly the cost: the swipe succeeds, leaves 0, saves it under
  // totalEnergyAvailable and replaces the shown suitor with a newly generated one.
  state.totalEnergyAvailable = 3;
  EXPECT_TRUE(runAction(game, kSwipeAction, "left").verdict);
  EXPECT_EQ(state.totalEnergyAvailable, 0);
  EXPECT_EQ(t.store->integerForKey("totalEnergyAvailable"), 0);
  EXPECT_NE(game.selection.shown.find<Suitor>()->name, "Avalon Q");
}

TEST_F(DatingTest, ALikeMatchesBelowChemistryPlusCreativity) {
  // Chemistry 50.9 plus creativity 50: the draw 99 matches and 100 does not, so the .9 does not
  // lift the bound above 100.
  const std::pair<std::int64_t, bool> cases[] = {{99, true}, {100, false}, {0, true}, {200, false}};
  for (const auto& [r, matched] : cases) {
    // Cleared each time so a name only appears when that iteration matched.
    game.selection.pendingMatchProfile = {};
    random.ints({r});
    EXPECT_EQ(checkForMatch(game, candidate(50.9)), matched) << r;
    EXPECT_EQ(game.selection.pendingMatchProfile.name, matched ? "Avalon Q" : "") << r;
  }
}

TEST_F(DatingTest, OnlyAMatchMadeByTheStarIsASuperLike) {
  struct Case {
    const char* how;
    std::int64_t test;
    bool matched;
    std::int64_t flagAfter;
  };
  // The star sets the flag after its test, the like buttons clear it before theirs.
  const Case cases[] = {{"star", 200, false, 1},
                        {"right", 0, true, 0},
                        {"star", 0, true, 1},
                        {"heart", 200, false, 0},
                        {"cross", 0, false, 0}};
  for (const Case& c : cases) {
    game.selection.shown.show(candidate());
    // Cross is a pass and consumes no match draw, so only the like buttons get a scripted test
    // value.
    const bool like = std::string(c.how) != "cross";
    if (like) random.ints({c.test});
    const ActionOutcome outcome = runAction(game, kSwipeAction, c.how);
    ASSERT_TRUE(outcome.verdict) << c.how;
    EXPECT_EQ(given<SwipeResult>(outcome).matched, c.matched) << c.how;
    EXPECT_EQ(game.selection.fxySuperLike, c.flagAfter) << c.how;
    // A matched swipe leaves a pending profile; sending the first message copies fxySuperLike into
    // the new record's superLike.
    if (c.matched) {
      runAction(game, kSendFirstMessageAction);
      EXPECT_EQ(game.allMatchesList.back().superLike, c.flagAfter) << c.how;
    }
  }
}

// ---- the first message ---------------------------------------------------------------------

TEST_F(DatingTest, TheFirstMessageMakesOneRecordPerMatch) {
  game.selection.pendingMatchProfile = candidate();
  game.selection.pendingMatchMessaged = false;
  // matchId 11 in state becomes 12 on the new record and in the store; the four scripted ints are
  // the draws sending consumes.
  state.matchId = 11;
  random.ints({42, 1, 4, 48});
  const ActionOutcome sent = runAction(game, kSendFirstMessageAction);
  const DatingAlert& alert = given<DatingAlert>(sent);
  EXPECT_EQ(alert.title, "♥️ Hey, You ♥️");
  EXPECT_EQ(
      alert.message,
      "\nHi my name is Sam if anyone is looking to make a mistake tonight.\n\nTake the next step by tapping "
      "the message bubble on the main FXY screen.");
  ASSERT_EQ(game.allMatchesList.size(), 1u);
  const Matches& match = game.allMatchesList[0];
  EXPECT_EQ(match.matchId, 12);
  EXPECT_EQ(t.store->integerForKey("matchId"), 12);
  EXPECT_EQ(match.name, "Avalon Q");
  EXPECT_EQ(match.interested, 1);
  EXPECT_EQ(match.pickupLineResponse, "💔");
  EXPECT_EQ(match.timeToPropose, 100);
  // Chemistry 50 gives a meter of 50.0; the willing-match test below gets 27.5 from chemistry 5.
  EXPECT_DOUBLE_EQ(match.relationshipStatus, 50.0);
  EXPECT_EQ(match.weekMatched, 40);
  EXPECT_EQ(match.weekStartedDating, 0);
  EXPECT_EQ(match.weekEndedDating, -1);
  EXPECT_EQ(match.timeToBirth, -1);
  EXPECT_EQ(match.relationshipState, 0);
  // favoriteBook takes the suitor's favoriteFilm text.
  EXPECT_EQ(match.favoriteBook, "🍿 \"Up\" directed by Pete Docter");
  EXPECT_TRUE(wrote("saveAllMatchesList"));

  // A second tap on the same match screen: no second record, no new id.
  EXPECT_FALSE(runAction(game, kSendFirstMessageAction).holds<DatingAlert>());
  EXPECT_EQ(game.allMatchesList.size(), 1u);
  EXPECT_EQ(state.matchId, 12);
}

TEST_F(DatingTest, AWillingMatchRepliesWithAnAcceptance) {
  // A low-chemistry suitor with these draws answers 🤣 and sets interested to 0, the state this
  // test calls willing.
  game.selection.pendingMatchProfile = candidate(5.0);
  random.ints({0, 0, 11, 0});
  ASSERT_TRUE(sendFirstMessage(game));
  EXPECT_EQ(game.allMatchesList[0].interested, 0);
  EXPECT_EQ(game.allMatchesList[0].pickupLineResponse, "🤣");
  EXPECT_DOUBLE_EQ(game.allMatchesList[0].relationshipStatus, 27.5);
}

// ---- the match list ------------------------------------------------------------------------

TEST_F(DatingTest, TheListSortsPartnersFirstAndKeepsEqualStatesInOrder) {
  // States 0, −1, 1, 0, −1, 3, 0 for a–g sort by descending state into f(3) c(1) a d g(0) b e(−1);
  // equal states keep insertion order, so the sort is stable.
  for (auto [relationshipState, name] : std::initializer_list<std::pair<std::int64_t, const char*>>{
           {0, "a"}, {-1, "b"}, {1, "c"}, {0, "d"}, {-1, "e"}, {3, "f"}, {0, "g"}})
    add(relationshipState, name);
  runAction(game, kMatchListAction);
  std::string order;
  for (const Matches& match : game.allMatchesList) order += match.name;
  EXPECT_EQ(order, "fcadgbe");
  EXPECT_FALSE(wrote("saveAllMatchesList"));  // the new order is not saved here
}

TEST_F(DatingTest, DatingLengthsAndMatchAgesReadInTheirUnits) {
  // Up to 4 weeks reads in weeks; 10 weeks reads as 2 months and 51 as 12, so months are
  // truncated, and 104 and 110 both read as 2 years.
  const std::pair<std::int64_t, const char*> lengths[] = {
      {3, "3 week(s)"},    {4, "4 week(s)"},   {10, "2 month(s)"}, {20, "5 month(s)"},
      {51, "12 month(s)"}, {104, "2 year(s)"}, {110, "2 year(s)"}};
  for (const auto& [weeks, text] : lengths) EXPECT_EQ(datingLengthText(weeks), text) << weeks;
  EXPECT_EQ(matchedAgoText(0), "this week");
  EXPECT_EQ(matchedAgoText(3), "3 week(s) ago");
}

TEST_F(DatingTest, ATapOpensTheCardWhileSingleAndRemindsWhileTaken) {
  add(-1, "Ex");
  add(0, "Kim");
  // While single, row 0 opens its card and is remembered as selectedMatchRow; row 2 names no
  // record and fails.
  ASSERT_EQ(given<MatchTapResult>(runAction(game, kChooseMatchAction, "0")).kind, MatchTap::OpenCard);
  EXPECT_EQ(game.selection.selectedMatchRow, 0);
  EXPECT_FALSE(runAction(game, kChooseMatchAction, "2").verdict);

  // With a partner in state 2, tapping the ex only reminds of the partner with no draw scripted,
  // while tapping the unmatched Kim rolls one draw, and 1 lets the card open.
  add(2, "Lee");
  const ActionOutcome tapped = runAction(game, kChooseMatchAction, "0");
  const MatchTapResult& tap = given<MatchTapResult>(tapped);
  EXPECT_EQ(tap.kind, MatchTap::Reminder);
  EXPECT_EQ(tap.alert.message, "\nLee makes you feel on top of the world!");
  random.ints({1});
  EXPECT_EQ(given<MatchTapResult>(runAction(game, kChooseMatchAction, "1")).kind, MatchTap::OpenCard);
  EXPECT_EQ(game.selection.selectedMatchRow, 1);
}

TEST_F(DatingTest, ASlideCaughtHitsTheMeterAndBelowZeroEndsTheRelationship) {
  struct Case {
    std::int64_t partnerState;
    double meter;
    std::int64_t prenup;
    MatchTap kind;
    std::int64_t energyMax;
    double cash;
  };
  const Case cases[] = {
      {1, 15.0, 0, MatchTap::Caught, 100, 4'000.0},  // lands on 0: only a warning
      {2, 14.0, 0, MatchTap::BrokeUp, 100 - 7, 4'000.0},
      {3, 14.0, 0, MatchTap::Divorced, 100 - 8, 2'000.0},
      {3, 14.0, 1, MatchTap::Divorced, 100 - 8, 4'000.0},
  };
  for (const Case& c : cases) {
    game.allMatchesList.clear();
    add(c.partnerState, "Lee").relationshipStatus = c.meter;
    add(0, "Kim");
    add(1, "Ray");
    state.totalEnergyMax = 100;
    state.totalCashAvailable = 4'000.0;
    state.signPrenup = c.prenup;
    if (c.kind == MatchTap::Caught)
      random.ints({0, 0});
    else
      random.ints({0, 0, 2});
    const ActionOutcome tapped = runAction(game, kChooseMatchAction, "1");
    const MatchTapResult& tap = given<MatchTapResult>(tapped);
    EXPECT_EQ(tap.kind, c.kind);
    EXPECT_EQ(state.totalEnergyMax, c.energyMax);
    EXPECT_DOUBLE_EQ(state.totalCashAvailable, c.cash);
    const bool ended = c.kind != MatchTap::Caught;
    EXPECT_EQ(game.allMatchesList[0].relationshipState, ended ? -1 : c.partnerState);
    EXPECT_EQ(game.allMatchesList[2].relationshipState, ended ? -1 : 1);  // every partner leaves
    EXPECT_EQ(game.allMatchesList[1].relationshipState, 0);
    if (ended) {
      EXPECT_EQ(game.allMatchesList[0].breakupLine, datingBreakupLines()[2]);
    }
    if (c.kind == MatchTap::Caught) {
      EXPECT_EQ(tap.alert.message,
                "\nLee saw you sliding into Kim's DMs...\n\nYour relationship took a hit (-15).");
    }
    if (c.kind == MatchTap::BrokeUp) {
      EXPECT_EQ(tap.alert.title, "SAM!🤬");
    }
    if (c.kind == MatchTap::Divorced && c.prenup == 0) {
      EXPECT_NE(tap.alert.message.find("taking my share ($2K) of what WE built"), std::string::npos)
          << tap.alert.message;
    }
    EXPECT_TRUE(wrote("saveAllMatchesList"));
  }
}

// ---- the match card --------------------------------------------------------------------------

TEST_F(DatingTest, AYesMakesThePartnerAddsTheBonusAndPosts) {
  // Kim has bonus 0, so the official message ends in +0 and totalEnergyMax stays 100.
  add(0, "Kim", 0).interested = 0;
  game.allMatchesList[0].matchImage = "woman3.png";
  game.selection.selectedMatchRow = 0;
  // chirpId 7 gives the post id 8; the store holds a slide count of 4 while state holds 0, and the
  // result 5 in both shows the count is taken from the store and incremented.
  state.chirpId = 7;
  t.store->setInteger(4, "slideIntoDmsCount");
  runAction(game, kMatchCardAction);
  // Likes are 0.1 × 1,000 = 100, comments 100 × 0.5 = 50 and re-chirps 100 × 0.2 = 20.
  random.ints({3}).reals({0.1, 1'000.0, 0.5, 0.2});
  const ActionOutcome outcome = runAction(game, kAskOutAction);
  const AskOutResult& result = given<AskOutResult>(outcome);
  EXPECT_TRUE(result.yes);
  EXPECT_EQ(result.alert.title, "♥️ It's Official ♥️");
  EXPECT_TRUE(result.alert.message.ends_with("Your weekly energy has been increased by +0"));
  EXPECT_EQ(game.allMatchesList[0].relationshipState, 1);
  EXPECT_EQ(game.allMatchesList[0].weekStartedDating, 40);
  EXPECT_EQ(state.totalEnergyMax, 100);
  ASSERT_EQ(game.allChirpList.size(), 1u);
  const Chirp& post = game.allChirpList[0];
  EXPECT_EQ(post.id, 8);
  // artistId is 200,000 plus the partner's matchId, 1 here; the partner post in the week tests
  // shows 200,004 for matchId 4.
  EXPECT_EQ(post.artistId, 200'001);
  EXPECT_EQ(post.message,
            "♥️ It's Official ♥️ Every love story is beautiful, but ours is my favorite. ❤️ Sam");
  EXPECT_EQ(post.likeCount, 100);
  EXPECT_EQ(post.commentCount, 50);
  EXPECT_EQ(post.reChirpCount, 20);
  EXPECT_EQ(post.imageString, "woman3.png");
  EXPECT_EQ(state.slideIntoDmsCount, 5);
  EXPECT_EQ(t.store->integerForKey("slideIntoDmsCount"), 5);
  // Taken now: the card offers no second ask-out.
  EXPECT_FALSE(runAction(game, kAskOutAction).verdict);
}

TEST_F(DatingTest, ANoRemovesTheShownMatchOnly) {
  add(0, "Kim").interested = 1;
  game.allMatchesList[0].pickupLineResponse = "Nope...";
  add(0, "Kim").interested = 1;
  game.allMatchesList[1].matchId = 1;  // two records with one id: only the shown one goes
  game.selection.selectedMatchRow = 1;
  // With interested 1 the draw 10 gives a no; only the shown row 1 is erased, and rejectionCount
  // and slideIntoDmsCount each go from 0 to 1.
  random.ints({10});
  const ActionOutcome outcome = runAction(game, kAskOutAction);
  const AskOutResult& result = given<AskOutResult>(outcome);
  EXPECT_FALSE(result.yes);
  EXPECT_EQ(result.alert.title, "❌  ❌");
  EXPECT_EQ(result.alert.message, "\nMy life is too complicated right now.");
  ASSERT_EQ(game.allMatchesList.size(), 1u);
  EXPECT_EQ(game.allMatchesList[0].pickupLineResponse, "Nope...");
  EXPECT_EQ(state.rejectionCount, 1);
  EXPECT_EQ(state.slideIntoDmsCount, 1);
}

TEST_F(DatingTest, ARowThatNamesNoRecordOpensNoCardAndChangesNothing) {
  add(0, "Kim").interested = 0;
  // Rows −1 and past the end of a one-record list find no match; written stays empty, so a missing
  // row saves nothing.
  for (std::int64_t row : {-1, 1, 5}) {
    game.selection.selectedMatchRow = row;
    EXPECT_EQ(shownMatch(game), nullptr);
    EXPECT_FALSE(runAction(game, kAskOutAction).verdict);
  }
  EXPECT_EQ(game.allMatchesList[0].relationshipState, 0);
  EXPECT_EQ(state.slideIntoDmsCount, 0);
  EXPECT_TRUE(written.empty());
}

TEST_F(DatingTest, TheShareTextCarriesTheLineAndTheStoreLink) {
  // The line is wrapped between "Hey baby..." and a fire emoji, followed by a blank line and a
  // link that ends with a period.
  const std::string text = shareMatchText("Wanna play pokemon?");
  EXPECT_TRUE(text.starts_with("Hey baby...Wanna play pokemon?🔥\n\n.https://"));
  EXPECT_TRUE(text.ends_with("."));
}

}  // namespace
}  // namespace lumora::testing
