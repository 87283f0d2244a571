/*
 * Checks the clocks that run scheduled blocks. ManualClock moves only when advance is called and
 * then runs every block that has come due, ordered by due time, with ties in scheduling order.
 * SystemClock reads the wall clock but also runs blocks only when runDue is called. Both return
 * ids that cancel pending blocks.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

#include "platform/foundation/Clock.hpp"

namespace lumora {
namespace {

TEST(ManualClock, RunsDueBlocksInOrderOfDueTimeThenOfScheduling) {
  ManualClock clock(1000.0);
  std::vector<std::string> log;
  // Each block logs its name and the clock's reading less the 1000 start, showing the time a block
  // sees while it runs.
  auto note = [&](std::string name) {
    return [&, name] { log.push_back(name + "@" + std::to_string(static_cast<int>(clock.now() - 1000))); };
  };
  clock.schedule(5, note("e"));
  clock.schedule(1, note("a"));
  clock.schedule(2, note("b"));
  clock.schedule(2, note("c"));  // same time: after b
  clock.schedule(20, note("late"));
  clock.schedule(0, note("now"));

  clock.advance(0);  // a zero delay is due at once, but only when time is advanced
  EXPECT_EQ(log, std::vector<std::string>{"now@0"});
  // Blocks due at 1, 2, 2 and 5 run inside this step and see their own due times; the one at 20
  // stays pending.
  clock.advance(10);
  EXPECT_EQ(log, (std::vector<std::string>{"now@0", "a@1", "b@2", "c@2", "e@5"}));
  EXPECT_EQ(clock.now(), 1010.0);
  EXPECT_EQ(clock.pendingCount(), 1u);
}

TEST(ManualClock, BlocksMayScheduleAndCancelOthers) {
  ManualClock clock(0.0);
  std::vector<std::string> log;
  Clock::TimerId victim = clock.schedule(3, [&] { log.push_back("victim"); });
  clock.schedule(1, [&] {
    log.push_back("first");
    // Cancelling from inside a block stops victim before its time 3 arrives.
    clock.cancel(victim);
    // Scheduled at time 1, this block is due at 2, still inside the same advance to 5, so it runs
    // in this pass; beyond, due at 101, waits.
    clock.schedule(1, [&] { log.push_back("chained@" + std::to_string(static_cast<int>(clock.now()))); });
    clock.schedule(100, [&] { log.push_back("beyond"); });
  });
  clock.advance(5);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "chained@2"}));
  EXPECT_EQ(clock.pendingCount(), 1u);
  clock.cancel(12345);  // unknown ids are ignored
  EXPECT_EQ(clock.pendingCount(), 1u);
}

TEST(ManualClock, NegativeOrNonFiniteDelaysCountAsZero) {
  ManualClock clock(50.0);
  int ran = 0;
  clock.schedule(-4, [&] { ++ran; });
  clock.schedule(std::nan(""), [&] { ++ran; });
  // A negative advance leaves the time at 50 yet still runs the two blocks due now.
  clock.advance(-10);
  EXPECT_EQ(clock.now(), 50.0);
  EXPECT_EQ(ran, 2);
}

TEST(SystemClock, KeepsBlocksUntilTheyAreDueAndRunDueIsCalled) {
  SystemClock clock;
  const double wall = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  // now() is in seconds since the epoch, within five seconds of the system clock.
  EXPECT_NEAR(clock.now(), wall, 5.0);
  EXPECT_FALSE(clock.secondsUntilNextDue().has_value());

  int ran = 0;
  clock.schedule(0, [&] { ++ran; });
  clock.schedule(3600, [&] { ran += 100; });
  const Clock::TimerId cancelled = clock.schedule(0, [&] { ran += 10; });
  clock.cancel(cancelled);
  EXPECT_EQ(ran, 0);  // nothing runs on its own
  // runDue returns how many blocks it ran: the one due now, not the cancelled one or the one an
  // hour away.
  EXPECT_EQ(clock.runDue(), 1u);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(clock.pendingCount(), 1u);
  EXPECT_GT(*clock.secondsUntilNextDue(), 3500.0);
}

}  // namespace
}  // namespace lumora
