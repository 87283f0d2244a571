#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/foundation/Formatting.hpp"
#include "state/Game.hpp"
#include "studio/finance/StudioFinancials.hpp"

// The syndication list and its detail: which titles networks care for, their offers, the running
// deal and the deals that ended. Offers and deals are the week's; these screens only read them.
// A stored record may be damaged: its parallel lists are read only as far as the shortest, and a
// deal whose index names no offer counts as no deal.

namespace lumora {

// The offers a record holds whole: the length of its shortest offer list.
std::size_t offerCount(const Syndication& deal);
// The ended deals it holds whole.
std::size_t endedDealCount(const Syndication& deal);
// The index of the running deal's offer; none when no deal runs or the index names no offer.
std::optional<std::size_t> runningDealIndex(const Syndication& deal);

// Feature films and series released at least 29 weeks ago whose popularity is above 10 or whose
// deal runs, in list order.
std::vector<Film> eligibleSyndicationFilms(const Game& game);

enum class PopularityTrend { Up, Down, Flat };
PopularityTrend popularityTrend(const Film& film);

struct SyndicationRow {
  std::int64_t filmId = 0;
  std::string title;
  PopularityTrend trend = PopularityTrend::Flat;
  std::string rating;  // at most one fraction digit
  std::string year;
  std::string gross;         // the compact worldwide gross, when the title has box office
  std::string season;        // " Season 2" for a series without box office
  std::string state;         // "\nNo Interested Parties", "\n3 Pending Offers" or the running deal
  std::string networkImage;  // the running deal's network; empty: the television symbol
};
// What a row reads from the other lists, gathered once: each title's takings and first deal. A
// list's rows are made one by one as they show.
class SyndicationRowMaker {
 public:
  explicit SyndicationRowMaker(const Game& game);
  SyndicationRow row(const Film& film) const;

 private:
  const Game& game_;
  TitleMoneyIndex money_;
  std::unordered_map<std::int64_t, std::size_t> firstDeal_;  // positions in allSyndication
  NumberFormatter rating_;
};
// One row per film, the lists gathered once.
std::vector<SyndicationRow> syndicationRows(const Game& game, const std::vector<Film>& films);

struct SyndicationOffer {
  std::string network;
  std::string terms;  // "$1M/3"
  std::string image;  // trimmed
};

struct SyndicationDetail {
  std::string header;
  // The summary: the lead ("A 2031 feature film directed by ..." and the popularity), the
  // week's change, then the other lines.
  std::string lead;
  PopularityTrend trend = PopularityTrend::Flat;
  std::string change;  // "+1.75%", "-0.50%"; empty when flat
  std::string rest;
  std::vector<SyndicationOffer> offers;
  // The history: none keeps the screen's own texts.
  std::optional<std::string> historyTitle;
  std::optional<std::string> history;
};
// The detail of the title `filmId`; none when it has no Film (the screen then shows nothing).
std::optional<SyndicationDetail> syndicationDetail(const Game& game, std::int64_t filmId);

}  // namespace lumora
