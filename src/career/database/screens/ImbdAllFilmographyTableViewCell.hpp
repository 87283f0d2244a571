#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

// A credit cell of the full filmography's layout; the rows use ImbdTableViewCell.
class ImbdAllFilmographyTableViewCell : public TableViewCell {
 public:
  explicit ImbdAllFilmographyTableViewCell(QWidget* parent = nullptr);
};

}  // namespace lumora
