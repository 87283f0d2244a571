#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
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
  static F R::*const changed = figure;
  return {[](std::int64_t filmId, int n) {
            R record{};
            record.filmId = filmId;
            record.*changed = F{} + n;
            return record;
          },
          [](R& record, std::int64_t filmId) { record.filmId = filmId; },
          [](R& record) { record.*changed = record.*changed + 1; }};
}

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
// and one it does not hold, with the positions a pass over the whole list finds, in list order.
template <class Of>
void expectAnswersAfterEveryKindOfChange(ListIndex<Of> ListIndexes::*index,
                                         std::vector<typename Of::Record> Game::*member,
                                         const Records<typename Of::Record>& records) {
  using R = typename Of::Record;
  using Rows = std::vector<R>;
  const auto make = records.make;
  const std::pair<const char*, std::function<void(Game&, Rows&)>> changes[] = {
      {"the first records, saved",
       [&](Game& game, Rows& rows) {
         rows = {make(1, 0), make(1, 2), make(2, 0), make(3, 0), make(3, 5)};
         rows.reserve(64);  // room to grow in place: the changes below keep the buffer
         game.save(rows);
       }},
      {"records appended by a rule",
       [&](Game& game, Rows& rows) {
         const std::size_t before = rows.size();
         rows.push_back(make(4, 0));
         rows.push_back(make(2, 3));
         game.saveFrom(rows, before);
       }},
      {"a figure changed in place", [&](Game&, Rows& rows) { records.addFigure(rows[0]); }},
      {"the last record moved to another key", [&](Game&, Rows& rows) { records.setKey(rows.back(), 9); }},
      {"a record removed", [](Game&, Rows& rows) { rows.erase(rows.begin() + 1); }},
      {"one removed and another appended",
       [&](Game&, Rows& rows) {
         rows.erase(rows.begin());
         rows.push_back(make(5, 1));
       }},
      {"assigned a list as long",
       [&](Game&, Rows& rows) {
         Rows other(rows.size(), make(6, 0));
         other.back() = make(7, 1);
         rows = other;
       }},
      {"assigned a list as long with the same last record, saved whole",
       [&](Game& game, Rows& rows) {
         Rows other(rows.size(), make(8, 0));
         other.back() = rows.back();
         rows = other;
         game.save(rows);
       }},
      {"a restart", [](Game& game, Rows&) { restartGame(game, nullptr); }},
      {"the next life's records",
       [&](Game& game, Rows& rows) {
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
         records.setKey(rows[0], 11);
         rows.push_back(make(12, 0));
         game.loadRecordLists();
       }},
  };
  TestGame t;
  Rows& rows = t.game.*member;
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    change(t.game, rows);
    std::set<std::int64_t> keys = {-1};
    for (const R& record : rows) keys.insert(Of::key(record));
    for (std::int64_t key : keys) {
      std::vector<std::size_t> expected;
      for (std::size_t i = 0; i < rows.size(); ++i)
        if (Of::key(rows[i]) == key) expected.push_back(i);
      const std::span<const std::size_t> answer = t.game.indexed(t.game.indexes.*index, key);
      EXPECT_EQ(std::vector<std::size_t>(answer.begin(), answer.end()), expected) << "key " << key;
    }
  }
}

TEST(ListIndex, AFilmsTerritoriesAreFoundAfterEveryKindOfChangeToTheBoxOffice) {
  expectAnswersAfterEveryKindOfChange(&ListIndexes::boxOfficeByFilm, &Game::allBoxOfficeList, kTerritories);
}

TEST(ListIndex, ATitlesDealsAndRatingsAreFoundAfterEveryKindOfChangeToTheirLists) {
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

}  // namespace
}  // namespace lumora
