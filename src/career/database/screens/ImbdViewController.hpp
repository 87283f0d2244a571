#pragma once

#include <QVBoxLayout>
#include <memory>
#include <vector>

#include "career/database/screens/ImbdAwardTableViewCell.hpp"
#include "career/database/screens/ImbdTableViewCell.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Button;
class ImageView;
class Label;
class View;

// The player's own page in the film database: name and roles, headshot, biography, the three
// latest credits, a quote and the awards; the way into every other page of the database.
class ImbdViewController : public ViewController {
 public:
  explicit ImbdViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;

  void onNotificationWithNotification(const Notification& notification);
  void buildProfile();
  void showNameAndBiography();
  void loadProfileHeadshot();

  // Actions.
  void closeButton();
  void quoteButtonAction();
  void awardButtonAction();
  // Links of the layout.
  void filmographyButton();
  void biographyButton();
  void weekendBoxOfficeButton();
  void topTenRatingsButton();

  TableView* imbdTableView = nullptr;
  TableView* awardTableView = nullptr;
  Button* awardButton = nullptr;
  Button* addToFavoritesButton = nullptr;
  Button* quoteButton = nullptr;
  Label* headerLabel = nullptr;
  Label* imbdNameLabel = nullptr;
  Label* imbdAboutDescriptionLabel = nullptr;
  ImageView* profileImageView = nullptr;
  Label* knownForTitleLabel = nullptr;
  Label* noCreditsLabel = nullptr;  // in place of the credits until there is one
  Label* birthdayLabel = nullptr;
  Label* awardsSubtitleLabel = nullptr;
  Label* personalDetailLabel = nullptr;
  Label* quoteLabel = nullptr;
  View* filmographyVerticalView = nullptr;
  View* awardVerticalView = nullptr;
  View* personalDetailVerticalView = nullptr;
  View* quoteView = nullptr;
  const Color blackUI = palette::blackUI;
  const Color yellowUI = palette::yellowUI;
  std::vector<Film> allFilmography;
  std::vector<Award> allAwardedFilmography;

 private:
  // The parts of the page, top to bottom.
  void buildProfile(QVBoxLayout* page);
  void buildDetailsAndCredits(QVBoxLayout* page);
  void buildQuotesAndAwards(QVBoxLayout* page);
  void buildChartLinks(QVBoxLayout* page);
  void openFilm(std::int64_t filmId);

  Game& game_;
  ObserverToken imbdObserver_;
  std::unique_ptr<RecordList<Film, ImbdTableViewCell>> creditList_;
  std::unique_ptr<RecordList<Award, ImbdAwardTableViewCell>> awardList_;
};

}  // namespace lumora
