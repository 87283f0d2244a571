// The opening of a long career, in parts: the records' decoding alone (their stored bytes already
// in memory) and the game's whole load from an open store (the records read, decoded and placed
// in the game's lists, the scalars read), each with the memory pages it touched for the first
// time (a page first touched costs far more than the bytes written into it) and, for the load, the
// heap it added.
//
//   LUMORA_BENCH_SAVES=FOLDER opening_bench [benchmark flags]
//
// It opens FOLDER/seed-S/career-100/lumora.sqlite (S: LUMORA_BENCH_SEED, else 11), a save that
// scripts/bench keeps there, from a copy of its own.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/Clock.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/KeyValueStore.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RandomSource.hpp"
#include "state/Game.hpp"
#include "state/RecordCodec.hpp"
#include "state/SavedGame.hpp"

namespace {

namespace fs = std::filesystem;
using namespace lumora;

// The save opened for the whole run, from a copy (opening may write to its log).
KeyValueStore* openedSave() {
  static std::unique_ptr<KeyValueStore> store;
  static bool tried = false;
  if (tried) return store.get();
  tried = true;
  const char* kept = std::getenv("LUMORA_BENCH_SAVES");
  const char* seed = std::getenv("LUMORA_BENCH_SEED");
  if (!kept) return nullptr;
  const fs::path file =
      fs::path(kept) / ("seed-" + std::string(seed ? seed : "11")) / "career-100" / "lumora.sqlite";
  if (!fs::exists(file)) return nullptr;
  const fs::path copy = fs::temp_directory_path() / ("opening_bench-" + std::to_string(getpid()));
  fs::create_directories(copy);
  fs::copy_file(file, copy / "lumora.sqlite", fs::copy_options::overwrite_existing);
  store = KeyValueStore::open(copy / "lumora.sqlite");
  std::atexit([] {
    store.reset();
    fs::remove_all(fs::temp_directory_path() / ("opening_bench-" + std::to_string(getpid())));
  });
  return store.get();
}

long minorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// Each list's stored bytes, and a decoder of its record type.
struct StoredListBytes {
  std::string key;
  std::vector<PlistData> elements;
  bool (*decode)(const std::vector<PlistData>&, bool general);
};

template <class R>
bool decodeAll(const std::vector<PlistData>& elements, bool general) {
  std::vector<R> records(elements.size());
  bool ok = true;
  std::string error;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (general) {
      const std::optional<PlistValue> value = decodeBinaryPlist(elements[i]);
      const PlistDictionary* dictionary = value ? value->asDictionary() : nullptr;
      ok = dictionary && decodeRecord(*dictionary, records[i], error) && ok;
    } else {
      ok = readRecordBytes(elements[i], records[i]) && ok;
    }
  }
  benchmark::DoNotOptimize(records.data());
  return ok;
}

const std::vector<StoredListBytes>& storedLists() {
  static std::vector<StoredListBytes> lists;
  static bool read = false;
  if (read) return lists;
  read = true;
  KeyValueStore* store = openedSave();
  if (!store) return lists;
#define LUMORA_BENCH_LIST_(Type, list, key, hasLoader, restart, takeOver) \
  if (const std::vector<PlistData>* elements = store->elements(key))      \
    lists.push_back(StoredListBytes{key, *elements, &decodeAll<Type>});
  LUMORA_RECORD_LISTS(LUMORA_BENCH_LIST_)
#undef LUMORA_BENCH_LIST_
  return lists;
}

// Every record of the save decoded into its fields: straight from its bytes (first argument 0) or
// through the general property-list values (1); with the memory the last round freed still at
// hand (second argument 0), or given back first as a fresh process starts without it (1).
void BM_DecodeRecords(benchmark::State& state) {
  const std::vector<StoredListBytes>& lists = storedLists();
  if (lists.empty()) {
    state.SkipWithError("no save: set LUMORA_BENCH_SAVES to the folder scripts/bench keeps");
    return;
  }
  const bool general = state.range(0) == 1;
  std::size_t records = 0;
  for (const StoredListBytes& list : lists) records += list.elements.size();
  long faults = 0;
  for (auto _ : state) {
    if (state.range(1) == 1) malloc_trim(0);
    const long before = minorFaults();
    for (const StoredListBytes& list : lists) {
      if (!list.decode(list.elements, general))
        state.SkipWithError(("a record of " + list.key + " did not read").c_str());
    }
    faults += minorFaults() - before;
  }
  state.counters["records"] = double(records);
  state.counters["page_faults"] = double(faults) / double(state.iterations());
}
BENCHMARK(BM_DecodeRecords)
    ->ArgNames({"general", "fresh"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The game's load from the open save, as the launch runs it once the store is open.
void BM_LoadSavedGame(benchmark::State& state) {
  KeyValueStore* store = openedSave();
  if (!store) {
    state.SkipWithError("no save: set LUMORA_BENCH_SAVES to the folder scripts/bench keeps");
    return;
  }
  ConsoleCapture console;
  long faults = 0;
  for (auto _ : state) {
    state.PauseTiming();
    malloc_trim(0);
    NotificationCenter notifications;
    SystemRandom random(11);
    ManualClock clock;
    auto game = std::make_unique<Game>(*store, notifications, random, clock);
    const long before = minorFaults();
    const std::size_t heapBefore = mallinfo2().uordblks + mallinfo2().hblkhd;
    state.ResumeTiming();
    loadSavedGame(*game);
    state.PauseTiming();
    faults += minorFaults() - before;
    state.counters["heap_MB"] = double(mallinfo2().uordblks + mallinfo2().hblkhd - heapBefore) / 1e6;
    benchmark::DoNotOptimize(game->allBoxOfficeList.data());
    game.reset();
    console.clear();
    state.ResumeTiming();
  }
  state.counters["page_faults"] = double(faults) / double(state.iterations());
}
BENCHMARK(BM_LoadSavedGame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
