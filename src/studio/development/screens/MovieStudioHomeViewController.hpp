#pragma once

#include <QVBoxLayout>
#include <array>

#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"

namespace lumora {

class Button;
class ImageView;
class Label;
class View;

// The studio's front page: name, slogan and logo, cash, the titles and screenplays, the five kinds
// of equipment bought level by level, the ways into launching and renewing titles, and closing.
class MovieStudioHomeViewController : public ViewController {
 public:
  explicit MovieStudioHomeViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear() override;
  void viewDidAppear() override;

  void refreshStudioHome();
  // An equipment button, kind 1 to 5.
  void upgradeStudioEquipment(std::size_t kind);
  // 0 a screenplay, 1 a renewal.
  void openScreenplayChooser(std::int64_t mode);
  // A running studio whose name a damaged save lost asks for it with a text field, and again
  // after a refusal, until it has one.
  void askLostStudioName();
  void confirmCloseStudio();
  void closeButton();

  Label* headerLabel = nullptr;
  Label* sloganLabel = nullptr;
  ImageView* logoImageView = nullptr;
  Label* totalCashAvailableLabel = nullptr;
  Label* blurbLabel = nullptr;
  Label* contentNumberLabel = nullptr;
  Label* contentSubLabel = nullptr;
  Label* newFilmSubLabel = nullptr;
  Label* financialSubLabel = nullptr;
  std::array<Label*, 5> equipmentLabels{};
  std::array<Label*, 5> equipmentCostLabels{};
  std::array<Button*, 5> equipmentButtons{};  // button3 to button7
  Button* chooseScreenplayButton = nullptr;
  Button* chooseRenewalButton = nullptr;
  Button* button1 = nullptr;  // the titles
  Button* button2 = nullptr;  // the screenplays
  Button* button8 = nullptr;  // the finances
  Button* syndicationButton = nullptr;
  Button* shutDownStudioButton = nullptr;
  std::array<View*, 8> views{};  // view1 to view8

  NumberFormatter formatter;

 private:
  // The parts of the page, top to bottom.
  void buildStudioCard(QVBoxLayout* column);
  void buildTitleCards(QVBoxLayout* column);
  void buildEquipmentCards(QVBoxLayout* column);
  Game& game_;
};

}  // namespace lumora
