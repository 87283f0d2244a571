#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class ImageView;
class Label;
class View;

// One title of the sales report: its name, its year, genre and budget, and three amounts.
class MovieSalesTableViewCell : public TableViewCell {
 public:
  explicit MovieSalesTableViewCell(QWidget* parent = nullptr);

  View* movieView = nullptr;
  Label* titleLabel = nullptr;
  Label* descriptionLabel = nullptr;
  Label* columnLabel1 = nullptr;
  Label* columnLabel2 = nullptr;
  Label* columnLabel3 = nullptr;
};

}  // namespace lumora
