#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/RandomSource.hpp"
#include "state/Game.hpp"
#include "state/content/GameContent.hpp"

namespace lumora {

// One opening on the part-time job board: a row of randomJobList and a contract length.
struct JobOpening {
  std::size_t index = 0;           // position in randomJobList
  std::int64_t contractWeeks = 0;  // 4 to 12
};

// The most openings a board shows (one panel each).
inline constexpr std::size_t kJobBoardSlots = 5;

// Draws a fresh board: how many openings (0 to 5), then for each, in slot order, a uniform
// job (the same job may come up twice) and a contract of 4 to 12 weeks.
std::vector<JobOpening> drawJobBoard(RandomSource& random);

// Position of the first job with this title, or none.
std::optional<std::size_t> jobIndexByTitle(const std::string& title);

// "+320/week | 8/week contract" and "12 | ", the two lines of an opening.
std::string jobPayText(const JobList& job, std::int64_t contractWeeks);
std::string jobEnergyText(const JobList& job);

// A contract still has weeks to run: no new job can be signed.
bool hasRunningJobContract(const GameState& state);

// "⏳ Contract Signed ⏳" and its message, shown when a contract is still running.
std::string runningContractAlertTitle();
std::string runningContractAlertMessage(const GameState& state);

// Takes the job: sets its weekly energy cost, its weekly pay and the contract's weeks, and
// stores the three (contract, income, energy cost). Returns false, changing nothing, while
// another contract is running or when the opening names no job.
bool signJob(Game& game, const JobOpening& opening);

}  // namespace lumora
