// Values the rules keep in step, parted in a save: the launch bounds them together, never one
// against the other, and says what it changed.
#include "state/SaveAgreement.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <string>

#include "career/representation/TraitTraining.hpp"
#include "platform/foundation/Console.hpp"
#include "state/CareerHub.hpp"
#include "state/SaveDamageReport.hpp"
#include "state/SavedGame.hpp"
#include "support/core/TempDirectory.hpp"
#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using testing::TestGame;

constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();

std::set<std::string> keysSetAside(const KeyValueStore& store) {
  std::set<std::string> keys;
  for (const SetAsideValue& aside : store.damage().setAside) keys.insert(aside.key);
  return keys;
}

std::string traitKey(int trait) {
  return "talentTrait" + std::to_string(trait);
}
std::string costKey(int trait) {
  return "talentTraitCost" + std::to_string(trait);
}

// Training sets the level from the cost: a cost held apart from its level (at 2 beside 50) took
// the level down at the next press. Each pair opens agreeing, a press raises the level by a step
// at most, and a pair that agreed is left alone.
TEST(SaveAgreement, ATalentAndItsCostAreBoundedTogether) {
  struct Case {
    int trait;  // 5 and 7 are set to half the cost
    std::int64_t level, cost;
    std::int64_t levelAfter, costAfter;
  };
  const Case cases[] = {
      // A cost past its range: from the level, the next press a step of 1.
      {5, 50, kLeast, 50, 102},
      {5, 50, kMost, 50, 102},
      {1, 50, kLeast, 50, 51},
      // A cost in range that the level does not lead to.
      {1, 50, 7, 50, 51},
      {7, 40, 200, 40, 82},
      // A level past its range: the one its cost follows.
      {1, kLeast, 57, 56, 57},
      {7, kMost, 60, 29, 60},
      // Both: the nearest level, its cost.
      {1, kLeast, kMost, 1, 2},
      {10, kMost, kLeast, 110, 111},
      // Pairs play leaves: a step of 3, an heir's, a first launch's, past the training cap.
      {1, 50, 53, 50, 53},
      {5, 50, 100, 50, 100},
      {10, 1, 4, 1, 4},
      {7, 1, 2, 1, 2},
      {1, 102, 105, 102, 105},
  };
  ConsoleCapture quiet;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.trait) + ": " + std::to_string(c.level) + ", " + std::to_string(c.cost));
    TestGame t;
    t.store->setInteger(c.level, traitKey(c.trait));
    t.store->setInteger(c.cost, costKey(c.trait));
    loadSavedGame(t.game);
    const std::size_t at = std::size_t(c.trait - 1);
    EXPECT_EQ(t.state().*kTalentTraits[at], c.levelAfter);
    EXPECT_EQ(t.state().*kTalentTraitCosts[at], c.costAfter);
    EXPECT_EQ(t.store->integerForKey(traitKey(c.trait)), c.levelAfter);
    EXPECT_EQ(t.store->integerForKey(costKey(c.trait)), c.costAfter);
    std::set<std::string> said;
    if (c.level != c.levelAfter) said.insert(traitKey(c.trait));
    if (c.cost != c.costAfter) said.insert(costKey(c.trait));
    EXPECT_EQ(keysSetAside(*t.store), said);
    if (c.cost != c.costAfter) {
      const std::string message = saveDamageMessage(t.store->damage());
      EXPECT_NE(message.find("it is now " + std::to_string(c.costAfter) + ", what the level " +
                             std::to_string(c.levelAfter) + " trains to next"),
                std::string::npos)
          << message;
    }

    t.state().isStudioLaunched = 1;
    t.state().totalEnergyAvailable = c.costAfter;
    if (c.levelAfter > kTraitCap) continue;
    ASSERT_EQ(pressTrait(t.game, c.trait), TraitPress::Trained);
    EXPECT_GE(t.state().*kTalentTraits[at], c.levelAfter);
    EXPECT_LE(t.state().*kTalentTraits[at], c.levelAfter + kMostTalentStep);
  }
}

