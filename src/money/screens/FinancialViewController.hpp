#pragma once

#include <string>

#include "platform/uikit/ViewController.hpp"

namespace lumora {

class Button;
class Game;
class View;

// The money hub: tiles that lead to the balance sheet, the energy breakdown, the rich list, the
// sales report in its two modes, the payment reports, the Bankable 100, achievements, the vault,
// signed endorsements and angel investments. It shows no figures; two tiles first check that
// there is something to show.
class FinancialViewController : public ViewController {
 public:
  explicit FinancialViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  // Actions.
  void balanceSheetButton();
  void energyButton();
  void farbesButton();
  void recentResidualButton();
  void recentRoyaltyButton();
  void boxOfficeButton();
  void syndicationButton();
  void bankabilityButton();
  void achievementButton();
  void vaultButton();
  void endorsementButton();
  void angelInvestmentListButton();

  // Outlets.
  View* summaryView = nullptr;
  View* view1 = nullptr;
  View* view2 = nullptr;
  View* view3 = nullptr;
  View* view4 = nullptr;
  View* view5 = nullptr;
  View* view6 = nullptr;
  View* view7 = nullptr;
  View* view8 = nullptr;
  Button* button1 = nullptr;  // box office
  Button* button2 = nullptr;  // recent residuals
  Button* button3 = nullptr;  // syndication
  Button* button4 = nullptr;  // angel investments
  Button* button5 = nullptr;  // bankable stars
  Button* button6 = nullptr;  // endorsements
  Button* button7 = nullptr;  // recent royalties
  Button* button8 = nullptr;  // vault
  Button* balanceSheetButtonOutlet = nullptr;
  Button* energyButtonOutlet = nullptr;
  Button* farbesButtonOutlet = nullptr;
  Button* achievementButtonOutlet = nullptr;

 private:
  void openSales(Button* button, std::int64_t section);
  void presentNotice(const std::string& title, const std::string& message);

  Game& game_;
};

}  // namespace lumora
