#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <utility>
#include <vector>

#include "state/MoneyRecords.hpp"
#include "state/TitleRecords.hpp"

// Where each key's records lie in one of the game's long lists (a film's box-office territories,
// a week's payments), in list order, kept from one week to the next: a weekly step reads the few
// records it needs instead of the whole career's history.
//
// The rules append to these lists and change their records' figures in place; none changes a
// record's key or identity, or removes or reorders records, and each saves what it did with
// Game::saveFrom or saveChanged. Whatever else changes a list saves it whole (a restart or a
// take-over, the script driver) or gives it a new buffer (a reload), or is a test assigning it.
// Before each answer the index checks what it remembers: how often the list was saved whole,
// its buffer, how many records it covered and the last of them. It starts over when one of them
// differs or the list is shorter, and adds the records appended since; a record it answers with
// that no longer has the key starts it over too. Builds with assertions (the tests) also compare
// it with one made afresh at each answer, and stop the game when it went stale unseen.

namespace lumora {

#ifdef NDEBUG
inline constexpr bool kCheckListIndexes = false;
#else
inline constexpr bool kCheckListIndexes = true;
#endif

// `Of` names the list's record type (Record), the key (key) and what tells one record from
// another (identity, of fields no rule changes).
template <class Of>
class ListIndex {
 public:
  using Record = typename Of::Record;

  // The positions of the records of `list` with `key`, in list order; valid until the list or
  // the index next changes. `wholeSaves` counts the list's whole saves (Game::indexed).
  std::span<const std::size_t> positions(const std::vector<Record>& list, std::uint64_t wholeSaves,
                                         std::int64_t key) {
    if (wholeSaves != wholeSaves_) {
      wholeSaves_ = wholeSaves;
      data_ = nullptr;
    }
    catchUp(list);
    std::span<const std::size_t> found = lookUp(key);
    for (std::size_t i : found) {
      if (Of::key(list[i]) == key) continue;
      startOver(list);
      return lookUp(key);
    }
    return found;
  }

 private:
  // Each key's positions lie side by side, in list order, the keys in ascending order: one pair
  // of arrays, cheap to make again, rather than a table with an array for every key.
  std::span<const std::size_t> lookUp(std::int64_t key) const {
    const auto first = std::lower_bound(keys_.begin(), keys_.end(), key);
    const auto last = std::upper_bound(first, keys_.end(), key);
    return {positions_.data() + (first - keys_.begin()), static_cast<std::size_t>(last - first)};
  }

  bool covers(const std::vector<Record>& list) const {
    return list.data() == data_ && list.size() >= covered_ &&
           (covered_ == 0 || Of::identity(list[covered_ - 1]) == last_);
  }

  // The keys and positions of a whole list, as the index holds them.
  static void make(const std::vector<Record>& list, std::vector<std::int64_t>& keys,
                   std::vector<std::size_t>& positions) {
    std::vector<std::pair<std::int64_t, std::size_t>> entries;
    entries.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) entries.emplace_back(Of::key(list[i]), i);
    std::sort(entries.begin(), entries.end());
    keys.clear();
    positions.clear();
    keys.reserve(entries.size());
    positions.reserve(entries.size());
    for (const auto& [key, position] : entries) {
      keys.push_back(key);
      positions.push_back(position);
    }
  }

  void catchUp(const std::vector<Record>& list) {
    if (!covers(list)) {
      make(list, keys_, positions_);
      covered_ = list.size();
    }
    // Appended records mostly come with the largest key yet (a new film, this week).
    for (; covered_ < list.size(); ++covered_) {
      const std::int64_t key = Of::key(list[covered_]);
      const auto at = std::upper_bound(keys_.begin(), keys_.end(), key) - keys_.begin();
      keys_.insert(keys_.begin() + at, key);
      positions_.insert(positions_.begin() + at, covered_);
    }
    data_ = list.data();
    if (covered_ > 0) last_ = Of::identity(list[covered_ - 1]);
    if constexpr (kCheckListIndexes) {
      std::vector<std::int64_t> keys;
      std::vector<std::size_t> positions;
      make(list, keys, positions);
      if (keys != keys_ || positions != positions_) {
        std::fprintf(stderr, "Lumora: the index of \"%s\" by %s missed a change of the list\n",
                     Record::typeName, Of::keyName);
        std::abort();
      }
    }
  }

  void startOver(const std::vector<Record>& list) {
    data_ = nullptr;
    catchUp(list);
  }

  std::vector<std::int64_t> keys_;
  std::vector<std::size_t> positions_;
  std::uint64_t wholeSaves_ = 0;
  const Record* data_ = nullptr;
  std::size_t covered_ = 0;
  typename Of::Identity last_{};
};

// A title's records in a list, by the title's id: each list adds a title's records as the title
// goes, and they keep their title. The title and the fields `Fields` tell one record from another.
template <class R, std::int64_t R::*... Fields>
struct ByFilm {
  using Record = R;
  using Identity = std::array<std::int64_t, 1 + sizeof...(Fields)>;
  static constexpr const char* keyName = "film";
  static std::int64_t key(const R& record) { return record.filmId; }
  static Identity identity(const R& record) { return {record.filmId, (record.*Fields)...}; }
};

// A film's box-office territories, a title's syndication records, a series season's ratings.
using BoxOfficeByFilm = ByFilm<BoxOffice, &BoxOffice::countryId, &BoxOffice::weekNumberForTracking>;
using SyndicationByFilm = ByFilm<Syndication, &Syndication::filmReleased, &Syndication::weekOfFirstOffer>;
using RatingsByFilm = ByFilm<Ratings, &Ratings::seasonNumber, &Ratings::weekNumberForTracking>;

// The payments and payouts of a week (never changed once paid: the whole record tells them apart).
template <class R>
struct PaidInWeek {
  using Record = R;
  using Identity = R;
  static constexpr const char* keyName = "week";
  static std::int64_t key(const R& row) { return row.weekNumberForTracking; }
  static const R& identity(const R& row) { return row; }
};

// The indexes the weekly steps keep over the game's lists.
struct ListIndexes {
  ListIndex<SyndicationByFilm> syndicationByFilm;
  ListIndex<RatingsByFilm> ratingsByFilm;
  ListIndex<BoxOfficeByFilm> boxOfficeByFilm;
  ListIndex<PaidInWeek<WeeklyEarnings>> earningsByWeek;
  ListIndex<PaidInWeek<EquityPayout>> equityPayoutsByWeek;
  ListIndex<PaidInWeek<RoyaltyPayout>> royaltyPayoutsByWeek;
};

}  // namespace lumora
