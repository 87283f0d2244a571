#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class ImageView;
class Label;
class View;

// One bid of the network auction: the network's logo, its name and its bid.
class BiddingTableViewCell : public TableViewCell {
 public:
  explicit BiddingTableViewCell(QWidget* parent = nullptr);

  View* mainView = nullptr;
  Label* titleLabel = nullptr;
  ImageView* biddingImageView = nullptr;
  Label* bidLabel = nullptr;
};

}  // namespace lumora
