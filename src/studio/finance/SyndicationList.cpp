/*
 * Builds the read-only text for the syndication list and its detail screen from the game's lists.
 * eligibleSyndicationFilms picks the titles to list. syndicationRows makes one SyndicationRow per
 * film through a SyndicationRowMaker, which indexes each title's first syndication record once.
 * syndicationDetail scans the films, box office, ratings, weekly earnings, equity payouts and
 * syndication records for a single title. Every read of a record's offers goes through offerCount,
 * endedDealCount or runningDealIndex, so no index passes the shortest parallel list.
 */
#include "studio/finance/SyndicationList.hpp"

#include <algorithm>
#include <unordered_map>

#include "money/MoneyText.hpp"
#include "platform/foundation/TextTransforms.hpp"
#include "studio/finance/StudioFinancials.hpp"
#include "studio/finance/Syndication.hpp"

namespace lumora {

namespace {

// The popularity floor is strict: a title at exactly 10.0 is listed only while its deal runs.
constexpr double kLeastPopularity = 10.0;

std::string yearsText(std::int64_t years) {
  return std::to_string(years);
}

// Each ended deal becomes its own line that starts with a newline, so a record with no ended deals
// yields an empty string. The name, years and amount are taken at the same index j.
std::string endedDealLines(const Syndication& deal) {
  std::string lines;
  for (std::size_t j = 0; j < endedDealCount(deal); ++j)
    lines += "\nExclusive rights ended for " + deal.networkNameSigned[j] + " after " +
             yearsText(deal.networkYearSigned[j]) + " year and " +
             compactCurrencyText(deal.networkOfferSigned[j]) + ".";
  return lines;
}

}  // namespace

// Example: with 3 names, 3 offers, 2 years and 3 images the count is 2, so the third offer is
// never shown.
std::size_t offerCount(const Syndication& deal) {
  return std::min({deal.networkNames.size(), deal.networkOffers.size(), deal.networkYears.size(),
                   deal.networkImages.size()});
}

// Ended deals keep no image, so only three lists bound the count.
std::size_t endedDealCount(const Syndication& deal) {
  return std::min(
      {deal.networkNameSigned.size(), deal.networkOfferSigned.size(), deal.networkYearSigned.size()});
}

std::optional<std::size_t> runningDealIndex(const Syndication& deal) {
  // A record that was never accepted, or that has a negative won index, has no running deal.
  if (!deal.didAcceptOffer || deal.networkIndexWon < 0) return std::nullopt;
  const auto index = static_cast<std::size_t>(deal.networkIndexWon);
  // Past this check the index is below all four offer lists, so callers may index any of them with
  // it.
  if (index >= offerCount(deal)) return std::nullopt;
  return index;
}

std::vector<Film> eligibleSyndicationFilms(const Game& game) {
  const std::int64_t now = game.state.weekNumberForTracking;
  std::unordered_map<std::int64_t, bool> running;
  // Any record of a title with a running deal marks it, not only the first record.
  for (const Syndication& deal : game.allSyndication)
    if (runningDealIndex(deal)) running[deal.filmId] = true;
  std::vector<Film> films;
  for (const Film& film : game.allFilmList) {
    // This skips titles released this week or later, and types outside the range
    // kFeatureFilm..kTelevisionSeries; the range test relies on the numeric order of the type
    // constants.
    if (film.weekReleased >= now || film.typeOfFilm > kTelevisionSeries || film.typeOfFilm < kFeatureFilm)
      continue;
    // The age is now minus weekReleased, so a title qualifies in the week its age reaches
    // kSyndicationFirstOfferWeeks exactly.
    if (now - film.weekReleased < kSyndicationFirstOfferWeeks) continue;
    // A running deal keeps a title listed even after its popularity falls to the floor or below.
    if (film.currentPopularity > kLeastPopularity || running.count(film.filmId)) films.push_back(film);
  }
  return films;
}

// Only an exact tie with last week's popularity counts as Flat.
PopularityTrend popularityTrend(const Film& film) {
  const double change = film.currentPopularity - film.lastWeekPopularity;
  if (change > 0) return PopularityTrend::Up;
  if (change < 0) return PopularityTrend::Down;
  return PopularityTrend::Flat;
}

// The takings index is built once here rather than once per row.
SyndicationRowMaker::SyndicationRowMaker(const Game& game)
    : game_(game), money_(titleMoneyIndex(game)), rating_(NumberFormatter::Style::Decimal) {
  // try_emplace keeps the first position per filmId, so later records for the same title never
  // replace it. This matches the front record that syndicationDetail reads.
  for (std::size_t i = 0; i < game.allSyndication.size(); ++i)
    firstDeal_.try_emplace(game.allSyndication[i].filmId, i);
  rating_.setMaximumFractionDigits(1);
}

SyndicationRow SyndicationRowMaker::row(const Film& film) const {
  SyndicationRow row;
  row.filmId = film.filmId;
  row.title = film.title;
  row.trend = popularityTrend(film);
  row.rating = rating_.format(film.imbdRating);
  row.year = std::to_string(film.yearReleased);
  const TitleMoney& takings = moneyOf(money_, film.filmId);
  // The box office gross takes precedence. A series without box office shows its season instead,
  // and a feature film without box office shows neither.
  if (takings.hasBoxOffice)
    row.gross = wholeCompactMoneyText(takings.boxOfficeGross);
  else if (film.typeOfFilm == kTelevisionSeries)
    row.season = " Season " + std::to_string(film.seasonNumber);

  // The deal is read where it sat when the rows were gathered, unless the list changed since.
  const auto found = firstDeal_.find(film.filmId);
  // The stored position is reused only if it is still in range and still holds this film.
  // Otherwise the row shows no interested parties rather than another title's deal.
  const Syndication* deal = found != firstDeal_.end() && found->second < game_.allSyndication.size() &&
                                    game_.allSyndication[found->second].filmId == film.filmId
                                ? &game_.allSyndication[found->second]
                                : nullptr;
  if (!deal) {
    row.state = "\nNo Interested Parties";
  } else if (const auto k = runningDealIndex(*deal)) {
    const Syndication& d = *deal;
    // Both values are clamped to at least 1 so the division below is defined. Example: an offer of
    // 3,000,000 over 3 years shows 1,000,000/yr, and 0 years is treated as 1.
    const std::int64_t years = std::max<std::int64_t>(d.networkYears[*k], 1);
    const std::int64_t amount = std::max<std::int64_t>(d.networkOffers[*k], 1);
    row.state = "\n" + d.networkNames[*k] + " • " + compactCurrencyText(amount / years) + "/yr • " +
                yearsText(years) + " Year(s)";
    row.networkImage = trimmingWhitespaceAndNewlines(d.networkImages[*k]);
  } else {
    // The count comes from offerCount, so a record with no usable offers reads "0 Pending Offers".
    row.state = "\n" + std::to_string(offerCount(*deal)) + " Pending Offers";
  }
  return row;
}

std::vector<SyndicationRow> syndicationRows(const Game& game, const std::vector<Film>& films) {
  // One maker serves every film in this call.
  const SyndicationRowMaker maker(game);
  std::vector<SyndicationRow> rows;
  for (const Film& film : films) rows.push_back(maker.row(film));
  return rows;
}

std::optional<SyndicationDetail> syndicationDetail(const Game& game, std::int64_t filmId) {
  const auto film = std::find_if(game.allFilmList.begin(), game.allFilmList.end(),
                                 [filmId](const Film& f) { return f.filmId == filmId; });
  if (film == game.allFilmList.end()) return std::nullopt;

  SyndicationDetail detail;
  detail.header = film->title;
  const char* kind = film->typeOfFilm == kFeatureFilm        ? "feature film"
                     : film->typeOfFilm == kTelevisionSeries ? "television series"
                                                             : "";
  detail.lead = "A " + std::to_string(film->yearReleased) + " " + kind + " directed by " +
                film->directorName + "\nPopularity: " + fixedPointText(film->currentPopularity, 2) + "% ";
  detail.trend = popularityTrend(*film);
  // Recomputed to build the text. A Flat trend leaves change empty, and a drop's text already
  // carries its minus sign.
  const double change = film->currentPopularity - film->lastWeekPopularity;
  if (detail.trend == PopularityTrend::Up) detail.change = "+" + fixedPointText(change, 2) + "%";
  if (detail.trend == PopularityTrend::Down) detail.change = fixedPointText(change, 2) + "%";

  double gross = 0.0;
  // Tracked apart from the sum, so a title whose rows total zero still shows a Box Office line.
  bool hasBoxOffice = false;
  for (const BoxOffice& row : game.allBoxOfficeList) {
    if (row.filmId != filmId) continue;
    hasBoxOffice = true;
    gross += row.totalGross;
  }
  if (hasBoxOffice) detail.rest += "\nBox Office: " + fullMoneyText(gross);

  const auto ratings = std::find_if(game.allRatings.begin(), game.allRatings.end(),
                                    [filmId](const Ratings& r) { return r.filmId == filmId; });
  if (ratings != game.allRatings.end()) {
    const std::vector<double>& views = ratings->premiereViews;
    std::int64_t hours = 0;
    // Sums only over the indexes that both premiereViews and hoursWatched have.
    for (std::size_t i = 0; i < std::min(views.size(), ratings->hoursWatched.size()); ++i)
      hours = addSaturating(hours, ratings->hoursWatched[i]);
    // No premiere audience to keep: nothing to measure loyalty against.
    const double loyalty = views.empty() || views.front() == 0.0 ? 0.0 : views.back() / views.front() * 100.0;
    detail.rest +=
        "\n" + compactCountText(hours) + " Hours Viewed | " + " " + fixedPointText(loyalty, 2) + "% Loyalty";
  }

  double residuals = 0.0;
  bool hasEarnings = false;
  for (const WeeklyEarnings& earning : game.allWeeklyEarnings) {
    if (earning.filmId != filmId) continue;
    hasEarnings = true;
    residuals += earning.residualsEarned;
  }
  if (hasEarnings) {
    // A title with an equity share shows its bankroll payouts in place of residuals.
    if (film->equityPercentage > 0) {
      // The studio's own titles are paid their syndication as payouts of type 4; an invested
      // title's share comes as type 1.
      const std::int64_t type = film->isPrincipal == 2 ? 4 : 1;
      bool hasPayouts = false;
      double paid = 0.0;
      for (const EquityPayout& payout : game.allEquityPayouts) {
        if (payout.filmId != filmId) continue;
        // Any payout for the film sets this flag, whatever its type, so the line can read $0 when
        // none has the chosen type.
        hasPayouts = true;
        if (payout.typeOfPayment == type) paid += payout.payOut;
      }
      if (hasPayouts) detail.rest += "\nBankroll Payouts: " + fullMoneyText(paid);
    } else {
      detail.rest += "\nResiduals Paid: " + fullMoneyText(residuals);
    }
  }

  const std::vector<Syndication> history = syndicationsForFilm(game.allSyndication, filmId);
  // Empty strings, unlike none, blank the screen's history texts.
  if (history.empty()) {
    detail.historyTitle = "";
    detail.history = "";
    return detail;
  }
  // Only the first record is shown, the same one the list rows read.
  const Syndication& deal = history.front();
  for (std::size_t i = 0; i < offerCount(deal); ++i)
    detail.offers.push_back(
        {deal.networkNames[i],
         compactCurrencyText(deal.networkOffers[i]) + "/" + yearsText(deal.networkYears[i]),
         trimmingWhitespaceAndNewlines(deal.networkImages[i])});
  // A running deal is described first and the ended deals follow it. With neither, both history
  // fields stay none.
  if (const auto k = runningDealIndex(deal)) {
    detail.history = deal.networkNames[*k] + " paid " + compactCurrencyText(deal.networkOffers[*k]) +
                     " to acquire the rights to \"" + deal.filmName + "\" for " +
                     yearsText(deal.networkYears[*k]) + " year  (" + std::to_string(deal.weeksRemaining) +
                     " weeks left).\n" + endedDealLines(deal);
    detail.historyTitle = "HISTORY";
  } else if (endedDealCount(deal) > 0) {
    detail.history = endedDealLines(deal);
    detail.historyTitle = "History";
  }
  return detail;
}

}  // namespace lumora
