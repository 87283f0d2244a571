#pragma once

#include <memory>
#include <vector>

#include "career/reviews_awards/ActorReviewPage.hpp"
#include "career/reviews_awards/screens/RottenBananaTableViewCell.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Button;
class ImageView;
class Label;
class TableView;

// The actor's profile on the review site: name, biography and headshot, the best and worst
// critic-rated title, and the films or series with both scores. A row opens the title's page.
class RottenBananaViewController : public ViewController {
 public:
  explicit RottenBananaViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void onNotificationWithNotification();
  void showActorBio();
  void showActorHeadshot();
  void buildActorReviewPage();
  void movieButtonAction();
  void tvButtonAction();
  void closeButton();

  TableView* filmographyTableView = nullptr;
  Label* headerLabel = nullptr;
  Label* imbdAboutDescriptionLabel = nullptr;
  ImageView* profileImageView = nullptr;
  Label* personalDetailLabel = nullptr;
  Label* highestRatedTitleLabel = nullptr;
  Label* highestRatedScoreLabel = nullptr;
  ImageView* highestRatedImage = nullptr;
  Label* lowestRatedScoreLabel = nullptr;
  ImageView* lowestRatedImage = nullptr;
  Label* lowestRatedTitleLabel = nullptr;
  Button* tvButton = nullptr;
  Button* movieButton = nullptr;
  std::int64_t moviesOrTv = kReviewFilterFilms;
  std::vector<ActorReviewRow> allFilmography;

 private:
  void markChosenFilter();
  void chooseFilter(Button* pressed, std::int64_t filter);

  Game& game_;
  ObserverToken imbdObserver_;
  std::unique_ptr<RecordList<ActorReviewRow, RottenBananaTableViewCell>> rows_;
};

}  // namespace lumora
