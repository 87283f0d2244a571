#pragma once
// Part of career_bench, included by it alone: the bench's own folder and the career saves it plays and keeps.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "career/auditions/CastingBoard.hpp"
#include "career/auditions/CastingNetwork.hpp"
#include "career/representation/Managers.hpp"
#include "career/representation/TalentAgents.hpp"
#include "career/reviews_awards/ReviewActions.hpp"
#include "life/family/Legacy.hpp"
#include "money/AngelInvestments.hpp"
#include "money/NetWorth.hpp"
#include "money/ResidualReport.hpp"
#include "money/Statements.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/KeyValueStore.hpp"
#include "platform/foundation/KeyedArchive.hpp"
#include "platform/foundation/PlistValue.hpp"
#include "sim/CareerSimulator.hpp"
#include "state/Game.hpp"
#include "state/RecordCodec.hpp"
#include "studio/development/ScreenplayPortfolio.hpp"
#include "studio/finance/StudioFinancials.hpp"
#include "studio/finance/SyndicationList.hpp"

#ifdef LUMORA_BENCH_SCREENS
#include "app/AppSession.hpp"
#include "platform/uikit/Application.hpp"
#include "platform/uikit/ScreenDriver.hpp"
#endif

namespace lumora::career_bench {

namespace fs = std::filesystem;

// The career the saves come from: seed 16, whose 100-year save is a rich one (about 61,000 records
// in 26 lists; seed 11's heirs have taken over three times by then and start their lists afresh),
// or LUMORA_BENCH_SEED. The targets say whether the save is still rich.
std::uint64_t benchSeed() {
  static const std::uint64_t seed = [] {
    const char* chosen = std::getenv("LUMORA_BENCH_SEED");
    return chosen && *chosen ? std::stoull(chosen) : std::uint64_t{16};
  }();
  return seed;
}
constexpr std::size_t kRichRecords = 20000;
constexpr std::size_t kRichLists = 26;
constexpr int kWeeksPerYear = 52;
constexpr int kLongestCareer = 100;
const std::vector<int> kCareerYears = {1, 10, 50, 100};
constexpr const char* kMemoryChildFlag = "--report-memory-after-opening";

// ---- the bench's own folder ---------------------------------------------------------------

class ScratchFolder {
 public:
  const fs::path& path() {
    if (path_.empty()) {
      std::string pattern = (fs::temp_directory_path() / "lumora-career-bench-XXXXXX").string();
      if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder: " + std::string(std::strerror(errno)));
      path_ = pattern;
      watchForExit();
    }
    return path_;
  }
  void remove() {
    if (path_.empty()) return;
    std::error_code ignored;
    fs::remove_all(path_, ignored);
    path_.clear();
  }
  ~ScratchFolder() { remove(); }

 private:
  // A bench stopped by a signal removes nothing itself: a small process that outlives it does,
  // once the pipe it holds open closes.
  void watchForExit() {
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

  fs::path path_;
};

ScratchFolder& scratch() {
  static ScratchFolder folder;
  return folder;
}

// The rules' console lines would interleave with the benchmark output.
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

// ---- the saves ------------------------------------------------------------------------------

fs::path saveFile(const fs::path& folder) {
  return folder / CareerSimulator::kSaveFileName;
}

// What a save's file holds: its pages, and those in use.
struct FilePages {
  std::int64_t pages = 0;
  std::int64_t free = 0;
  std::int64_t pageSize = 0;
};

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

struct CareerSize {
  std::size_t records = 0;
  std::size_t lists = 0;
};

// What each save holds, and how its closed file compares with its live bytes.
std::map<int, CareerSize>& careerSizes() {
  static std::map<int, CareerSize> sizes;
  return sizes;
}
std::map<int, FilePages>& closedFiles() {
  static std::map<int, FilePages> files;
  return files;
}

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

const fs::path& careerSave(int years) {
  return careerSaves().at(years);
}

// Every key of a store as the defaults store would hold it: lists as one data value each.
PlistValue wholeSaveOf(const KeyValueStore& store) {
  PlistDictionary save;
  for (const std::string& key : store.allKeys()) {
    if (const PlistValue* value = store.find(key)) save.emplace(key, *value);
  }
  return PlistValue(std::move(save));
}

// Whether the benchmark running now syncs each write to the disk, on both stores.
bool& syncing() {
  static bool sync = false;
  return sync;
}

void syncToDisk(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 || fsync(fd) != 0) throw std::runtime_error("cannot sync " + path.string());
  close(fd);
}

// As the platform writes a file atomically: a new file beside it, renamed over the old one; when
// syncing, the new file reaches the disk before the rename, and the folder after it.
void writeWholeFile(const fs::path& file, const PlistData& bytes) {
  const fs::path next = fs::path(file).concat(".new");
  {
    std::ofstream out(next, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error("cannot write " + next.string());
  }
  if (syncing()) syncToDisk(next);
  fs::rename(next, file);
  if (syncing()) syncToDisk(file.parent_path());
}

PlistData readWholeFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  PlistData bytes(fs::file_size(file));
  in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return bytes;
}

}  // namespace lumora::career_bench
