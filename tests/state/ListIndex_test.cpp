/*
 * Tests of the lookups the game keeps beside its record lists: a ListIndex answers the positions
 * of the records with a given key and the first such record, and a RunningList answers the
 * positions of records not yet settled in a given week. Each test drives one game through a fixed
 * sequence of changes (saves, appends announced with saveFrom, unannounced edits in place,
 * reassignments, a restart, a take-over, a reload) and after each compares the answer with a pass
 * over the whole list. Records and Running bundle plain function pointers that make and alter one
 * list's records, so the same sequence runs for every indexed list. The death tests show that,
 * where assertions are on, a change the lookup cannot have seen stops the game with a message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "state/LifeResets.hpp"
#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using testing::TestGame;

// How a test makes, and changes, the records of one indexed list.
template <class R>
struct Records {
  R (*make)(std::int64_t key, int n);           // a record with `key`, told apart by `n`
  void (*setKey)(R& record, std::int64_t key);  // moves it to another key
  void (*addFigure)(R& record);                 // changes a figure, as the rules do in place
};

// Box-office rows keyed by film; `n` becomes the country and is added to the gross, so make(3, 2)
// has a gross of 3,002.
const Records<BoxOffice> kTerritories = {[](std::int64_t filmId, int n) {
                                           BoxOffice row{};
                                           row.filmId = filmId;
                                           row.countryId = n;
                                           row.weekNumberForTracking = 10 + filmId;
                                           row.totalGross = 1000.0 * static_cast<double>(filmId) + n;
                                           return row;
                                         },
                                         [](BoxOffice& row, std::int64_t filmId) { row.filmId = filmId; },
                                         [](BoxOffice& row) { row.totalGross += 50.0; }};

// A title's own record in a list by title: `figure` is what the rules change in place.
template <class R, class F>
const Records<R> ofTitle(F R::*figure) {
  // The lambdas must convert to plain function pointers, so they cannot capture; the member
  // pointer is reached through a static local of this instantiation instead.
  static F R::*const changed = figure;
  return {[](std::int64_t filmId, int n) {
            R record{};
            record.filmId = filmId;
            // `F{} + n` puts `n` itself into the figure, so records with the same key differ.
            record.*changed = F{} + n;
            return record;
          },
          [](R& record, std::int64_t filmId) { record.filmId = filmId; },
          [](R& record) { record.*changed = record.*changed + 1; }};
}

// Payments keyed by week, all of film 7; make(100, 3) pays 30.0 in week 100.
template <class R, class F>
const Records<R> paidIn(F R::*amount) {
  static F R::*const figure = amount;
  return {[](std::int64_t week, int n) {
            R row{};
            row.filmId = 7;
            row.weekNumberForTracking = week;
            row.*figure = 10.0 * n;
            return row;
          },
          [](R& row, std::int64_t week) { row.weekNumberForTracking = week; },
          [](R& row) { row.*figure += 1.0; }};
}

// Every kind of change a list goes through between two weekly steps, in turn on one game: what
// the rules do (append, change figures in place), what they never do but a test or a damaged
// list may (a record moved to another key, removed), the list assigned or saved whole, a restart,
// a take-over and the save read back. After each, the index answers every key the list holds,
// and ones it does not hold, with the positions a pass over the whole list finds, in list order,
// and with the first of them when asked for that alone, one key at a time or many in a row (an
// answer it keeps from one change to the next, as it is asked for the same keys again).
template <class Of>
void expectAnswersAfterEveryKindOfChange(ListIndex<Of> ListIndexes::*index,
                                         std::vector<typename Of::Record> Game::*member,
                                         const Records<typename Of::Record>& records) {
  using R = typename Of::Record;
  using Rows = std::vector<R>;
  const auto make = records.make;
  // The changes run in this order on one game, each starting from the list the previous one left.
  const std::pair<const char*, std::function<void(Game&, Rows&)>> changes[] = {
      {"the first records, saved",
       [&](Game& game, Rows& rows) {
         // Keys 1 and 3 appear twice, so an answer must hold several positions in list order.
         rows = {make(1, 0), make(1, 2), make(2, 0), make(3, 0), make(3, 5)};
         rows.reserve(64);  // room to grow in place: the changes below keep the buffer
         game.save(rows);
       }},
      {"records appended by a rule",
       [&](Game& game, Rows& rows) {
         const std::size_t before = rows.size();
         rows.push_back(make(4, 0));
         rows.push_back(make(2, 3));
         // saveFrom names the position where the new records start, here the old size.
         game.saveFrom(rows, before);
       }},
      {"a long run appended, its keys in and out of order",
       [&](Game& game, Rows& rows) {
         const std::size_t before = rows.size();
         // (n * 5) % 13 + 1 gives keys 1, 6, 11, 3, 8, 13, 5, ... so the appended keys jump about
         // and repeat after thirteen records.
         for (int n = 0; n < 40; ++n) rows.push_back(make((n * 5) % 13 + 1, n));
         game.saveFrom(rows, before);
       }},
      {"a figure changed in place", [&](Game&, Rows& rows) { records.addFigure(rows[0]); }},
      {"the last record moved to another key", [&](Game&, Rows& rows) { records.setKey(rows.back(), 9); }},
      {"a record removed", [](Game&, Rows& rows) { rows.erase(rows.begin() + 1); }},
      {"one removed and another appended",
       [&](Game&, Rows& rows) {
         // Removing the first record shifts every position down by one without changing the size,
         // once the append is counted.
         rows.erase(rows.begin());
         rows.push_back(make(5, 1));
       }},
      {"assigned a list as long",
       [&](Game&, Rows& rows) {
         // Same length, new contents, no save: the size alone cannot reveal the change.
         Rows other(rows.size(), make(6, 0));
         other.back() = make(7, 1);
         rows = other;
       }},
      {"assigned a list as long with the same last record, saved whole",
       [&](Game& game, Rows& rows) {
         // The last record is unchanged, so a check of the last record alone would miss the
         // reassignment.
         Rows other(rows.size(), make(8, 0));
         other.back() = rows.back();
         rows = other;
         game.save(rows);
       }},
      {"a restart", [](Game& game, Rows&) { restartGame(game, nullptr); }},
      {"the next life's records",
       [&](Game& game, Rows& rows) {
         // The restart left the list empty; the new records are announced as appended from
         // position 0.
         rows.push_back(make(1, 4));
         rows.push_back(make(2, 0));
         game.saveFrom(rows, 0);
       }},
      {"a take-over", [](Game& game, Rows&) { runHeirResets(game, Child{}, 0.0); }},
      {"the heir's records, saved",
       [&](Game& game, Rows& rows) {
         rows = {make(3, 0), make(3, 1), make(4, 0)};
         game.save(rows);
       }},
      {"unsaved changes, then the save read back",
       [&](Game& game, Rows& rows) {
         // The edits are never saved and loadRecordLists replaces the list with the stored one,
         // which the index must follow.
         records.setKey(rows[0], 11);
         rows.push_back(make(12, 0));
         game.loadRecordLists();
       }},
  };
  // Both ways of asking for first records run over the whole sequence of changes on a fresh game.
  for (const bool inARow : {false, true}) {
    SCOPED_TRACE(inARow ? "first records asked for in a row" : "first records asked for one at a time");
    TestGame t;
    Rows& rows = t.game.*member;
    for (const auto& [name, change] : changes) {
      SCOPED_TRACE(name);
      change(t.game, rows);
      std::optional<typename ListIndex<Of>::Firsts> firsts;
      // One Firsts is taken after each change and then asked for every key in turn.
      if (inARow) firsts.emplace(t.game.firstsIndexed(t.game.indexes.*index));
      // Every key the list holds, and ones below, between and above them that it does not.
      std::set<std::int64_t> keys = {-1};
      for (const R& record : rows) keys.insert(Of::key(record));
      for (std::int64_t key : std::set<std::int64_t>(keys)) keys.insert(key + 1);
      for (std::int64_t key : keys) {
        std::vector<std::size_t> expected;
        for (std::size_t i = 0; i < rows.size(); ++i)
          if (Of::key(rows[i]) == key) expected.push_back(i);
        // Compared by address, so the answer must point into the list's current buffer.
        const R* first = inARow ? firsts->of(key) : t.game.firstIndexed(t.game.indexes.*index, key);
        EXPECT_EQ(first, expected.empty() ? nullptr : &rows[expected.front()]) << "first of key " << key;
        const std::span<const std::size_t> answer = t.game.indexed(t.game.indexes.*index, key);
        EXPECT_EQ(std::vector<std::size_t>(answer.begin(), answer.end()), expected) << "key " << key;
      }
    }
  }
}

TEST(ListIndex, AFilmsTerritoriesAreFoundAfterEveryKindOfChangeToTheBoxOffice) {
  expectAnswersAfterEveryKindOfChange(&ListIndexes::boxOfficeByFilm, &Game::allBoxOfficeList, kTerritories);
}

TEST(ListIndex, ATitlesDealsAndRatingsAreFoundAfterEveryKindOfChangeToTheirLists) {
  {
    SCOPED_TRACE("titles");
    expectAnswersAfterEveryKindOfChange(&ListIndexes::filmById, &Game::allFilmList,
                                        ofTitle(&Film::currentPopularity));
  }
  {
    SCOPED_TRACE("titles by release week");
    // Films keyed by release week; `n` becomes the film id.
    expectAnswersAfterEveryKindOfChange(&ListIndexes::filmsByRelease, &Game::allFilmList,
                                        {[](std::int64_t week, int n) {
                                           Film film{};
                                           film.filmId = n;
                                           film.weekReleased = week;
                                           return film;
                                         },
                                         [](Film& film, std::int64_t week) { film.weekReleased = week; },
                                         [](Film& film) { film.currentPopularity += 1.0; }});
  }
  {
    SCOPED_TRACE("syndication deals");
    expectAnswersAfterEveryKindOfChange(&ListIndexes::syndicationByFilm, &Game::allSyndication,
                                        ofTitle(&Syndication::weeksRemaining));
  }
  {
    SCOPED_TRACE("season ratings");
    expectAnswersAfterEveryKindOfChange(&ListIndexes::ratingsByFilm, &Game::allRatings,
                                        ofTitle(&Ratings::parentSeriesId));
  }
}

// A step that asks for many titles' first deals in a row and appends deals as it goes (the
// networks' offers): each answer counts the deals appended before it, in the list's buffer or
// in a new one when it grew out of its room.
TEST(ListIndex, ATitlesFirstDealAskedForInARowCountsTheDealsAppendedSince) {
  // A Firsts taken before a run of appends must still find the first record of each key, including
  // keys whose only records were appended afterwards.
  TestGame t;
  const Records<Syndication> deals = ofTitle(&Syndication::weeksRemaining);
  std::vector<Syndication>& rows = t.game.allSyndication;
  rows = {deals.make(1, 0), deals.make(2, 0), deals.make(2, 1)};
  // Three deals with room for at least one more; the answers must hold whether or not the later
  // appends move the buffer, since they are compared by address with the list as it now is.
  rows.reserve(4);
  t.game.save(rows);
  ListIndex<SyndicationByFilm>::Firsts firsts = t.game.firstsIndexed(t.game.indexes.syndicationByFilm);
  const std::pair<const char*, std::vector<int>> appends[] = {
      {"nothing yet", {}},
      {"a title that had none, in the room left", {3}},
      {"titles with and without deals, out of the room left", {2, 4, 5, 1, 6}},
  };
  for (const auto& [name, keys] : appends) {
    SCOPED_TRACE(name);
    for (int key : keys) rows.push_back(deals.make(key, 9));
    // Keys 0 and 7 never occur; key 2's first stays at position 1 after another deal of film 2 is
    // appended.
    for (std::int64_t key = 0; key <= 7; ++key) {
      const auto found =
          std::find_if(rows.begin(), rows.end(), [&](const Syndication& deal) { return deal.filmId == key; });
      EXPECT_EQ(firsts.of(key), found == rows.end() ? nullptr : &*found) << "key " << key;
    }
  }
}

TEST(ListIndex, AWeeksPaymentsAndPayoutsAreFoundAfterEveryKindOfChangeToTheirLists) {
  {
    SCOPED_TRACE("earnings");
    expectAnswersAfterEveryKindOfChange(&ListIndexes::earningsByWeek, &Game::allWeeklyEarnings,
                                        paidIn(&WeeklyEarnings::sessionEarned));
  }
  {
    SCOPED_TRACE("equity payouts");
    expectAnswersAfterEveryKindOfChange(&ListIndexes::equityPayoutsByWeek, &Game::allEquityPayouts,
                                        paidIn(&EquityPayout::payOut));
  }
  {
    SCOPED_TRACE("royalty payouts");
    expectAnswersAfterEveryKindOfChange(&ListIndexes::royaltyPayoutsByWeek, &Game::allRoyaltyPayouts,
                                        paidIn(&RoyaltyPayout::payout));
  }
}

// How a test makes, and changes, the records of a list the week keeps the running ones of.
template <class R>
struct Running {
  std::vector<R> (*first)();  // a few records, some running and some settled in week 100
  R (*make)(int n);           // one running in week 100, told apart by `n`
  void (*settle)(R& record);  // what a weekly rule does to a running record, in place
  void (*reopen)(R& record);  // a settled record running again
};

// Position of the first record matching `is`; finding none is reported as a failure.
template <class R, class P>
std::size_t firstWhere(const std::vector<R>& rows, P is) {
  const auto found = std::find_if(rows.begin(), rows.end(), is);
  EXPECT_NE(found, rows.end());
  return static_cast<std::size_t>(found - rows.begin());
}

// Every kind of change a list goes through between two weekly steps, as for the indexes, and
// the weeks going by (and back, as a test or the script driver may set them): after each, the
// list answers with the positions of the records a pass over the whole list finds running.
template <class Of>
void expectRunningRecordsAfterEveryKindOfChange(RunningList<Of> ListIndexes::*running,
                                                std::vector<typename Of::Record> Game::*member,
                                                const Running<typename Of::Record>& records) {
  using R = typename Of::Record;
  using Rows = std::vector<R>;
  // The week the running list is asked about: 100, then 160 after the weeks go by, then 70 after
  // the week is set back.
  std::int64_t now = 100;
  const std::pair<const char*, std::function<void(Game&, Rows&)>> changes[] = {
      {"the first records, saved",
       [&](Game& game, Rows& rows) {
         rows = records.first();
         rows.reserve(64);  // room to grow in place: the changes below keep the buffer
         game.save(rows);
       }},
      {"records appended by a rule",
       [&](Game& game, Rows& rows) {
         const std::size_t before = rows.size();
         rows.push_back(records.make(1));
         rows.push_back(records.make(2));
         game.saveFrom(rows, before);
       }},
      {"a running record settled in place by a rule",
       [&](Game& game, Rows& rows) {
         // saveChanged names the one position changed in place, here the first record found
         // running.
         const std::size_t i = firstWhere(rows, [&](const R& record) { return !Of::settled(record, now); });
         records.settle(rows[i]);
         game.saveChanged(rows, {i}, rows.size());
       }},
      {"weeks gone by", [&](Game&, Rows&) { now += 60; }},
      {"a settled record reopened in place by a rule that names it",
       [&](Game& game, Rows& rows) {
         // A settled record that runs again is announced with reconsider before the save; the
         // death test below shows what happens without it.
         const std::size_t i = firstWhere(rows, [&](const R& record) { return Of::settled(record, now); });
         records.reopen(rows[i]);
         (game.indexes.*running).reconsider(i);
         game.saveChanged(rows, {i}, rows.size());
       }},
      {"a settled record reopened, saved whole",
       [&](Game& game, Rows& rows) {
         // Saving the whole list must let the running list find the reopened record without being
         // told which it is.
         records.reopen(rows[1]);
         game.save(rows);
       }},
      {"a record removed", [](Game&, Rows& rows) { rows.erase(rows.begin()); }},
      {"one removed and another appended",
       [&](Game&, Rows& rows) {
         rows.erase(rows.begin());
         rows.push_back(records.make(3));
       }},
      {"assigned a list as long",
       [&](Game&, Rows& rows) {
         Rows other = records.first();
         // The first records, cut or padded with running ones to the current length, assigned
         // without a save.
         other.resize(rows.size(), records.make(4));
         rows = other;
       }},
      {"the week set back", [&](Game&, Rows&) { now -= 90; }},
      {"a restart", [](Game& game, Rows&) { restartGame(game, nullptr); }},
      {"the next life's records",
       [&](Game& game, Rows& rows) {
         rows = records.first();
         game.saveFrom(rows, 0);
       }},
      {"a take-over", [](Game& game, Rows&) { runHeirResets(game, Child{}, 0.0); }},
      {"the heir's records, saved",
       [&](Game& game, Rows& rows) {
         rows = {records.make(5), records.first().front()};
         game.save(rows);
       }},
      {"unsaved changes, then the save read back",
       [&](Game& game, Rows& rows) {
         records.settle(rows[0]);
         rows.push_back(records.make(6));
         game.loadRecordLists();
       }},
  };
  TestGame t;
  Rows& rows = t.game.*member;
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    change(t.game, rows);
    std::vector<std::size_t> expected;
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (!Of::settled(rows[i], now)) expected.push_back(i);
    // The running positions come in list order.
    EXPECT_EQ(t.game.running(t.game.indexes.*running, now), expected) << "week " << now;
    // For lists that count records, countedBefore(i) must equal the number of counted records
    // before position i, for every i up to the size: counted records at positions 0 and 2 give 0,
    // 1, 1, 2.
    if constexpr (RunningList<Of>::kCounts) {
      std::size_t counted = 0;
      for (std::size_t i = 0; i <= rows.size(); ++i) {
        EXPECT_EQ((t.game.indexes.*running).countedBefore(i), counted) << "before record " << i;
        if (i < rows.size() && Of::counted(rows[i])) ++counted;
      }
    }
  }
}

// Roles in week 100: a submission, an invitation and a booking of that week, a feature
// released the week before, a season on the air, and long done with: a closed role, a feature
// of years ago, a season decided.
Audition roleAt(std::int64_t stage, std::int64_t week, std::int64_t type = kFeatureFilm, int n = 0) {
  // Every week field is the given week and the submission twenty weeks before; a series starts
  // with isContinued 0, anything else with -1. `n` sets the film id.
  Audition role{};
  role.filmId = 10 + n;
  role.typeOfFilm = type;
  role.funnelStage = stage;
  role.weekSubmitted = week - 20;
  role.weekAudition = week;
  role.weekToWork = week;
  role.weekReleased = week;
  role.numberOfEpisodesTotal = 10;
  role.isContinued = type == kTelevisionSeries ? 0 : -1;
  return role;
}

// In week 100 five of these run (the submission, invitation, booking, the feature wrapped in week
// 99 and the series wrapped in 95) and three are settled: the closed role, the feature of week 30
// and the decided series.
const Running<Audition> kRoles = {[] {
                                    Audition decided = roleAt(kStageWrapped, 20, kTelevisionSeries, 7);
                                    decided.isContinued = 1;
                                    return std::vector<Audition>{
                                        roleAt(kStageSubmitted, 100),
                                        roleAt(kStageInvited, 100, kFeatureFilm, 1),
                                        roleAt(kStageClosed, 60, kFeatureFilm, 2),
                                        roleAt(kStageBooked, 100, kCommercial, 3),
                                        roleAt(kStageWrapped, 99, kFeatureFilm, 4),
                                        roleAt(kStageWrapped, 30, kFeatureFilm, 5),
                                        roleAt(kStageWrapped, 95, kTelevisionSeries, 6),
                                        decided};
                                  },
                                  [](int n) { return roleAt(kStageSubmitted, 100, kFeatureFilm, 20 + n); },
                                  [](Audition& role) { role.funnelStage = kStageClosed; },
                                  [](Audition& role) { role.funnelStage = kStageSubmitted; }};

TEST(RunningList, TheRolesUnderWayAreFoundAfterEveryKindOfChangeToTheRoles) {
  expectRunningRecordsAfterEveryKindOfChange(&ListIndexes::rolesUnderWay, &Game::allAuditionList, kRoles);
}

Film titleAt(std::int64_t type, std::int64_t released, double popularity, int n = 0) {
  Film film{};
  film.filmId = 30 + n;
  film.typeOfFilm = type;
  film.weekReleased = released;
  film.currentPopularity = popularity;
  return film;
}

// An accepted deal has ten weeks remaining; every network named gets an offer of 1,000 for one
// year.
Syndication dealOf(int n, bool accepted, std::vector<std::string> networks) {
  Syndication deal{};
  deal.filmId = 40 + n;
  deal.didAcceptOffer = accepted;
  deal.weeksRemaining = accepted ? 10 : 0;
  deal.networkOffers.assign(networks.size(), 1000);
  deal.networkYears.assign(networks.size(), 1);
  deal.networkNames = std::move(networks);
  return deal;
}

CastMember offerTo(int n, std::int64_t weeksRemaining) {
  CastMember member{};
  member.filmId = 50;
  member.castId = n;
  member.weeksRemaining = weeksRemaining;
  return member;
}

Endorsement brandDeal(int n, std::int64_t weeksRemaining) {
  Endorsement deal{};
  deal.endorsementId = 60 + n;
  deal.weekSigned = 90;
  deal.weeksRemaining = weeksRemaining;
  return deal;
}

TEST(RunningList, DriftingTitlesDealsUnderWayAndWaitingOffersAreFoundAfterEveryKindOfChange) {
  {
    SCOPED_TRACE("drifting titles: popular, faded to nothing, a commercial, to come, popular");
    expectRunningRecordsAfterEveryKindOfChange(
        &ListIndexes::driftingTitles, &Game::allFilmList,
        Running<Film>{[] {
                        return std::vector<Film>{
                            titleAt(kFeatureFilm, 90, 40.0), titleAt(kFeatureFilm, 80, 0.0, 1),
                            titleAt(kCommercial, 50, 10.0, 2), titleAt(kTelevisionSeries, 130, 0.0, 3),
                            titleAt(kTelevisionSeries, 20, 70.0, 4)};
                      },
                      [](int n) { return titleAt(kFeatureFilm, 95, 10.0 + n, 10 + n); },
                      [](Film& film) { film.currentPopularity = 0.0; },
                      [](Film& film) { film.currentPopularity = 12.0; }});
  }
  {
    SCOPED_TRACE("titles on offer: faded, popular, a commercial, too young, to come, of a damaged type");
    expectRunningRecordsAfterEveryKindOfChange(
        &ListIndexes::titlesOnOffer, &Game::allFilmList,
        Running<Film>{[] {
                        return std::vector<Film>{
                            titleAt(kFeatureFilm, 20, 0.0),          titleAt(kTelevisionSeries, 30, 40.0, 1),
                            titleAt(kCommercial, 10, 0.0, 2),        titleAt(kFeatureFilm, 90, 0.0, 3),
                            titleAt(kTelevisionSeries, 130, 0.0, 4), titleAt(-1, 10, 0.0, 5)};
                      },
                      [](int n) {
                        return n % 2 == 0 ? titleAt(kFeatureFilm, 40, 30.0, 10 + n)
                                          : titleAt(kTelevisionSeries, 95, 0.0, 10 + n);
                      },
                      [](Film& film) {
                        film.weekReleased = 0;
                        film.currentPopularity = 0.0;
                      },
                      [](Film& film) { film.currentPopularity = 12.0; }});
  }
  {
    SCOPED_TRACE("deals: running, one offer, ended, two offers to close on");
    expectRunningRecordsAfterEveryKindOfChange(
        &ListIndexes::dealsUnderWay, &Game::allSyndication,
        Running<Syndication>{
            [] {
              return std::vector<Syndication>{dealOf(0, true, {"A"}), dealOf(1, false, {"A"}),
                                              dealOf(2, false, {}), dealOf(3, false, {"A", "B"})};
            },
            [](int n) { return dealOf(10 + n, true, {"C"}); },
            [](Syndication& deal) { deal = dealOf(static_cast<int>(deal.filmId) - 40, false, {}); },
            [](Syndication& deal) {
              deal = dealOf(static_cast<int>(deal.filmId) - 40, false, {"A", "B"});
            }});
  }
  {
    SCOPED_TRACE("cast offers: waiting, answered, replying this week, answered");
    expectRunningRecordsAfterEveryKindOfChange(
        &ListIndexes::offersAwaitingReply, &Game::allCastMembers,
        Running<CastMember>{
            [] {
              return std::vector<CastMember>{offerTo(0, 2), offerTo(1, -1), offerTo(2, 0), offerTo(3, -1)};
            },
            [](int n) { return offerTo(10 + n, 4); }, [](CastMember& member) { member.weeksRemaining = -1; },
            [](CastMember& member) { member.weeksRemaining = 3; }});
  }
  {
    SCOPED_TRACE("brand deals: running, ended, terminated, in its last week");
    expectRunningRecordsAfterEveryKindOfChange(
        &ListIndexes::runningEndorsements, &Game::allEndorsements,
        Running<Endorsement>{[] {
                               return std::vector<Endorsement>{brandDeal(0, 20), brandDeal(1, 0),
                                                               brandDeal(2, -1), brandDeal(3, 1)};
                             },
                             [](int n) { return brandDeal(10 + n, 52); },
                             [](Endorsement& deal) { deal.weeksRemaining = 0; },
                             [](Endorsement& deal) { deal.weeksRemaining = 8; }});
  }
}

#ifndef NDEBUG
// The Firsts has answered key 2 with the second deal; the first deal is then moved to key 2
// without the game being told, so the answer kept is no longer the first, and asking again stops
// the game.
TEST(ListIndexDeathTest, AFirstRecordAskedForInARowOvertakenUnseenStopsTheGameWhereAssertionsAreOn) {
  TestGame t;
  const Records<Syndication> deals = ofTitle(&Syndication::weeksRemaining);
  t.game.allSyndication = {deals.make(1, 0), deals.make(2, 0), deals.make(3, 0)};
  t.game.save(t.game.allSyndication);
  ListIndex<SyndicationByFilm>::Firsts firsts = t.game.firstsIndexed(t.game.indexes.syndicationByFilm);
  EXPECT_EQ(firsts.of(2), &t.game.allSyndication[1]);
  deals.setKey(t.game.allSyndication[0], 2);
  EXPECT_DEATH(firsts.of(2), "Syndication.*kept a first record");
}

// Five roles run in week 100; the closed role is reopened in place without reconsider, so the next
// question about running roles stops the game.
TEST(RunningListDeathTest, ASettledRoleReopenedUnseenStopsTheGameWhereAssertionsAreOn) {
  TestGame t;
  t.game.allAuditionList = kRoles.first();
  t.game.save(t.game.allAuditionList);
  EXPECT_EQ(t.game.running(t.game.indexes.rolesUnderWay, 100).size(), 5u);
  kRoles.reopen(t.game.allAuditionList[2]);
  EXPECT_DEATH(t.game.running(t.game.indexes.rolesUnderWay, 100), "roles under way.*missed a change");
}
#endif

}  // namespace
}  // namespace lumora
