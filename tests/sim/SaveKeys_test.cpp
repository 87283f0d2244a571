#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/foundation/Console.hpp"
#include "sim/CareerSimulator.hpp"

namespace lumora {
namespace {

// Every key a career writes is a row of the key table or a record list: a key outside both
// would escape the typed reads (nothing would set a damaged value aside) and the restart rules.
TEST(SaveKeys, ALongCareerStoresNoKeyOutsideTheTables) {
  ConsoleCapture console;
  std::set<std::string> known;
  for (const ScalarKey& key : scalarKeys()) known.insert(key.key);
#define LUMORA_KNOWN_LIST_(Type, list, key, hasLoader, restart, takeOver) known.insert(key);
  LUMORA_RECORD_LISTS(LUMORA_KNOWN_LIST_)
#undef LUMORA_KNOWN_LIST_

  constexpr int kWeeks = 3 * 52;
  CareerSimulator sim(SimulatorOptions{.seed = 11});
  for (int week = 0; week < kWeeks; ++week) sim.playWeek();
  ASSERT_EQ(sim.weeksPlayed(), kWeeks);

  const std::vector<std::string> stored = sim.store().allKeys();
  for (const std::string& key : stored)
    EXPECT_TRUE(known.contains(key)) << "\"" << key << "\" is in no table";
  // The career reached the keys that were once written by hand.
  const std::set<std::string> storedSet(stored.begin(), stored.end());
  for (const char* key : {"myActivityFeed", "savedActivityFeed", "headshotScore"})
    EXPECT_TRUE(storedSet.contains(key)) << key;
}

}  // namespace
}  // namespace lumora
