#pragma once

#include <memory>
#include <vector>

#include "life/lifestyle/Lifestyle.hpp"
#include "life/lifestyle/screens/TransportationOptionTableViewCell.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/ViewController.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Label;

// The dealer (vehicles for sale at this visit's price) or the garage (owned vehicles at their
// depreciated value), as the hub chose.
class TransportationOptionsViewController : public ViewController {
 public:
  explicit TransportationOptionsViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  void refreshTransportationScreen();
  void offerButtonTapped(int row);
  void closeButton();

  TableView* transportationTableView = nullptr;
  Label* headerlabel = nullptr;
  Label* subLabel = nullptr;
  Label* totalCashLabel = nullptr;
  VehicleOffers getRandomTransportationOptions;
  std::vector<Transportation> getTransportionOwned;

 private:
  bool garage() const { return game_.selection.transportationShowsGarage != 0; }
  Game& game_;
  std::unique_ptr<RecordList<TransportationOptions, TransportationOptionTableViewCell>> offerList_;
  std::unique_ptr<RecordList<Transportation, TransportationOptionTableViewCell>> garageList_;
};

}  // namespace lumora