// A level lost with a damaged part of the save, its cost read whole: the cost says what the level
// was, and the cost stays as it was read. A fresh game's pair, both unstored, is left alone.
TEST(SaveAgreement, ALostTalentIsTheLevelItsCostFollows) {
  ConsoleCapture quiet;
  for (const int trait : {3, 5}) {
    SCOPED_TRACE(trait);
    TestGame t;
    const std::int64_t cost = trait == 5 ? 186 : 93;
    t.store->setInteger(cost, costKey(trait));
    t.store->removeObjectForKey(traitKey(trait));
    loadSavedGame(t.game);
    const std::size_t at = std::size_t(trait - 1);
    EXPECT_EQ(t.state().*kTalentTraits[at], 92);
    EXPECT_EQ(t.state().*kTalentTraitCosts[at], cost);
    EXPECT_EQ(t.store->integerForKey(costKey(trait)), cost);
    EXPECT_EQ(keysSetAside(*t.store), std::set<std::string>{});
    // Said as lost, not by the value it started at.
    const std::string message = saveDamageMessage(t.store->damage());
    EXPECT_NE(message.find("\u201C" + traitKey(trait) + "\u201D was lost; it is now 92"), std::string::npos)
        << message;
    EXPECT_EQ(message.find("past what play can reach"), std::string::npos) << message;
  }
  TestGame fresh;
  loadSavedGame(fresh.game);
  EXPECT_FALSE(fresh.store->damage().any()) << saveDamageMessage(fresh.store->damage());
}

