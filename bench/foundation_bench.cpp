// Costs of the save path: encoding and decoding a record list, and one action that
// stores such a list plus a handful of scalars in an on-disk store.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/foundation/KeyValueStore.hpp"
#include "platform/foundation/PlistValue.hpp"

namespace {

using namespace lumora;

// A record shaped like the game's larger ones: ~25 fields of every kind.
PlistValue recordList(std::int64_t count) {
  PlistArray list;
  list.reserve(static_cast<std::size_t>(count));
  for (std::int64_t i = 0; i < count; ++i) {
    PlistDictionary r;
    for (int f = 0; f < 10; ++f) r["intField" + std::to_string(f)] = i * 31 + f;
    for (int f = 0; f < 8; ++f) r["doubleField" + std::to_string(f)] = static_cast<double>(i) * 1.37 + f;
    r["title"] = "The Long Goodbye " + std::to_string(i);
    r["role"] = "Lead";
    r["isReleased"] = (i % 2) == 0;
    r["weeklyGross"] = PlistArray{1.5e6, 2.25e6, 9.0e5, static_cast<double>(i)};
    list.push_back(std::move(r));
  }
  return list;
}

void BM_EncodeList(benchmark::State& state) {
  const PlistValue list = recordList(state.range(0));
  std::size_t bytes = 0;
  for (auto _ : state) {
    PlistData data = encodeBinaryPlist(list);
    bytes = data.size();
    benchmark::DoNotOptimize(data);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeList)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_DecodeList(benchmark::State& state) {
  const PlistData data = encodeBinaryPlist(recordList(state.range(0)));
  for (auto _ : state) {
    auto value = decodeBinaryPlist(data);
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_DecodeList)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// One end of week: a list blob of the given size and 30 scalars in one action.
void BM_StoreAction(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "lumora-bench-store";
  std::filesystem::remove_all(dir);
  {
    auto store = KeyValueStore::open(dir / "lumora.sqlite");
    PlistData blob(static_cast<std::size_t>(state.range(0)), 0x5A);
    std::int64_t week = 0;
    for (auto _ : state) {
      ++week;
      blob[static_cast<std::size_t>(week) % blob.size()] ^= 1;
      ActionScope action(*store);
      store->setData(blob, "saveAllWeeklyEarnings");
      for (int k = 0; k < 30; ++k) store->setInteger(week + k, "scalar" + std::to_string(k));
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreAction)->Arg(64 << 10)->Arg(1 << 20)->Arg(8 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
