#pragma once

#include <memory>
#include <vector>

#include "platform/foundation/Formatting.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "studio/production/screens/CastTableViewCell.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Button;
class Label;
class TableView;

// The ranked stars with their prices against the title's cast budget. A tap picks a star and
// opens the offer screen (or, in the editing mode, the name screen); the offers made wait until
// the list closes.
class CastViewController : public ViewController {
 public:
  explicit CastViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void buildCastList();
  void selectCastRow(const Bankable& star);
  void deselectCastRow(const Bankable& star);
  void sortCastByRating();
  void sortCastByName();
  void toggleCastEditMode();
  void commitPendingOffers();

  TableView* castTableView = nullptr;
  Button* nameButton = nullptr;
  Button* ratingButton = nullptr;
  Button* featureOrEditButton = nullptr;
  Button* closeButton = nullptr;
  Label* headerLabel = nullptr;

  std::vector<Bankable> AllCastList;
  int ratingSortUp = 0;
  int nameSortUp = 0;
  int featureOrEdit = 0;
  double availableBudget = 0.0;
  const Color bluePaletteUI = palette::bluePaletteUI;
  const Color yellowPaletteUI = palette::paleYellowPaletteUI;
  const Color purplePaletteUI = palette::purplePaletteUI;
  const Color greenPaletteUI = palette::greenPaletteUI;
  const Color pinkPaletteUI = palette::pinkPaletteUI;

 private:
  void fillCastCell(CastTableViewCell& cell, const Bankable& star);
  void reloadCastTable();

  std::unique_ptr<RecordList<Bankable, CastTableViewCell>> castList_;
  NumberFormatter formatter_;
  ObserverToken mainObserver_;
  Game& game_;
};

}  // namespace lumora
