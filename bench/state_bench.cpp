// Cost of saving and loading the record lists of a long career: the week's end re-encodes the
// lists it changed, and the career hub decodes every list at launch.
#include <benchmark/benchmark.h>

#include <memory>

#include "life/relationships/Dating.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/KeyValueStore.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RandomSource.hpp"
#include "state/Game.hpp"
#include "state/RecordCodec.hpp"

namespace {

using namespace lumora;

// About forty years of play: a feature film every few weeks with up to 52 territories.
std::vector<BoxOffice> boxOfficeRows(std::size_t count) {
  std::vector<BoxOffice> rows(count);
  for (std::size_t i = 0; i < count; ++i) {
    BoxOffice& r = rows[i];
    r.filmId = static_cast<std::int64_t>(i / 20);
    r.countryId = static_cast<std::int64_t>(i % 52);
    r.countryName = "United Kingdom";
    r.title = "The Long Night of Everything";
    r.year = 2025 + static_cast<std::int64_t>(i / 500);
    r.openingWeekend = 12'345'678.0 + static_cast<double>(i);
    r.totalGross = 98'765'432.0;
    for (int w = 0; w < 12; ++w) {
      r.boxOfficeWeeklyEarnings.push_back(1'000'000.0 / (w + 1));
      r.weeksTracked.push_back(100 + w);
    }
    r.numOfTheatres = -1;
  }
  return rows;
}

std::vector<Audition> auditions(std::size_t count) {
  std::vector<Audition> list(count);
  for (std::size_t i = 0; i < count; ++i) {
    list[i].filmId = static_cast<std::int64_t>(i);
    list[i].title = "A Title Worth Remembering";
    list[i].description =
        "Two strangers share a taxi across a city that never sleeps, and neither will they.";
    list[i].genres = {"Drama"};
    list[i].role = "Lead";
    list[i].directorName = "Mara Quill";
    list[i].writerName = "Ivo Brandt";
    list[i].isActive = true;
  }
  return list;
}

void BM_EncodeBoxOffice(benchmark::State& state) {
  auto rows = boxOfficeRows(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(encodeRecordList(rows));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EncodeBoxOffice)->Arg(1000)->Arg(10000);

void BM_DecodeBoxOffice(benchmark::State& state) {
  PlistData bytes = encodeRecordList(boxOfficeRows(static_cast<std::size_t>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(decodeRecordList<BoxOffice>(bytes));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DecodeBoxOffice)->Arg(1000)->Arg(10000);

void BM_EncodeAuditions(benchmark::State& state) {
  auto list = auditions(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(encodeRecordList(list));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EncodeAuditions)->Arg(2000);

// One week's end in an action: several lists saved many times, each encoded once at the commit.
void BM_ActionSavingListsManyTimes(benchmark::State& state) {
  auto store = KeyValueStore::openInMemory();
  NotificationCenter notifications;
  SystemRandom random(1);
  ManualClock clock;
  Game game(*store, notifications, random, clock);
  game.allBoxOfficeList = boxOfficeRows(5000);
  game.allAuditionList = auditions(1000);
  for (auto _ : state) {
    ActionScope action(*store);
    for (int i = 0; i < 20; ++i) {
      game.save(game.allBoxOfficeList);
      game.save(game.allAuditionList);
    }
  }
}
BENCHMARK(BM_ActionSavingListsManyTimes)->Unit(benchmark::kMillisecond);

// The match list as it loads: a long life's matches sorted partners first (the order varies).
void BM_SortMatchList(benchmark::State& state) {
  std::vector<Matches> matches(static_cast<std::size_t>(state.range(0)));
  for (std::size_t i = 0; i < matches.size(); ++i) {
    matches[i].matchId = static_cast<std::int64_t>(i);
    matches[i].name = "Avery";
    matches[i].matchPickupLine = "Are you French? Because Eiffel for you.";
    matches[i].interests = {"Tea", "Golf", "Wine"};
    matches[i].relationshipState = static_cast<std::int64_t>(i % 5) - 1;
  }
  for (auto _ : state) {
    std::vector<Matches> list = matches;
    sortMatchesByRelationshipState(list);
    benchmark::DoNotOptimize(list.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SortMatchList)->Arg(500)->Arg(5000);

}  // namespace

BENCHMARK_MAIN();
