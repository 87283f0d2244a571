#include "studio/finance/Syndication.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "money/Payments.hpp"
#include "money/SharePayouts.hpp"
#include "platform/foundation/Numbers.hpp"
#include "studio/finance/FinanceContent.hpp"
#include "text/NumberText.hpp"
#include "week/ActivityFeed.hpp"
#include "week/SummaryFormat.hpp"
#include "week/WeeklySummarySteps.hpp"

namespace lumora {

namespace {

constexpr double kOfferCap = 1'000'000'000.0;

// An offer above a billion becomes a whole number of millions from 500 to 1,200.
double cappedOffer(double value, RandomSource& random) {
  if (value > kOfferCap) return static_cast<double>(random.randomBelow(701) + 500) * 1'000'000.0;
  return value;
}

Film* findFilm(Game& game, std::int64_t filmId) {
  return game.firstIndexed(game.indexes.filmById, filmId);
}

// A title's first season ratings: the ones syndication lifts.
Ratings* firstRatingsOf(Game& game, std::int64_t filmId) {
  return game.firstIndexed(game.indexes.ratingsByFilm, filmId);
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// What the week changed, to be saved; a long career's lists are compared only where it did.
struct Saves {
  std::vector<std::size_t> deals;    // positions in allSyndication
  std::vector<std::size_t> films;    // positions in allFilmList
  std::vector<std::size_t> ratings;  // positions in allRatings
  bool earnings = false;
  bool equity = false;
  bool royalty = false;
};

// A film's box-office gross, its territories summed in list order; nullopt when it has none.
std::optional<double> boxOfficeGross(Game& game, std::int64_t filmId) {
  const std::span<const std::size_t> rows = game.indexed(game.indexes.boxOfficeByFilm, filmId);
  if (rows.empty()) return std::nullopt;
  double gross = 0.0;
  for (std::size_t i : rows) gross += game.allBoxOfficeList[i].totalGross;
  return gross;
}

// What a network offers for a title before the cap and truncation. `randomFactor` is 1 for a
// title's first offer. nullopt when the title lacks what the value needs (no box office, no
// ratings, a budget of 0, a first week with no viewers), or the value is not finite: the title
// then gets no offer this week.
std::optional<double> offerValue(const Film& film, const Ratings* ratings, const double* gross,
                                 double randomFactor) {
  const double p = film.currentPopularity;
  const double b = film.budget;
  const double q = film.imbdRating + static_cast<double>(film.imbdMetascore) / 10.0;
  double value = 0.0;
  if (film.typeOfFilm == 0) {
    if (gross == nullptr || b == 0.0) return std::nullopt;
    double growth = *gross / b - 1.0;
    growth = growth < 0.0 ? 0.0 : growth * 0.5;
    value = p / 100.0 * (q / 20.0 + growth) * (b * 0.25);
  } else {
    if (ratings == nullptr || ratings->premiereViews.empty() || ratings->premiereViews.front() == 0.0) {
      return std::nullopt;
    }
    const double ratio = ratings->premiereViews.back() / ratings->premiereViews.front();
    value = p / 100.0 * ((ratio + q / 200.0) * b);
  }
  value *= randomFactor;
  if (!isFinite(value)) return std::nullopt;
  return value;
}

void makeOffers(Game& game, Saves& saves) {
  GameState& state = game.state;
  RandomSource& random = game.random;
  const std::int64_t now = state.weekNumberForTracking;
  const TextTable& names = mediaNames();
  const TextTable& images = mediaImageNames();

  // A long career's box office holds thousands of rows: a feature's own are found by its index.
  auto valueOf = [&](const Film& film) {
    std::optional<double> gross;
    if (film.typeOfFilm == 0) gross = boxOfficeGross(game, film.filmId);
    return offerValue(film, film.typeOfFilm == 0 ? nullptr : firstRatingsOf(game, film.filmId),
                      gross ? &*gross : nullptr, 1.0);
  };

  // A long career's titles have mostly faded to nothing: each old one still takes its draw, in
  // list order, but only the titles that may win one are read (nothing in here changes a title).
  ListIndex<SyndicationByFilm>::Firsts dealsOf = game.firstsIndexed(game.indexes.syndicationByFilm);
  RunningList<TitlesOnOffer>& onOffer = game.indexes.titlesOnOffer;
  const std::vector<std::size_t>& titles = game.running(onOffer, now);
  std::size_t drawn = 0;  // the titles that count before the last one read
  auto drawForSettled = [&](std::size_t upTo) {
    if (const std::size_t settled = onOffer.countedBefore(upTo) - drawn; settled > 0)
      random.skipDoubles(settled, 10.0, 100.0);
  };

  for (std::size_t index : titles) {
    drawForSettled(index);
    drawn = onOffer.countedBefore(index + 1);
    const Film& film = game.allFilmList[index];
    if (!(film.weekReleased < now && film.typeOfFilm < 2)) continue;
    if (subtractSaturating(now, film.weekReleased) < kSyndicationFirstOfferWeeks) continue;
    const double popularity = film.currentPopularity;
    if (!(popularity > random.randomDouble(10.0, 100.0))) continue;

    const Syndication* firstRecord = dealsOf.of(film.filmId);
    const bool hasRecord = firstRecord != nullptr;
    if (hasRecord && firstRecord->didAcceptOffer) continue;
    if (popularity <= 10.0) continue;

    const auto k = static_cast<std::size_t>(random.randomBelow(static_cast<std::int64_t>(names.size())));
    const std::string& name = names[k];
    const std::string image = trimmedText(images[k]);

    if (hasRecord) {
      std::optional<double> value = valueOf(film);
      if (!value) continue;
      const double offered = cappedOffer(*value * random.randomDouble(0.75, 1.25), random);
      const std::optional<std::int64_t> offer = wholePartInRange(offered);
      if (!offer) continue;
      const std::int64_t years = syndicationYears(popularity, random);
      // The title's own records, in list order.
      for (std::size_t i : game.indexed(game.indexes.syndicationByFilm, film.filmId)) {
        Syndication& record = game.allSyndication[i];
        if (contains(record.networkNames, name)) continue;
        saves.deals.push_back(i);
        game.indexes.dealsUnderWay.reconsider(i);  // a second offer opens the bidding
        record.networkNames.push_back(name);
        record.networkOffers.push_back(*offer);
        record.networkYears.push_back(years);
        record.networkImages.push_back(image);
        break;
      }
      continue;
    }

    std::optional<double> value = valueOf(film);
    if (!value) continue;
    const std::optional<std::int64_t> truncated = wholePartInRange(*value);
    if (!truncated) continue;
    const std::int64_t offer = toInt64Saturating(cappedOffer(static_cast<double>(*truncated), random));
    const std::int64_t years = syndicationYears(popularity, random);
    if (film.typeOfFilm == 0 && !(offer > 0 && years > 0)) continue;

    Syndication record;
    record.filmId = film.filmId;
    record.filmName = film.title;
    record.filmType = film.typeOfFilm;
    record.filmReleased = film.weekReleased;
    record.networkNames = {name};
    record.networkOffers = {offer};
    record.networkYears = {years};
    record.networkImages = {image};
    record.didAcceptOffer = false;
    record.networkIndexWon = -1;
    record.weekOfFirstOffer = now;
    record.weekStarted = 0;
    record.weeksRemaining = 0;
    record.totalEarnings = 0;
    record.payment = film.payment;
    record.residualRate = film.residualRate;
    record.royaltyRate = film.royaltyRate;
    record.sourceId = film.sourceId;
    game.allSyndication.push_back(std::move(record));
  }
  drawForSettled(game.allFilmList.size());
}

// False when the bidding cannot close yet (fewer than two offers): the record stays as it is.
bool closeBidding(Game& game, Syndication& record, Saves& saves) {
  GameState& state = game.state;
  const std::int64_t now = state.weekNumberForTracking;
  const std::size_t count = record.networkNames.size();
  if (count < 2 || record.networkOffers.size() < count || record.networkYears.size() < count) return false;

  const auto w = static_cast<std::size_t>(game.random.randomBelow(static_cast<std::int64_t>(count)));
  record.networkIndexWon = static_cast<std::int64_t>(w);
  record.weekStarted = now;
  const std::int64_t years = record.networkYears[w];
  record.weeksRemaining = years * 52;
  const std::int64_t offer = record.networkOffers[w];
  record.totalEarnings = addSaturating(record.totalEarnings, offer);
  record.didAcceptOffer = true;
  const std::string name = record.networkNames[w];

  addFeedLine(state, name + " paid " + compactCurrencyText(offer) + " to acquire the rights to " +
                         record.filmName + " for " + std::to_string(years) + " year(s)");

  Film* film = findFilm(game, record.filmId);
  if (film == nullptr) return true;

  const std::int64_t sinceRelease = state.yearNumber - film->yearReleased;
  if (sinceRelease <= 4) {
    const auto position = static_cast<std::size_t>(film - game.allFilmList.data());
    saves.films.push_back(position);
    game.indexes.driftingTitles.reconsider(position);  // lifted, a title drifts again
    game.indexes.titlesOnOffer.reconsider(position);   // and may win an offer
    const double before = film->currentPopularity;
    film->currentPopularity = before < 95.0 ? before + static_cast<double>(sinceRelease) : 100.0;
    film->lastWeekPopularity = before;
  }

  const double dealGross = static_cast<double>(offer);
  // A share that is not a number (a damaged rate) is not paid rather than stored.
  const double equityShare = film->equityPercentage / 100.0 * dealGross;
  if (film->equityPercentage > 0.0 && isFinite(equityShare * (1.0 - state.managerCommission))) {
    TitleShare share{now, 4, -1, equityShare, 0.0};
    if (film->isPrincipal != 2) {
      share.typeOfPayment = 1;
      share.sourceId = signedRepresentativeId(game.allManagers);
      share.commission = state.managerCommission * equityShare;
    }
    const EquityPayout payout = equityPayoutRow(*film, state.yearNumber, share);
    if (film->isPrincipal != 2) {
      if (std::optional<std::string> amount = compactMoneyText(payout.payOut)) {
        addFeedLine(state, "You received a " + *amount + " payout for your investment in " + film->title);
      }
    } else {
      if (std::optional<std::string> amount = compactMoneyText(equityShare)) {
        addFeedLine(state, "You received " + *amount +
                               " in syndication earnings for directing and producing " + film->title);
      }
    }
    game.allEquityPayouts.push_back(payout);
    saves.equity = true;
  }

  const double royaltyShare = film->royaltyRate / 100.0 * dealGross;
  if (film->royaltyRate > 0.0 && isFinite(royaltyShare * (1.0 - state.agentCommission))) {
    const double agentShare = royaltyShare * state.agentCommission;
    const TitleShare share{now, 1, signedRepresentativeId(game.allTalentAgents), royaltyShare, agentShare};
    const RoyaltyPayout payout = royaltyPayoutRow(*film, state.yearNumber, share, dealGross, years, name);
    if (std::optional<std::string> amount = compactMoneyText(payout.payout)) {
      addFeedLine(state, "You received a royalty of " + *amount + " for " + film->title + "'s syndication.");
    }
    game.allRoyaltyPayouts.push_back(payout);
    saves.royalty = true;
  }
  return true;
}

void runDeal(Game& game, Syndication& record, ListIndex<RatingsByFilm>::Firsts& ratingsOf, Saves& saves) {
  GameState& state = game.state;
  const std::int64_t now = state.weekNumberForTracking;

  // The countdown, beside the weeks read anyway, first: most weeks a deal's rates are not read.
  if (record.weeksRemaining % 12 == 0 && record.residualRate > 0.0 &&
      isFinite(record.residualRate * record.payment)) {
    double rateNow = record.residualRate;
    const std::int64_t age = subtractSaturating(now, record.filmReleased);
    if (age >= 53) {
      // After 7,100 years the rate is gone (0.9 to that power is below the smallest double), so a
      // damaged release week cannot keep the loop going.
      const std::int64_t years = std::min<std::int64_t>(age / 52, 7'100);
      for (std::int64_t year = 0; year < years; ++year) rateNow *= 0.9;
    }
    payForTitle(game, {record.filmId, record.filmName, record.filmType, record.sourceId,
                       rateNow * record.payment, PaymentColumn::Residuals});
    saves.earnings = true;
  }

  if (Ratings* ratings = ratingsOf.of(record.filmId); ratings != nullptr && !ratings->hoursWatched.empty()) {
    const double last = static_cast<double>(ratings->hoursWatched.back());
    if (last >= 100'000.0) {
      std::optional<double> boosted;
      if (record.weekStarted == now) {
        boosted = last * game.random.randomDouble(1.5, 2.0);
      } else {
        const double dealWeeks = static_cast<double>(now) - static_cast<double>(record.weekStarted) +
                                 static_cast<double>(record.weeksRemaining);
        if (dealWeeks > 0.0) {
          const double lifted = (static_cast<double>(record.weeksRemaining) / dealWeeks - 0.3) * last;
          if (lifted > 100'000.0) boosted = lifted;
        }
      }
      if (boosted) {
        if (std::optional<std::int64_t> hours = wholePartInRange(*boosted)) {
          ratings->hoursWatched.push_back(*hours);
          ratings->weeksTracked.push_back(now - 1);
          saves.ratings.push_back(static_cast<std::size_t>(ratings - game.allRatings.data()));
        }
      }
    }
  }

  record.weeksRemaining -= 1;
}

void endDeal(Syndication& record) {
  record.didAcceptOffer = false;
  record.weeksRemaining = 0;
  record.weekStarted = 0;
  const std::int64_t w = record.networkIndexWon;
  record.networkIndexWon = -1;
  if (w >= 0 && static_cast<std::size_t>(w) < record.networkNames.size() &&
      static_cast<std::size_t>(w) < record.networkYears.size() &&
      static_cast<std::size_t>(w) < record.networkOffers.size()) {
    const auto i = static_cast<std::size_t>(w);
    record.networkNameSigned.push_back(record.networkNames[i]);
    record.networkYearSigned.push_back(record.networkYears[i]);
    record.networkOfferSigned.push_back(record.networkOffers[i]);
  }
  record.networkNames.clear();
  record.networkOffers.clear();
  record.networkYears.clear();
  record.networkImages.clear();
}

}  // namespace

std::int64_t syndicationYears(double p, RandomSource& random) {
  if (!(p >= 0.0) || p > 300.0) return 1;
  if (p < 26.0) return 1;
  if (p < 51.0) return 1 + random.randomBelow(2);
  if (p < 66.0) return 1 + random.randomBelow(3);
  if (p < 81.0) return 2 + random.randomBelow(3);
  if (p < 96.0) return 3 + random.randomBelow(3);
  return 3 + random.randomBelow(5);
}

void runSyndicationWeek(Game& game) {
  const std::size_t earningsBefore = game.allWeeklyEarnings.size();  // payments are appended
  const std::size_t dealsBefore = game.allSyndication.size();
  const std::size_t equityBefore = game.allEquityPayouts.size();  // signing appends shares
  const std::size_t royaltiesBefore = game.allRoyaltyPayouts.size();
  Saves saves;
  const std::int64_t now = game.state.weekNumberForTracking;
  // A long career's running deals lie far apart in memory: each is read first as its title's
  // record among the offers, so their memory is asked for all at once, before the offers.
  for (std::size_t i : game.running(game.indexes.dealsUnderWay, now))
    __builtin_prefetch(&game.allSyndication[i]);
  makeOffers(game, saves);

  // A running deal only counts down its weeks: a long career's hundreds of them are saved as that.
  const std::vector<std::size_t>& underWay = game.running(game.indexes.dealsUnderWay, now);
  ListIndex<RatingsByFilm>::Firsts ratingsOf = game.firstsIndexed(game.indexes.ratingsByFilm);
  std::vector<std::size_t> running;  // the deals counted down
  running.reserve(underWay.size());
  for (std::size_t i : underWay) {
    Syndication& record = game.allSyndication[i];
    if (!record.didAcceptOffer &&
        subtractSaturating(now, record.weekOfFirstOffer) >= kSyndicationBiddingWeeks) {
      // Bidding closes after its weeks; a title with one offer is not under way (it waits).
      if (closeBidding(game, record, saves)) saves.deals.push_back(i);
    } else if (record.didAcceptOffer && record.weeksRemaining >= 1) {
      running.push_back(i);
      runDeal(game, record, ratingsOf, saves);
    } else if (record.didAcceptOffer) {
      saves.deals.push_back(i);
      endDeal(record);
    }
  }

  if (saves.earnings) game.saveFrom(game.allWeeklyEarnings, earningsBefore);
  game.saveChangedFields(game.allSyndication, std::move(saves.deals), dealsBefore, std::move(running),
                         &Syndication::weeksRemaining);
  // A deal signed lifts its title's popularity: saved with the week, not left to the next save.
  if (!saves.films.empty())
    game.saveChangedFields(game.allFilmList, std::move(saves.films), &Film::currentPopularity,
                           &Film::lastWeekPopularity);
  if (!saves.ratings.empty())
    game.saveChangedFields(game.allRatings, std::move(saves.ratings), &Ratings::hoursWatched,
                           &Ratings::weeksTracked);
  if (saves.equity) game.saveFrom(game.allEquityPayouts, equityBefore);
  if (saves.royalty) game.saveFrom(game.allRoyaltyPayouts, royaltiesBefore);
}

std::vector<Syndication> syndicationsForFilm(const std::vector<Syndication>& deals, std::int64_t filmId) {
  std::vector<Syndication> kept;
  for (const Syndication& deal : deals)
    if (deal.filmId == filmId) kept.push_back(deal);
  return kept;
}

namespace studio_finance {

WeekSteps weekSteps() {
  return {
      {"syndication", WeekHalf::SummaryLoads, WeekOrder::Syndication,
       [](Game& game, WeekOutcome&) { runSyndicationWeek(game); }},
  };
}

}  // namespace studio_finance

}  // namespace lumora
