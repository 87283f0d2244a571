/*
 * Defines the money screens' player actions and gathers them, with the four angel actions, into
 * the list moneyActions returns. Most are always available and only build a view from the game.
 * Rich List also loads and saves the last-checked net worth. The detail and sales reports keep the
 * player's choice in game.selection, so an empty choice reopens the previous one.
 */
#include "money/MoneyActions.hpp"

#include <algorithm>

#include "money/AngelInvestingActions.hpp"
#include "money/AngelInvestments.hpp"
#include "money/ResidualReport.hpp"
#include "money/RoyaltyReport.hpp"
#include "money/Statements.hpp"

namespace lumora {

const ActionEntry kRichListAction{"Rich List",
                                  "",
                                  alwaysAvailable,
                                  [](Game& game, const ActionChoice&) -> ActionOutcome {
                                    // The stored net worth is loaded fresh before checkNetWorth
                                    // reads the game and saved afterwards, so whatever the check
                                    // leaves there persists to the next visit.
                                    game.load(&GameState::netWorthSinceLastChecked);
                                    const NetWorthCheck check = checkNetWorth(game);
                                    game.save(&GameState::netWorthSinceLastChecked);
                                    return ActionOutcome::with(check);
                                  },
                                  {},
                                  true};

Verdict signedEndorsementsVerdict(const Game& game) {
  // Any endorsement record at all opens the list.
  if (!game.allEndorsements.empty()) return Verdict::yes();
  return Verdict::no("💰 No Deals 💰",
                     "\nHire a talent manager to start finding you endorsements that you can review on the "
                     "weekly summary.");
}

Verdict angelInvestmentListVerdict(const Game& game) {
  // Needs at least one manager whose isSigned is 1; managers merely listed do not count.
  if (std::any_of(game.allManagers.begin(), game.allManagers.end(),
                  [](const Manager& manager) { return manager.isSigned == 1; }))
    return Verdict::yes();
  return Verdict::no("💰 Manager Needed 💰",
                     "\nHire a talent manager to start finding you films to bankroll that you can review on "
                     "the weekly summary.");
}

const ActionEntry kExpenseListAction{
    "Expense List",
    "",
    alwaysAvailable,
    [](Game& game, const ActionChoice&) {
      return ActionOutcome::with(expenseRows(game.allWeeklyLineItems, game.state.yearNumber));
    },
    {},
    true};

// The stakes only show: their loads write nothing to the save, and set only the selection their
// screens read.
const ActionEntry kAngelInvestmentListAction{
    "Angel Investments",
    "",
    alwaysAvailable,
    [](Game& game, const ActionChoice&) { return ActionOutcome::with(angelInvestmentList(game)); },
    {},
    true};

const ActionEntry kAngelInvestmentDetailAction{
    "Angel Investment Detail",
    "the stake's filmId (\"\": the one chosen before)",
    [](const Game& game, const ActionChoice& choice) {
      // A choice handsSelection refuses is an unknown choice. Otherwise a numeric choice names the
      // film and any other falls back to the film chosen before, and a film with no record yet
      // gets the in-the-works message.
      if (!handsSelection(choice)) return unknownChoice(kAngelInvestmentDetailAction, choice);
      const auto filmId = choiceNumber(choice);
      if (!hasInvestmentDetail(game, filmId.value_or(game.selection.selectedAngelInvestmentFilmId)))
        return Verdict::no(kInTheWorksTitle, kInTheWorksMessage);
      return Verdict::yes();
    },
    [](Game& game, const ActionChoice& choice) {
      takeSelection(game.selection.selectedAngelInvestmentFilmId, choice);
      // angelInvestmentDetail returns none when no film has the selected id.
      return ActionOutcome::with(angelInvestmentDetail(game, game.selection.selectedAngelInvestmentFilmId));
    },
    {},
    true};

// The statements only show, as the stakes do.
const ActionEntry kBalanceSheetAction{
    "Balance Sheet",
    "",
    alwaysAvailable,
    [](Game& game, const ActionChoice&) { return ActionOutcome::with(balanceSheet(game)); },
    {},
    true};

const ActionEntry kMovieSalesAction{
    "Movie Sales",
    "the report, 0 box office or 1 syndication (\"\": the one chosen before)",
    [](const Game&, const ActionChoice& choice) {
      const auto mode = choiceNumber(choice);
      // An empty choice passes, to reopen the earlier report; a number passes only if it equals
      // one of the two report constants.
      return choice.empty() || (mode && (*mode == kSalesBoxOffice || *mode == kSalesSyndication))
                 ? Verdict::yes()
                 : unknownChoice(kMovieSalesAction, choice);
    },
    [](Game& game, const ActionChoice& choice) {
      takeSelection(game.selection.movieSalesSection, choice);
      return ActionOutcome::with(salesReport(game, game.selection.movieSalesSection));
    },
    {},
    true};

const ActionEntry kRoyaltyReportAction{
    "Royalty Report",
    "",
    alwaysAvailable,
    [](Game& game, const ActionChoice&) { return ActionOutcome::with(royaltyReport(game)); },
    {},
    true};

const ActionEntry kResidualReportAction{
    "Residual Report",
    "",
    alwaysAvailable,
    [](Game& game, const ActionChoice&) { return ActionOutcome::with(residualReport(game)); },
    {},
    true};

const std::vector<const ActionEntry*>& moneyActions() {
  // Built once on first call; the pointers refer to namespace-scope entries that live for the
  // whole program.
  static const std::vector<const ActionEntry*> entries{&kRichListAction,
                                                       &kAngelInvestmentPitchAction,
                                                       &kInvestInFilmAction,
                                                       &kRoyaltyOfferAction,
                                                       &kNegotiateRoyaltyAction,
                                                       &kExpenseListAction,
                                                       &kAngelInvestmentListAction,
                                                       &kAngelInvestmentDetailAction,
                                                       &kBalanceSheetAction,
                                                       &kMovieSalesAction,
                                                       &kRoyaltyReportAction,
                                                       &kResidualReportAction};
  return entries;
}

}  // namespace lumora
