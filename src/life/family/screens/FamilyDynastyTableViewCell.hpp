#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Label;
class View;

// One retired life of the dynasty: the name with its fame and years, and the biography.
class FamilyDynastyTableViewCell : public TableViewCell {
 public:
  explicit FamilyDynastyTableViewCell(QWidget* parent = nullptr);

  Label* nameLabel = nullptr;
  View* dynastyView = nullptr;
  Label* blurbLabel = nullptr;
};

}  // namespace lumora
