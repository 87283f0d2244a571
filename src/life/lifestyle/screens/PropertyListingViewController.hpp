#pragma once

#include <memory>
#include <vector>

#include "actions/Action.hpp"
#include "life/lifestyle/Lifestyle.hpp"
#include "life/lifestyle/screens/PropertyListingTableViewCell.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/ViewController.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Label;

// The property market (this visit's offers at today's index) or the portfolio (owned property
// at its estimate, to sell or live in), as the hub chose.
class PropertyListingViewController : public ViewController {
 public:
  explicit PropertyListingViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  void refreshPropertyScreen();
  void offerButtonTapped(int row);
  void setPrimaryButtonTapped(int row);
  void closeButton();

  TableView* propertyListingTableView = nullptr;
  Label* headerlabel = nullptr;
  Label* subLabel = nullptr;
  Label* totalCashLabel = nullptr;
  Label* realEstateIndexLabel = nullptr;
  Label* energyLabel = nullptr;
  std::vector<PropertyOptions> getRandomProperties;
  std::vector<Property> getInvestmentProperties;

 private:
  bool portfolio() const { return portfolio_; }
  void showVerdict(const Verdict& verdict);
  Game& game_;
  bool portfolio_ = false;
  std::unique_ptr<RecordList<PropertyOptions, PropertyListingTableViewCell>> offerList_;
  std::unique_ptr<RecordList<Property, PropertyListingTableViewCell>> portfolioList_;
};

}  // namespace lumora
