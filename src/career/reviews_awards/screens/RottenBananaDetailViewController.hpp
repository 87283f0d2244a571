/*
 * Declares the screen for one title's page on the review site. It keeps non-owning pointers to its
 * labels, score images and two collection views, plus the drawn critic and audience reviews held
 * by value. The controller is itself the data source and delegate type, so each override is told
 * which collection view is asking. It holds the Game by reference, so the game must outlive it.
 */
#pragma once

#include <vector>

#include "career/reviews_awards/FilmReviewPage.hpp"
#include "platform/uikit/CollectionView.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"

namespace lumora {

class ImageView;
class Label;
class View;

// A title's page on the review site: its facts and both scores, and a row each of freshly
// drawn critic and audience reviews.
class RottenBananaDetailViewController : public ViewController,
                                         public CollectionViewDataSource,
                                         public CollectionViewDelegate {
 public:
  explicit RottenBananaDetailViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void loadReviewPage();
  void closeButton();

  // The collection argument lets one override answer for both criticCollectionView and
  // audienceCollectionView.
  int numberOfItemsInSection(CollectionView& collection, int section) override;
  CollectionViewCell* cellForItemAt(CollectionView& collection, IndexPath path) override;
  void didSelectItemAt(CollectionView& collection, IndexPath path) override;

  Label* headerLabel = nullptr;
  Label* movieDescriptionLabel = nullptr;
  ImageView* criticImageView = nullptr;
  ImageView* audienceImageView = nullptr;
  Label* criticScoreLabel = nullptr;
  Label* audienceScoreLabel = nullptr;
  Label* criticReviewCountLabel = nullptr;
  Label* audienceReviewCountLabel = nullptr;
  CollectionView* criticCollectionView = nullptr;
  CollectionView* audienceCollectionView = nullptr;
  View* scoreView = nullptr;
  // Held by value, so the reviews last as long as the controller and not as long as the page that
  // produced them.
  std::vector<CriticReview> allReviews;
  std::vector<AudienceReview> allAudienceReviews;

 private:
  // A reference member, so the controller cannot be copy-assigned and must not outlive the game.
  Game& game_;
};

}  // namespace lumora
