#include "career/auditions/CastingNetwork.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "career/auditions/AuditionTestRecords.hpp"
#include "platform/foundation/Console.hpp"
#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using testing::actorRole;
using testing::TestGame;

// Index in `eligible` of its first idea of a kind, for scripting the idea draw.
std::int64_t firstOfKind(const std::vector<Movie>& eligible, std::int64_t type) {
  auto it = std::find_if(eligible.begin(), eligible.end(), [&](const Movie& m) { return m.type == type; });
  return it - eligible.begin();
}

TEST(CastingNetwork, EligibleRolesFollowMembership) {
  const std::vector<Movie> nonMember = eligibleCastingRoles(0);
  EXPECT_EQ(nonMember.size(), 325u);
  EXPECT_TRUE(
      std::all_of(nonMember.begin(), nonMember.end(), [](const Movie& m) { return m.type >= kCommercial; }));
  EXPECT_EQ(eligibleCastingRoles(1).size(), movieIdeaCatalogue().size());
}

TEST(CastingNetwork, LoadingAdvancesAndStoresTheCounter) {
  TestGame t;
  t.game.set(&GameState::filmId, 41);
  loadEligibleRoles(t.game);
  EXPECT_EQ(t.state().filmId, 42);
  EXPECT_EQ(t.store->integerForKey("filmId"), 42);
}

TEST(CastingNetwork, EightPostingsFollowTheCounterWithoutAdvancingIt) {
  TestGame t;
  t.game.set(&GameState::filmId, 10);
  t.state().weekNumberForTracking = 30;
  ConsoleCapture console;
  const CastingNetworkPostings postings = generateRolePostings(t.game, eligibleCastingRoles(1));
  ASSERT_EQ(postings.size(), 8u);
  for (std::size_t i = 0; i < postings.size(); ++i) {
    const RolePosting& p = postings[i];
    EXPECT_EQ(p.id, 11 + static_cast<std::int64_t>(i));
    EXPECT_GE(p.auditionWeek, 32);
    EXPECT_LE(p.auditionWeek, 45);
    EXPECT_GE(p.workWeek - p.auditionWeek, 4);
    EXPECT_LE(p.workWeek - p.auditionWeek, 20);
    EXPECT_GE(p.directorRating, 0);
    EXPECT_FALSE(p.directorName.empty());
    EXPECT_NE(p.directorName.front(), ' ');
  }
  EXPECT_EQ(t.state().filmId, 10);
  EXPECT_TRUE(console.contains("Assign Film Id = 11 ---- Current Film Id --10"));
}

// A posting's identifier is the title's identity: a new posting never takes the identifier of
// a title the actor already holds, so "submitted" means this very posting was submitted for.
TEST(CastingNetwork, PostingsNeverReuseAnIdentifierOfAnEarlierTitle) {
  TestGame t;
  t.game.set(&GameState::filmId, 10);
  t.game.allAuditionList.push_back(actorRole(14, kStageSubmitted));
  t.game.allAuditionList.push_back(actorRole(50, kStageBooked));
  const CastingNetworkPostings postings = generateRolePostings(t.game, eligibleCastingRoles(0));
  ASSERT_EQ(postings.size(), 8u);
  EXPECT_EQ(postings.front().id, 51);
  for (const RolePosting& p : postings) EXPECT_FALSE(isPostingSubmitted(t.game, p));
}

