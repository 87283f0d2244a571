#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "state/Game.hpp"
#include "text/StyledText.hpp"

// The studio's money screens: the overview of every wrapped title with its best investment, and
// the profit-and-loss snapshot of one title. Computed when a screen opens; nothing here changes
// the game.

namespace lumora {

// What the lists hold for one title, gathered in one pass over each list (a long save holds
// thousands of rows; a screen never walks every list once per title).
struct TitleMoney {
  bool hasBoxOffice = false;
  double boxOfficeGross = 0.0;  // every country
  bool hasPayouts = false;
  double payouts = 0.0;  // every kind of payment
  double payoutsOfType1 = 0.0;
  double payoutsOfType3 = 0.0;
  double payoutsOfType4 = 0.0;
  std::optional<double> firstSalePrice;  // the first network licence
};
using TitleMoneyIndex = std::unordered_map<std::int64_t, TitleMoney>;
TitleMoneyIndex titleMoneyIndex(const Game& game);
// The title's entry; an empty one when the lists hold nothing for it.
const TitleMoney& moneyOf(const TitleMoneyIndex& index, std::int64_t filmId);

// " 12%": a ratio as a whole percentage, an exact half to the even neighbour.
std::string returnPercentText(double ratio);

// ---- the overview ----

struct BestInvestment {
  double earnings = 0.0;
  double budget = 0.0;
  double profit = 0.0;
  std::string title;
  std::string returnText;  // "25%", "-40%"; "0%" for a title of no budget
};

struct StudioFinancialRow {
  std::string title;  // "Title" or "Title S2"
  std::string stage;  // "Distribution", "Released" or ""
  std::string weeks;  // the weeks to release (blue) or the release year
  bool weeksToRelease = false;
  std::string weeksSubtitle;  // "weeks" or ""
  std::string budget;         // " $2M"
  std::string ownership;      // "80%"
  // The earnings lines, when there are any: "\n📺 Network License: " or "\n🍿 Box Office: ",
  // then the whole title's figure and the studio's.
  std::string earningsCaption;
  std::string earnings;
  std::string studioEarnings;
};

// A title of the overview with what its row shows; the row's texts are made only when it
// shows (a century's studio has hundreds of titles, and the screen shows a few).
struct StudioFinancialEntry {
  std::string title;
  std::int64_t typeOfFilm = 0;
  std::int64_t seasonNumber = 0;
  std::int64_t funnelStage = 0;
  std::int64_t weekReleased = 0;
  std::int64_t now = 0;                      // the week the overview was made
  std::optional<std::int64_t> yearReleased;  // of its first film, when it has one
  double budget = 0.0;
  double equityPercentage = 0.0;
  TitleMoney money;
};

struct StudioFinancialOverview {
  std::string header;   // the studio's name and " 🎬"
  std::string summary;  // the first sentence, with its line break
  std::optional<BestInvestment> best;
  std::vector<Audition> titles;            // unreleased by release week, then released newest first
  std::vector<StudioFinancialEntry> rows;  // one a title, in the same order
};

// Wrapped studio titles (isPrincipal 2, funnelStage above 2), unreleased first.
std::vector<Audition> studioFinancialTitles(const Game& game);
std::optional<BestInvestment> bestStudioInvestment(const Game& game, const TitleMoneyIndex& money);
StudioFinancialOverview studioFinancialOverview(const Game& game);
// The texts of an entry's row.
StudioFinancialRow studioFinancialRow(const StudioFinancialEntry& entry);
// The overview's paragraph: the first sentence, then the best investment's signed return and
// profit (none when it broke even) and its title.
StyledText studioFinancialSummaryText(const StudioFinancialOverview& overview);

// ---- the snapshot ----

// The Budget records of a title, in list order.
std::vector<Budget> budgetsForFilm(const std::vector<Budget>& budgets, std::int64_t filmId);
// The payouts of a title with typeOfPayment 3 (the studio's box office), in list order.
std::vector<EquityPayout> equityPayoutsOfType3ForFilm(const std::vector<EquityPayout>& payouts,
                                                      std::int64_t filmId);

struct OwnershipRow {
  std::string caption;  // " 20% Investor Ownership"
  std::string value;
};

struct StudioSnapshot {
  bool series = false;
  std::string header;
  std::string budget;                 // "$2,000,000 BUDGET"
  std::vector<std::string> captions;  // the six earnings captions
  std::vector<std::string> values;    // the six earnings values (the sixth also goes in the seventh)
  double totalProfit = 0.0;           // colours the third value
  double studioProfit = 0.0;          // colours the sixth and seventh
  std::string capitalSpent;
  std::string ownership;  // " 80%", then " OWNERSHIP"
  // Both rows, or none when the shares add up to more than the whole (the rows keep what they
  // showed).
  std::optional<std::pair<OwnershipRow, OwnershipRow>> ownershipRows;
  double totalReturn = 0.0;  // ratios, not percentages
  double studioReturn = 0.0;
  std::string returnCaption;  // " RETURN" or " TOTAL RETURN"
};

// The snapshot of the Film with this filmId, as a series page unless `type` is 0; none when the
// title has no Film yet.
std::optional<StudioSnapshot> studioFinancialSnapshot(const Game& game, std::int64_t filmId,
                                                      std::int64_t type);

}  // namespace lumora
