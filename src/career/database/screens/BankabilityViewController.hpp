#pragma once

#include <vector>

#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"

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
  const Color metflixWhite{1.0, 1.0, 1.0, 1};
  const Color yellowPaletteUI{0.96, 0.89, 0.65, 1};
  const Color greenPaletteUI{0.66, 0.93, 0.78, 1};
  const Color pinkPaletteUI{1.0, 0.55, 0.64, 1};
  NumberFormatter formatter;
  // A copy of the stars taken when the screen is made; the player's entry joins only this copy.
  std::vector<Bankable> bankableStars;

 private:
  Game& game_;
};

}  // namespace lumora
