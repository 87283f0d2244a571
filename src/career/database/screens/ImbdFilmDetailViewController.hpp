/*
 * Declares the page for one title in the film database. Its public widget pointers are filled when
 * the view is built, and its actions cover quotes, chart rank, awards, box office, the player's
 * own rating and closing. Five private builders each add one section of the page to a shared
 * column layout. fillCastCell writes one Cast into one cast row, and castList_ holds a RecordList
 * over Cast records and cast rows. The controller keeps a Game by reference, so that Game must
 * outlive it.
 */
#pragma once

#include <QImage>
#include <QVBoxLayout>
#include <cstdint>
#include <memory>
#include <vector>

#include "career/database/DatabaseContent.hpp"
#include "career/database/FilmCastList.hpp"
#include "career/database/screens/ImbdCastTableViewCell.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

// Only pointers to these are held here, so a name-only declaration is enough.
class Button;
class Label;
class View;

// One title's page in the film database: header, ratings, critics' score, awards, cast,
// description, quote, featured review, box office or viewing, and its all-time chart rank.
class ImbdFilmDetailViewController : public ViewController {
 public:
  explicit ImbdFilmDetailViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  void fillPage();
  void refreshRatingButton();
  void loadUploadedImage();
  void onNotificationWithNotification(const Notification& notification);

  // Actions.
  void quoteButtonAction();
  void topMovieButtonAction();
  void awardButtonAction();
  void boxOfficeButton();
  void myRating();
  void closeButton();

  // Every widget pointer below starts null, so none may be used before the page's widgets are
  // assigned to it.
  Label* headerLabel = nullptr;
  Label* movieHeaderDetailLabel = nullptr;
  Label* ratingLabel = nullptr;
  Button* categoryButton1 = nullptr;
  Button* categoryButton2 = nullptr;
  Button* categoryButton3 = nullptr;
  Label* metaScoreLabel = nullptr;
  Label* metaScoreSubtitleLabel = nullptr;
  Label* awardsSubtitleLabel = nullptr;
  Label* topMovieLabel = nullptr;
  Label* quoteLabel = nullptr;
  Button* awardButton = nullptr;
  Button* ratingButton = nullptr;
  View* castVerticalView = nullptr;
  View* awardVerticalView = nullptr;
  View* reviewsVerticalView = nullptr;
  View* boxOfficeVerticalView = nullptr;
  View* didYouKnowView = nullptr;
  Label* topBilledCastLabel = nullptr;
  Label* movieDescriptionLabel = nullptr;
  Label* userReviewSectionRatingLabel = nullptr;
  Label* metacriticFeaturedReviewTitleLabel = nullptr;
  Label* metacriticFeaturedReviewRatingLabel = nullptr;
  Label* featuredReviewLabel = nullptr;
  Button* reviewButton = nullptr;
  Label* boxOfficeTitleLabel = nullptr;
  Button* quoteButton = nullptr;
  Label* boxOfficeLabel = nullptr;
  Button* topMovieButton = nullptr;
  TableView* castTableView = nullptr;

  std::int64_t typeOfFilm = 0;
  std::vector<Cast> allCastMembers;
  std::int64_t myFilmRating = 0;
  QImage myUploadedImage;
  bool hasUploadedImage = false;
  // The all-time chart as this page merged it (the chart screen shows the same).
  std::vector<MovieRecord> topGrossingFilms;

 private:
  // The parts of the page, top to bottom.
  void buildTitleAndRatings(QVBoxLayout* page);
  void buildAwardsAndCast(QVBoxLayout* page);
  void buildDidYouKnow(QVBoxLayout* page);
  void buildReviews(QVBoxLayout* page);
  void buildBoxOffice(QVBoxLayout* page);
  // Its arguments match the record and row types of castList_: one Cast, written into one
  // ImbdCastTableViewCell.
  void fillCastCell(ImbdCastTableViewCell& cell, const Cast& cast);

  // Held by reference, so the Game must outlive this controller.
  Game& game_;
  ObserverToken ratingObserver_;
  std::unique_ptr<RecordList<Cast, ImbdCastTableViewCell>> castList_;
};

}  // namespace lumora
