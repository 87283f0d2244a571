#pragma once
// The career bench's own folder, removed at exit, and the career saves it plays once and keeps there.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/foundation/Console.hpp"

namespace lumora::career_bench {

namespace fs = std::filesystem;

// The career the saves come from: seed 1, or LUMORA_BENCH_SEED. Its life runs the whole century
// without a take-over, so its record lists are never started afresh.
std::uint64_t benchSeed();
// The longest save is a rich one when it holds this many records in this many lists.
constexpr std::size_t kRichRecords = 20000;
constexpr std::size_t kRichLists = 26;
constexpr int kWeeksPerYear = 52;
constexpr int kLongestCareer = 100;
inline const std::vector<int> kCareerYears = {1, 10, 50, 100};

// The bench's temporary folder, made on first use.
class ScratchFolder {
 public:
  const fs::path& path();
  void remove();
  ~ScratchFolder() { remove(); }

 private:
  void watchForExit();

  fs::path path_;
};

ScratchFolder& scratch();

// The rules' console lines would interleave with the benchmark output.
ConsoleCapture& quietConsole();

// An empty folder `name` in the scratch folder.
fs::path freshFolder(const std::string& name);
void copyFolder(const fs::path& from, const fs::path& to);

// Whether the benchmark running now syncs each write to the disk, on both stores.
bool& syncing();

// The save's file in a save's folder.
fs::path saveFile(const fs::path& folder);

// What a save's file holds: its pages, and those in use.
struct FilePages {
  std::int64_t pages = 0;
  std::int64_t free = 0;
  std::int64_t pageSize = 0;
};

struct CareerSize {
  std::size_t records = 0;
  std::size_t lists = 0;
};

// What each save holds, and how its closed file compares with its live bytes, by years.
std::map<int, CareerSize>& careerSizes();
std::map<int, FilePages>& closedFiles();

// The folder of the save of `years` (one of kCareerYears), played on first use.
const fs::path& careerSave(int years);

}  // namespace lumora::career_bench
