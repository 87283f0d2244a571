/*
 * Builds the views of the actor's angel stakes from the game's audition, film, payout and
 * syndication lists, and writes nothing back. angelInvestmentList splits the stake auditions into
 * upcoming and released and joins them. It gives each one a row staged by fillStage and summed
 * from a single payout-totals map, then adds the best stake from bestAngelInvestment.
 * angelInvestmentDetail works from the film record instead: it describes the film, sums its
 * payouts into the paid total and return, and titles each payout row.
 */
#include "money/AngelInvestments.hpp"

#include <algorithm>
#include <unordered_map>

#include "money/MoneyText.hpp"
#include "money/NetWorth.hpp"
#include "money/TitleLists.hpp"
#include "text/NumberText.hpp"
#include "theme/Theme.hpp"
#include "week/SummaryFormat.hpp"

namespace lumora {

namespace {

// Every title's payouts summed in list order, in one pass over the payouts.
std::unordered_map<std::int64_t, double> payoutTotalsByFilm(const std::vector<EquityPayout>& payouts) {
  std::unordered_map<std::int64_t, double> totals;
  // operator[] starts a missing film at 0.0, so a title with several payouts ends with their sum;
  // for example, 4,000 and 6,500 give 10,500.
  for (const EquityPayout& payout : payouts) totals[payout.filmId] += payout.payOut;
  return totals;
}

double totalFor(const std::unordered_map<std::int64_t, double>& totals, std::int64_t filmId) {
  const auto it = totals.find(filmId);
  return it == totals.end() ? 0.0 : it->second;
}

// "+150%" of a profit against the money put in, written as "%.0f" writes it.
std::string returnPercentText(double profit, double invested) {
  // A loss takes no plus sign. Each caller passes invested above 0, because bestAngelInvestment
  // keeps only paid stakes and the detail checks it first. For example, a profit of 15,000 on
  // 10,000 invested gives 150, written "+150%".
  return (profit > 0 ? "+" : "") + fixedPointText(profit / invested * 100.0, 0) + "%";
}

void fillStage(AngelInvestmentRow& row, const Audition& stake, std::int64_t now, const Game& game) {
  // Sets the stage label, the week count, its tint and the "weeks" caption together; stages
  // without a countdown leave the last three as the row was built.
  auto countdown = [&row](const char* stage, std::int64_t weeks, const Ink color) {
    row.stageText = stage;
    row.countdown = std::to_string(weeks);
    row.countdownColor = color;
    row.weeksSubtitle = "weeks";
  };
  switch (stake.funnelStage) {
    case 0:
      row.stageText = "Planning";
      break;
    case 1:
      // A casting week already past leaves every stage field empty. For example, audition week 12
      // at week 10 shows Casting, 2 weeks, in yellow.
      if (stake.weekAudition - now >= 0) countdown("Casting", stake.weekAudition - now, palette::yellowUI);
      break;
    case 2:
      if (stake.weekToWork - now >= 0) {
        countdown("Shooting", stake.weekToWork - now, palette::greenPaletteUI);
      } else {
        row.stageText = "Wrapped";
        row.countdown = "-";
        row.countdownColor = palette::pinkPaletteUI;
      }
      break;
    case 3:
      if (stake.weekReleased - now >= 0) {
        countdown("Promoting", stake.weekReleased - now, palette::bluePaletteUI);
      } else {
        row.stageText = "Released";
        // After release, the countdown slot holds the release year of the first film with this id,
        // and stays empty if no such film exists.
        const std::vector<Film> films = filmsWithFilmId(game.allFilmList, stake.filmId);
        if (!films.empty()) row.countdown = std::to_string(films.front().yearReleased);
      }
      break;
    default:
      break;
  }
}

}  // namespace

bool isPaidStake(const Film& film) {
  return film.didAct == 0 && film.isPrincipal < 2 && film.equityDollarsInvested > 0.0;
}

std::optional<BestAngelInvestment> bestAngelInvestment(const Game& game) {
  const auto totals = payoutTotalsByFilm(game.allEquityPayouts);
  std::optional<BestAngelInvestment> best;
  for (const Film& film : game.allFilmList) {
    // A paid stake with no payout record is skipped, so a film that has paid nothing is never the
    // best.
    if (!isPaidStake(film) || !totals.contains(film.filmId)) continue;
    const BestAngelInvestment candidate{film.title, totalFor(totals, film.filmId),
                                        film.equityDollarsInvested};
    // The bar starts at 0 and the comparison is strict, so only a profit above 0 qualifies and the
    // first of equal profits stays. For example, 25,000 paid on 10,000 invested is a profit of
    // 15,000.
    if (candidate.profit() > (best ? best->profit() : 0.0)) best = candidate;
  }
  return best;
}

AngelInvestmentList angelInvestmentList(const Game& game) {
  const std::int64_t now = game.state.weekNumberForTracking;
  std::vector<Audition> upcoming;
  std::vector<Audition> released;
  for (const Audition& audition : game.allAuditionList) {
    // A stake goes to upcoming while its release week is still ahead of the current week, and to
    // released from that week on.
    if (!isAngelStake(audition)) continue;
    (now < audition.weekReleased ? upcoming : released).push_back(audition);
  }
  sortAuditionsOldestFirst(upcoming);
  sortAuditionsNewestFirst(released);
  AngelInvestmentList list;
  list.myAngelInvestments = std::move(upcoming);
  // Upcoming stakes come first, then released ones, so the rows built below share indexes with
  // myAngelInvestments.
  list.myAngelInvestments.insert(list.myAngelInvestments.end(), released.begin(), released.end());

  const auto totals = payoutTotalsByFilm(game.allEquityPayouts);
  const Ink grey = palette::standardGrey;
  double invested = 0.0;
  for (const Audition& stake : list.myAngelInvestments) {
    invested += stake.equityDollarsInvested;
    AngelInvestmentRow row;
    row.filmId = stake.filmId;
    row.title = stake.title;
    fillStage(row, stake, now, game);
    row.subtitle.append("Invested ", Face::DemiBold, TextSize::Footnote, grey);
    row.subtitle.append(fullMoneyText(stake.equityDollarsInvested) + " ", Face::DemiBold, TextSize::Footnote,
                        palette::greenPaletteUI);
    row.subtitle.append("for ", Face::DemiBold, TextSize::Footnote, grey);
    row.subtitle.append(std::to_string(toInt64Saturating(stake.equityPercentage)) + "%\n", Face::DemiBold,
                        TextSize::Footnote, palette::paleYellowPaletteUI);
    // The total is cut to whole money first, so anything under 1 counts as no return. The row then
    // shows the weeks to release while the release is this week or later, and shows neither line
    // once the release has passed.
    const std::int64_t returned = toInt64Saturating(totalFor(totals, stake.filmId));
    const std::int64_t weeksToRelease = stake.weekReleased - now;
    if (returned >= 1) {
      row.subtitle.append("Return: " + compactCurrencyText(returned), Face::DemiBold, TextSize::Footnote,
                          grey);
    } else if (weeksToRelease >= 0) {
      row.subtitle.append("Anticipated release in " + std::to_string(weeksToRelease) + " weeks",
                          Face::DemiBold, TextSize::Footnote, grey);
    }
    list.rows.push_back(std::move(row));
  }

  // The count and the invested total take in every stake, upcoming or released; the best line is
  // added only when some paid stake is in profit.
  list.summary.append("You have made " + std::to_string(list.myAngelInvestments.size()) +
                          " investments into films for a total of " +
                          compactCurrencyText(toInt64Saturating(invested)),
                      Face::DemiBold, TextSize::Caption, grey);
  if (const std::optional<BestAngelInvestment> best = bestAngelInvestment(game)) {
    const double profit = best->profit();
    list.summary.append("\nYour best investment returned ", Face::DemiBold, TextSize::Caption, grey);
    list.summary.append(" (", Face::Medium, TextSize::Caption, grey);
    list.summary.append(returnPercentText(profit, best->invested), Face::Medium, TextSize::Caption,
                        palette::greenPaletteUI);
    list.summary.append(")", Face::Medium, TextSize::Caption, grey);
    list.summary.append(" +" + fullMoneyText(profit), Face::Medium, TextSize::Caption,
                        palette::greenPaletteUI);
    list.summary.append(" (" + best->title + ")", Face::Medium, TextSize::Caption, grey);
  }
  return list;
}

bool hasInvestmentDetail(const Game& game, std::int64_t filmId) {
  return !filmsWithFilmId(game.allFilmList, filmId).empty();
}

namespace {

// The network and amount a syndication payout came from. Every index into the record's lists
// is checked: a record that does not hold the position gives no subtitle.
std::string syndicationSubtitle(const Syndication& deal, std::int64_t syndicationCount, std::int64_t row) {
  auto at = [](const auto& list, std::int64_t i) { return i >= 0 && i < std::int64_t(list.size()); };
  const std::int64_t won = deal.networkIndexWon;
  const auto signedCount = std::int64_t(deal.networkNameSigned.size());
  std::string name;
  std::int64_t amount = 0;
  bool found = false;
  auto fromOffers = [&] {
    if (at(deal.networkNames, won) && at(deal.networkOffers, won)) {
      name = deal.networkNames[std::size_t(won)];
      amount = deal.networkOffers[std::size_t(won)];
      found = true;
    }
  };
  auto fromSigned = [&](std::int64_t i) {
    if (at(deal.networkNameSigned, i) && at(deal.networkOfferSigned, i)) {
      name = deal.networkNameSigned[std::size_t(i)];
      amount = deal.networkOfferSigned[std::size_t(i)];
      found = true;
    }
  };
  // With no signed networks, the won index points into the offers. With a negative won index, the
  // signed list is read at count minus row; otherwise at count minus row minus one, falling back
  // to the offers when that lands outside the signed list. For example, with 3 syndication
  // payouts, row 1 and a won index of 0, signed entry 1 is read if at least two exist.
  if (signedCount == 0) {
    fromOffers();
  } else if (won < 0) {
    fromSigned(syndicationCount - row);
  } else {
    const std::int64_t i = syndicationCount - row - 1;
    if (i >= 0 && i < signedCount)
      fromSigned(i);
    else
      fromOffers();
  }
  if (!found || name.empty()) return {};
  return "\n" + name + " • " + compactCurrencyText(amount);
}

std::optional<TrendSymbol> popularityTrend(const Film& film) {
  // A popularity of exactly 0 shows the grey minus whatever last week held; otherwise the sign of
  // the change picks the symbol, so 4.2 against 3.9 gives the green up arrow.
  if (film.currentPopularity == 0.0) return TrendSymbol{"minus.square.fill", palette::standardGrey};
  const double change = film.currentPopularity - film.lastWeekPopularity;
  if (change > 0) return TrendSymbol{"arrow.up.square.fill", palette::greenPaletteUI};
  if (change < 0) return TrendSymbol{"arrow.down.square.fill", palette::pinkPaletteUI};
  return TrendSymbol{"minus.square.fill", palette::standardGrey};
}

}  // namespace

std::optional<AngelInvestmentDetail> angelInvestmentDetail(const Game& game, std::int64_t filmId) {
  // The first film carrying the id is the one described. hasInvestmentDetail uses the same lookup,
  // so a tap it lets through finds a film here.
  const std::vector<Film> films = filmsWithFilmId(game.allFilmList, filmId);
  if (films.empty()) return std::nullopt;
  const Film& film = films.front();
  const Ink grey = palette::standardGrey;
  AngelInvestmentDetail detail;
  detail.header = film.title;

  detail.description.append("A " + std::to_string(film.yearReleased) + " feature film directed by " +
                                film.directorName + ". You invested ",
                            Face::Medium, TextSize::Small, grey);
  detail.description.append(compactCurrencyText(toInt64Saturating(film.equityDollarsInvested)) + " ",
                            Face::Medium, TextSize::Small, palette::pinkPaletteUI);
  detail.description.append("for a ", Face::Medium, TextSize::Small, grey);
  detail.description.append(std::to_string(toInt64Saturating(film.equityPercentage)) + "%", Face::Medium,
                            TextSize::Small, palette::paleYellowPaletteUI);
  detail.description.append(" stake in the film.", Face::Medium, TextSize::Small, grey);
  // Popularity and its trend appear only once the release week is strictly before the current
  // week; otherwise trend stays none.
  if (film.weekReleased < game.state.weekNumberForTracking) {
    detail.description.append("\n🔥 " + fixedPointText(film.currentPopularity, 2) + "% ", Face::Medium,
                              TextSize::Small, grey);
    detail.trend = popularityTrend(film);
  }
  const std::vector<BoxOffice> boxOffice = boxOfficeEntriesForFilm(game.allBoxOfficeList, film);
  // The budget and gross text needs at least one box-office entry, and the gross is the sum of
  // every entry's total.
  if (!boxOffice.empty()) {
    double gross = 0.0;
    for (const BoxOffice& row : boxOffice) gross += row.totalGross;
    detail.descriptionAfterTrend.append(" | Budget: " + compactCurrencyText(toInt64Saturating(film.budget)) +
                                            " | 🍿 " + compactCurrencyText(toInt64Saturating(gross)),
                                        Face::Medium, TextSize::Small, grey);
  }

  detail.stake = std::to_string(toInt64Saturating(film.equityPercentage)) + "%";
  detail.payouts = equityPayoutsForFilm(game.allEquityPayouts, film.filmId);
  double paid = 0.0;
  std::int64_t syndicationCount = 0;
  for (const EquityPayout& payout : detail.payouts) {
    paid += payout.payOut;
    // Every payout adds to the paid total, but only type 1 is counted for the syndication
    // positions, while the row titles below call every non-zero type a syndication deal.
    if (payout.typeOfPayment == 1) ++syndicationCount;
  }
  detail.totalPaidOut = fullMoneyText(paid);

  const double invested = film.equityDollarsInvested;
  const double profit = paid - invested;
  // A profit of exactly zero leaves the text empty. For example, 30,000 paid on 12,000 invested
  // gives a profit of 18,000, shown in green as (+150%) and the money; with nothing invested, only
  // the money shows.
  if (profit != 0.0) {
    const Ink tint = profit > 0 ? palette::greenPaletteUI : palette::pinkPaletteUI;
    // A stake with nothing put in has no return to speak of, only its profit.
    if (invested > 0.0) {
      detail.returnText.append(" (", Face::Medium, TextSize::Small, grey);
      detail.returnText.append(returnPercentText(profit, invested), Face::Medium, TextSize::Caption, tint);
      detail.returnText.append(")", Face::Medium, TextSize::Small, grey);
    }
    detail.returnText.append(" " + fullMoneyText(profit), Face::Medium, TextSize::Small, tint);
  }

  // Only the film's first syndication record is read, and every syndication row takes its subtitle
  // from it by position.
  const auto syndication = std::find_if(game.allSyndication.begin(), game.allSyndication.end(),
                                        [&](const Syndication& s) { return s.filmId == film.filmId; });
  for (std::size_t r = 0; r < detail.payouts.size(); ++r) {
    const EquityPayout& payout = detail.payouts[r];
    EquityPayoutRow row;
    row.title = payout.typeOfPayment == 0 ? "Box Office Profits" : "Syndication Deal";
    if (payout.typeOfPayment != 0 && syndication != game.allSyndication.end())
      row.subtitle = syndicationSubtitle(*syndication, syndicationCount, std::int64_t(r));
    row.payout = " " + fullMoneyText(payout.payOut);
    detail.rows.push_back(std::move(row));
  }
  return detail;
}

}  // namespace lumora
