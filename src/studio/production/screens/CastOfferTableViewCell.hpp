#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class ImageView;
class Label;
class View;

// One offer of a studio title: rating, name, part and terms, and the star's reply.
class CastOfferTableViewCell : public TableViewCell {
 public:
  explicit CastOfferTableViewCell(QWidget* parent = nullptr);

  View* featureView = nullptr;
  Label* titleLabel = nullptr;
  ImageView* mailImageView = nullptr;
  Label* mailTitleLabel = nullptr;
};

// One filming place of a studio title: its rating, city, country and description.
class CastLocationsTableViewCell : public TableViewCell {
 public:
  explicit CastLocationsTableViewCell(QWidget* parent = nullptr);

  View* mainView = nullptr;
  Label* titleLabel = nullptr;
  Label* ratingLabel = nullptr;
};

}  // namespace lumora
