#pragma once

#include <memory>
#include <vector>

#include "career/database/screens/BankabilityTableViewCell.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Button;
class Label;
class View;

// The Bankable 100 with the player ranked among them by domestic box office, and a paragraph
// on the player's standing. Opening it brings the two leaderboard figures up to date.
class BankabilityViewController : public ViewController {
 public:
  explicit BankabilityViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void showPlayerStanding();
  void closeButton();

  TableView* bankabilityTableView = nullptr;
  Label* headerLabel = nullptr;
  Label* descriptionLabel = nullptr;
  View* mainView = nullptr;
  Label* lastWeekLabel = nullptr;
  Button* switchButton = nullptr;
  Label* tableViewHeaderLabel = nullptr;
  const Color metflixWhite = palette::whiteUI;
  const Color yellowPaletteUI = palette::paleYellowPaletteUI;
  const Color greenPaletteUI = palette::greenPaletteUI;
  const Color pinkPaletteUI = palette::pinkPaletteUI;
  NumberFormatter formatter;
  // A copy of the stars taken when the screen is made; the player's entry joins only this copy.
  std::vector<Bankable> bankableStars;

 private:
  std::unique_ptr<RecordList<Bankable, BankabilityTableViewCell>> starList_;
  Game& game_;
};

}  // namespace lumora
