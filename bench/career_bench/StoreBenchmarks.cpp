#include "career_bench/StoreBenchmarks.hpp"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "career/auditions/CastingBoard.hpp"
#include "career/auditions/CastingNetwork.hpp"
#include "career_bench/Baseline.hpp"
#include "career_bench/Processes.hpp"
#include "career_bench/Saves.hpp"
#include "state/Game.hpp"

namespace lumora::career_bench {

// One repetition is one week: the player's turn untimed, then the end-week tap and the
// summary's taps timed, so that the repetitions' median is the median week. Between two weeks
// our store checkpoints untimed, as the game does once idle after each week's end
// (WeekCheckpoint times that): a week's commits then find the log as they find it in play.
void benchEndOfWeek(benchmark::State& state, Store store, bool sync) {
  syncing() = sync;
  guarded(state, [&] {
    OpenCareer& career = openCareer(store, int(state.range(0)), "end-of-week");
    playerTurn(career);
    for (auto _ : state) {
      career.sim->endWeekAndCloseSummary();
      if (career.wholeFile) continue;
      state.PauseTiming();
      if (!career.sim->store().checkpoint()) throw std::runtime_error("the checkpoint failed");
      state.ResumeTiming();
    }
    quietConsole().clear();
    // Both hold the whole save: ours as rows of a database with its log, the baseline as one file.
    state.counters["save_MB"] =
        double(career.wholeFile ? fs::file_size(career.wholeFile->file()) : career.sim->saveBytes()) /
        (1024.0 * 1024.0);
  });
}

void benchOpenSave(benchmark::State& state, Store store) {
  syncing() = false;
  guarded(state, [&] {
    const int years = int(state.range(0));
    if (store == Store::Ours) {
      const fs::path folder = scratch().path() / "opening";
      copyFolder(careerSave(years), folder);
      for (auto _ : state) {
        auto sim = std::make_unique<CareerSimulator>(SimulatorOptions{benchSeed(), folder});
        benchmark::DoNotOptimize(sim->game().allAuditionList.data());
        state.PauseTiming();
        sim.reset();
        state.ResumeTiming();
      }
      fs::remove_all(folder);
    } else {
      const fs::path& file = wholeFileOf(years);
      for (auto _ : state) {
        std::unique_ptr<WholeFileGame> game = openWholeFile(file);
        benchmark::DoNotOptimize(game->allAuditionList.data());
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
      }
    }
    quietConsole().clear();
  });
}

// One submission for a casting posting: an audition appended to the list, the energy and the
// filmId counter written, in one action.
void benchSubmission(benchmark::State& state, Store store, bool sync) {
  syncing() = sync;
  guarded(state, [&] {
    OpenCareer& career = openCareer(store, int(state.range(0)), "submission");
    Game& game = career.sim->game();
    RolePosting posting;
    posting.movie = eligibleCastingRoles(game.state.isSAG).front();
    posting.role = "Extra";
    posting.payment = 150;
    posting.auditionWeek = game.state.weekNumberForTracking + 2;
    posting.workWeek = game.state.weekNumberForTracking + 6;
    posting.directorName = "Mara Quill";
    for (auto _ : state) {
      game.state.totalEnergyAvailable = std::max<std::int64_t>(game.state.totalEnergyAvailable, 100);
      posting.id = game.state.filmId + 1;
      {
        ActionScope action(game.store);
        if (submitForPosting(game, posting) != SubmissionResult::Submitted)
          throw std::runtime_error("the submission was refused");
      }
      if (career.wholeFile) career.wholeFile->write();
    }
    quietConsole().clear();
  });
}

void benchMemory(benchmark::State& state, Store store) {
  syncing() = false;
  guarded(state, [&] {
    const int years = int(state.range(0));
    fs::path path;
    if (store == Store::Ours) {
      path = scratch().path() / "memory";
      copyFolder(careerSave(years), path);
    } else {
      path = wholeFileOf(years);
    }
    Memory memory;
    for (auto _ : state) memory = memoryAfterOpening(store, path);
    if (store == Store::Ours) fs::remove_all(path);
    constexpr double kMB = 1024.0 * 1024.0;
    state.counters["resident_MB"] = memory.residentAfter / kMB;
    state.counters["before_opening_MB"] = memory.residentBefore / kMB;
    state.counters["peak_MB"] = memory.peak / kMB;
  });
}

// lumora-sim playing 100 years in memory, as its own command line runs it.
void benchSimulatorMemory(benchmark::State& state) {
  guarded(state, [&] {
    double peakMB = 0;
    for (auto _ : state) {
      // Its own last line gives its peak: the kernel's figure for a child counts this bench's
      // memory, copied at the fork.
      const std::string output =
          runChild({besideThisProgram("lumora-sim"), "--years", std::to_string(state.range(0)), "--seed",
                    std::to_string(benchSeed()), "--quiet"});
      const std::size_t at = output.rfind("peak memory ");
      if (at == std::string::npos) throw std::runtime_error("lumora-sim did not say its peak memory");
      peakMB = std::stod(output.substr(at + 12));
    }
    state.counters["peak_MB"] = peakMB;
  });
}

// The checkpoint the game makes once idle after each week's end: the week reaches the disk.
void benchWeekCheckpoint(benchmark::State& state) {
  syncing() = false;
  guarded(state, [&] {
    OpenCareer& career = openCareer(Store::Ours, int(state.range(0)), "checkpoint");
    for (auto _ : state) {
      state.PauseTiming();
      playerTurn(career);
      career.sim->endWeekAndCloseSummary();
      state.ResumeTiming();
      if (!career.sim->store().checkpoint()) throw std::runtime_error("the checkpoint failed");
    }
    quietConsole().clear();
  });
}

}  // namespace lumora::career_bench
