/*
 * Tests the adoption flow. drawAdoptionCandidate must keep every field of a candidate in range
 * over 300 seeds. The fixture shows a candidate through kAdoptionCandidateAction, and
 * kAdoptChildAction then tries to adopt it with a scripted integer draw. The shown candidate is
 * kept between the two actions: a completed attempt, whether adopted or lost to another family,
 * uses it up, while a refusal for lack of cash leaves it adoptable. The 50,000 fee is taken only
 * on success, and the new child copies the candidate's fields and names the spouse from the match
 * list.
 */
#include "life/family/Adoption.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "life/family/FamilyActions.hpp"
#include "state/content/GameContent.hpp"
#include "support/core/Given.hpp"
#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using testing::TestGame;

bool startsWith(const std::string& text, const std::string& prefix) {
  return text.rfind(prefix, 0) == 0;
}

TEST(Adoption, CandidatesStayInTheirRanges) {
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    SystemRandom random(seed);
    const AdoptionCandidate c = drawAdoptionCandidate(random);
    SCOPED_TRACE(c.imageString);
    EXPECT_TRUE(c.age >= 1 && c.age <= 5);
    EXPECT_TRUE(c.energyCost >= 3 && c.energyCost <= 10);
    EXPECT_TRUE(c.maxEnergy >= 95 && c.maxEnergy <= 134);
    EXPECT_TRUE(c.weeklyExpense >= 75.0 && c.weeklyExpense <= 250.0);
    for (std::int64_t talent : {c.scene, c.movement, c.improv, c.voice, c.charisma})
      EXPECT_TRUE(talent >= -10 && talent <= 10);
    const std::int64_t score = childTalentScore(c);
    EXPECT_TRUE(score >= -10 && score <= 10);
    // A gender of 1 is a girl here, and the name pool, relationship text and image prefix all
    // follow from it.
    const bool girl = c.gender == 1;
    const TextTable& pool = girl ? femaleFirstNames() : maleFirstNames();
    EXPECT_NE(std::find(pool.begin(), pool.end(), c.name), pool.end());
    EXPECT_EQ(c.relationship, girl ? "Adopted Daughter" : "Adopted Son");
    EXPECT_TRUE(startsWith(c.imageString, girl ? "femalechild" : "malechild"));
    // The set letter and digit follow the prefix. "femalechild" is 11 characters, so a girl's set
    // sits at index 11 and its number at 12; after "malechild", a boy's sit at 9 and 10.
    const char set = c.imageString[girl ? 11 : 9];
    const int number = c.imageString[girl ? 12 : 10] - '0';
    EXPECT_TRUE((set == 'w' && number >= 1 && number <= 6) || (set == 'b' && number >= 1 && number <= 3));
  }
}

class AdoptionAttempts : public ::testing::Test {
 protected:
  void SetUp() override {
    t.state().childId = 7;
    t.state().childEnergyCost = 4;
    t.state().myName = "Sam";
    t.state().weekNumberForTracking = 300;
    // Two married matches stand around an ex, and the child's other parent is expected to be the
    // later one, "Later".
    Matches married;
    married.name = "First";
    married.relationshipState = 3;
    Matches ex = married;
    ex.name = "Ex";
    ex.relationshipState = -1;
    Matches later = married;
    later.name = "Later";
    t.game.allMatchesList = {married, ex, later};
    const ActionOutcome shown = runAction(t.game, kAdoptionCandidateAction);
    ASSERT_TRUE(shown.holds<AdoptionCandidate>());
    candidate = given<AdoptionCandidate>(shown);
  }
  TestGame t;
  AdoptionCandidate candidate;
};

TEST_F(AdoptionAttempts, ExactlyTheFeeAdoptsAndLeavesNothing) {
  t.game.set(&GameState::totalCashAvailable, 50'000.0);
  const AdoptionCandidate shown = candidate;
  // A scripted draw of 6 adopts here, while a draw of 5 in the next test sends the child to
  // another family.
  t.random.ints({6});
  const ActionOutcome outcome = runAction(t.game, kAdoptChildAction);
  ASSERT_TRUE(given<AdoptionAttempt>(outcome).adopted);
  // Both the state and the stored key must fall to exactly zero, which is 50,000 less the 50,000
  // fee.
  EXPECT_EQ(t.state().totalCashAvailable, 0.0);
  EXPECT_EQ(t.store->doubleForKey("totalCashAvailable"), 0.0);
  // The counter goes from 7 to 9, and the new child takes that id.
  EXPECT_EQ(t.state().childId, 9);
  EXPECT_EQ(t.state().childEnergyCost, 4 + shown.energyCost);
  ASSERT_EQ(t.game.allChildList.size(), 1u);
  const Child& child = t.game.allChildList[0];
  EXPECT_EQ(child.id, 9);
  EXPECT_EQ(child.name, shown.name);
  EXPECT_EQ(child.imageString, shown.imageString);
  EXPECT_EQ(child.totalEnergyMax, shown.maxEnergy);
  EXPECT_EQ(child.improvization, shown.improv);
  EXPECT_EQ(child.sceneStudy, shown.scene);
  EXPECT_EQ(child.admiration, 100.0);
  EXPECT_EQ(child.typeOfRelationship, 1);
  EXPECT_EQ(child.birthWeekForTracking, 300);  // the age counts from the adoption
  EXPECT_EQ(child.partnerName, "Later");
  EXPECT_EQ(child.artistName, "Sam");
  // The visit is over: no second child from the same candidate.
  EXPECT_FALSE(runAction(t.game, kAdoptChildAction).verdict);
}

TEST_F(AdoptionAttempts, AnotherFamilyFirstCostsNothingAndEndsTheVisit) {
  t.game.set(&GameState::totalCashAvailable, 80'000.0);
  t.random.ints({5});
  const ActionOutcome outcome = runAction(t.game, kAdoptChildAction);
  ASSERT_FALSE(given<AdoptionAttempt>(outcome).adopted);
  EXPECT_EQ(given<AdoptionAttempt>(outcome).alert.title, "😃 BITTER SWEET 😭");
  EXPECT_EQ(given<AdoptionAttempt>(outcome).alert.message,
            "\n" + candidate.name + " was adopted by another family! ");
  EXPECT_EQ(t.state().totalCashAvailable, 80'000.0);
  EXPECT_TRUE(t.game.allChildList.empty());
  EXPECT_EQ(t.state().childId, 7);
  EXPECT_FALSE(runAction(t.game, kAdoptChildAction).verdict);
}

TEST_F(AdoptionAttempts, ShortOfTheFeeEveryAttemptIsRefused) {
  t.game.set(&GameState::totalCashAvailable, 49'999.99);
  // At 0.01 short of the fee the attempt is refused, whatever the scripted draw.
  t.random.ints({10});
  const ActionOutcome outcome = runAction(t.game, kAdoptChildAction);
  EXPECT_EQ(outcome.verdict.title, "💰 Not Enough Cash 💰");
  EXPECT_TRUE(t.game.allChildList.empty());
  // Refused before the attempt: the candidate may still be adopted once the cash is there.
  t.game.set(&GameState::totalCashAvailable, 50'000.0);
  EXPECT_TRUE(given<AdoptionAttempt>(runAction(t.game, kAdoptChildAction)).adopted);
}

TEST(Adoption, WithoutAMarriageTheChildNamesNoOtherParent) {
  TestGame t;
  Matches dating;
  dating.name = "Dating";
  dating.relationshipState = 2;
  t.game.allMatchesList = {dating};
  EXPECT_EQ(adoptionSpouseName(t.game), "");
}

}  // namespace
}  // namespace lumora
