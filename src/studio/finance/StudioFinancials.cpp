/*
 * Builds the data for the studio money screens from the save's lists and changes none of them.
 * titleMoneyIndex walks the box office, equity payouts and content sales once each and keys the
 * totals by filmId. The overview, the best investment and the snapshot all read those totals
 * through moneyOf. studioFinancialOverview collects the wrapped titles into entries whose row
 * texts studioFinancialRow makes later, and studioFinancialSummaryText styles the paragraph above
 * them. studioFinancialSnapshot finds one Film by id and works out its totals, the studio's share,
 * the ownership rows and the return ratios.
 */
#include "studio/finance/StudioFinancials.hpp"

#include <cstdio>

#include "money/MoneyText.hpp"
#include "money/TitleLists.hpp"
#include "platform/foundation/Numbers.hpp"
#include "theme/Theme.hpp"

namespace lumora {

namespace {

// A ratio whose divisor is 0 (no budget, or investors who paid for all of it) returns nothing.
double ratioOf(double amount, double divisor) {
  // A zero divisor gives 0.0; otherwise a plain quotient, e.g. ratioOf(500'000, 2'000'000) is
  // 0.25.
  return divisor == 0.0 ? 0.0 : amount / divisor;
}

std::string titleWithSeason(const std::string& title, std::int64_t type, std::int64_t season) {
  // Feature films keep the bare title; every other type gets its season, e.g. "Title" with season
  // 2 becomes "Title S2".
  return type == kFeatureFilm ? title : title + " S" + std::to_string(season);
}

constexpr double kSummarySize = 11;

}  // namespace

TitleMoneyIndex titleMoneyIndex(const Game& game) {
  TitleMoneyIndex index;
  for (const BoxOffice& row : game.allBoxOfficeList) {
    // operator[] creates an empty entry the first time a filmId appears, so each later row of that
    // film adds to the same totals.
    TitleMoney& money = index[row.filmId];
    money.hasBoxOffice = true;
    money.boxOfficeGross += row.totalGross;
  }
  for (const EquityPayout& payout : game.allEquityPayouts) {
    TitleMoney& money = index[payout.filmId];
    money.hasPayouts = true;
    money.payouts += payout.payOut;
    if (payout.typeOfPayment == 1) money.payoutsOfType1 += payout.payOut;
    if (payout.typeOfPayment == 3) money.payoutsOfType3 += payout.payOut;
    if (payout.typeOfPayment == 4) money.payoutsOfType4 += payout.payOut;
  }
  for (const ContentSale& sale : game.allContentSales) {
    TitleMoney& money = index[sale.filmId];
    // Only the first sale in list order sets the price; later sales of the same film leave it
    // unchanged, even when the first price was 0.
    if (!money.firstSalePrice) money.firstSalePrice = sale.purchasePrice;
  }
  return index;
}

const TitleMoney& moneyOf(const TitleMoneyIndex& index, std::int64_t filmId) {
  // A static empty entry lets an unknown filmId still return a reference that stays valid after
  // the index is gone.
  static const TitleMoney none;
  const auto it = index.find(filmId);
  return it == index.end() ? none : it->second;
}

std::string returnPercentText(double ratio) {
  char text[64];
  // finiteOrZero turns NaN or infinity into 0 before formatting, e.g. 0.25 gives "25%", -0.4 gives
  // "-40%", and NaN gives "0%".
  std::snprintf(text, sizeof text, "%.0f", finiteOrZero(ratio) * 100.0);
  return std::string(text) + "%";
}

std::vector<Audition> studioFinancialTitles(const Game& game) {
  const std::int64_t now = game.state.weekNumberForTracking;
  std::vector<Audition> unreleased;
  std::vector<Audition> released;
  for (const Audition& audition : game.allAuditionList) {
    // Skips titles that are not the studio's own (isPrincipal 2) and titles at funnel stage 2 or
    // below.
    if (audition.isPrincipal != 2 || audition.funnelStage <= 2) continue;
    (now < audition.weekReleased ? unreleased : released).push_back(audition);
  }
  // A title whose release week equals now counts as released, e.g. now 100 with weekReleased 100
  // goes to the released list.
  sortAuditionsOldestFirst(unreleased);
  sortAuditionsNewestFirst(released);
  // The result is the unreleased titles first, then the released ones after them.
  unreleased.insert(unreleased.end(), released.begin(), released.end());
  return unreleased;
}

std::optional<BestInvestment> bestStudioInvestment(const Game& game, const TitleMoneyIndex& index) {
  std::optional<BestInvestment> best;
  // Starting at 0 means only positive earnings can win; on a tie the film earlier in the list is
  // kept, because only a strictly greater amount replaces it.
  double bestEarnings = 0.0;
  for (const Film& film : game.allFilmList) {
    if (film.isPrincipal != 2) continue;
    const TitleMoney& money = moneyOf(index, film.filmId);
    double earnings = 0.0;
    // A series earns its first licence price and a feature earns all its payouts; a title lacking
    // that record, or of any other type, is never a candidate.
    if (film.typeOfFilm == kTelevisionSeries) {
      if (!money.firstSalePrice) continue;
      earnings = *money.firstSalePrice;
    } else if (film.typeOfFilm == kFeatureFilm) {
      if (!money.hasPayouts) continue;
      earnings = money.payouts;
    } else {
      continue;
    }
    if (!(earnings > bestEarnings)) continue;
    bestEarnings = earnings;
    best = BestInvestment{earnings, film.budget, earnings - film.budget, film.title, {}};
  }
  // The percentage is made once, for the winner only, e.g. earnings 2.5M on a 2M budget give a
  // profit of 0.5M and "25%"; a budget of 0 gives "0%".
  if (best) best->returnText = returnPercentText(ratioOf(best->profit, best->budget));
  return best;
}

StudioFinancialOverview studioFinancialOverview(const Game& game) {
  const GameState& state = game.state;
  const std::int64_t now = state.weekNumberForTracking;
  const TitleMoneyIndex index = titleMoneyIndex(game);
  std::unordered_map<std::int64_t, const Film*> films;
  // try_emplace keeps the first Film of a filmId when the list holds the same id twice.
  for (const Film& film : game.allFilmList) films.try_emplace(film.filmId, &film);

  StudioFinancialOverview overview;
  overview.titles = studioFinancialTitles(game);
  overview.header = state.myStudioName + " 🎬";
  overview.summary = state.myName + " has directed, produced, and released " +
                     std::to_string(overview.titles.size()) + " films through their studio " +
                     state.myStudioName + ".\n";
  overview.best = bestStudioInvestment(game, index);

  overview.rows.reserve(overview.titles.size());
  for (const Audition& title : overview.titles) {
    StudioFinancialEntry entry;
    entry.title = title.title;
    entry.typeOfFilm = title.typeOfFilm;
    entry.seasonNumber = title.seasonNumber;
    entry.funnelStage = title.funnelStage;
    entry.weekReleased = title.weekReleased;
    // The week is stored so that the row, made later, can count the weeks to release against the
    // week the overview was built.
    entry.now = now;
    if (const auto film = films.find(title.filmId); film != films.end())
      entry.yearReleased = film->second->yearReleased;
    entry.budget = title.budget;
    entry.equityPercentage = title.equityPercentage;
    entry.money = moneyOf(index, title.filmId);
    overview.rows.push_back(std::move(entry));
  }
  return overview;
}

StudioFinancialRow studioFinancialRow(const StudioFinancialEntry& entry) {
  StudioFinancialRow row;
  row.title = titleWithSeason(entry.title, entry.typeOfFilm, entry.seasonNumber);
  // Only funnel stage 3 fills stage and weeks, e.g. weekReleased 110 with now 104 shows
  // "Distribution" and "6"; a release week equal to now shows "0". Other stages leave both empty.
  if (entry.funnelStage == 3 && entry.weekReleased >= entry.now) {
    row.stage = "Distribution";
    row.weeks = std::to_string(entry.weekReleased - entry.now);
    row.weeksToRelease = true;
    row.weeksSubtitle = "weeks";
  } else if (entry.funnelStage == 3) {
    row.stage = "Released";
    // The release year is shown only when a Film with this filmId was found.
    if (entry.yearReleased) row.weeks = std::to_string(*entry.yearReleased);
  }
  row.budget = " " + wholeCompactMoneyText(entry.budget);
  row.ownership = std::to_string(toInt64Saturating(entry.equityPercentage)) + "%";
  const TitleMoney& money = entry.money;
  if (entry.typeOfFilm == kTelevisionSeries) {
    const double license = money.firstSalePrice.value_or(0.0);
    // The licence must truncate to at least 1, so a missing or sub-dollar licence shows no
    // earnings lines; the studio's figure scales by equity, e.g. 80% of 1,000,000 is 800,000.
    if (money.firstSalePrice && toInt64Saturating(license) >= 1) {
      row.earningsCaption = "\n📺 Network License: ";
      row.earnings = " " + wholeCompactMoneyText(license) + " ";
      row.studioEarnings = " " + wholeCompactMoneyText(entry.equityPercentage / 100.0 * license);
    }
  } else if (entry.typeOfFilm == kFeatureFilm && toInt64Saturating(money.payouts) >= 1) {
    row.earningsCaption = "\n🍿 Box Office: ";
    row.earnings = " " + wholeCompactMoneyText(money.boxOfficeGross) + " ";
    row.studioEarnings = " " + wholeCompactMoneyText(money.payouts);
  }
  return row;
}

StyledText studioFinancialSummaryText(const StudioFinancialOverview& overview) {
  StyledText text;
  text.append(overview.summary, Face::DemiBold, kSummarySize, palette::standardGrey);
  // Without a best investment, the paragraph is only the first sentence.
  if (!overview.best) return text;
  const BestInvestment& best = *overview.best;
  text.append("\nYour best investment returned ", Face::DemiBold, kSummarySize, palette::standardGrey);
  // A profit of exactly 0 leaves out the signed percentage and amount, but the title is still
  // appended.
  if (best.profit != 0.0) {
    // Only a gain gets a "+"; a loss relies on the minus sign already in its texts and is shown in
    // pink.
    const bool gain = best.profit > 0;
    const Ink colour = gain ? palette::greenPaletteUI : palette::pinkPaletteUI;
    text.append(" (", Face::Medium, kSummarySize, palette::standardGrey);
    text.append((gain ? "+" : "") + best.returnText, Face::Medium, kSummarySize, colour);
    text.append(")", Face::Medium, kSummarySize, palette::standardGrey);
    text.append((gain ? " +" : " ") + fullMoneyText(best.profit), Face::Medium, kSummarySize, colour);
  }
  text.append(" (" + best.title + ")", Face::Medium, kSummarySize, palette::standardGrey);
  return text;
}

std::vector<Budget> budgetsForFilm(const std::vector<Budget>& budgets, std::int64_t filmId) {
  std::vector<Budget> kept;
  for (const Budget& budget : budgets)
    if (budget.filmId == filmId) kept.push_back(budget);
  return kept;
}

std::vector<EquityPayout> equityPayoutsOfType3ForFilm(const std::vector<EquityPayout>& payouts,
                                                      std::int64_t filmId) {
  std::vector<EquityPayout> kept;
  for (const EquityPayout& payout : payouts)
    if (payout.filmId == filmId && payout.typeOfPayment == 3) kept.push_back(payout);
  return kept;
}

std::optional<StudioSnapshot> studioFinancialSnapshot(const Game& game, std::int64_t filmId,
                                                      std::int64_t type) {
  const Film* film = nullptr;
  for (const Film& f : game.allFilmList) {
    if (f.filmId == filmId) {
      film = &f;
      break;
    }
  }
  // An id with no Film gives no snapshot, whatever the other lists hold.
  if (!film) return std::nullopt;

  const TitleMoneyIndex index = titleMoneyIndex(game);
  const TitleMoney& money = moneyOf(index, filmId);
  const double share = film->equityPercentage / 100.0;
  const double budget = film->budget;
  // The studio's own money is the budget minus what investors put in, e.g. 2M minus 500k gives
  // 1.5M.
  const double studioCapital = budget - film->equityDollarsInvested;
  const double syndication = money.payoutsOfType4;
  const double license = money.firstSalePrice.value_or(0.0);

  StudioSnapshot snapshot;
  // Every type other than a feature film is shown as a series page.
  snapshot.series = type != kFeatureFilm;
  const double firstTotal = snapshot.series ? license : money.boxOfficeGross;
  const double firstStudio = snapshot.series ? share * license : money.payoutsOfType3;
  // Syndication is added in full to both totals. For example, a series with a 1M licence and 200k
  // syndication on an 800k budget has a total of 1.2M and a total profit of 400k. A feature counts
  // its type-3 payouts here, not its gross.
  const double total = snapshot.series ? license + syndication : money.payoutsOfType3 + syndication;
  snapshot.totalProfit = total - budget;
  // For example, an 80% share of a 1M licence, plus 200k syndication, minus 500k of studio capital
  // gives a studio profit of 500k.
  snapshot.studioProfit = firstStudio + syndication - studioCapital;

  snapshot.header = snapshot.series ? film->title + " S" + std::to_string(film->seasonNumber) : film->title;
  snapshot.budget = fullMoneyText(budget) + " BUDGET";
  const std::string first = snapshot.series ? " License" : " Box Office";
  snapshot.captions = {first + " (Total)",  " Syndication (Total)",  " Total Profit/Loss",
                       first + " (Studio)", " Syndication (Studio)", " Studio Profit/Loss"};
  snapshot.values = {fullMoneyText(firstTotal),           fullMoneyText(syndication),
                     fullMoneyText(snapshot.totalProfit), fullMoneyText(firstStudio),
                     fullMoneyText(syndication),          fullMoneyText(snapshot.studioProfit)};

  const std::vector<Budget> budgets = budgetsForFilm(game.allBudgets, filmId);
  // Only the first Budget record counts; with none, the spent capital shows as 0.
  snapshot.capitalSpent =
      fullMoneyText(budgets.empty() ? 0.0 : budgets.front().totalBudget - budgets.front().capitalRaised);

  const std::int64_t studioShare = toInt64Saturating(film->equityPercentage);
  snapshot.ownership = " " + std::to_string(studioShare) + "%";
  double cast = 0.0;
  // At exactly 100% studio ownership, cast royalties are not summed; otherwise only positive
  // royalty percentages of this film's cast are added.
  if (studioShare != 100) {
    for (const CastMember& member : game.allCastMembers)
      if (member.filmId == filmId && member.royaltyPercentage > 0) cast += member.royaltyPercentage;
  }
  // The investors hold what remains, e.g. a 60% studio and 15% cast leave 25%.
  const double investors = 100.0 - (film->equityPercentage + cast);
  const OwnershipRow castRow{" " + std::to_string(toInt64Saturating(cast)) + "% Cast Ownership",
                             fullMoneyText(total * cast / 100.0)};
  const OwnershipRow investorRow{" " + std::to_string(toInt64Saturating(investors)) + "% Investor Ownership",
                                 fullMoneyText(total * investors / 100.0)};
  // With investors at 0, only a cast row shows (or none), beside an empty row. With a positive
  // share the cast row comes first when there is one. With a negative share, e.g. 90% studio plus
  // 15% cast, the rows stay unset.
  if (investors == 0.0)
    snapshot.ownershipRows = {cast > 0 ? castRow : OwnershipRow{}, OwnershipRow{}};
  else if (investors > 0.0)
    snapshot.ownershipRows =
        cast > 0 ? std::pair{castRow, investorRow} : std::pair{investorRow, OwnershipRow{}};

  // Both returns are ratios; a zero budget or zero studio capital makes the matching return 0.
  snapshot.totalReturn = ratioOf(snapshot.totalProfit, budget);
  snapshot.studioReturn = ratioOf(snapshot.studioProfit, studioCapital);
  snapshot.returnCaption = snapshot.series ? " TOTAL RETURN" : " RETURN";
  return snapshot;
}

}  // namespace lumora
