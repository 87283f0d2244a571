#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Button;
class ImageView;
class Label;

// One home or piece of land: picture, title and place, price or estimate with the details, and
// the buy or sell button, and in the portfolio the primary-residence button.
class PropertyListingTableViewCell : public TableViewCell {
 public:
  explicit PropertyListingTableViewCell(QWidget* parent = nullptr);
  ImageView* homeImageView = nullptr;
  Label* locationLabel = nullptr;
  Label* priceLabel = nullptr;
  Button* offerButton = nullptr;
  Button* setPrimaryButton = nullptr;
};

}  // namespace lumora
