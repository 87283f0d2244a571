#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Label;

// One row of the all-time chart: title and worldwide gross.
class Top250MoviesTableViewCell : public TableViewCell {
 public:
  explicit Top250MoviesTableViewCell(QWidget* parent = nullptr);

  Label* moveRecordTitleLabel = nullptr;
  Label* movieRecordLabel = nullptr;
};

}  // namespace lumora
