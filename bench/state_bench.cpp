// Cost of saving and loading the record lists of a long career: the week's end re-encodes the
// lists it changed, and the career hub decodes every list at launch; and the rules that walk a
// long career's lists when a screen opens (the brand deals, the achievements and the award
// nominations among them).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "career/representation/Endorsements.hpp"
#include "career/reviews_awards/Achievements.hpp"
#include "career/reviews_awards/AwardAnnouncement.hpp"
#include "life/relationships/Dating.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/KeyValueStore.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RandomSource.hpp"
#include "state/Game.hpp"
#include "state/RecordCodec.hpp"
#include "week/RandomEvents.hpp"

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

// A game on an in-memory store.
struct BenchGame {
  std::unique_ptr<KeyValueStore> store = KeyValueStore::openInMemory();
  NotificationCenter notifications;
  SystemRandom random{1};
  ManualClock clock;
  Game game{*store, notifications, random, clock};
};

// One week's end in an action: several lists saved many times, each encoded once at the commit.
void BM_ActionSavingListsManyTimes(benchmark::State& state) {
  BenchGame bench;
  Game& game = bench.game;
  game.allBoxOfficeList = boxOfficeRows(5000);
  game.allAuditionList = auditions(1000);
  for (auto _ : state) {
    ActionScope action(*bench.store);
    for (int i = 0; i < 20; ++i) {
      game.save(game.allBoxOfficeList);
      game.save(game.allAuditionList);
    }
  }
}
BENCHMARK(BM_ActionSavingListsManyTimes)->Unit(benchmark::kMillisecond);

