#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Label;

// One star of the Bankable 100: rank, name and films; gross and average.
class BankabilityTableViewCell : public TableViewCell {
 public:
  explicit BankabilityTableViewCell(QWidget* parent = nullptr);

  Label* actorTitleLabel = nullptr;
  Label* statLabel = nullptr;
};

}  // namespace lumora
