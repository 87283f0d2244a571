/*
 * Tests the job board: drawing openings from scripted ints, looking jobs up by title, their pay
 * and energy lines, and signing a contract into the weekly job fields. The SummaryTest fixture
 * records every key the game writes, so tests can check both which keys were written and in what
 * order.
 */
#include "week/JobBoard.hpp"

#include "week/SummaryTestSupport.hpp"

namespace lumora::testing {
namespace {

class JobBoardTest : public SummaryTest {};

TEST_F(JobBoardTest, TheBoardDrawsItsOpeningsThenEachSlotsJobAndContract) {
  // The first int is the number of openings. Each slot then takes two ints, a job index and a
  // contract draw, and the contract is the draw plus 4: 4 gives 8, 0 gives 4, and 8 gives 12.
  random.ints({3, /*slot 1*/ 3, 4, /*slot 2*/ 0, 0, /*slot 3*/ 3, 8});
  const std::vector<JobOpening> board = drawJobBoard(random);
  ASSERT_EQ(board.size(), 3u);
  EXPECT_EQ(board[0].index, 3u);
  EXPECT_EQ(board[0].contractWeeks, 8);
  EXPECT_EQ(board[1].index, 0u);
  EXPECT_EQ(board[1].contractWeeks, 4);
  EXPECT_EQ(board[2].index, 3u) << "two slots may offer the same job";
  EXPECT_EQ(board[2].contractWeeks, 12);
  // All seven scripted ints were used, and no more.
  EXPECT_EQ(random.pendingInts(), 0u);
}

TEST_F(JobBoardTest, NoOpeningsDrawsNothingMore) {
  // A count of 0 ends the draw, so the two ints after it are left unused.
  random.ints({0, 4, 4});
  EXPECT_TRUE(drawJobBoard(random).empty());
  EXPECT_EQ(random.pendingInts(), 2u);
}

TEST_F(JobBoardTest, BoardsStayWithinTheirBounds) {
  // No ints are scripted here. Over 300 boards, every opening must stay within the job list and a
  // contract of 4 to 12 weeks.
  ScriptedRandom unscripted(7);
  std::size_t largest = 0;
  for (int i = 0; i < 300; ++i) {
    const std::vector<JobOpening> board = drawJobBoard(unscripted);
    largest = std::max(largest, board.size());
    for (const JobOpening& opening : board) {
      EXPECT_LT(opening.index, randomJobList().size());
      EXPECT_GE(opening.contractWeeks, 4);
      EXPECT_LE(opening.contractWeeks, 12);
    }
  }
  // At least one board reaches kJobBoardSlots, so the full size can be drawn.
  EXPECT_EQ(largest, kJobBoardSlots);
}

TEST_F(JobBoardTest, TheJobsAndTheirLines) {
  const std::vector<JobList>& jobs = randomJobList();
  ASSERT_EQ(jobs.size(), 5u);
  EXPECT_EQ(jobIndexByTitle("DOG WALKER"), 3u);
  EXPECT_EQ(jobIndexByTitle("BARISTA"), 0u);
  EXPECT_EQ(jobIndexByTitle("ASTRONAUT"), std::nullopt);
  // The pay line shows the weekly pay and the contract length. The energy line is the job's cost
  // followed by " | ".
  EXPECT_EQ(jobPayText(jobs[0], 8), "+320/week | 8/week contract");
  EXPECT_EQ(jobEnergyText(jobs[0]), "12 | ");
  EXPECT_EQ(jobPayText(jobs[4], 12), "+375/week | 12/week contract");
}

TEST_F(JobBoardTest, SigningADogWalkerContractSetsAndStoresTheWeeklyJob) {
  // Dog walker is job 3. Signing it sets cost 17, income 400 and 8 weeks left, and writes the
  // three keys in exactly this order.
  ASSERT_TRUE(signJob(game, {3, 8}));
  EXPECT_EQ(state.weeklyEnergyCost, 17);
  EXPECT_DOUBLE_EQ(state.weeklyJobIncome, 400.0);
  EXPECT_EQ(state.weeklyJobContractRemaining, 8);
  EXPECT_EQ(written,
            (std::vector<std::string>{"weeklyJobContractRemaining", "weeklyJobIncome", "weeklyEnergyCost"}));
  EXPECT_EQ(t.store->integerForKey("weeklyEnergyCost"), 17);
  EXPECT_DOUBLE_EQ(t.store->doubleForKey("weeklyJobIncome"), 400.0);

  written.clear();
  // While weeks remain, a new signing is refused and writes nothing. The alert reports the
  // remaining weeks, here 8.
  EXPECT_TRUE(hasRunningJobContract(state));
  EXPECT_FALSE(signJob(game, {0, 4}));
  EXPECT_EQ(state.weeklyEnergyCost, 17);
  EXPECT_TRUE(written.empty());
  EXPECT_EQ(runningContractAlertTitle(), "⏳ Contract Signed ⏳");
  EXPECT_EQ(runningContractAlertMessage(state),
            "\nYou already have an existing contract in place for 8 more week(s).");
}

TEST_F(JobBoardTest, ARunOutContractNoLongerBlocksAndIsReplaced) {
  // Zero weeks remaining means no running contract, even with income and cost still set. Signing
  // job 1 for 5 weeks replaces them with 14 and 350.
  state.weeklyJobContractRemaining = 0;
  state.weeklyJobIncome = 320.0;
  state.weeklyEnergyCost = 12;
  ASSERT_TRUE(signJob(game, {1, 5}));
  EXPECT_EQ(state.weeklyEnergyCost, 14);
  EXPECT_DOUBLE_EQ(state.weeklyJobIncome, 350.0);
  EXPECT_EQ(state.weeklyJobContractRemaining, 5);
}

TEST_F(JobBoardTest, AnOpeningWithNoJobSignsNothing) {
  // Index 99 is past the five jobs, so nothing is signed or written.
  EXPECT_FALSE(signJob(game, {99, 6}));
  EXPECT_EQ(state.weeklyJobContractRemaining, 0);
  EXPECT_TRUE(written.empty());
}

}  // namespace
}  // namespace lumora::testing
