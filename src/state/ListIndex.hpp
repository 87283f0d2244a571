#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <utility>
#include <vector>

#include "platform/foundation/Numbers.hpp"
#include "state/LifeRecords.hpp"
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
// it with one made afresh at each answer (a first record it kept, with a pass over the list),
// and stop the game when it went stale unseen.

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
    check(list, wholeSaves);
    std::span<const std::size_t> found = lookUp(key);
    for (std::size_t i : found) {
      if (Of::key(list[i]) == key) continue;
      startOver(list);
      return lookUp(key);
    }
    return found;
  }

  // The position of the first record of `list` with `key`, or kNone when no record has it. Each
  // key's answer is kept until the index starts over, and an appended record becomes the answer
  // for its key when it had none.
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t first(const std::vector<Record>& list, std::uint64_t wholeSaves, std::int64_t key) {
    check(list, wholeSaves);
    return firstCaughtUp(list, key);
  }

  // The same for many keys asked for in a row by one weekly step: the first deal of each of its
  // running titles, hundreds a week and mostly the ones of the week before. The index checks its
  // list once, when the step starts asking, and then only whether the step appended to it. Valid
  // while the step reads the list, changes its records' figures in place and appends to it.
  class Firsts {
   public:
    Firsts(ListIndex& index, std::vector<Record>& list, std::uint64_t wholeSaves)
        : index_(index), list_(list) {
      index_.check(list_, wholeSaves);
    }
    // The first record with `key`; null when there is none.
    Record* of(std::int64_t key) {
      if (list_.size() != index_.covered_) index_.catchUp(list_);
      const std::size_t found = index_.firstCaughtUp(list_, key);
      return found == kNone ? nullptr : &list_[found];
    }

   private:
    ListIndex& index_;
    std::vector<Record>& list_;
  };

 private:
  void check(const std::vector<Record>& list, std::uint64_t wholeSaves) {
    if (wholeSaves != wholeSaves_) {
      wholeSaves_ = wholeSaves;
      data_ = nullptr;
    }
    catchUp(list);
  }

  // A kept answer is read in place, where a weekly step asks for hundreds of keys; the index is
  // searched, out of line, for a key asked for the first time or whose record moved.
  std::size_t firstCaughtUp(const std::vector<Record>& list, std::int64_t key) {
    if (firstsKept_ == 0) return firstSearched(list, key, false);
    const First& known = *placeOf(key);
    if (known.position == kNone || (known.position != kEmpty && Of::key(list[known.position]) == key)) {
      if constexpr (kCheckListIndexes) checkFirst(list, key, known.position);
      return known.position;
    }
    return firstSearched(list, key, known.position != kEmpty);  // kept but no longer the key's
  }

  [[gnu::noinline]] std::size_t firstSearched(const std::vector<Record>& list, std::int64_t key, bool moved) {
    if (moved) startOver(list);
    std::span<const std::size_t> found = lookUp(key);
    if (!found.empty() && Of::key(list[found.front()]) != key) {
      startOver(list);
      found = lookUp(key);
    }
    const std::size_t answer = found.empty() ? kNone : found.front();
    *firstOf(key) = {key, answer};
    ++firstsKept_;
    return answer;
  }

  static constexpr std::size_t kEmpty = kNone - 1;  // a place in `firsts_` no key holds
  struct First {
    std::int64_t key = 0;
    std::size_t position = kEmpty;
  };

  // The empty place where `key` goes in `firsts_`, which has at least twice as many places as
  // keys (a key's places are tried in turn from its hash).
  First* firstOf(std::int64_t key) {
    if ((firstsKept_ + 1) * 2 > firsts_.size()) {
      std::vector<First> kept(std::max<std::size_t>(64, firsts_.size() * 2));
      kept.swap(firsts_);
      firstsShift_ = static_cast<unsigned>(64 - std::countr_zero(firsts_.size()));
      for (const First& entry : kept)
        if (entry.position != kEmpty) *placeOf(entry.key) = entry;
    }
    return placeOf(key);
  }

  // The place of `key` in `firsts_`, or the empty one where it would go; `firsts_` holds a key.
  First* placeOf(std::int64_t key) {
    const std::size_t mask = firsts_.size() - 1;
    const std::uint64_t hash = static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ULL;
    for (auto i = static_cast<std::size_t>(hash >> firstsShift_);; ++i) {
      First& entry = firsts_[i & mask];
      if (entry.position == kEmpty || entry.key == key) return &entry;
    }
  }

  void forgetFirsts() {
    if (firstsKept_ == 0) return;
    std::fill(firsts_.begin(), firsts_.end(), First{});
    firstsKept_ = 0;
  }

  void checkFirst(const std::vector<Record>& list, std::int64_t key, std::size_t answer) const {
    std::size_t expected = kNone;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (Of::key(list[i]) != key) continue;
      expected = i;
      break;
    }
    if (answer != expected) {
      std::fprintf(stderr, "Lumora: the index of \"%s\" by %s kept a first record that moved\n",
                   Record::typeName, Of::keyName);
      std::abort();
    }
  }

  // Each key's positions lie side by side, in list order, the keys in ascending order: one pair
  // of arrays, cheap to make again, rather than a table with an array for every key.
  std::span<const std::size_t> lookUp(std::int64_t key) const {
    const std::size_t last = firstFromEnd(keys_.size(), [key](std::int64_t k) { return k <= key; });
    const std::size_t first = firstFromEnd(last, [key](std::int64_t k) { return k < key; });
    return {positions_.data() + first, last - first};
  }

  // The first of the keys before `end` for which `before` is false (it is true for the ones
  // before it and false after), searched from `end` backwards in steps that double: the keys
  // asked for are mostly the latest (this week, a title still running), which lie at the end of
  // a long career's arrays, and a search over all of them would miss the cache at each step.
  template <class Before>
  std::size_t firstFromEnd(std::size_t end, Before before) const {
    std::size_t step = 1;
    while (end > 0) {
      const std::size_t probe = end > step ? end - step : 0;
      if (before(keys_[probe]))
        return static_cast<std::size_t>(
            std::partition_point(keys_.begin() + static_cast<std::ptrdiff_t>(probe) + 1,
                                 keys_.begin() + static_cast<std::ptrdiff_t>(end), before) -
            keys_.begin());
      end = probe;
      step *= 2;
    }
    return 0;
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
    // The lists grow mostly in key order (a title's territories as it opens, a week's payments
    // after the last week's): most need no sorting.
    if (!std::is_sorted(entries.begin(), entries.end())) std::sort(entries.begin(), entries.end());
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
      forgetFirsts();
    }
    // Appended records mostly come with the largest key yet (a new film, this week).
    for (; covered_ < list.size(); ++covered_) {
      const std::int64_t key = Of::key(list[covered_]);
      if (firstsKept_ > 0) {
        First& known = *placeOf(key);
        if (known.position == kNone) known.position = covered_;
      }
      const auto at =
          static_cast<std::ptrdiff_t>(firstFromEnd(keys_.size(), [key](std::int64_t k) { return k <= key; }));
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
  std::vector<First> firsts_;  // each key's first position asked for since the index was made
  std::size_t firstsKept_ = 0;
  unsigned firstsShift_ = 0;  // a key's first place is the top bits of its hash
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

// A title's record among the titles that finished filming: the first with its id is the title.
using FilmById = ByFilm<Film, &Film::typeOfFilm>;

// The titles released in a week: a title's release week is set when it is made and never moved.
struct FilmsByRelease {
  using Record = Film;
  using Identity = std::array<std::int64_t, 3>;
  static constexpr const char* keyName = "release week";
  static std::int64_t key(const Film& film) { return film.weekReleased; }
  static Identity identity(const Film& film) { return {film.filmId, film.typeOfFilm, film.weekReleased}; }
};

// The records of one of the game's long lists that a weekly step may still read or change (a
// role on its way, a title in its first year), in list order, kept from one week to the next:
// the steps pass over these instead of every record of the career.
//
// `Of::settled(record, now)` tells that no weekly step reads or changes the record in week `now`
// or any later week while the record stays as it is, so a record once settled stays so. The
// weekly steps change only records that are not settled and save them with Game::saveChanged or
// saveFrom; whatever reopens a settled record saves the list whole. Before each answer the list
// checks what it remembers, as an index does (whole saves, buffer, length, last record), and
// that the week did not go back: it starts over when one of them differs, drops the records
// settled since and adds the ones appended. Builds with assertions compare each answer with a
// pass over the whole list, and stop the game when it went stale unseen.
//
// When `Of::counted(record)` names a property no rule changes, the list also tells how many of
// the records before a position count, settled or not: a step that owes each settled record of
// a kind something (a draw) takes it without reading the record.
template <class Of>
class RunningList {
 public:
  using Record = typename Of::Record;
  static constexpr bool kCounts = requires(const Record& record) { Of::counted(record); };

  // The positions of the records of `list` not settled in week `now`, in list order; valid
  // until the list or this next changes. `wholeSaves` counts the list's whole saves.
  const std::vector<std::size_t>& positions(const std::vector<Record>& list, std::uint64_t wholeSaves,
                                            std::int64_t now) {
    if (wholeSaves != wholeSaves_ || now < now_ || list.data() != data_ || list.size() < covered_ ||
        (covered_ > 0 && Of::identity(list[covered_ - 1]) != last_)) {
      positions_.clear();
      countedBefore_.assign(1, 0);
      covered_ = 0;
    }
    wholeSaves_ = wholeSaves;
    now_ = now;
    std::erase_if(positions_, [&](std::size_t i) { return Of::settled(list[i], now); });
    for (; covered_ < list.size(); ++covered_) {
      if (!Of::settled(list[covered_], now)) positions_.push_back(covered_);
      if constexpr (kCounts)
        countedBefore_.push_back(countedBefore_.back() + (Of::counted(list[covered_]) ? 1 : 0));
    }
    data_ = list.data();
    if (covered_ > 0) last_ = Of::identity(list[covered_ - 1]);
    if constexpr (kCheckListIndexes) {
      std::vector<std::size_t> running;
      for (std::size_t i = 0; i < list.size(); ++i)
        if (!Of::settled(list[i], now)) running.push_back(i);
      std::vector<std::size_t> counted{0};
      if constexpr (kCounts)
        for (const Record& record : list) counted.push_back(counted.back() + (Of::counted(record) ? 1 : 0));
      if (running != positions_ || (kCounts && counted != countedBefore_)) {
        std::fprintf(stderr, "Lumora: the %s of \"%s\" missed a change of the list\n", Of::name,
                     Record::typeName);
        std::abort();
      }
    }
    return positions_;
  }

  // How many of the records before `position` count; `position` up to the list's length at
  // the last answer.
  std::size_t countedBefore(std::size_t position) const requires kCounts { return countedBefore_[position]; }

  // A weekly rule that changes a settled record in place in a way that may set it running again
  // (an offer added to a title's waiting deal) names it here: the next answer looks at it again.
  void reconsider(std::size_t position) {
    if (position >= covered_) return;  // the next answer reads it anyway
    const auto at = std::lower_bound(positions_.begin(), positions_.end(), position);
    if (at == positions_.end() || *at != position) positions_.insert(at, position);
  }

 private:
  std::vector<std::size_t> positions_;
  std::vector<std::size_t> countedBefore_{0};  // with kCounts: one more than the records covered
  std::uint64_t wholeSaves_ = 0;
  std::int64_t now_ = 0;
  const Record* data_ = nullptr;
  std::size_t covered_ = 0;
  typename Of::Identity last_{};
};

// The roles the week may still move on, release, track, pay or renew. In week `now` the funnel
// moves on a submission every week, an invitation or a booking in its own week, and releases a
// wrapped title in its week and follows it after (eight weeks in cinemas, a season's episodes
// on television); pay day pays a shoot the week after it and a commercial's residuals in its
// first year, and notes a release the week before; the renewals decide a season once. Closed
// roles are done with.
struct RolesUnderWay {
  using Record = Audition;
  using Identity = std::array<std::int64_t, 3>;
  static constexpr const char* name = "roles under way";
  static Identity identity(const Audition& role) {
    return {role.filmId, role.typeOfFilm, role.weekSubmitted};
  }
  static bool settled(const Audition& role, std::int64_t now) {
    switch (role.funnelStage) {
      case kStageSubmitted:
        return false;
      case kStageInvited:
        return role.weekAudition < now;
      case kStageBooked:
        return role.weekToWork < now;
      default:
        break;
    }
    if (role.funnelStage < kStageWrapped) return true;
    // A year after its release (its residuals' last week, 51 weeks on) and after its pay week.
    const bool paidAndPast = role.weekReleased < now - 52 && role.weekToWork < now - 1;
    if (role.typeOfFilm != kTelevisionSeries) return paidAndPast;
    return paidAndPast && role.isContinued != 0 &&
           subtractSaturating(now, role.weekReleased) >= role.numberOfEpisodesTotal;
  }
};

// The titles whose popularity drifts week by week: the features and series not released yet
// or still with some popularity. One that drifted to nothing stays there, unless a deal signed
// lifts it again (syndication reconsiders it).
struct DriftingTitles {
  using Record = Film;
  using Identity = FilmById::Identity;
  static constexpr const char* name = "drifting titles";
  static Identity identity(const Film& film) { return FilmById::identity(film); }
  static bool settled(const Film& film, std::int64_t now) {
    if (film.typeOfFilm != kFeatureFilm && film.typeOfFilm != kTelevisionSeries) return true;
    return film.weekReleased < now && !(film.currentPopularity > 0.0);
  }
};

// A title's syndication record the week moves on: a deal running or just ended, or offers
// enough to close the bidding on. With fewer offers it waits, unchanged, until the week's
// offers add one (they reconsider it).
struct DealsUnderWay {
  using Record = Syndication;
  using Identity = SyndicationByFilm::Identity;
  static constexpr const char* name = "deals under way";
  static Identity identity(const Syndication& deal) { return SyndicationByFilm::identity(deal); }
  static bool settled(const Syndication& deal, std::int64_t) {
    if (deal.didAcceptOffer) return false;
    const std::size_t offers = deal.networkNames.size();
    return offers < 2 || deal.networkOffers.size() < offers || deal.networkYears.size() < offers;
  }
};

// The features and series the networks may make an offer for. Each one old enough (29 weeks
// after its release) takes a draw every week against its popularity, which cannot beat a draw
// once it has none: such a title is settled, the others are read (still to come or too young,
// or with popularity left, or of a damaged type). The titles that count are the ones of a type
// below the commercial's, which draw once old enough.
struct TitlesOnOffer {
  using Record = Film;
  using Identity = FilmById::Identity;
  static constexpr const char* name = "titles on offer";
  static constexpr std::int64_t firstOfferWeeks = 29;
  static Identity identity(const Film& film) { return FilmById::identity(film); }
  static bool counted(const Film& film) { return film.typeOfFilm < 2; }
  static bool settled(const Film& film, std::int64_t now) {
    if (!counted(film)) return true;
    return (film.typeOfFilm == kFeatureFilm || film.typeOfFilm == kTelevisionSeries) &&
           film.weekReleased < now && subtractSaturating(now, film.weekReleased) >= firstOfferWeeks &&
           !(film.currentPopularity > 0.0);
  }
};

// The studio's offers to actors still waiting for a reply.
struct OffersAwaitingReply {
  using Record = CastMember;
  using Identity = std::array<std::int64_t, 2>;
  static constexpr const char* name = "offers awaiting a reply";
  static Identity identity(const CastMember& member) { return {member.filmId, member.castId}; }
  static bool settled(const CastMember& member, std::int64_t) { return member.weeksRemaining < 0; }
};

// The brand deals still paying and counting down; an ended or terminated one is done with.
struct RunningEndorsements {
  using Record = Endorsement;
  using Identity = std::array<std::int64_t, 2>;
  static constexpr const char* name = "running brand deals";
  static Identity identity(const Endorsement& deal) { return {deal.endorsementId, deal.weekSigned}; }
  static bool settled(const Endorsement& deal, std::int64_t) { return deal.weeksRemaining < 1; }
};

// The indexes the weekly steps keep over the game's lists.
struct ListIndexes {
  ListIndex<FilmById> filmById;
  ListIndex<FilmsByRelease> filmsByRelease;
  RunningList<RolesUnderWay> rolesUnderWay;
  RunningList<DriftingTitles> driftingTitles;
  RunningList<DealsUnderWay> dealsUnderWay;
  RunningList<TitlesOnOffer> titlesOnOffer;
  RunningList<OffersAwaitingReply> offersAwaitingReply;
  RunningList<RunningEndorsements> runningEndorsements;
  ListIndex<SyndicationByFilm> syndicationByFilm;
  ListIndex<RatingsByFilm> ratingsByFilm;
  ListIndex<BoxOfficeByFilm> boxOfficeByFilm;
  ListIndex<PaidInWeek<WeeklyEarnings>> earningsByWeek;
  ListIndex<PaidInWeek<EquityPayout>> equityPayoutsByWeek;
  ListIndex<PaidInWeek<RoyaltyPayout>> royaltyPayoutsByWeek;
};

}  // namespace lumora