// Many draws: the kinds' fixed rules hold whatever the rolls.
TEST(CastingNetwork, KindsKeepTheirRules) {
  for (std::int64_t isSAG : {0, 1}) {
    TestGame t(KeyValueStore::openInMemory(), 7 + static_cast<std::uint64_t>(isSAG));
    t.state().isSAG = isSAG;
    const std::vector<Movie> eligible = eligibleCastingRoles(isSAG);
    std::set<std::int64_t> kindsSeen;
    for (int load = 0; load < 60; ++load) {
      for (const RolePosting& p : generateRolePostings(t.game, eligible)) {
        kindsSeen.insert(p.movie.type);
        if (isSAG == 0) {
          EXPECT_GE(p.movie.type, kCommercial);
        }
        if (p.movie.type == kTelevisionSeries) {
          EXPECT_EQ(p.isUnion, 1);
        }
        if (p.movie.type == kStudentFilm) {
          EXPECT_EQ(p.isUnion, 0);
        }
        if (p.movie.type == kFeatureFilm && p.isPrincipal == 1) {
          EXPECT_EQ(p.role, "Support");
        }
        if (p.movie.type == kFeatureFilm) {
          EXPECT_GE(p.budget, 100000);
          EXPECT_LE(p.budget, 990000);
        }
        if (p.residual != 0) {
          EXPECT_GE(p.residual, 0.01);
          EXPECT_LE(p.residual, 0.019);
        }
      }
    }
    EXPECT_EQ(kindsSeen.size(), isSAG ? 5u : 3u);
  }
}

// Draws in order: principal?, tv pick, idea, [part word], union roll, then the kind's own draws,
// the director (spread, adjustment, [replacement]), his name, and the weeks.
TEST(CastingNetwork, FeatureFilmPayBaseDependsOnTheBudget) {
  struct Case {
    std::int64_t budgetDraw;  // budget = 10,000 × (draw + 10)
    std::int64_t baseDraw;
    std::int64_t expectedPay;
  };
  // Budget 740,000: base 2,141 + draw; budget 750,000: base 1,150 + draw; multiple 2.
  for (const Case& c : {Case{64, 0, 2141}, Case{64, 469, 2610}, Case{65, 0, 1150}, Case{65, 410, 1560}}) {
    TestGame t;
    t.state().isSAG = 1;
    t.random.ints(
        {1, 0, firstOfKind(eligibleCastingRoles(1), kFeatureFilm), 0, 0, c.budgetDraw, c.baseDraw, 1});
    t.random.reals({0.015});
    const RolePosting p = generateRolePostings(t.game, eligibleCastingRoles(1)).front();
    EXPECT_EQ(p.budget, 10000 * (c.budgetDraw + 10));
    EXPECT_EQ(p.payment, c.expectedPay);  // base × 2 / 2
    EXPECT_EQ(p.role, "Support");
    EXPECT_EQ(p.isUnion, 1);
    EXPECT_DOUBLE_EQ(p.residual, 0.015);
  }
}

TEST(CastingNetwork, TelevisionPrincipalPay) {
  // Recurring (t = 1), g = 50, 3 episodes: 100 × 50 × 3 + 1,082.
  TestGame t;
  t.state().isSAG = 1;
  t.random.ints({1, 1, firstOfKind(eligibleCastingRoles(1), kTelevisionSeries), 0, 40, 1});
  RolePosting p = generateRolePostings(t.game, eligibleCastingRoles(1)).front();
  EXPECT_EQ(p.role, "Recurring");
  EXPECT_EQ(p.episodes, 3);
  EXPECT_EQ(p.payment, 16082);
  EXPECT_EQ(p.budget, 500000);
  EXPECT_GT(p.residual, 0);

  // Co-Star (t = 0), g = 50: one episode.
  TestGame u;
  u.state().isSAG = 1;
  u.random.ints({1, 0, firstOfKind(eligibleCastingRoles(1), kTelevisionSeries), 0, 40});
  p = generateRolePostings(u.game, eligibleCastingRoles(1)).front();
  EXPECT_EQ(p.role, "Co-Star");
  EXPECT_EQ(p.episodes, 1);
  EXPECT_EQ(p.payment, 6082);
}

