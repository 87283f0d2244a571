/*
 * Checks that a save written in one launch reads back identically in the next. The test writes a
 * sample into every game-state key and two sample records into every record list, then closes the
 * store. It reopens the same SQLite file as a new launch and compares each key and list with what
 * was written. SetUp gives each test its own empty directory and TearDown deletes it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <type_traits>

#include "support/core/RecordSamples.hpp"
#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using testing::sampleRecord;
using testing::sampleScalar;
using testing::TestGame;
using S = GameState;

class SaveReopen : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name and process id keep parallel runs and different tests from sharing one save
    // file.
    dir_ = std::filesystem::temp_directory_path() /
           ("lumora-save-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
            "-" + std::to_string(::getpid()));
    // Clearing first means a directory left by an interrupted run cannot carry old keys into the
    // key comparison.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path file() const { return dir_ / "save.sqlite"; }

 private:
  std::filesystem::path dir_;
};

TEST_F(SaveReopen, ASaveReadsBackIdenticallyInTheNextLaunch) {
  GameState written;
  std::vector<std::string> keys;
  {
    TestGame first(KeyValueStore::open(file()));
    // The incrementing n gives each key a sample of its own, so two keys swapped on load would not
    // compare equal.
    int n = 0;
    const GameState fresh;
    {
      // Writes in this scope are grouped into one action and reach the file when the scope closes,
      // before the line item below.
      ActionScope action(*first.store);
#define LUMORA_WRITE_(kind, name, firstLaunch, readBack, restart, takeOver) \
  sampleScalar(first.game.state.name, ++n, #name, fresh.name);              \
  first.game.save(&S::name);
#define LUMORA_WRITE_KEYED_(kind, name, key, firstLaunch, readBack, restart, takeOver) \
  LUMORA_WRITE_(kind, name, firstLaunch, readBack, restart, takeOver)
      LUMORA_GAME_STATE_KEYS(LUMORA_WRITE_, LUMORA_WRITE_KEYED_)
#undef LUMORA_WRITE_
#undef LUMORA_WRITE_KEYED_
#define LUMORA_FILL_(Type, list, key, hasLoader, restart, takeOver) \
  first.game.list = {sampleRecord<Type>(0), sampleRecord<Type>(1)}; \
  first.game.save(first.game.list);
      LUMORA_RECORD_LISTS(LUMORA_FILL_)
#undef LUMORA_FILL_
    }
    // The list already holds two samples, so after this push it holds three.
    first.game.allWeeklyLineItems.push_back(basicNeedsLineItem(1));
    first.game.save(first.game.allWeeklyLineItems);  // outside an action: at once
    // The state is copied while the first game is still open, because it goes away at the end of
    // the block.
    written = first.game.state;
    keys = first.store->allKeys();
  }

  TestGame next(KeyValueStore::open(file()));
  EXPECT_EQ(next.store->allKeys(), keys);
  next.game.loadPlayerState();
  next.game.loadRecordLists();
// Keys marked AtLaunch were read by loadPlayerState; every other key is only read on demand, so it
// is loaded here before the comparison.
#define LUMORA_CHECK_(kind, name, firstLaunch, readBack, restart, takeOver) \
  if (ReadBack::readBack != ReadBack::AtLaunch) next.game.load(&S::name);   \
  EXPECT_EQ(next.game.state.name, written.name) << #name;
#define LUMORA_CHECK_KEYED_(kind, name, key, firstLaunch, readBack, restart, takeOver) \
  LUMORA_CHECK_(kind, name, firstLaunch, readBack, restart, takeOver)
  LUMORA_GAME_STATE_KEYS(LUMORA_CHECK_, LUMORA_CHECK_KEYED_)
#undef LUMORA_CHECK_
#undef LUMORA_CHECK_KEYED_

  // Every list with a loader comes back record for record; the experience log is never read.
  std::vector<Audition> auditions = {sampleRecord<Audition>(0), sampleRecord<Audition>(1)};
  EXPECT_EQ(next.game.allAuditionList, auditions);
// Weekly line items are skipped because they hold a third record; the checks after this loop cover
// them.
#define LUMORA_COMPARE_(Type, list, key, hasLoader, restart, takeOver)                                     \
  if constexpr (hasLoader && !std::is_same_v<Type, WeeklyLineItem>) {                                      \
    EXPECT_EQ(next.game.list, (std::vector<Type>{sampleRecord<Type>(0), sampleRecord<Type>(1)})) << #list; \
  }
  LUMORA_RECORD_LISTS(LUMORA_COMPARE_)
#undef LUMORA_COMPARE_
  EXPECT_EQ(next.game.allWeeklyLineItems.size(), 3u);
  EXPECT_EQ(next.game.allWeeklyLineItems.back(), basicNeedsLineItem(1));
  EXPECT_TRUE(next.game.allWeeklyExperienceList.empty());
}

}  // namespace
}  // namespace lumora
