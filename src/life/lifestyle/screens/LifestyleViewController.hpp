#pragma once

#include <QColor>
#include <QVBoxLayout>
#include <string>

#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"

namespace lumora {

class Button;
class Label;

// The lifestyle tab: the door to the job board, the food and health tiers, relationships,
// vehicles and the garage, expenses, property, security, the charts, the social profile and the
// dynasty. It keeps nothing; each button checks its guard, sets what the next screen reads and
// opens it.
class LifestyleViewController : public ViewController {
 public:
  explicit LifestyleViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void viewDidAppear() override;

  void goToJobBoardButton();
  void goToFoodButton();
  void goToHealthButton();
  void goToRelationships();
  void goToTransportationButton();
  void transportationPortfolioButtonAction();
  void goToExpenseScreen();
  void goToPropertyListings();
  void propertyPortfolioButton();
  void goToSecurityButton();
  void dynastyButtonAction();

  View* view1 = nullptr;
  Label* energyCostLabel1 = nullptr;
  Button* button1 = nullptr;
  Button* expenseButton = nullptr;
  View* view2 = nullptr;
  Button* button2 = nullptr;
  View* view3 = nullptr;
  Button* button3 = nullptr;
  View* view31 = nullptr;
  Button* button31 = nullptr;
  View* view4 = nullptr;
  Button* button4 = nullptr;
  View* view5 = nullptr;
  Button* button5 = nullptr;
  View* view6 = nullptr;
  Button* button6 = nullptr;
  Button* chirpButton = nullptr;
  Button* topTenButton = nullptr;
  Button* boxOfficeGojoButton = nullptr;
  Button* transportationPortfolioButton = nullptr;
  Button* propertyPortfolio = nullptr;
  Button* dynastyButton = nullptr;
  Label* propertyCostLabel = nullptr;

 private:
  // A card holding a tile and, below it, a caption.
  QVBoxLayout* addCard(View*& view, const char* viewName, Button*& button, const char* buttonName,
                       const std::string& title, const QColor& colour);
  // The cards of living, then of owning, then the links.
  void buildLivingCards(QVBoxLayout* column);
  void buildOwningCards(QVBoxLayout* column);
  void buildLinks(QVBoxLayout* column);
  void openLifestyleChoices(Button* button, std::int64_t category);
  void showEmptyAlert(const char* title, const char* message);
  Game& game_;
};

}  // namespace lumora
