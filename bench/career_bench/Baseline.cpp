/*
 * Keeps the career bench's baseline: the whole save as one binary property-list dictionary,
 * written whole to a single file. WholeFileSave follows a simulator playing on an in-memory store.
 * A write observer notes which record lists the game saved, and after each tap, if that is
 * switched on, write() re-encodes just those lists, copies every scalar from the store, drops keys
 * the store no longer holds and replaces the file. wholeFileOf converts a career's save to such a
 * file once per year count, and openWholeFile reads one back into a WholeFileGame.
 */
#include "career_bench/Baseline.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "career_bench/Saves.hpp"
#include "platform/foundation/KeyValueStore.hpp"
#include "platform/foundation/KeyedArchive.hpp"
#include "state/RecordCodec.hpp"

namespace lumora::career_bench {

namespace {

// Every key of a store as the defaults store would hold it: lists as one data value each.
PlistValue wholeSaveOf(const KeyValueStore& store) {
  PlistDictionary save;
  for (const std::string& key : store.allKeys()) {
    // A key the store lists but cannot find is left out rather than stored empty.
    if (const PlistValue* value = store.find(key)) save.emplace(key, *value);
  }
  return PlistValue(std::move(save));
}

void syncToDisk(const fs::path& path) {
  // A read-only descriptor serves a folder as well as a file, so the same routine syncs the parent
  // folder after the rename.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 || fsync(fd) != 0) throw std::runtime_error("cannot sync " + path.string());
  close(fd);
}

// As the platform writes a file atomically: a new file beside it, renamed over the old one; when
// syncing, the new file reaches the disk before the rename, and the folder after it.
void writeWholeFile(const fs::path& file, const PlistData& bytes) {
  // The new file sits beside the old one ("save.plist" becomes "save.plist.new"), so the rename
  // stays within one folder and replaces the old file in a single step.
  const fs::path next = fs::path(file).concat(".new");
  {
    std::ofstream out(next, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    // Checking the stream after close also catches failures while flushing its buffered bytes, not
    // only in write.
    if (!out) throw std::runtime_error("cannot write " + next.string());
  }
  if (syncing()) syncToDisk(next);
  // When syncing, the new file's bytes are on disk before the rename makes it the save, and the
  // folder's sync afterwards makes the rename itself durable.
  fs::rename(next, file);
  if (syncing()) syncToDisk(file.parent_path());
}

PlistData readWholeFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // The buffer is sized from the file, so a short read leaves the stream failed and throws.
  PlistData bytes(fs::file_size(file));
  in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return bytes;
}

}  // namespace

// ---- the baseline ---------------------------------------------------------------------------

WholeFileSave::WholeFileSave(CareerSimulator& sim, fs::path file)
    : sim_(sim), game_(sim.game()), store_(sim.store()), file_(std::move(file)), save_(wholeSaveOf(store_)) {
// One encoder per record list, keyed by its store key; each call encodes the game's list as it
// stands then.
#define LUMORA_BENCH_LIST_ENCODER_(Type, list, key, hasLoader, restart, takeOver) \
  encoders_.emplace(key, [this] { return encodeRecordList(game_.list); });
  LUMORA_RECORD_LISTS(LUMORA_BENCH_LIST_ENCODER_)
#undef LUMORA_BENCH_LIST_ENCODER_
  game_.observeWrites([this](std::string_view key) {
    // Only record-list keys are remembered, since scalars are re-read from the store at every
    // write; the set keeps a list written many times in one tap to a single re-encoding.
    if (encoders_.count(std::string(key)) != 0) savedLists_.emplace(key);
  });
  sim_.setAfterEachTap([this] {
    if (writeEachTap_) write();
  });
  // Writing at construction puts a file on disk that matches the store before any tap runs.
  write();
}

WholeFileSave::~WholeFileSave() {
  // Both callbacks capture this, so they are cleared before the object goes.
  sim_.setAfterEachTap(nullptr);
  game_.observeWrites(nullptr);
}

void WholeFileSave::write() {
  PlistDictionary& save = *save_.asDictionary();
  // Lists not written since the last write keep their earlier encoding in the dictionary.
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
  // A key the store has dropped since the last write leaves the file too; list keys are in
  // present, so they stay while the store holds them.
  std::erase_if(save, [&](const auto& entry) { return present.count(entry.first) == 0; });
  writeWholeFile(file_, encodeBinaryPlist(save_));
}

std::unique_ptr<CareerSimulator> openInMemory(const fs::path& folder) {
  SimulatorOptions options;
  options.seed = benchSeed();
  options.dataDirectory = folder;
  options.copyIntoMemory = true;
  return std::make_unique<CareerSimulator>(options);
}

const fs::path& wholeFileOf(int years) {
  static std::map<int, fs::path> files;
  // The file is written on the first call for a year count; later calls return the cached path.
  if (auto found = files.find(years); found != files.end()) return found->second;
  const fs::path file = freshFolder("whole-file-" + std::to_string(years)) / "save.plist";
  {
    // The store on the career's save is released as soon as the file is written.
    const std::unique_ptr<KeyValueStore> store = KeyValueStore::open(saveFile(careerSave(years)));
    writeWholeFile(file, encodeBinaryPlist(wholeSaveOf(*store)));
  }
  return files.emplace(years, file).first->second;
}

namespace {

template <class T>
void readScalar(const PlistDictionary& save, const char* key, T& out) {
  // A missing key leaves the field at its default.
  if (auto found = save.find(key); found != save.end()) record_codec::fromPlist(found->second, out);
}
void readScalar(const PlistDictionary& save, const char* key, PlistData& out) {
  auto found = save.find(key);
  // A non-data value, or one that fails to unarchive, leaves the field unchanged.
  if (found == save.end() || !found->second.isData()) return;
  if (auto bytes = unarchiveData(*found->second.asData())) out = std::move(*bytes);
}
void readScalar(const PlistDictionary& save, const char* key, std::map<std::int64_t, std::string>& out) {
  auto found = save.find(key);
  if (found == save.end() || !found->second.isData()) return;
  if (auto dictionary = unarchiveIntegerTextDictionary(*found->second.asData())) out = std::move(*dictionary);
}

}  // namespace

std::unique_ptr<WholeFileGame> openWholeFile(const fs::path& file) {
  auto game = std::make_unique<WholeFileGame>();
  std::optional<PlistValue> save = decodeBinaryPlist(readWholeFile(file));
  // Bytes that do not decode, or that decode to something other than a dictionary, stop the open.
  if (!save || !save->isDictionary()) throw std::runtime_error(file.string() + " does not decode");
  game->save = std::move(*save);
  const PlistDictionary& dictionary = *game->save.asDictionary();
  // Every keyed scalar, whenever the game reads it back: a little more than our launch reads.
#define LUMORA_BENCH_READ_(kind, name, firstLaunch, readBack, restart, takeOver) \
  readScalar(dictionary, #name, game->state.name);
#define LUMORA_BENCH_READ_KEYED_(kind, name, key, firstLaunch, readBack, restart, takeOver) \
  readScalar(dictionary, key, game->state.name);
  // Each state field is read from the save: unkeyed fields under their own name, keyed ones under
  // their key.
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
