#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class ImageView;
class Label;

// One row of the match list: the picture, the name with its mark, and the pickup line (or, for
// an ex, the line that ended it).
class FxyMatchListTableViewCell : public TableViewCell {
 public:
  explicit FxyMatchListTableViewCell(QWidget* parent = nullptr);

  ImageView* profilePicture = nullptr;
  Label* nameLabel = nullptr;
  Label* subLabel = nullptr;
};

}  // namespace lumora
