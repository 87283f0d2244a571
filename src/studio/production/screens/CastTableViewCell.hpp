#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Label;
class View;

// One star of the studio's cast list: rating, its change, name and price.
class CastTableViewCell : public TableViewCell {
 public:
  explicit CastTableViewCell(QWidget* parent = nullptr);

  View* featureView = nullptr;
  Label* artistLabel = nullptr;
  Label* productionRatingLabel = nullptr;
  Label* viralRatingLabel = nullptr;
};

}  // namespace lumora
