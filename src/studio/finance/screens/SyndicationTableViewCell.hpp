#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class ImageView;
class Label;
class View;

// One title of the syndication list: its popularity, rating, year and takings, and the state of
// its syndication beside the network's logo.
class SyndicationTableViewCell : public TableViewCell {
 public:
  explicit SyndicationTableViewCell(QWidget* parent = nullptr);

  View* syndicationView = nullptr;
  Label* syndicationLabel = nullptr;
  ImageView* networkImageView = nullptr;
  ImageView* flameView = nullptr;
};

// One network's offer for a title: its logo, its name and its terms.
class SyndicationOfferTableViewCell : public TableViewCell {
 public:
  explicit SyndicationOfferTableViewCell(QWidget* parent = nullptr);

  View* offerView = nullptr;
  ImageView* offerImageView = nullptr;
  Label* titleLabel = nullptr;
};

}  // namespace lumora
