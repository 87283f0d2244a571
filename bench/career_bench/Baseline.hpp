#pragma once
// The baseline the career bench measures our store against: the phone platform's defaults store,
// the whole save as one binary property list, rewritten whole at each write.
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/foundation/PlistValue.hpp"
#include "sim/CareerSimulator.hpp"
#include "state/Game.hpp"

namespace lumora::career_bench {

namespace fs = std::filesystem;

// The whole save in memory as one dictionary (key -> value, a record list as one data value),
// and at each write the whole dictionary encoded and the whole file rewritten. It follows a game
// played on an in-memory store: after each tap, every list the game saved in it is encoded whole
// again, every scalar's current value taken, and the file written.
class WholeFileSave {
 public:
  WholeFileSave(CareerSimulator& sim, fs::path file);
  ~WholeFileSave();
  WholeFileSave(const WholeFileSave&) = delete;
  WholeFileSave& operator=(const WholeFileSave&) = delete;

  // Off while the player's untimed turn runs; write() then brings the file up to date once,
  // as the writes of each tap would have left it.
  void writeEachTap(bool on) { writeEachTap_ = on; }
  const fs::path& file() const { return file_; }

  void write();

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
std::unique_ptr<CareerSimulator> openInMemory(const fs::path& folder);

// The baseline's file of the save of `years`, written once.
const fs::path& wholeFileOf(int years);

// What the baseline holds once the whole file is read: the dictionary, and the game's state
// and lists decoded from it.
struct WholeFileGame {
  PlistValue save;
  GameState state;
#define LUMORA_BENCH_LIST_MEMBER_(Type, list, key, hasLoader, restart, takeOver) std::vector<Type> list;
  LUMORA_RECORD_LISTS(LUMORA_BENCH_LIST_MEMBER_)
#undef LUMORA_BENCH_LIST_MEMBER_
};

std::unique_ptr<WholeFileGame> openWholeFile(const fs::path& file);

}  // namespace lumora::career_bench
