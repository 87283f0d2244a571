#pragma once

#include <vector>

#include "actions/Action.hpp"
#include "money/NetWorth.hpp"

// The money screens' player actions (see actions/Action.hpp), and the hub's two checks.

namespace lumora {

// The rich list's load: reads the last net-worth snapshot back, takes the worth now as the new
// one and stores it (value: the NetWorthCheck).
extern const ActionEntry kRichListAction;

// The hub's endorsement tile: refused with "💰 No Deals 💰" while no deal was ever signed.
Verdict signedEndorsementsVerdict(const Game& game);
// The hub's angel-investment tile: refused with "💰 Manager Needed 💰" without a signed manager,
// whatever stakes the actor holds.
Verdict angelInvestmentListVerdict(const Game& game);

// The expense list's load (value: the year's lines, a std::vector<WeeklyLineItem>).
extern const ActionEntry kExpenseListAction;

// The angel investments' list load (value: the AngelInvestmentList).
extern const ActionEntry kAngelInvestmentListAction;
// A stake's detail load: choice is the list row's filmId, which becomes
// selectedAngelInvestmentFilmId ("": the one chosen before). Refused with "🎬 In the Works 🎬"
// while the stake's title has no film yet. Value: the std::optional<AngelInvestmentDetail>.
extern const ActionEntry kAngelInvestmentDetailAction;

// The statements' loads: the balance sheet (value: the BalanceSheet); the sales report, whose
// choice is the report (kSalesBoxOffice or kSalesSyndication), which becomes movieSalesSection
// ("": the one chosen before; value: the SalesReport); the royalties and the residuals (value:
// the PaymentReport).
extern const ActionEntry kBalanceSheetAction;
extern const ActionEntry kMovieSalesAction;
extern const ActionEntry kRoyaltyReportAction;
extern const ActionEntry kResidualReportAction;

const std::vector<const ActionEntry*>& moneyActions();

}  // namespace lumora
