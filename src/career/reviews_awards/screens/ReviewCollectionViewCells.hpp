#pragma once

#include "platform/uikit/CollectionView.hpp"

namespace lumora {

class ImageView;
class Label;
class View;

// A critic's review card: picture, name, outlet, the review and its date.
class CriticReviewCollectionViewCell : public CollectionViewCell {
 public:
  explicit CriticReviewCollectionViewCell(QWidget* parent = nullptr);

  View* mainView = nullptr;
  ImageView* profileImage = nullptr;
  Label* nameLabel = nullptr;
  Label* newsOutletLabel = nullptr;
  Label* reviewLabel = nullptr;
  Label* dateLabel = nullptr;
};

// An audience member's review card: name, the review, the stars and the date.
class AudienceReviewCollectionViewCell : public CollectionViewCell {
 public:
  explicit AudienceReviewCollectionViewCell(QWidget* parent = nullptr);

  View* mainView = nullptr;
  Label* nameLabel = nullptr;
  Label* reviewLabel = nullptr;
  Label* dateLabel = nullptr;
};

}  // namespace lumora
