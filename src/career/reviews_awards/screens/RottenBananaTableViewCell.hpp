#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class ImageView;
class Label;
class View;

// One title of the actor's review page: its name, year and credit, and both scores with icons.
class RottenBananaTableViewCell : public TableViewCell {
 public:
  explicit RottenBananaTableViewCell(QWidget* parent = nullptr);

  View* mainView = nullptr;
  View* rottenBananaView = nullptr;
  Label* filmTitleLabel = nullptr;
  ImageView* filmImage = nullptr;
  ImageView* criticImage = nullptr;
  Label* criticPercentScoreLabel = nullptr;
  ImageView* audienceImage = nullptr;
  Label* audiencePercentScoreLabel = nullptr;
  Label* yearLabel = nullptr;
  Label* creditLabel = nullptr;
};

}  // namespace lumora
