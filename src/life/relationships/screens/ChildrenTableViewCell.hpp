#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class ImageView;
class Label;
class ProgressView;
class View;

// One child on the partner hub: picture, name, age and admiration.
class ChildrenTableViewCell : public TableViewCell {
 public:
  explicit ChildrenTableViewCell(QWidget* parent = nullptr);

  View* mainView = nullptr;
  ImageView* childImageView = nullptr;
  Label* nameLabel = nullptr;
  Label* subTitleLabel = nullptr;
  ProgressView* progressView = nullptr;
};

}  // namespace lumora
