#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Label;
class View;

// One accepted cast member of the renewed title: rating, name, part and terms, and the star's
// current ranking.
class SeasonCastMembersTableViewCell : public TableViewCell {
 public:
  explicit SeasonCastMembersTableViewCell(QWidget* parent = nullptr);

  View* featureView = nullptr;
  Label* artistLabel = nullptr;
  Label* productionRatingLabel = nullptr;
};

}  // namespace lumora
