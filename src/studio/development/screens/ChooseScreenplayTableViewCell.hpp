#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Label;
class View;

// One screenplay or released title of the chooser: price, title with its rating, and the kind,
// writer or director, and plot.
class ChooseScreenplayTableViewCell : public TableViewCell {
 public:
  explicit ChooseScreenplayTableViewCell(QWidget* parent = nullptr);

  View* mainView = nullptr;
  Label* priceLabel = nullptr;
  Label* descriptionLabel = nullptr;
  Label* titleLabel = nullptr;
};

}  // namespace lumora