TEST(CastingNetwork, NonUnionCommercialBuyout) {
  EXPECT_EQ(nonUnionCommercialBuyout(60, 250), 150);
  EXPECT_EQ(nonUnionCommercialBuyout(70, 250), 0);
  EXPECT_EQ(nonUnionCommercialBuyout(140, 45), 62);  // 1.4 × 45 in doubles is just below 63

  // Drawn in a posting: background part, g = 20, percentage 10 × (1 + 5) = 60.
  TestGame t;
  const std::vector<Movie> eligible = eligibleCastingRoles(0);
  t.random.ints({0, 0, firstOfKind(eligible, kCommercial), 0, 0, 18, 1});
  const RolePosting p = generateRolePostings(t.game, eligible).front();
  EXPECT_EQ(p.isUnion, 0);
  EXPECT_EQ(p.budget, 20000);
  EXPECT_EQ(p.payment, 200);
  EXPECT_EQ(p.buyout, 120);
}

TEST(CastingNetwork, StudentFilmsDrawTheirPartWordAgainAndNeverJoinTheUnion) {
  TestGame t;
  t.state().isSAG = 1;
  // Principal, idea a student film, first word "Support", union roll 0 (would be union), g = 10,
  // second word "Lead".
  t.random.ints({1, 0, firstOfKind(eligibleCastingRoles(1), kStudentFilm), 0, 0, 8, 1});
  const RolePosting p = generateRolePostings(t.game, eligibleCastingRoles(1)).front();
  EXPECT_EQ(p.movie.type, kStudentFilm);
  EXPECT_EQ(p.isUnion, 0);
  EXPECT_EQ(p.role, "Lead");
  EXPECT_EQ(p.budget, 1000);
  EXPECT_EQ(p.payment, 100);
}

TEST(CastingNetwork, ShortFilmUnionRollDecidesTheScale) {
  TestGame t;
  // Non-member, union roll 2 (union), background part word "Extra": budget 1,000 × (0 + 75), pay 108 × 1.
  const std::vector<Movie> eligible = eligibleCastingRoles(0);
  t.random.ints({0, 0, firstOfKind(eligible, kShortFilm), 0, 2, 0, 0});
  const RolePosting p = generateRolePostings(t.game, eligible).front();
  EXPECT_EQ(p.movie.type, kShortFilm);
  EXPECT_EQ(p.isUnion, 1);
  EXPECT_EQ(p.budget, 75000);
  EXPECT_EQ(p.payment, 108);
}

TEST(CastingNetwork, DirectorRating) {
  ScriptedRandom random;
  // Overall 10, spread 0 - 15, u = 10 (+2): -3, replaced by 4 + 1.
  random.ints({0, 10, 4});
  EXPECT_EQ(directorRatingRoll(random, 10), 5);
  // Overall 40, spread +5, u = 85 (+15).
  random.ints({20, 85});
  EXPECT_EQ(directorRatingRoll(random, 40), 60);
  // u above 85 lowers by 2.
  random.ints({15, 86});
  EXPECT_EQ(directorRatingRoll(random, 40), 38);
}

TEST(CastingNetwork, ChoosingAPosting) {
  TestGame t;
  RolePosting posting;
  posting.id = 20;
  struct Case {
    std::int64_t isSAG;
    std::int64_t isUnion;
    bool submitted;
    PostingChoice expected;
  };
  for (const Case& c :
       {Case{0, 0, false, PostingChoice::OpenCastingBoard},
        Case{1, 1, false, PostingChoice::OpenCastingBoard}, Case{0, 0, true, PostingChoice::AlreadySubmitted},
        Case{1, 1, true, PostingChoice::AlreadySubmitted}, Case{0, 1, false, PostingChoice::UnionMembersOnly},
        Case{1, 0, true, PostingChoice::NonUnionForbidden}}) {
    t.game.allAuditionList.clear();
    // Any stage counts as submitted.
    if (c.submitted) t.game.allAuditionList.push_back(actorRole(20, kStageClosed));
    t.state().isSAG = c.isSAG;
    posting.isUnion = c.isUnion;
    EXPECT_EQ(choosePosting(t.game, posting), c.expected);
  }
}

}  // namespace
}  // namespace lumora
