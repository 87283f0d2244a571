#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/Game.hpp"
#include "text/StyledText.hpp"
#include "theme/Theme.hpp"

// The actor's angel investments: the list of stakes with their production stage, the best
// investment so far, and one stake's detail with its payouts. Figures only; nothing changes.

namespace lumora {

// A stake the actor paid for in someone else's film: no studio title, and money put in.
bool isPaidStake(const Film& film);

// The paid stake with the largest profit above 0 (payouts less the money put in), the first
// among equals; none while no stake is in profit.
struct BestAngelInvestment {
  std::string title;
  double payouts = 0.0;
  double invested = 0.0;
  double profit() const { return payouts - invested; }
};
std::optional<BestAngelInvestment> bestAngelInvestment(const Game& game);

struct AngelInvestmentRow {
  std::int64_t filmId = 0;
  std::string title;
  std::string stageText;
  std::string countdown;
  std::optional<Ink> countdownColor;  // none: the label's own
  std::string weeksSubtitle;          // "weeks" beside a countdown
  StyledText subtitle;                // invested, share, then the return or the release
};

struct AngelInvestmentList {
  std::vector<Audition> myAngelInvestments;  // upcoming (next release first), then released
  std::vector<AngelInvestmentRow> rows;      // one per stake, same order
  StyledText summary;
};
// Payouts are summed once per title, so a long career's list opens quickly.
AngelInvestmentList angelInvestmentList(const Game& game);

// The row tap: a stake whose title has wrapped into a film opens its detail; before that the
// player is told details will follow.
inline constexpr const char* kInTheWorksTitle = "🎬 In the Works 🎬";
inline constexpr const char* kInTheWorksMessage =
    "\nMore details will be available, once your film is closer to being released";
bool hasInvestmentDetail(const Game& game, std::int64_t filmId);

// An inline trend symbol and its tint.
struct TrendSymbol {
  std::string symbolName;
  Ink tint;
};

struct EquityPayoutRow {
  std::string title;     // "Box Office Profits" or "Syndication Deal"
  std::string subtitle;  // "\n" network " • " amount, or empty
  std::string payout;    // " $12,000"
};

struct AngelInvestmentDetail {
  std::string header;
  // The story of the investment: the text before the trend symbol, the symbol (only for a
  // released film) and the text after it.
  StyledText description;
  std::optional<TrendSymbol> trend;
  StyledText descriptionAfterTrend;
  std::string totalPaidOut;  // in greenPaletteUI
  std::string stake;         // "49%"
  StyledText returnText;     // empty at no profit; no percentage when nothing was put in
  std::vector<EquityPayout> payouts;
  std::vector<EquityPayoutRow> rows;
};
// The detail of the stake in the film `filmId`; none when no film has that id.
std::optional<AngelInvestmentDetail> angelInvestmentDetail(const Game& game, std::int64_t filmId);

}  // namespace lumora
