#include "money/screens/MoneyRoutes.hpp"

#include <utility>

#include "career/database/screens/BankabilityViewController.hpp"
#include "money/screens/BalanceSheetViewController.hpp"
#include "money/screens/ExpenseViewController.hpp"
#include "money/screens/FarbesDetailViewController.hpp"
#include "money/screens/FinancialViewController.hpp"
#include "money/screens/MovieSalesViewController.hpp"
#include "platform/uikit/Storyboard.hpp"
#include "week/screens/EnergyTransparencyViewController.hpp"

namespace lumora {

void registerMoneyRoutes(Storyboard& storyboard) {
  storyboard.registerScreen<FinancialViewController>();
  storyboard.registerScreen<BalanceSheetViewController>();
  storyboard.registerScreen<ExpenseViewController>();
  storyboard.registerScreen<MovieSalesViewController>();
  storyboard.registerScreen<FarbesDetailViewController>();

  // Every screen of the hub is shown over it.
  using Hub = FinancialViewController;
  storyboard.registerSheet<Hub, BalanceSheetViewController>("goToBalanceSheet");
  storyboard.registerSheet<Hub, FarbesDetailViewController>("goToFarbes");
  storyboard.registerSheet<Hub, EnergyTransparencyViewController>("goToEnergyBreakdown");
  storyboard.registerSheet<Hub, MovieSalesViewController>("goToMovieSales");
  storyboard.registerSheet<Hub, BankabilityViewController>("goToBankability");
  // Screens built with the investing, awards, family and endorsement parts of the game; until
  // then the window logs the missing destination and nothing happens.
  for (const auto& [identifier, destination] : {
           std::pair{"goToRecentResiduals", "RecentResidualDetailViewController"},
           std::pair{"goToRecentRoyalties", "RoyaltyDetailViewController"},
           std::pair{"goToAngelInvestmentList", "AngelInvestmentListViewController"},
           std::pair{"goToAchievements", "AchievementsViewController"},
           std::pair{"goToSignedEndorsements", "SignedEndorsementViewController"},
       }) {
    storyboard.registerSegue(storyboardName<Hub>(), identifier, destination, SegueKind::Modal,
                             PresentationStyle::Sheet);
  }
}

}  // namespace lumora
