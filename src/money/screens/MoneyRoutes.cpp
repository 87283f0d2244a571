/*
 * Adds the money screens and the segues that leave them to the storyboard, so they can be opened
 * by route. It registers eleven screen types: the hub's destinations, the angel-investment detail,
 * and two screens that the weekly summary opens. It also registers the segues declared in
 * MoneyRoutes.hpp. Some of those segues lead to screens registered by other parts of the game.
 */
#include "money/screens/MoneyRoutes.hpp"

#include "money/screens/AngelInvestingViewController.hpp"
#include "money/screens/AngelInvestmentDetailViewController.hpp"
#include "money/screens/AngelInvestmentListViewController.hpp"
#include "money/screens/BalanceSheetViewController.hpp"
#include "money/screens/ExpenseViewController.hpp"
#include "money/screens/FarbesDetailViewController.hpp"
#include "money/screens/FinancialViewController.hpp"
#include "money/screens/MovieSalesViewController.hpp"
#include "money/screens/RecentResidualDetailViewController.hpp"
#include "money/screens/RoyaltyDetailViewController.hpp"
#include "money/screens/RoyaltyOfferViewController.hpp"
#include "platform/uikit/Storyboard.hpp"

namespace lumora {

void registerMoneyRoutes(Storyboard& storyboard) {
  // The hub is registered here along with the screens its tiles open.
  storyboard.registerScreen<FinancialViewController>();
  storyboard.registerScreen<BalanceSheetViewController>();
  storyboard.registerScreen<ExpenseViewController>();
  storyboard.registerScreen<MovieSalesViewController>();
  storyboard.registerScreen<FarbesDetailViewController>();
  storyboard.registerScreen<RecentResidualDetailViewController>();
  storyboard.registerScreen<RoyaltyDetailViewController>();
  storyboard.registerScreen<AngelInvestmentListViewController>();
  storyboard.registerScreen<AngelInvestmentDetailViewController>();
  // The weekly summary's events open these two (week/screens/WeekRoutes).
  storyboard.registerScreen<AngelInvestingViewController>();
  storyboard.registerScreen<RoyaltyOfferViewController>();

  // Every screen of the hub is shown over it.
  storyboard.registerSegue(kGoToBalanceSheet);
  storyboard.registerSegue(kGoToFarbes);
  storyboard.registerSegue(kGoToEnergyBreakdown);
  storyboard.registerSegue(kGoToMovieSales);
  storyboard.registerSegue(kGoToBankability);
  storyboard.registerSegue(kGoToRecentResiduals);
  storyboard.registerSegue(kGoToRecentRoyalties);
  storyboard.registerSegue(kGoToAngelInvestmentList);
  // This is the one segue here that leaves the angel-investment list rather than the hub.
  storyboard.registerSegue(kGoToAngelInvestmentDetails);
  // The vault, the achievements and the signed deals belong to the family, awards and
  // endorsement screens.
  storyboard.registerSegue(kGoToVault);
  storyboard.registerSegue(kGoToAchievements);
  storyboard.registerSegue(kGoToSignedEndorsements);
}

}  // namespace lumora
