/*
 * Draws the part-time job board from randomJobList and formats an opening's pay and energy lines.
 * It also signs a chosen opening into the weekly contract fields, but only while no contract is
 * running.
 */
#include "week/JobBoard.hpp"

#include "platform/foundation/Numbers.hpp"

namespace lumora {

std::vector<JobOpening> drawJobBoard(RandomSource& random) {
  const std::vector<JobList>& jobs = randomJobList();
  // randomBelow(6) gives 0 to 5 openings, and this draw happens even when the job list is empty.
  const std::int64_t openings = random.randomBelow(static_cast<std::int64_t>(kJobBoardSlots) + 1);
  std::vector<JobOpening> board;
  if (jobs.empty()) return board;
  for (std::int64_t slot = 0; slot < openings; ++slot) {
    const JobList& drawn =
        jobs[static_cast<std::size_t>(random.randomBelow(static_cast<std::int64_t>(jobs.size())))];
    // The opening stores the first row that shares the drawn job's title, so of two rows with the
    // same title only the first is ever offered.
    const std::size_t index = jobIndexByTitle(drawn.jobTitle).value_or(0);
    // randomBelow(9) + 4 spans 4 to 12 weeks.
    board.push_back({index, random.randomBelow(9) + 4});
  }
  return board;
}

std::optional<std::size_t> jobIndexByTitle(const std::string& title) {
  const std::vector<JobList>& jobs = randomJobList();
  for (std::size_t i = 0; i < jobs.size(); ++i)
    if (jobs[i].jobTitle == title) return i;
  return std::nullopt;
}

std::string jobPayText(const JobList& job, std::int64_t contractWeeks) {
  return "+" + std::to_string(toInt64Saturating(job.jobPay)) + "/week | " + std::to_string(contractWeeks) +
         "/week contract";
}

std::string jobEnergyText(const JobList& job) {
  return std::to_string(job.energyCost) + " | ";
}

bool hasRunningJobContract(const GameState& state) {
  return state.weeklyJobContractRemaining > 0;
}

std::string runningContractAlertTitle() {
  return "⏳ Contract Signed ⏳";
}

std::string runningContractAlertMessage(const GameState& state) {
  return "\nYou already have an existing contract in place for " +
         std::to_string(state.weeklyJobContractRemaining) + " more week(s).";
}

bool signJob(Game& game, const JobOpening& opening) {
  const std::vector<JobList>& jobs = randomJobList();
  // The bounds check rejects an opening whose index no longer fits the job list.
  if (hasRunningJobContract(game.state) || opening.index >= jobs.size()) return false;
  const JobList& job = jobs[opening.index];
  game.state.weeklyEnergyCost = job.energyCost;
  game.state.weeklyJobIncome = job.jobPay;
  game.state.weeklyJobContractRemaining = opening.contractWeeks;
  game.save(&GameState::weeklyJobContractRemaining, &GameState::weeklyJobIncome,
            &GameState::weeklyEnergyCost);
  return true;
}

}  // namespace lumora
