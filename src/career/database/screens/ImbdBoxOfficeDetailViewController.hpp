#pragma once

#include <vector>

#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "ui/common/screens/Theme.hpp"

namespace lumora {

class Label;

// A released film's budget and, territory by territory, its opening weekend and gross.
class ImbdBoxOfficeDetailViewController : public ViewController,
                                          public TableViewDataSource,
                                          public TableViewDelegate {
  Q_OBJECT
 public:
  explicit ImbdBoxOfficeDetailViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void closeButton();

  int numberOfRowsInSection(TableView& table, int section) override;
  TableViewCell* cellForRowAt(TableView& table, IndexPath path) override;
  double heightForRowAt(TableView& table, IndexPath path) override;

  TableView* openingWeekendTableView = nullptr;
  TableView* boxOfficeGrossTableView = nullptr;
  Label* headerLabel = nullptr;
  Label* budgetLabel = nullptr;
  Label* budgetDetailLabel = nullptr;
  Label* openingWeekendByCountryLabel = nullptr;
  Label* grossByCountryLabel = nullptr;
  const Color blackUI = palette::blackUI;
  std::vector<BoxOffice> allOpeningWeekend;
  std::vector<BoxOffice> allBoxOfficeReceipts;
  NumberFormatter decimalformatter;

 private:
  Game& game_;
};

}  // namespace lumora
