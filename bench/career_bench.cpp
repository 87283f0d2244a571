// Long careers, made by the simulator and kept on disk: the week's end, opening the save, one
// action's write and the memory of an open save (and, on ours alone, what the agent's and
// manager's pages add up), on our store and on the baseline the phone
// platform's own defaults store gives: the whole save as one binary property list, rewritten
// whole at each write.
//
//   career_bench [benchmark flags]
//
// The saves (1, 10, 50 and 100 years, one seed) are made on first use in a temporary folder
// that is removed at exit; a table of baseline/ours ratios follows the benchmarks, with neither
// store syncing (ours as it plays; the baseline's file left to the system) and with both syncing
// each write to the disk (ours at each commit; the baseline's new file and its folder, as a
// phone's store writing atomically does).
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

namespace {

namespace fs = std::filesystem;
using namespace lumora;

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

// ---- the baseline ---------------------------------------------------------------------------

// The phone platform's defaults store: the whole save in memory as one dictionary (key ->
// value, a record list as one data value), and at each write the whole dictionary encoded
// and the whole file rewritten. It follows a game played on an in-memory store: after each
// tap, every list the game saved in it is encoded whole again, every scalar's current value
// taken, and the file written.
class WholeFileSave {
 public:
  WholeFileSave(CareerSimulator& sim, fs::path file)
      : sim_(sim),
        game_(sim.game()),
        store_(sim.store()),
        file_(std::move(file)),
        save_(wholeSaveOf(store_)) {
#define LUMORA_BENCH_LIST_ENCODER_(Type, list, key, hasLoader, restart, takeOver) \
  encoders_.emplace(key, [this] { return encodeRecordList(game_.list); });
    LUMORA_RECORD_LISTS(LUMORA_BENCH_LIST_ENCODER_)
#undef LUMORA_BENCH_LIST_ENCODER_
    game_.observeWrites([this](std::string_view key) {
      if (encoders_.count(std::string(key)) != 0) savedLists_.emplace(key);
    });
    sim_.setAfterEachTap([this] {
      if (writeEachTap_) write();
    });
    write();
  }
  ~WholeFileSave() {
    sim_.setAfterEachTap(nullptr);
    game_.observeWrites(nullptr);
  }
  WholeFileSave(const WholeFileSave&) = delete;
  WholeFileSave& operator=(const WholeFileSave&) = delete;

  // Off while the player's untimed turn runs; write() then brings the file up to date once,
  // as the writes of each tap would have left it.
  void writeEachTap(bool on) {
    writeEachTap_ = on;
  }
  const fs::path& file() const {
    return file_;
  }

  void write() {
    PlistDictionary& save = *save_.asDictionary();
    for (const std::string& key : savedLists_) save[key] = PlistValue(encoders_.at(key)());
    savedLists_.clear();
    // Scalars, including the few keys the rules write to the store directly.
    std::set<std::string> present;
    for (const std::string& key : store_.allKeys()) {
      present.insert(key);
      if (encoders_.count(key) != 0) continue;
      const PlistValue* value = store_.find(key);
      if (value == nullptr) continue;
      auto stored = save.find(key);
      if (stored == save.end()) {
        save.emplace(key, *value);
      } else if (stored->second != *value) {
        stored->second = *value;
      }
    }
    std::erase_if(save, [&](const auto& entry) { return present.count(entry.first) == 0; });
    writeWholeFile(file_, encodeBinaryPlist(save_));
  }

