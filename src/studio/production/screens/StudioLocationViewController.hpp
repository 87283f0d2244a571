/*
 * Declares the filming-location screen, whose public outlets are filled by `loadView`. Its private
 * state holds the record binding, the currency formatter, the observer token and the game
 * reference.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/foundation/Formatting.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "studio/production/LocationCatalogue.hpp"
#include "studio/production/screens/StudioLocationTableViewCell.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Button;
class Label;
class TableView;

// Where a studio title is filmed: the location catalogue with each place's cost against the
// title's location budget; up to five picks, stored when the screen closes.
class StudioLocationViewController : public ViewController {
 public:
  explicit StudioLocationViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void showLocationBudget();
  void chooseLocation(int row);
  void giveUpLocation(int row);
  void sortLocations(const char* key, Button* button);
  void closeButtonAction();

  TableView* studioLocationTableView = nullptr;
  Button* nameButton = nullptr;
  Button* ratingButton = nullptr;
  Button* closeButton = nullptr;
  Label* headerLabel = nullptr;
  Label* totalCashAvailableLabel = nullptr;
  // These are copies of the theme colours. `fillLocationCell` uses the purple for the country and
  // the pink and green for the cost against the budget left.
  const Color bluePaletteUI = palette::bluePaletteUI;
  const Color purplePaletteUI = palette::purplePaletteUI;
  const Color greenPaletteUI = palette::greenPaletteUI;
  const Color pinkPaletteUI = palette::pinkPaletteUI;

 private:
  void fillLocationCell(StudioLocationTableViewCell& cell, const FilmLocation& place);

  // Created in `viewDidLoad`, this holds the table binding whose select and deselect callbacks
  // drive the pick and drop actions.
  std::unique_ptr<RecordList<FilmLocation, StudioLocationTableViewCell>> locationList_;
  // Set to a whole-currency formatter in `viewDidLoad` before any budget or cost is shown.
  NumberFormatter formatter_;
  // Holds the token returned when the main-notification observer is added.
  ObserverToken mainObserver_;
  // The screen keeps a reference only, so the game must outlive it.
  Game& game_;
};

}  // namespace lumora