// A rich career's week: every released title's popularity moves and every running syndication
// deal counts down, so hundreds of records change in one action. On a database file, as the
// game saves; the argument is the number of titles (half as many deals).
void BM_ActionChangingManyRecords(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("lumora-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    std::unique_ptr<KeyValueStore> store = KeyValueStore::open(folder / "save.sqlite");
    NotificationCenter notifications;
    SystemRandom random{1};
    ManualClock clock;
    Game game{*store, notifications, random, clock};
    const auto titles = static_cast<std::size_t>(state.range(0));
    for (const Audition& audition : auditions(titles)) {
      Film film;
      film.filmId = audition.filmId;
      film.title = audition.title;
      film.movieDescription = audition.description;
      film.genres = audition.genres;
      film.role = audition.role;
      film.directorName = audition.directorName;
      film.writerName = audition.writerName;
      film.featuredReviews = {"A quiet triumph.", "Overlong but alive."};
      film.currentPopularity = 50.0;
      game.allFilmList.push_back(film);
    }
    for (std::size_t i = 0; i < titles / 2; ++i) {
      Syndication deal;
      deal.filmId = static_cast<std::int64_t>(i);
      deal.filmName = "A Title Worth Remembering";
      deal.networkNameSigned = {"Streamly", "Channel Nine"};
      deal.networkYearSigned = {2, 3};
      deal.networkOfferSigned = {1'000'000, 2'500'000};
      deal.didAcceptOffer = true;
      deal.weeksRemaining = 1'000'000;
      game.allSyndication.push_back(deal);
    }
    {
      ActionScope action(*store);
      game.save(game.allFilmList);
      game.save(game.allSyndication);
    }
    for (auto _ : state) {
      ActionScope action(*store);
      for (Film& film : game.allFilmList) {
        film.lastWeekPopularity = film.currentPopularity;
        film.currentPopularity += 0.5;
      }
      for (Syndication& deal : game.allSyndication) --deal.weeksRemaining;
      game.save(game.allFilmList);
      game.save(game.allSyndication);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 3 / 2);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ActionChangingManyRecords)->Arg(100)->Arg(800)->Unit(benchmark::kMillisecond);

// A hundred years of brand deals, one signed every other week, beside a hundred years of films.
void fillBrandDealsCareer(Game& game) {
  game.state.weekNumberForTracking = 5200;
  for (std::int64_t i = 0; i < 2600; ++i) {
    Endorsement deal;
    deal.endorsementId = i + 1;
    deal.businessId = i % 26 == 8 ? 9 : i % 26;
    deal.companyName = "Denim Dreams";
    deal.category = i % 6;
    deal.weekSigned = 2 * i;
    deal.weeksRemaining = i > 2590 ? 52 : (i % 7 == 0 ? -1 : 0);
    deal.totalAmountSigned = 100'000;
    deal.weeklyPay = 641;
    deal.weeklyEnergyCost = 4;
    game.allEndorsements.push_back(deal);
  }
  game.allBoxOfficeList = boxOfficeRows(26'000);
  for (std::int64_t i = 0; i < 500; ++i) {
    Film film;
    film.filmId = i * 2;  // every box-office title
    film.typeOfFilm = 0;
    film.isPrincipal = 1;
    film.weekReleased = 10 * i;
    film.budget = 10'000'000;
    film.imbdRating = 7.1;
    game.allFilmList.push_back(film);
  }
}

// The deals' list with its rows and sentence, and the brand event's category checks.
void BM_BrandDealsList(benchmark::State& state) {
  auto store = KeyValueStore::openInMemory();
  NotificationCenter notifications;
  SystemRandom random(1);
  ManualClock clock;
  Game game(*store, notifications, random, clock);
  fillBrandDealsCareer(game);
  const CompanyEndorsement& company = companyEndorsementCatalogue().front();
  for (auto _ : state) {
    std::vector<Endorsement> shown = game.allEndorsements;
    sortEndorsementsNewestFirst(shown);
    benchmark::DoNotOptimize(signedEndorsementsSentence(shown, 0.15, Face::DemiBold));
    for (const Endorsement& deal : shown) benchmark::DoNotOptimize(signedEndorsementRow(deal));
    benchmark::DoNotOptimize(runningDealsInCategory(game.allEndorsements, company));
    benchmark::DoNotOptimize(pickEndorsementCompany(game));
  }
}
BENCHMARK(BM_BrandDealsList)->Unit(benchmark::kMillisecond);

// An offer's fame score: the acting tab's fame walk over the films and their box office.
void BM_BrandOfferFameScore(benchmark::State& state) {
  ConsoleCapture console;  // the fame score's trace lines
  auto store = KeyValueStore::openInMemory();
  NotificationCenter notifications;
  SystemRandom random(1);
  ManualClock clock;
  Game game(*store, notifications, random, clock);
  fillBrandDealsCareer(game);
  for (auto _ : state) {
    benchmark::DoNotOptimize(endorsementFameScore(game));
    console.clear();
  }
}
BENCHMARK(BM_BrandOfferFameScore)->Unit(benchmark::kMillisecond);
// A long career's award list: fourteen categories a year for a century, a few nominees each, the
// player winning now and then.
std::vector<Award> awards(std::size_t count) {
  std::vector<Award> list(count);
  for (std::size_t i = 0; i < count; ++i) {
    Award& a = list[i];
    a.id = static_cast<std::int64_t>(i);
    a.awardOptionId = static_cast<std::int64_t>(i % 14);
    a.filmId = static_cast<std::int64_t>(i / 7);
    a.filmType = a.awardOptionId < 7 ? 0 : 1;
    a.filmTitle = "Series " + std::to_string(i / 40);
    a.nameOfAward = a.awardOptionId % 2 == 0 ? "Outstanding Lead Actor" : "Best Supporting Actor";
    a.yearAwarded = 2025 + static_cast<std::int64_t>(i / 60);
    a.name = i % 3 == 0 ? "Sam Lee" : "Dee Rector";
    a.isWinner = static_cast<std::int64_t>(i % 2);
    a.otherNomineeNames = {"Ann Bell", "Ezra Holm", "Ida Marsh"};
    a.otherNomineeFilm = {"Rival One", "Rival Two", "Rival Three"};
  }
  return list;
}

// The achievements screen's load (every check, then the completions written) and the nominations
// page, on a century's lists.
void BM_AwardPagesOnALongCareer(benchmark::State& state) {
  BenchGame bench;
  Game& game = bench.game;
  game.state.myName = "Sam Lee";
  game.state.yearNumber = 2124;
  game.state.weekNumberForTracking = 5200;
  game.allBoxOfficeList = boxOfficeRows(20000);
  game.allAuditionList = auditions(3000);
  game.allMovieAwards = awards(6000);
  for (std::int64_t i = 0; i < 1000; ++i) {
    Film film{};
    film.filmId = i;
    film.typeOfFilm = i % 2;
    film.isPrincipal = 1;
    film.budget = 50'000'000.0;
    film.weekReleased = i * 5;
    film.seasonNumber = i % 12;
    film.role = "Recurring";
    game.allFilmList.push_back(film);
  }
  ConsoleCapture traces;  // the checks' trace lines
  for (auto _ : state) {
    {
      ActionScope action(*bench.store);
      recordCompletedAchievements(game);
    }
    benchmark::DoNotOptimize(awardAnnouncement(game, true));
    traces.clear();
  }
}
BENCHMARK(BM_AwardPagesOnALongCareer)->Unit(benchmark::kMillisecond);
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