 private:
  CareerSimulator& sim_;
  Game& game_;
  KeyValueStore& store_;
  fs::path file_;
  PlistValue save_;
  std::unordered_map<std::string, std::function<PlistData()>> encoders_;
  std::set<std::string> savedLists_;
  bool writeEachTap_ = true;
};

// The same game as a save on disk, on an in-memory copy of it: it plays the very weeks the
// save on disk would.
std::unique_ptr<CareerSimulator> openInMemory(const fs::path& folder) {
  SimulatorOptions options;
  options.seed = benchSeed();
  options.dataDirectory = folder;
  options.copyIntoMemory = true;
  return std::make_unique<CareerSimulator>(options);
}

// The baseline's file of a save, written once.
const fs::path& wholeFileOf(int years) {
  static std::map<int, fs::path> files;
  if (auto found = files.find(years); found != files.end()) return found->second;
  const fs::path file = freshFolder("whole-file-" + std::to_string(years)) / "save.plist";
  {
    const std::unique_ptr<KeyValueStore> store = KeyValueStore::open(saveFile(careerSave(years)));
    writeWholeFile(file, encodeBinaryPlist(wholeSaveOf(*store)));
  }
  return files.emplace(years, file).first->second;
}

// What the baseline holds once the whole file is read: the dictionary, and the game's state
// and lists decoded from it.
struct WholeFileGame {
  PlistValue save;
  GameState state;
#define LUMORA_BENCH_LIST_MEMBER_(Type, list, key, hasLoader, restart, takeOver) std::vector<Type> list;
  LUMORA_RECORD_LISTS(LUMORA_BENCH_LIST_MEMBER_)
#undef LUMORA_BENCH_LIST_MEMBER_
};

template <class T>
void readScalar(const PlistDictionary& save, const char* key, T& out) {
  if (auto found = save.find(key); found != save.end()) record_codec::fromPlist(found->second, out);
}
void readScalar(const PlistDictionary& save, const char* key, PlistData& out) {
  auto found = save.find(key);
  if (found == save.end() || !found->second.isData()) return;
  if (auto bytes = unarchiveData(*found->second.asData())) out = std::move(*bytes);
}
void readScalar(const PlistDictionary& save, const char* key, std::map<std::int64_t, std::string>& out) {
  auto found = save.find(key);
  if (found == save.end() || !found->second.isData()) return;
  if (auto dictionary = unarchiveIntegerTextDictionary(*found->second.asData())) out = std::move(*dictionary);
}

std::unique_ptr<WholeFileGame> openWholeFile(const fs::path& file) {
  auto game = std::make_unique<WholeFileGame>();
  std::optional<PlistValue> save = decodeBinaryPlist(readWholeFile(file));
  if (!save || !save->isDictionary()) throw std::runtime_error(file.string() + " does not decode");
  game->save = std::move(*save);
  const PlistDictionary& dictionary = *game->save.asDictionary();
  // Every keyed scalar, whenever the game reads it back: a little more than our launch reads.
#define LUMORA_BENCH_READ_(kind, name, firstLaunch, readBack, restart, takeOver) \
  readScalar(dictionary, #name, game->state.name);
#define LUMORA_BENCH_READ_KEYED_(kind, name, key, firstLaunch, readBack, restart, takeOver) \
  readScalar(dictionary, key, game->state.name);
  LUMORA_GAME_STATE_KEYS(LUMORA_BENCH_READ_, LUMORA_BENCH_READ_KEYED_)
#undef LUMORA_BENCH_READ_
#undef LUMORA_BENCH_READ_KEYED_
#define LUMORA_BENCH_DECODE_LIST_(Type, list, key, hasLoader, restart, takeOver)                  \
  if (hasLoader) {                                                                                \
    if (auto found = dictionary.find(key); found != dictionary.end() && found->second.isData()) { \
      auto decoded = decodeRecordList<Type>(*found->second.asData());                             \
      if (!decoded) throw std::runtime_error(std::string(key) + " does not decode");              \
      game->list = std::move(*decoded);                                                           \
    }                                                                                             \
  }
  LUMORA_RECORD_LISTS(LUMORA_BENCH_DECODE_LIST_)
#undef LUMORA_BENCH_DECODE_LIST_
  return game;
}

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

// ---- memory ---------------------------------------------------------------------------------

struct Memory {
  double residentBefore = 0;  // bytes
  double residentAfter = 0;
  double peak = 0;
};

double residentBytes() {
  std::ifstream statm("/proc/self/statm");
  long long size = 0, resident = 0;
  statm >> size >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE));
}

// The process's own peak (VmHWM): getrusage's would count the parent's before the exec.
double peakResidentBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) * 1024.0;
  }
  return 0;
}

// In the child process: opens a save as the game does and prints what the process holds.
int reportMemoryAfterOpening(Store store, const fs::path& path) {
  ConsoleCapture console;
  const double before = residentBytes();
  if (store == Store::Ours) {
    CareerSimulator sim(SimulatorOptions{benchSeed(), path});
    benchmark::DoNotOptimize(sim.game().allAuditionList.data());
    std::cout << before << ' ' << residentBytes() << ' ' << peakResidentBytes() << std::endl;
  } else {
    const std::unique_ptr<WholeFileGame> game = openWholeFile(path);
    benchmark::DoNotOptimize(game->allAuditionList.data());
    std::cout << before << ' ' << residentBytes() << ' ' << peakResidentBytes() << std::endl;
  }
  return 0;
}

