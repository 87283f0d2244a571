#pragma once
// Part of career_bench, included by it alone: a career opened on either store, kept across a benchmark's repetitions.
#include "career_bench/Baseline.hpp"

namespace lumora::career_bench {

// ---- an open career, kept across a benchmark's repetitions ----------------------------------

enum class Store { Ours, Baseline };

std::string storeName(Store store) {
  return std::string(store == Store::Ours ? "ours" : "baseline") + (syncing() ? "-synced" : "");
}

struct OpenCareer {
  std::string name;
  fs::path folder;
  std::unique_ptr<CareerSimulator> sim;
  std::unique_ptr<WholeFileSave> wholeFile;  // the baseline's

  ~OpenCareer() {
    wholeFile.reset();
    sim.reset();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
};

std::unique_ptr<OpenCareer>& currentCareer() {
  static std::unique_ptr<OpenCareer> career;
  return career;
}

// The player's turn, which no benchmark times; the baseline's file is brought up to date once.
void playerTurn(OpenCareer& career) {
  if (career.wholeFile) career.wholeFile->writeEachTap(false);
  career.sim->playerTurn();
  if (career.wholeFile) {
    career.wholeFile->write();
    career.wholeFile->writeEachTap(true);
  }
  quietConsole().clear();
}

// A copy of the save of `years` years, opened on `store` for one benchmark (`use`), with one
// week played so that nothing is measured cold. Each benchmark gets its own copy.
OpenCareer& openCareer(Store store, int years, const std::string& use) {
  const std::string name = use + "/" + storeName(store) + "/" + std::to_string(years);
  std::unique_ptr<OpenCareer>& career = currentCareer();
  if (career && career->name == name) return *career;
  career.reset();
  const fs::path& save = careerSave(years);
  auto opened = std::make_unique<OpenCareer>();
  opened->name = name;
  opened->folder = scratch().path() / ("open-" + std::to_string(years));
  if (store == Store::Ours) {
    copyFolder(save, opened->folder);
    opened->sim = std::make_unique<CareerSimulator>(SimulatorOptions{benchSeed(), opened->folder});
    opened->sim->store().setSyncEachCommit(syncing());
  } else {
    fs::remove_all(opened->folder);
    fs::create_directories(opened->folder);
    opened->sim = openInMemory(save);
    opened->wholeFile = std::make_unique<WholeFileSave>(*opened->sim, opened->folder / "save.plist");
  }
  playerTurn(*opened);
  opened->sim->endWeekAndCloseSummary();
  quietConsole().clear();
  career = std::move(opened);
  return *career;
}

template <class Body>
void guarded(benchmark::State& state, Body&& body) {
  try {
    body();
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}

}  // namespace lumora::career_bench
