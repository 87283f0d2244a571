#pragma once
// Part of career_bench, included by it alone: the baseline, the whole save as one file rewritten at each write.
#include "career_bench/Saves.hpp"

namespace lumora::career_bench {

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

}  // namespace lumora::career_bench
