#include "career_bench/Saves.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <system_error>

#include "platform/foundation/KeyValueStore.hpp"
#include "sim/CareerSimulator.hpp"

namespace lumora::career_bench {

// Seed 16's 100-year save is a rich one (about 61,000 records in 26 lists; seed 11's heirs have
// taken over three times by then and start their lists afresh). The targets say whether the save
// is still rich.
std::uint64_t benchSeed() {
  static const std::uint64_t seed = [] {
    const char* chosen = std::getenv("LUMORA_BENCH_SEED");
    return chosen && *chosen ? std::stoull(chosen) : std::uint64_t{1};
  }();
  return seed;
}

// ---- the bench's own folder ---------------------------------------------------------------

const fs::path& ScratchFolder::path() {
  if (path_.empty()) {
    std::string pattern = (fs::temp_directory_path() / "lumora-career-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
      throw std::runtime_error("cannot make a temporary folder: " + std::string(std::strerror(errno)));
    path_ = pattern;
    watchForExit();
  }
  return path_;
}

void ScratchFolder::remove() {
  if (path_.empty()) return;
  std::error_code ignored;
  fs::remove_all(path_, ignored);
  path_.clear();
}

// A bench stopped by a signal removes nothing itself: a small process that outlives it does,
// once the pipe it holds open closes.
void ScratchFolder::watchForExit() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return;
  const pid_t watcher = fork();
  if (watcher == 0) {
    close(ends[1]);
    // Nothing of the bench's output is held open past its end.
    const int nowhere = open("/dev/null", O_RDWR);
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nowhere, stream);
    char byte;
    while (read(ends[0], &byte, 1) < 0 && errno == EINTR) {
    }
    std::error_code ignored;
    fs::remove_all(path_, ignored);
    _exit(0);
  }
  close(ends[0]);
  if (watcher < 0) close(ends[1]);
}

ScratchFolder& scratch() {
  static ScratchFolder folder;
  return folder;
}

ConsoleCapture& quietConsole() {
  static ConsoleCapture capture;
  return capture;
}

fs::path freshFolder(const std::string& name) {
  const fs::path folder = scratch().path() / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

void copyFolder(const fs::path& from, const fs::path& to) {
  fs::remove_all(to);
  fs::copy(from, to, fs::copy_options::recursive);
}

bool& syncing() {
  static bool sync = false;
  return sync;
}

// ---- the saves ------------------------------------------------------------------------------

fs::path saveFile(const fs::path& folder) {
  return folder / CareerSimulator::kSaveFileName;
}

namespace {

FilePages filePages(const fs::path& file) {
  sqlite3* db = nullptr;
  FilePages out;
  // Read as a file no one writes: a reader of a save kept in a log would leave an empty log and
  // its shared-memory file beside it, and the game, finding a log, would take the save for one
  // not closed cleanly and check it in full at its next opening.
  const std::string uri = "file:" + file.string() + "?immutable=1";
  if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
    auto pragma = [&](const char* sql) {
      sqlite3_stmt* s = nullptr;
      std::int64_t n = 0;
      if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        n = sqlite3_column_int64(s, 0);
      sqlite3_finalize(s);
      return n;
    };
    out.pages = pragma("PRAGMA page_count");
    out.free = pragma("PRAGMA freelist_count");
    out.pageSize = pragma("PRAGMA page_size");
  }
  sqlite3_close(db);
  return out;
}

}  // namespace

std::map<int, CareerSize>& careerSizes() {
  static std::map<int, CareerSize> sizes;
  return sizes;
}
std::map<int, FilePages>& closedFiles() {
  static std::map<int, FilePages> files;
  return files;
}

namespace {

// The saves of 1, 10, 50 and 100 years: one career played without a break, as
// `lumora-sim --years 100 --seed 1 --data-dir DIR` plays it (a checkpoint at each year's end),
// copied as it reaches each length and closed as the game closes it.
const std::map<int, fs::path>& careerSaves() {
  static std::map<int, fs::path> saves;
  if (!saves.empty()) return saves;
  // LUMORA_BENCH_SAVES=FOLDER keeps the saves there between runs, and uses them when they are.
  const char* kept = std::getenv("LUMORA_BENCH_SAVES");
  const fs::path keptFolder = kept ? fs::path(kept) / ("seed-" + std::to_string(benchSeed())) : fs::path();
  const fs::path keptSizes = kept ? keptFolder / "sizes" : fs::path();
  if (kept && fs::exists(keptSizes)) {
    std::ifstream in(keptSizes);
    int years = 0;
    CareerSize size;
    while (in >> years >> size.records >> size.lists) {
      careerSizes()[years] = size;
      const fs::path folder = scratch().path() / ("career-" + std::to_string(years));
      copyFolder(keptFolder / ("career-" + std::to_string(years)), folder);
      closedFiles()[years] = filePages(saveFile(folder));
      saves.emplace(years, folder);
    }
    std::cerr << "the saves kept in " << kept << ": the " << kLongestCareer << "-year save holds "
              << careerSizes()[kLongestCareer].records << " records" << std::endl;
    return saves;
  }
  const fs::path playing = freshFolder("career");
  CareerSimulator sim(SimulatorOptions{benchSeed(), playing});
  for (int years : kCareerYears) {
    std::cerr << "playing to " << years << (years == 1 ? " year" : " years") << " ..." << std::endl;
    while (sim.weeksPlayed() < std::int64_t(years) * kWeeksPerYear) {
      sim.playWeek();
      quietConsole().clear();
      if (sim.weeksPlayed() % kWeeksPerYear != 0) continue;
      sim.checkFullInvariants();
      sim.store().checkpoint();
    }
    CareerSize size;
    std::cerr << "the " << years << "-year save holds:";
    for (const auto& [list, count] : sim.listSizes()) {
      if (count == 0) continue;
      std::cerr << ' ' << list << ' ' << count << ',';
      size.records += count;
      ++size.lists;
    }
    std::cerr << " every other list empty: " << size.records << " records in " << size.lists << " lists"
              << std::endl;
    careerSizes()[years] = size;
    // The file and its log as they stand between two weeks, then closed as the game closes.
    const fs::path folder = scratch().path() / ("career-" + std::to_string(years));
    copyFolder(playing, folder);
    KeyValueStore::open(saveFile(folder)).reset();
    closedFiles()[years] = filePages(saveFile(folder));
    saves.emplace(years, folder);
  }
  if (kept) {
    fs::create_directories(keptFolder);
    std::ofstream out(keptSizes);
    for (const auto& [years, folder] : saves) {
      copyFolder(folder, keptFolder / folder.filename());
      out << years << ' ' << careerSizes()[years].records << ' ' << careerSizes()[years].lists << '\n';
    }
  }
  return saves;
}

}  // namespace

const fs::path& careerSave(int years) {
  return careerSaves().at(years);
}

}  // namespace lumora::career_bench
