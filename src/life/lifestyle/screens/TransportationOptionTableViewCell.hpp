#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Button;
class ImageView;
class Label;

// One vehicle: its picture, its name and a button with its price or value.
class TransportationOptionTableViewCell : public TableViewCell {
 public:
  explicit TransportationOptionTableViewCell(QWidget* parent = nullptr);
  ImageView* transportImageView = nullptr;
  Label* titleLabel = nullptr;
  Button* offerButton = nullptr;
};

}  // namespace lumora
