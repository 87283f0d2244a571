#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <tuple>
#include <unordered_map>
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
    auto found = positions_.find(key);
    if (found == positions_.end()) return {};
    for (std::size_t i : found->second) {
      if (Of::key(list[i]) == key) continue;
      startOver(list);
      found = positions_.find(key);
      if (found == positions_.end()) return {};
      break;
    }
    return found->second;
  }

 private:
  using Positions = std::unordered_map<std::int64_t, std::vector<std::size_t>>;

  bool covers(const std::vector<Record>& list) const {
    return list.data() == data_ && list.size() >= covered_ &&
           (covered_ == 0 || Of::identity(list[covered_ - 1]) == last_);
  }

  void catchUp(const std::vector<Record>& list) {
    if (!covers(list)) {
      positions_.clear();
      covered_ = 0;
    }
    for (; covered_ < list.size(); ++covered_) positions_[Of::key(list[covered_])].push_back(covered_);
    data_ = list.data();
    if (covered_ > 0) last_ = Of::identity(list[covered_ - 1]);
    if constexpr (kCheckListIndexes) {
      Positions fresh;
      for (std::size_t i = 0; i < list.size(); ++i) fresh[Of::key(list[i])].push_back(i);
      if (fresh != positions_) {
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

  Positions positions_;
  std::uint64_t wholeSaves_ = 0;
  const Record* data_ = nullptr;
  std::size_t covered_ = 0;
  typename Of::Identity last_{};
};

// A film's box-office territories.
struct BoxOfficeByFilm {
  using Record = BoxOffice;
  using Identity = std::tuple<std::int64_t, std::int64_t, std::int64_t>;
  static constexpr const char* keyName = "film";
  static std::int64_t key(const BoxOffice& row) { return row.filmId; }
  static Identity identity(const BoxOffice& row) {
    return {row.filmId, row.countryId, row.weekNumberForTracking};
  }
};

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
  ListIndex<BoxOfficeByFilm> boxOfficeByFilm;
  ListIndex<PaidInWeek<WeeklyEarnings>> earningsByWeek;
  ListIndex<PaidInWeek<EquityPayout>> equityPayoutsByWeek;
  ListIndex<PaidInWeek<RoyaltyPayout>> royaltyPayoutsByWeek;
};

}  // namespace lumora
