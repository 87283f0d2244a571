/*
 * Opens a copy of a prepared career save on one of two stores and keeps it in one process-wide
 * slot, so repeated calls for the same benchmark reuse it, while a call for another one first
 * closes and deletes the previous copy. Ours runs the simulator directly on a copied folder; the
 * baseline opens the save in memory and writes it out as one whole file in an empty folder.
 */
#include "career_bench/OpenCareer.hpp"

#include <system_error>
#include <utility>

#include "career_bench/Saves.hpp"

namespace lumora::career_bench {

std::string storeName(Store store) {
  return std::string(store == Store::Ours ? "ours" : "baseline") + (syncing() ? "-synced" : "");
}

OpenCareer::~OpenCareer() {
  // The whole-file save was built on the simulator, so it is released first, and both before their
  // folder is deleted.
  wholeFile.reset();
  sim.reset();
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

std::unique_ptr<OpenCareer>& currentCareer() {
  static std::unique_ptr<OpenCareer> career;
  return career;
}

void playerTurn(OpenCareer& career) {
  // Writing at each tap is off during the turn, so the baseline's file is written once at its end.
  if (career.wholeFile) career.wholeFile->writeEachTap(false);
  career.sim->playerTurn();
  if (career.wholeFile) {
    career.wholeFile->write();
    career.wholeFile->writeEachTap(true);
  }
  quietConsole().clear();
}

OpenCareer& openCareer(Store store, int years, const std::string& use) {
  const std::string name = use + "/" + storeName(store) + "/" + std::to_string(years);
  std::unique_ptr<OpenCareer>& career = currentCareer();
  // The name joins use, store and years, e.g. "money/ours/100"; storeName adds "-synced", so a
  // change of syncing also reopens.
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
    // The baseline's folder only holds the file it writes, so it starts empty.
    fs::remove_all(opened->folder);
    fs::create_directories(opened->folder);
    opened->sim = openInMemory(save);
    opened->wholeFile = std::make_unique<WholeFileSave>(*opened->sim, opened->folder / "save.plist");
  }
  // One turn and week are played before any timing, so the first measured iteration is not cold.
  playerTurn(*opened);
  opened->sim->endWeekAndCloseSummary();
  quietConsole().clear();
  career = std::move(opened);
  return *career;
}

}  // namespace lumora::career_bench
