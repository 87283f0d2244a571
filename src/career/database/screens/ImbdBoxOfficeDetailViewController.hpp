/*
 * Declares the box-office screen. Its widgets are created in loadView. Its two row lists and the
 * currency formatter are filled in viewDidLoad, and each list is bound to its own table.
 */
#pragma once

#include <memory>
#include <vector>

#include "career/database/screens/BoxOfficeGrossTableViewCell.hpp"
#include "career/database/screens/OpeningWeekendTableViewCell.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Label;

// A released film's budget and, territory by territory, its opening weekend and gross.
class ImbdBoxOfficeDetailViewController : public ViewController {
 public:
  explicit ImbdBoxOfficeDetailViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void closeButton();

  TableView* openingWeekendTableView = nullptr;
  TableView* boxOfficeGrossTableView = nullptr;
  Label* headerLabel = nullptr;
  Label* budgetLabel = nullptr;
  Label* budgetDetailLabel = nullptr;
  Label* openingWeekendByCountryLabel = nullptr;
  Label* grossByCountryLabel = nullptr;
  const Color blackUI = palette::blackUI;
  // Opening-weekend rows, sorted by opening weekend.
  std::vector<BoxOffice> allOpeningWeekend;
  // The same film's rows, sorted by total gross.
  std::vector<BoxOffice> allBoxOfficeReceipts;
  // Formats the budget and every territory amount in both tables.
  NumberFormatter decimalformatter;

 private:
  // Owns the binding of the opening-weekend table.
  std::unique_ptr<RecordList<BoxOffice, OpeningWeekendTableViewCell>> openingList_;
  // Owns the binding of the gross table.
  std::unique_ptr<RecordList<BoxOffice, BoxOfficeGrossTableViewCell>> grossList_;
  // Held by reference, so the Game must outlive this controller.
  Game& game_;
};

}  // namespace lumora
