#pragma once

#include <vector>

#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "ui/common/screens/Theme.hpp"

namespace lumora {

class Button;
class Label;
class View;

// The Bankable 100 with the player ranked among them by domestic box office, and a paragraph
// on the player's standing. Opening it brings the two leaderboard figures up to date.
class BankabilityViewController : public ViewController,
                                  public TableViewDataSource,
                                  public TableViewDelegate {
  Q_OBJECT
 public:
  explicit BankabilityViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void showPlayerStanding();
  void closeButton();

  int numberOfRowsInSection(TableView& table, int section) override;
  TableViewCell* cellForRowAt(TableView& table, IndexPath path) override;
  double heightForRowAt(TableView& table, IndexPath path) override;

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
  Game& game_;
};

}  // namespace lumora