// Runs a program (`arguments`, its path first) and gives its standard output; with `firstLineMs`,
// also the milliseconds from starting it to its first line of output.
std::string runChild(const std::vector<std::string>& arguments, double* firstLineMs = nullptr) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(pipeEnds[1]);
  std::string output;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    output.append(buffer, std::size_t(n));
    if (firstLineMs && *firstLineMs == 0 && output.find('\n') != std::string::npos)
      *firstLineMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(arguments.front() + " failed (status " + std::to_string(status) + ")");
  return output;
}

fs::path besideThisProgram(const std::string& name) {
  return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

// A fresh process, so that nothing this one made is counted.
Memory memoryAfterOpening(Store store, const fs::path& path) {
  const std::string output =
      runChild({besideThisProgram("career_bench"), kMemoryChildFlag, storeName(store), path.string()});
  Memory memory;
  std::istringstream line(output);
  if (!(line >> memory.residentBefore >> memory.residentAfter >> memory.peak))
    throw std::runtime_error("the process opening the save failed");
  return memory;
}

// ---- the game on its screens, in a process of its own ----------------------------------------

constexpr const char* kScreensChildFlag = "--report-screens";

// What the screens' process measured: each registered screen's opening, median of three, and
// the process's peak once every screen has been open.
struct ScreensReport {
  std::vector<std::pair<std::string, double>> screenMs;  // slowest first
  std::vector<std::string> notShown;
  double peakBytes = 0;
};

ScreensReport& screensReport() {
  static ScreensReport report;
  return report;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

#ifdef LUMORA_BENCH_SCREENS
// In the child: the game as the player starts it (offscreen), on the save in `folder`, launched
// once; then every registered screen is opened over the home screen, drawn and closed again,
// three times. (The launch is timed in processes of the game's own: see timeFirstLaunch.)
int reportScreens(const fs::path& folder, int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ConsoleCapture console;
  Application app(argc, argv);
  SessionOptions options;
  options.dataDirectory = folder;
  options.seed = benchSeed();
  auto session = std::make_unique<AppSession>(options);
  session->window().show();
  session->launch();
  console.clear();
  ScreenDriver driver(session->window());
  for (const std::string& name : session->storyboard().screenNames()) {
    std::vector<double> times;
    for (int round = 0; round < 3; ++round) {
      const auto start = std::chrono::steady_clock::now();
      if (!driver.show(name).empty()) break;
      driver.settleAnimations();
      benchmark::DoNotOptimize(session->window().grab());
      times.push_back(millisecondsSince(start));
      // Back to the home screen, an alert the screen raised included.
      while (driver.dismiss().empty()) {
      }
      console.clear();
    }
    if (times.empty()) {
      std::cout << "unshown " << name << std::endl;
    } else {
      std::cout << "screen " << name << ' ' << median(times) << std::endl;
    }
  }
  std::cout << "peak " << peakResidentBytes() << std::endl;
  return 0;
}
#endif

// ---- the benchmarks -----------------------------------------------------------------------

double maximum(const std::vector<double>& values) {
  return *std::max_element(values.begin(), values.end());
}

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

// What the agent's and manager's letters and pages add up on each visit: the actor's credits of
// the agent's kind, the agent's leads and payouts, the manager's deals and investment payouts.
void benchRepresentationPages(benchmark::State& state) {
  guarded(state, [&] {
    OpenCareer& career = openCareer(Store::Ours, int(state.range(0)), "representation");
    const Game& game = career.sim->game();
    // The career's own representatives when it has them, else ones the lists credit.
    TalentAgent agent = game.allTalentAgents.empty() ? TalentAgent{} : game.allTalentAgents.front();
    for (const Audition& audition : game.allAuditionList)
      if (game.allTalentAgents.empty() && audition.sourceId > 0) agent.id = audition.sourceId;
    Manager manager = game.allManagers.empty() ? Manager{} : game.allManagers.front();
    for (const Endorsement& deal : game.allEndorsements)
      if (game.allManagers.empty() && deal.sourceId > 0) manager.id = deal.sourceId;
    for (auto _ : state) {
      benchmark::DoNotOptimize(agentKindCredits(game.allAuditionList, agent).size());
      benchmark::DoNotOptimize(agentTrackRecord(game, agent).earnings);
      benchmark::DoNotOptimize(managerTrackRecord(game, manager).earnings);
    }
    state.counters["auditions"] = double(game.allAuditionList.size());
  });
}

// The review site's actor page and the week's new-release page walk the whole film list of a
// long career each time they open.
void benchReviewPages(benchmark::State& state) {
  syncing() = false;
  guarded(state, [&] {
    OpenCareer& career = openCareer(Store::Ours, int(state.range(0)), "reviews");
    Game& game = career.sim->game();
    for (auto _ : state) {
      benchmark::DoNotOptimize(runAction(game, kActorReviewPageAction, "0"));
      benchmark::DoNotOptimize(runAction(game, kNewReleasePageAction));
    }
    state.counters["films"] = double(game.allFilmList.size());
  });
}

// The screenplay portfolio sorts the whole list each time it refreshes. A writer finishes one at
// most every 15 weeks, so a century holds under 400; a career that wrote fewer is topped up.
void benchScreenplayPortfolio(benchmark::State& state) {
  guarded(state, [&] {
    OpenCareer& career = openCareer(Store::Ours, int(state.range(0)), "screenplays");
    std::vector<Screenplay> screenplays = career.sim->game().allScreenplays;
    constexpr std::size_t kCenturyOfScreenplays = 400;
    for (std::int64_t id = std::int64_t(screenplays.size()) + 1; screenplays.size() < kCenturyOfScreenplays;
         ++id) {
      Screenplay s;
      s.id = id;
      s.title = "Screenplay " + std::to_string(id);
      screenplays.push_back(s);
    }
    for (auto _ : state) benchmark::DoNotOptimize(screenplaysNewestFirst(screenplays).front().id);
    state.counters["screenplays"] = double(screenplays.size());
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

// The money screens' figures on a long career: the rich list's statistics, the balance sheet,
// the sales report in both modes, the angel investments with the best one among the films and
// their payouts, and the residual report sorting every weekly earning.
void benchMoneyScreens(benchmark::State& state) {
  syncing() = false;
  guarded(state, [&] {
    OpenCareer& career = openCareer(Store::Ours, int(state.range(0)), "money");
    const Game& game = career.sim->game();
    for (auto _ : state) {
      benchmark::DoNotOptimize(careerStatistics(game, "US").domesticTotal);
      benchmark::DoNotOptimize(balanceSheet(game).netWorth);
      benchmark::DoNotOptimize(salesReport(game, kSalesBoxOffice).rows.size());
      benchmark::DoNotOptimize(salesReport(game, kSalesSyndication).rows.size());
      benchmark::DoNotOptimize(angelInvestmentList(game).rows.size());
      benchmark::DoNotOptimize(residualReport(game).size());
    }
    state.counters["films"] = double(game.allFilmList.size());
    state.counters["box_office_rows"] = double(game.allBoxOfficeList.size());
    state.counters["weekly_earnings"] = double(game.allWeeklyEarnings.size());
    state.counters["equity_payouts"] = double(game.allEquityPayouts.size());
    quietConsole().clear();
  });
}

// The legacy of a long life, built at a take-over: the principal films' box office and the
// domestic rows, each looked up among the films.
void benchLegacyRecord(benchmark::State& state) {
  syncing() = false;
  guarded(state, [&] {
    OpenCareer& career = openCareer(Store::Ours, int(state.range(0)), "legacy");
    Game& game = career.sim->game();
    if (game.allChildList.empty()) game.allChildList.push_back(Child{});
    for (auto _ : state) benchmark::DoNotOptimize(buildLegacy(game, 0, 0).domesticBoxOfficeEarnings);
    state.counters["films"] = double(game.allFilmList.size());
    state.counters["box_office_rows"] = double(game.allBoxOfficeList.size());
  });
}

// The studio's money screens on a long career: the overview and a snapshot gather payouts, box
// office and sales by title once; the syndication list and a detail walk the films and deals.
void benchStudioFinanceScreens(benchmark::State& state) {
  syncing() = false;
  guarded(state, [&] {
    OpenCareer& career = openCareer(Store::Ours, int(state.range(0)), "studio finance");
    const Game& game = career.sim->game();
    for (auto _ : state) {
      const StudioFinancialOverview overview = studioFinancialOverview(game);
      benchmark::DoNotOptimize(overview.rows.size());
      if (!overview.titles.empty())
        benchmark::DoNotOptimize(
            studioFinancialSnapshot(game, overview.titles.front().filmId, 0).has_value());
      const std::vector<SyndicationRow> rows = syndicationRows(game, eligibleSyndicationFilms(game));
      benchmark::DoNotOptimize(rows.size());
      if (!rows.empty()) benchmark::DoNotOptimize(syndicationDetail(game, rows.front().filmId).has_value());
    }
    state.counters["films"] = double(game.allFilmList.size());
    state.counters["payouts"] = double(game.allEquityPayouts.size());
  });
}

// The first launch of the game, each in a fresh process on a fresh copy of the save, against
// its floor: the least a Qt Widgets program does before its first frame (launch_floor, built
// beside this program: a phone-sized window, a label with an emoji, four buttons). Each is timed
// from starting its process to the first line it prints, once its window is drawn.
struct LaunchTimes {
  std::vector<double> launchMs, floorMs, ratios;  // ratios pair by pair
  std::vector<double> beforeMainMs;   // of the launch, the process's start before the game's first line
  std::vector<double> applicationMs;  // the application (the platform, its fonts)
  std::vector<double> loadMs;         // the save's load
};

// One first launch of the game (the binary beside this one) on the save in `folder`, as a player
// starts it, and the steps the game tells of with --time-launch.
void timeFirstLaunch(const fs::path& folder, LaunchTimes& times) {
  const std::string game = besideThisProgram("lumora").string();
  double launchMs = 0;
  const std::string output = runChild(
      {game, "--data-dir", folder.string(), "--seed", std::to_string(benchSeed()), "--time-launch"}, &launchMs);
  // "launch: T ms from the game's start ...: the application A ms, ... the save loaded L ms, ..."
  double sinceMain = 0, application = 0, load = 0;
  if (std::sscanf(output.c_str(), "launch: %lf ms from the game's start to the home screen drawn: the application %lf ms",
                  &sinceMain, &application) != 2)
    throw std::runtime_error(game + " --time-launch said: " + output);
  const std::size_t loaded = output.find("the save loaded ");
  if (loaded == std::string::npos || std::sscanf(output.c_str() + loaded, "the save loaded %lf", &load) != 1)
    throw std::runtime_error(game + " --time-launch said: " + output);
  times.launchMs.push_back(launchMs);
  times.beforeMainMs.push_back(std::max(0.0, launchMs - sinceMain));
  times.applicationMs.push_back(application);
  times.loadMs.push_back(load);
}

// Seven pairs, the floor and the game in turn, on the save of range(0) years (0: a new game).
void benchFirstLaunch(benchmark::State& state) {
  syncing() = false;
  guarded(state, [&] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int years = int(state.range(0));
    const std::string floor = besideThisProgram("launch_floor").string();
    LaunchTimes times;
    constexpr int kPairs = 7;
    for (auto _ : state) {
      for (int pair = 0; pair < kPairs; ++pair) {
        double floorMs = 0;
        runChild({floor}, &floorMs);
        times.floorMs.push_back(floorMs);
        const fs::path folder = scratch().path() / "first-launch";
        if (years > 0) copyFolder(careerSave(years), folder);
        timeFirstLaunch(folder, times);
        fs::remove_all(folder);
        times.ratios.push_back(times.launchMs.back() / floorMs);
      }
    }
    state.counters["launch_ms"] = median(times.launchMs);
    state.counters["floor_ms"] = median(times.floorMs);
    state.counters["launch_ratio"] = median(times.ratios);
    state.counters["launch_before_main_ms"] = median(times.beforeMainMs);
    state.counters["launch_application_ms"] = median(times.applicationMs);
    state.counters["launch_load_ms"] = median(times.loadMs);
  });
}

// The game on its screens, on the longest save: once, in a process of its own (see reportScreens).
void benchScreens(benchmark::State& state) {
  syncing() = false;
  guarded(state, [&] {
#ifndef LUMORA_BENCH_SCREENS
    throw std::runtime_error("built without the screens (Qt 6 was not found)");
#else
    const fs::path folder = scratch().path() / "screens";
    copyFolder(careerSave(int(state.range(0))), folder);
    std::string output;
    ScreensReport& report = screensReport();
    report = {};
    for (auto _ : state) output = runChild({besideThisProgram("career_bench"), kScreensChildFlag, folder.string()});
    fs::remove_all(folder);
    std::istringstream lines(output);
    for (std::string kind; lines >> kind;) {
      if (kind == "screen") {
        std::string name;
        double ms = 0;
        lines >> name >> ms;
        report.screenMs.emplace_back(name, ms);
      } else if (kind == "unshown") {
        std::string name;
        lines >> name;
        report.notShown.push_back(name);
      } else if (kind == "peak") {
        lines >> report.peakBytes;
      }
    }
    if (report.screenMs.empty()) throw std::runtime_error("the screens' process said nothing");
    std::sort(report.screenMs.begin(), report.screenMs.end(),
              [](const auto& a, const auto& b) { return a.second > b.second; });
    state.counters["screens"] = double(report.screenMs.size());
    state.counters["slowest_screen_ms"] = report.screenMs.front().second;
    state.counters["peak_MB"] = report.peakBytes / (1024.0 * 1024.0);
#endif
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

void registerBenchmarks() {
  for (bool sync : {false, true}) {
    syncing() = sync;
    for (Store store : {Store::Ours, Store::Baseline}) {
      auto* weeks = benchmark::RegisterBenchmark(("EndOfWeek/" + storeName(store)).c_str(), benchEndOfWeek,
                                                 store, sync);
      if (sync) {
        weeks->Arg(kLongestCareer);
      } else {
        for (int years : kCareerYears) weeks->Arg(years);
      }
      // The baseline's weeks are slow; fewer of them still give a steady median.
      weeks->Iterations(1)
          ->Repetitions(store == Store::Ours ? 52 : 26)
          ->ComputeStatistics("max", maximum)
          ->ReportAggregatesOnly()
          ->UseRealTime()
          ->Unit(benchmark::kMillisecond);
    }
  }
  syncing() = false;
  for (Store store : {Store::Ours, Store::Baseline}) {
    benchmark::RegisterBenchmark(("OpenSave/" + storeName(store)).c_str(), benchOpenSave, store)
        ->Arg(kLongestCareer)
        ->Iterations(2)
        ->Repetitions(5)
        ->ReportAggregatesOnly()
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  }
  for (bool sync : {false, true}) {
    syncing() = sync;
    for (Store store : {Store::Ours, Store::Baseline}) {
      benchmark::RegisterBenchmark(("Submission/" + storeName(store)).c_str(), benchSubmission, store, sync)
          ->Arg(kLongestCareer)
          ->Iterations(store == Store::Ours ? 50 : 10)
          ->Repetitions(5)
          ->ReportAggregatesOnly()
          ->UseRealTime()
          ->Unit(benchmark::kMillisecond);
    }
  }
  syncing() = false;
  benchmark::RegisterBenchmark("RepresentationPages/ours", benchRepresentationPages)
      ->Arg(kLongestCareer)
      ->Repetitions(5)
      ->ReportAggregatesOnly()
      ->UseRealTime()
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("ReviewPages/ours", benchReviewPages)
      ->Arg(kLongestCareer)
      ->Iterations(20)
      ->Repetitions(5)
      ->ReportAggregatesOnly()
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("ScreenplayPortfolio/ours", benchScreenplayPortfolio)
      ->Arg(kLongestCareer)
      ->Unit(benchmark::kMicrosecond);
  for (Store store : {Store::Ours, Store::Baseline}) {
    benchmark::RegisterBenchmark(("MemoryAfterOpening/" + storeName(store)).c_str(), benchMemory, store)
        ->Arg(kLongestCareer)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("WeekCheckpoint/ours", benchWeekCheckpoint)
      ->Arg(kLongestCareer)
      ->Iterations(1)
      ->Repetitions(26)
      ->ReportAggregatesOnly()
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Screens/ours", benchScreens)
      ->Arg(kLongestCareer)
      ->Iterations(1)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
  // A player's launch is always the first in its process: a new game, a year's save and the
  // longest.
  benchmark::RegisterBenchmark("FirstLaunch/ours", benchFirstLaunch)
      ->Args({0})
      ->Args({1})
      ->Args({kLongestCareer})
      ->Iterations(1)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("SimulatorMemory/ours", benchSimulatorMemory)
      ->Arg(kLongestCareer)
      ->Iterations(1)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("MoneyScreens/ours", benchMoneyScreens)
      ->Arg(kLongestCareer)
      ->Repetitions(5)
      ->ReportAggregatesOnly()
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("LegacyRecord/ours", benchLegacyRecord)
      ->Arg(kLongestCareer)
      ->Repetitions(5)
      ->ReportAggregatesOnly()
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("StudioFinanceScreens/ours", benchStudioFinanceScreens)
      ->Arg(kLongestCareer)
      ->Repetitions(5)
      ->ReportAggregatesOnly()
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
}

// ---- the table ------------------------------------------------------------------------------

// The console's report, then a table of each measure on both stores and the targets.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  using ConsoleReporter::ConsoleReporter;

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (run.aggregate_name != "median" && !single) continue;
      Measure& measure = measures_[run.run_name.function_name + "/" + run.run_name.args];
      measure.milliseconds = run.GetAdjustedRealTime() * millisecondsPer(run.time_unit);
      if (auto found = run.counters.find("resident_MB"); found != run.counters.end())
        measure.residentMB = found->second.value;
      if (auto found = run.counters.find("peak_MB"); found != run.counters.end())
        measure.peakMB = found->second.value;
      for (const auto& [name, counter] : run.counters) measure.counters[name] = counter.value;
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    out << "\nbaseline/ours (medians, wall time), neither store syncing\n";
    for (int years : kCareerYears) {
      const std::string arg = std::to_string(years);
      pair(out, "end of week, " + arg + (years == 1 ? " year" : " years"), "EndOfWeek", arg, false);
    }
    const std::string longest = std::to_string(kLongestCareer);
    pair(out, "opening the " + longest + "-year save", "OpenSave", longest, false);
    pair(out, "one submission, " + longest + "-year save", "Submission", longest, false);
    pair(out, "resident memory, " + longest + "-year save open", "MemoryAfterOpening", longest, true);
    out << "\nbaseline/ours (medians, wall time), both stores syncing each write\n";
    pair(out, "end of week, " + longest + " years", "EndOfWeek", longest, false, "-synced");
    pair(out, "one submission, " + longest + "-year save", "Submission", longest, false, "-synced");

    if (const Measure* checkpoint = find("WeekCheckpoint/ours/" + longest))
      out << "\nours alone\n  the checkpoint after a week's end (once idle), " << longest
          << " years: " << format(checkpoint->milliseconds, " ms") << "\n";

    const ScreensReport& screens = screensReport();
    if (!screens.screenMs.empty()) {
      out << "\nthe ten slowest screens to open, " << longest << "-year save (median of 3, drawn)\n";
      for (std::size_t i = 0; i < screens.screenMs.size() && i < 10; ++i)
        out << "  " << screens.screenMs[i].first << ": " << format(screens.screenMs[i].second, " ms") << "\n";
      if (!screens.notShown.empty()) {
        out << "  not shown over the home screen (" << screens.notShown.size() << "):";
        for (const std::string& name : screens.notShown) out << ' ' << name;
        out << "\n";
      }
    }

    out << "\ntargets (";
    if (auto size = careerSizes().find(kLongestCareer); size != careerSizes().end())
      out << "the " << longest << "-year save: " << size->second.records << " records in "
          << size->second.lists << " lists";
    out << ")\n";
    if (auto size = careerSizes().find(kLongestCareer); size != careerSizes().end())
      target(out,
             "seed " + std::to_string(benchSeed()) + "'s " + longest + "-year save is a rich one, " +
                 std::to_string(kRichRecords) + " records in " + std::to_string(kRichLists) +
                 " lists or more (LUMORA_BENCH_SEED picks another)",
             std::to_string(size->second.records) + " in " + std::to_string(size->second.lists),
             size->second.records >= kRichRecords && size->second.lists >= kRichLists);
    const Measure* week100 = find("EndOfWeek/ours/" + longest);
    const Measure* week1 = find("EndOfWeek/ours/1");
    const Measure* open100 = find("OpenSave/ours/" + longest);
    const Measure* screens100 = find("Screens/ours/" + longest);
    const Measure* sim100 = find("SimulatorMemory/ours/" + longest);
    // At the game's durability: a finished action survives the game being killed at once, and a
    // power cut once the week is over (ours checkpoints then; the whole file, written without a
    // sync at each tap, would be synced then too). The pair syncing every write is above.
    const Measure* submission100 = find("Submission/ours/" + longest);
    const Measure* baselineSubmission100 = find("Submission/baseline/" + longest);
    if (screens100) {
      const double slowest =
          screens100->counters.count("slowest_screen_ms") ? screens100->counters.at("slowest_screen_ms") : 0;
      target(out, "every screen opens within 16 ms (median), the slowest", format(slowest, " ms"),
             slowest <= 16.0);
      target(out, "the game's peak memory with every screen opened, under 100 MB",
             format(screens100->peakMB, " MB"), screens100->peakMB < 100.0);
    }
    for (int years : {0, 1, kLongestCareer}) {
      const Measure* launch = find("FirstLaunch/ours/" + std::to_string(years));
      if (!launch) continue;
      const auto counter = [&](const char* name) {
        return launch->counters.count(name) ? launch->counters.at(name) : 0.0;
      };
      const double ratio = counter("launch_ratio");
      const std::string save = years == 0 ? "a new game" : "the " + std::to_string(years) + "-year save";
      target(out,
             "a first launch to the home screen drawn within 1.5\u00d7 its floor, a minimal Qt Widgets "
             "program's first frame (" + save + "; median of 7 pairs, each a fresh process)",
             format(counter("launch_ms"), " ms") + " against " + format(counter("floor_ms"), " ms") + ", " +
                 format(ratio, "\u00d7"),
             ratio <= 1.5);
      out << "        (of the launch: the process's start before the game's first line "
          << format(counter("launch_before_main_ms"), " ms") << ", the application "
          << format(counter("launch_application_ms"), " ms") << ", the save's load "
          << format(counter("launch_load_ms"), " ms") << ")\n";
    }
    if (open100)
      out << "        (the save's load alone, without the screens: " << format(open100->milliseconds, " ms")
          << ")\n";
    if (week100)
      target(out, "end of week, 100 years, median within 2 ms", format(week100->milliseconds, " ms"),
             week100->milliseconds <= 2.0);
    if (week100 && week1)
      target(out, "end of week, 100 years, within 1.5\u00d7 the 1-year save's",
             format(week100->milliseconds / week1->milliseconds, "\u00d7"),
             week100->milliseconds <= 1.5 * week1->milliseconds);
    if (submission100 && baselineSubmission100)
      target(out, "one action's save at the same durability, at least 30\u00d7 faster than the whole file",
             format(baselineSubmission100->milliseconds / submission100->milliseconds, "\u00d7"),
             baselineSubmission100->milliseconds >= 30.0 * submission100->milliseconds);
    if (sim100)
      target(out, "lumora-sim's peak memory for 100 years, under 100 MB", format(sim100->peakMB, " MB"),
             sim100->peakMB < 100.0);
    if (auto file = closedFiles().find(kLongestCareer);
        file != closedFiles().end() && file->second.pages > 0) {
      const double ratio = double(file->second.pages) / double(file->second.pages - file->second.free);
      target(out,
             "the closed 100-year save at most 1.5\u00d7 its live bytes (" +
                 format(double(file->second.pages * file->second.pageSize) / (1024.0 * 1024.0), " MB") + ")",
             format(ratio, "\u00d7"), ratio <= 1.5);
    }
  }

 private:
  struct Measure {
    double milliseconds = 0;
    double residentMB = 0;
    double peakMB = 0;
    std::map<std::string, double> counters;
  };

  static double millisecondsPer(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kNanosecond:
        return 1e-6;
      case benchmark::kMicrosecond:
        return 1e-3;
      case benchmark::kMillisecond:
        return 1.0;
      case benchmark::kSecond:
        return 1e3;
    }
    return 1.0;
  }

  static std::string format(double value, const char* unit) {
    char text[64];
    std::snprintf(text, sizeof text, value < 10 ? "%.2f%s" : value < 100 ? "%.1f%s" : "%.0f%s", value, unit);
    return text;
  }

  const Measure* find(const std::string& name) const {
    auto found = measures_.find(name);
    return found == measures_.end() ? nullptr : &found->second;
  }

  void pair(std::ostream& out, const std::string& label, const std::string& family, const std::string& arg,
            bool memory, const std::string& variant = "") const {
    const Measure* ours = find(family + "/ours" + variant + "/" + arg);
    const Measure* baseline = find(family + "/baseline" + variant + "/" + arg);
    if (!ours || !baseline) return;
    const double a = memory ? ours->residentMB : ours->milliseconds;
    const double b = memory ? baseline->residentMB : baseline->milliseconds;
    const char* unit = memory ? " MB" : " ms";
    out << "  " << label << ": ours " << format(a, unit) << ", baseline " << format(b, unit) << ", ratio "
        << format(b / a, "\u00d7") << "\n";
  }

  static void target(std::ostream& out, const std::string& label, const std::string& value, bool met) {
    out << "  " << (met ? "PASS" : "MISS") << "  " << label << ": " << value << "\n";
  }

  std::map<std::string, Measure> measures_;
};

}  // namespace

int main(int argc, char** argv) {
#ifdef LUMORA_BENCH_SCREENS
  if (argc == 3 && std::string_view(argv[1]) == kScreensChildFlag) {
    try {
      return reportScreens(argv[2], argc, argv);
    } catch (const std::exception& e) {
      std::cerr << "career_bench: " << e.what() << "\n";
      return 1;
    }
  }
#endif
  if (argc == 4 && std::string_view(argv[1]) == kMemoryChildFlag) {
    try {
      return reportMemoryAfterOpening(std::string_view(argv[2]) == "ours" ? Store::Ours : Store::Baseline,
                                      argv[3]);
    } catch (const std::exception& e) {
      std::cerr << "career_bench: " << e.what() << "\n";
      return 1;
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  quietConsole();
  registerBenchmarks();
  RatioReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                               : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  currentCareer().reset();
  scratch().remove();
  benchmark::Shutdown();
  return 0;
}
