#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class ImageView;
class Label;

// One person of a title's top-billed cast: a round picture, the name and the role.
class ImbdCastTableViewCell : public TableViewCell {
 public:
  explicit ImbdCastTableViewCell(QWidget* parent = nullptr);

  ImageView* castImage = nullptr;
  Label* castTitleLabel = nullptr;
};

}  // namespace lumora
