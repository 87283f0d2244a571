#include "money/screens/MoneyRoutes.hpp"

#include <utility>

#include "career/database/screens/BankabilityViewController.hpp"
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
#include "week/screens/EnergyTransparencyViewController.hpp"
#include "week/screens/WeeklySummaryViewController.hpp"

namespace lumora {

void registerMoneyRoutes(Storyboard& storyboard) {
  storyboard.registerScreen<FinancialViewController>();
  storyboard.registerScreen<BalanceSheetViewController>();
  storyboard.registerScreen<ExpenseViewController>();
  storyboard.registerScreen<MovieSalesViewController>();
  storyboard.registerScreen<FarbesDetailViewController>();
  storyboard.registerScreen<RecentResidualDetailViewController>();
  storyboard.registerScreen<RoyaltyDetailViewController>();
  storyboard.registerScreen<AngelInvestmentListViewController>();
  storyboard.registerScreen<AngelInvestmentDetailViewController>();
  // The weekly summary's events open these two, as sheets like the summary's other buttons.
  storyboard.registerScreen<AngelInvestingViewController>();
  storyboard.registerScreen<RoyaltyOfferViewController>();
  storyboard.registerSheet<WeeklySummaryViewController, AngelInvestingViewController>("goToAngelInvesting");
  storyboard.registerSheet<WeeklySummaryViewController, RoyaltyOfferViewController>("goToRoyaltyDeal");

  // Every screen of the hub is shown over it.
  using Hub = FinancialViewController;
  storyboard.registerSheet<Hub, BalanceSheetViewController>("goToBalanceSheet");
  storyboard.registerSheet<Hub, FarbesDetailViewController>("goToFarbes");
  storyboard.registerSheet<Hub, EnergyTransparencyViewController>("goToEnergyBreakdown");
  storyboard.registerSheet<Hub, MovieSalesViewController>("goToMovieSales");
  storyboard.registerSheet<Hub, BankabilityViewController>("goToBankability");
  storyboard.registerSheet<Hub, RecentResidualDetailViewController>("goToRecentResiduals");
  storyboard.registerSheet<Hub, RoyaltyDetailViewController>("goToRecentRoyalties");
  storyboard.registerSheet<Hub, AngelInvestmentListViewController>("goToAngelInvestmentList");
  storyboard.registerSheet<AngelInvestmentListViewController, AngelInvestmentDetailViewController>(
      "goToAngelInvestmentDetails");
  // Screens built with the awards, family and endorsement parts of the game; until then the
  // window logs the missing destination and nothing happens.
  for (const auto& [identifier, destination] : {
           std::pair{"goToAchievements", "AchievementsViewController"},
           std::pair{"goToSignedEndorsements", "SignedEndorsementViewController"},
       }) {
    storyboard.registerSegue(storyboardName<Hub>(), identifier, destination, SegueKind::Modal,
                             PresentationStyle::Sheet);
  }
}

}  // namespace lumora