// The details flag sends the player to the new actor's form while it is 0. A save that holds a
// life (its actor's name) is never sent there: not with the flag past its range (every stored
// whole number at a 64-bit bound), lost, or at 0 beside that life. Weeks played without a name
// are a restarted life that has not been named yet: sent to the form, and nothing said.
TEST(SaveAgreement, ALifeBegunStaysBegun) {
  struct Case {
    const char* name;
    std::int64_t everyInteger;  // 0: as stored below
    const char* actor;          // null: no name stored
    std::int64_t weeksBooked;   // a payment booked in this week; 0 none
    std::optional<std::int64_t> flag;
    std::int64_t flagAfter;
    bool said;
  };
  const Case cases[] = {
      {"a century, every whole number at -2^63", kLeast, "Ava Stone", 5'200, kLeast, 1, true},
      {"a century, every whole number at 2^63-1", kMost, "Ava Stone", 5'200, kMost, 1, true},
      {"a century without its name, every whole number at -2^63", kLeast, nullptr, 5'200, kLeast, 0, true},
      {"a named actor, the flag lost", 0, "Ava Stone", 0, std::nullopt, 1, true},
      {"a named actor, the flag at 0", 0, "Ava Stone", 0, 0, 1, true},
      {"weeks played without a name, the flag lost", 0, nullptr, 300, std::nullopt, 0, false},
      {"a restarted life a week on, not named yet", 0, nullptr, 2, 0, 0, false},
      {"no life yet, the flag at 2^63-1", 0, nullptr, 0, kMost, 0, true},
      {"no life yet", 0, nullptr, 0, 0, 0, false},
      {"a form saved with an empty name", 0, "", 0, 1, 1, false},
  };
  ConsoleCapture quiet;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    if (c.everyInteger != 0)
      for (const ScalarKey& key : scalarKeys())
        if (key.kind == ScalarKind::Integer) t.store->setInteger(c.everyInteger, key.key);
    if (c.actor) t.store->setString(c.actor, "myName");
    if (c.flag)
      t.store->setInteger(*c.flag, "enterPlayerDetails");
    else
      t.store->removeObjectForKey("enterPlayerDetails");
    if (c.weeksBooked > 0) {
      WeeklyEarnings paid;
      paid.filmId = 1;
      paid.filmTitle = "Night Shift";
      paid.yearNumber = kFirstCalendarYear + (c.weeksBooked - 1) / 52;
      paid.weekNumberForTracking = c.weeksBooked;
      t.game.allWeeklyEarnings = {paid};
      t.game.save(t.game.allWeeklyEarnings);
    }
    loadSavedGame(t.game);
    EXPECT_EQ(t.state().enterPlayerDetails, c.flagAfter);
    EXPECT_EQ(t.store->integerForKey("enterPlayerDetails"), c.flagAfter);
    const std::string message = saveDamageMessage(t.store->damage());
    EXPECT_EQ(message.find("enterPlayerDetails") != std::string::npos, c.said) << message;
  }
}

// A studio is founded with a name and closed with it cleared, and takes its weekly energy while it
// runs: its flag is not bounded back to "no studio" while its name is there, and the energy
// follows the flag.
TEST(SaveAgreement, AStudioThatIsThereStaysThereAndTakesItsEnergy) {
  struct Case {
    const char* name;
    const char* studio;  // null: no name stored
    std::optional<std::int64_t> flag;
    std::int64_t energy;
    std::int64_t flagAfter, energyAfter;
  };
  const Case cases[] = {
      {"at the 64-bit bounds", "Red Door", kLeast, kMost, 1, kStudioWeeklyEnergyCost},
      {"the flag lost", "Red Door", std::nullopt, kStudioWeeklyEnergyCost, 1, kStudioWeeklyEnergyCost},
      {"the energy not the studio's", "Red Door", 1, 7, 1, kStudioWeeklyEnergyCost},
      {"no studio, the flag past its range", nullptr, kMost, 0, 0, 0},
      {"closed, its energy still taken", nullptr, 0, kStudioWeeklyEnergyCost, 0, 0},
      {"a running studio", "Red Door", 1, kStudioWeeklyEnergyCost, 1, kStudioWeeklyEnergyCost},
      {"a running studio whose name was lost", nullptr, 1, kStudioWeeklyEnergyCost, 1,
       kStudioWeeklyEnergyCost},
      // Lost with its name on one page: the energy it takes, which closing clears, says it runs.
      {"a running studio whose flag and name were lost", nullptr, std::nullopt, kStudioWeeklyEnergyCost, 1,
       kStudioWeeklyEnergyCost},
      {"a running studio whose name was lost, the flag past its range", nullptr, kMost,
       kStudioWeeklyEnergyCost, 1, kStudioWeeklyEnergyCost},
  };
  ConsoleCapture quiet;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    if (c.studio) t.store->setString(c.studio, "myStudioName");
    if (c.flag) t.store->setInteger(*c.flag, "isStudioLaunched");
    t.store->setInteger(c.energy, "openStudioEnergyCost");
    loadSavedGame(t.game);
    EXPECT_EQ(t.state().isStudioLaunched, c.flagAfter);
    EXPECT_EQ(t.state().openStudioEnergyCost, c.energyAfter);
    EXPECT_EQ(t.store->integerForKey("isStudioLaunched"), c.flagAfter);
    EXPECT_EQ(t.store->integerForKey("openStudioEnergyCost"), c.energyAfter);
    std::set<std::string> said;
    if (c.flag && *c.flag != c.flagAfter) said.insert("isStudioLaunched");
    if (c.energy != c.energyAfter) said.insert("openStudioEnergyCost");
    EXPECT_EQ(keysSetAside(*t.store), said);
  }
}

// A named actor's name lost (a garbled page, or missing from a whole file) would leave the life
// nameless for good: the form asks for it again, as it asks a restarted life's, the career kept,
// and the loss is said. A name the form saved empty is the player's.
TEST(SaveAgreement, ALostNameIsAskedForAgain) {
  ConsoleCapture quiet;
  test::TempDirectory dir;
  const auto path = dir / "save.sqlite";
  {
    TestGame t(KeyValueStore::open(path));
    t.store->setInteger(1, "enterPlayerDetails");
    t.store->setDouble(1'150'404, "totalCashAvailable");
    t.store->setInteger(5'200, "weekNumberForTracking");
    t.store->setInteger(52, "weekNumber");
    t.store->setInteger(kFirstCalendarYear + 99, "yearNumber");
    WeeklyEarnings paid;
    paid.filmId = 7;
    paid.filmTitle = "Night Shift";
    paid.yearNumber = kFirstCalendarYear + 99;
    paid.weekNumberForTracking = 5'200;
    t.game.allWeeklyEarnings = {paid};
    t.game.save(t.game.allWeeklyEarnings);
  }
  {
    TestGame t(KeyValueStore::open(path));
    loadSavedGame(t.game);
    EXPECT_EQ(t.state().enterPlayerDetails, 0);
    EXPECT_EQ(t.store->integerForKey("enterPlayerDetails"), 0);
    EXPECT_EQ(t.state().totalCashAvailable, 1'150'404);
    EXPECT_EQ(t.game.allWeeklyEarnings.size(), 1u);
    const std::string message = saveDamageMessage(t.store->damage());
    EXPECT_NE(message.find("\u201CmyName\u201D"), std::string::npos) << message;
    // Named again, the life goes on, and the next launch finds nothing to say.
    savePlayerDetails(t.game, "Ava Stone");
  }
  TestGame again(KeyValueStore::open(path));
  loadSavedGame(again.game);
  EXPECT_EQ(again.state().enterPlayerDetails, 1);
  EXPECT_FALSE(again.store->damage().any()) << saveDamageMessage(again.store->damage());
}

// Each counter is raised past every id its records carry, ids given on from an id mended to the
// top of what play gives among them, and said: behind one (lost, or damaged within its band), it
// would give a new title, post or child the id of one already there. The highest id may be any
// record's that carries a title's id (a season's ratings, a payment). After the launch, the next
// id given is one no record carries.
TEST(SaveAgreement, ACounterIsRaisedPastEveryIdItsRecordsCarry) {
  struct Case {
    const char* name;
    const char* key;
    std::optional<std::int64_t> counter;  // none: lost
    std::function<void(Game&)> records;
    std::int64_t after;
  };
  constexpr std::int64_t kMended = kMostIdsGiven;
  const auto titles = [](std::vector<std::int64_t> auditions, std::vector<std::int64_t> ratings) {
    return [=](Game& g) {
      for (const std::int64_t id : auditions) {
        Audition role;
        role.filmId = id;
        role.title = "Role " + std::to_string(id);
        g.allAuditionList.push_back(role);
      }
      for (const std::int64_t id : ratings) {
        Ratings season;
        season.filmId = id;
        g.allRatings.push_back(season);
      }
      g.save(g.allAuditionList);
      g.save(g.allRatings);
    };
  };
  const Case cases[] = {
      {"a title's id mended to the top, titles given on from it, the counter lost", "filmId", std::nullopt,
       titles({4'000, kMended, kMended + 1, kMended + 529}, {}), kMended + 529},
      {"the same, the counter damaged within its band", "filmId", 4'490,
       titles({4'000, kMended, kMended + 529}, {}), kMended + 529},
      {"a counter behind a title's id flipped at bit 29", "filmId", 4'490,
       titles({4'000, 4'000 | (std::int64_t{1} << 29)}, {}), 4'000 | (std::int64_t{1} << 29)},
      {"a counter behind a season's ratings alone", "filmId", 4'490, titles({4'000}, {4'600}), 4'600},
      {"posts given on from a mended id, the counter lost", "chirpId", std::nullopt,
       [](Game& g) {
         for (const std::int64_t id : {std::int64_t{12}, kMended, kMended + 40}) {
           Chirp post;
           post.id = id;
           post.weekNumberForTracking = 1;
           g.allChirpList.push_back(post);
         }
         g.save(g.allChirpList);
       },
       kMended + 40},
  };
  ConsoleCapture quiet;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    c.records(t.game);
    if (c.counter)
      t.store->setInteger(*c.counter, c.key);
    else
      t.store->removeObjectForKey(c.key);
    loadSavedGame(t.game);
    EXPECT_EQ(t.store->integerForKey(c.key), c.after);
    const std::string message = saveDamageMessage(t.store->damage());
    EXPECT_NE(message.find("\u201C" + std::string(c.key) + "\u201D"), std::string::npos) << message;
    EXPECT_NE(message.find(std::to_string(c.after)), std::string::npos) << message;
    // The next id given is no record's.
    if (std::string(c.key) == "filmId") {
      t.state().totalEnergyAvailable = kCastingSearchEnergyCost;
      ASSERT_TRUE(payForCastingSearch(t.game));
      const std::int64_t given = t.state().filmId;
      for (const Audition& role : t.game.allAuditionList) EXPECT_NE(role.filmId, given);
      for (const Ratings& season : t.game.allRatings) EXPECT_NE(season.filmId, given);
    }
  }
}

}  // namespace
}  // namespace lumora
