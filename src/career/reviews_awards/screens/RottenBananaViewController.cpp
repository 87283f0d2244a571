/*
 * Builds the actor's review-site profile and keeps it in step with the filter. loadView creates
 * every widget, and viewDidLoad must follow because it dereferences them. viewDidLoad subscribes
 * to "imbdNotification" and fetches the page. It then binds allFilmography to the table through
 * rows_ and sends row taps to the detail segue. The MOVIES and TV buttons set moviesOrTv, run the
 * page action again, reload the table and recolour both buttons.
 */
#include "career/reviews_awards/screens/RottenBananaViewController.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "career/database/screens/FilmDatabaseRows.hpp"
#include "career/reviews_awards/ReviewActions.hpp"
#include "career/reviews_awards/screens/ReviewRoutes.hpp"
#include "career/reviews_awards/screens/ReviewSitePage.hpp"
#include "platform/uikit/ImageView.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

namespace {

// The reuse identifier bindRecords registers the row cell under.
constexpr const char* kRowCell = "rottenFilmViewCell";
constexpr double kFilmographyRowHeight = 174;

// Like the cell's score icon helper, but the side is a parameter; 32 is used here.
ImageView* makeIcon(QWidget* parent, const char* name, int side) {
  auto* icon = new ImageView(parent);
  icon->setObjectName(QString::fromLatin1(name));
  icon->setContentMode(ImageView::ContentMode::ScaleAspectFit);
  icon->setFixedSize(side, side);
  return icon;
}

// One of the two rated titles: icon and score over the title.
QVBoxLayout* ratedColumn(QWidget* parent, const char* caption, ImageView*& image, Label*& score,
                         Label*& title, const char* imageName, const char* scoreName, const char* titleName) {
  // The caller adds this layout to its own. The new image and labels are returned through the
  // reference parameters, so one call fills the controller's three members for a column.
  auto* column = new QVBoxLayout();
  column->setSpacing(4);
  Label* heading = lightLabel(parent, caption, kDemiBold, TextSize::Caption, 1, palette::faintText);
  // lightLabel received the caption as the object name, so the visible text is set separately.
  heading->setText(caption);
  auto* scoreRow = new QHBoxLayout();
  image = makeIcon(parent, imageName, 32);
  score = lightLabel(parent, scoreName, kBold, TextSize::Title1, 1);
  scoreRow->addWidget(image);
  scoreRow->addWidget(score, 1);
  title = lightLabel(parent, titleName, kMedium, TextSize::Footnote, 3);
  column->addWidget(heading);
  column->addLayout(scoreRow);
  column->addWidget(title);
  column->addStretch(1);
  return column;
}

}  // namespace

RottenBananaViewController::RottenBananaViewController(Game& game) : game_(game) {}

void RottenBananaViewController::loadView() {
  const DarkPage page = makeDarkPage(this, 1);
  QVBoxLayout* outer = page.outer;
  Button* close = page.close;
  headerLabel = page.header;

  auto* profile = new QHBoxLayout();
  profile->setContentsMargins(Spacing::Margin, 0, Spacing::Margin, 0);
  profile->setSpacing(Spacing::Loose);
  profileImageView = new ImageView(this);
  profileImageView->setObjectName(QStringLiteral("profileImageView"));
  profileImageView->setImageNamed("profilePlaceholder.png");
  profileImageView->setFixedSize(84, 104);
  profile->addWidget(profileImageView, 0, Qt::AlignTop);
  auto* about = new QVBoxLayout();
  personalDetailLabel =
      lightLabel(this, "personalDetailLabel", kDemiBold, TextSize::Footnote, 1, palette::faintText);
  personalDetailLabel->setText("ACTOR PROFILE");
  imbdAboutDescriptionLabel = lightLabel(this, "imbdAboutDescriptionLabel", kMedium, TextSize::Small, 6);
  about->addWidget(personalDetailLabel);
  about->addWidget(imbdAboutDescriptionLabel, 1);
  profile->addLayout(about, 1);
  outer->addLayout(profile);

  auto* rated = new QHBoxLayout();
  rated->setContentsMargins(Spacing::Margin, 0, Spacing::Margin, 0);
  rated->setSpacing(Spacing::Margin);
  // Both columns take stretch 1, so the highest and lowest rated blocks split the width equally.
  rated->addLayout(
      ratedColumn(this, "HIGHEST RATED", highestRatedImage, highestRatedScoreLabel, highestRatedTitleLabel,
                  "highestRatedImage", "highestRatedScoreLabel", "highestRatedTitleLabel"),
      1);
  rated->addLayout(
      ratedColumn(this, "LOWEST RATED", lowestRatedImage, lowestRatedScoreLabel, lowestRatedTitleLabel,
                  "lowestRatedImage", "lowestRatedScoreLabel", "lowestRatedTitleLabel"),
      1);
  outer->addLayout(rated);

  auto* filters = new QHBoxLayout();
  filters->setContentsMargins(Spacing::Margin, 0, Spacing::Margin, 0);
  movieButton = makeButton(this, "movieButton", "MOVIES");
  tvButton = makeButton(this, "tvButton", "TV");
  // The two filter buttons share font, minimum height and equal stretch.
  for (Button* button : {movieButton, tvButton}) {
    button->setTitleFontName(kDemiBold, TextSize::Subhead);
    button->setMinimumHeight(36);
    filters->addWidget(button, 1);
  }
  outer->addLayout(filters);

  // Added with stretch 1 below, so the table takes all the height the fixed sections leave.
  filmographyTableView = makeTable(this, "filmographyTableView", kFilmographyRowHeight);
  darkenViewport(filmographyTableView);
  outer->addWidget(filmographyTableView, 1);

  // The lambdas capture this; they are stored on the buttons, which the view owns.
  close->onTap([this] { closeButton(); });
  movieButton->onTap([this] { movieButtonAction(); });
  tvButton->onTap([this] { tvButtonAction(); });
}

void RottenBananaViewController::viewDidLoad() {
  // The token is kept in imbdObserver_. A notification refreshes only the name and biography, not
  // the rows or the best and worst titles.
  imbdObserver_ = game_.notifications.addObserver(
      this, "imbdNotification", [this](const Notification&) { onNotificationWithNotification(); });
  // Runs before the table is bound, so allFilmography and the best and worst labels already hold
  // the current filter's page.
  buildActorReviewPage();
  headerLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  rows_ = bindRecords<RottenBananaTableViewCell>(
      filmographyTableView, allFilmography, kRowCell,
      [](RottenBananaTableViewCell& cell, const ActorReviewRow& row, int index) {
        cell.rottenBananaView->setCornerRadius(5);
        // The first row's curve tops the list like one card.
        cell.mainView->setCornerRadius(index == 0 ? 16 : 0);
        cell.criticImage->setImageNamed(row.criticIcon);
        cell.criticPercentScoreLabel->setText(row.criticScoreText);
        cell.audienceImage->setImageNamed(row.audienceIcon);
        cell.audiencePercentScoreLabel->setText(row.audienceScoreText);
        cell.yearLabel->setText(row.yearText);
        cell.creditLabel->setText(row.creditText);
        cell.filmTitleLabel->setText(row.title);
      });
  // The film id is stored in the shared selection before the segue, so the detail page can find
  // the chosen title.
  rows_->setSelect([this](const ActorReviewRow& row, int) {
    game_.selection.selectedReviewFilmId = row.filmId;
    performSegue(kGoToRottenBananaDetail);
  });
  // A tap opens the title's reviews; the row is no choice to mark.
  rows_->setHighlightsSelection(false);
  for (Button* button : {movieButton, tvButton}) button->setCornerRadius(5);
  profileImageView->setCornerRadius(5);
  // moviesOrTv starts as kReviewFilterFilms, so MOVIES starts dark and TV light.
  markChosenFilter();
  showActorBio();
  showActorHeadshot();
}

void RottenBananaViewController::onNotificationWithNotification() {
  showActorBio();
}

void RottenBananaViewController::showActorBio() {
  headerLabel->setText(game_.state.myName);
  imbdAboutDescriptionLabel->setText(actorReviewBio(game_.state));
}

void RottenBananaViewController::showActorHeadshot() {
  // A stored picture that does not decode leaves the layout's picture.
  if (const std::optional<QImage> picture = storedHeadshotPicture(game_))
    profileImageView->setImage(*picture, "headshot");
}

void RottenBananaViewController::buildActorReviewPage() {
  // The filter goes to the action as decimal text.
  const ActionOutcome outcome = runAction(game_, kActorReviewPageAction, std::to_string(moviesOrTv), this);
  // Any other outcome leaves the earlier rows and the best and worst labels as they were.
  if (!outcome.holds<ActorReviewPage>()) return;
  // The holds check above means the empty default page is not used here.
  const ActorReviewPage page = outcome.valueOr(ActorReviewPage{});
  allFilmography = page.rows;
  highestRatedTitleLabel->setText(page.best.titleText);
  highestRatedScoreLabel->setText(page.best.scoreText);
  highestRatedImage->setImageNamed(page.best.icon);
  lowestRatedTitleLabel->setText(page.worst.titleText);
  lowestRatedScoreLabel->setText(page.worst.scoreText);
  lowestRatedImage->setImageNamed(page.worst.icon);
}

void RottenBananaViewController::markChosenFilter() {
  // Any filter value other than kReviewFilterFilms marks the TV button.
  Button* chosen = moviesOrTv == kReviewFilterFilms ? movieButton : tvButton;
  Button* other = chosen == movieButton ? tvButton : movieButton;
  chosen->setBackgroundColor(palette::darkGreyUI);
  chosen->setTitleColor(palette::whiteUI);
  other->setBackgroundColor(palette::lightGreyUI);
  other->setTitleColor(palette::darkGreyUI);
}

void RottenBananaViewController::movieButtonAction() {
  chooseFilter(movieButton, kReviewFilterFilms);
}

void RottenBananaViewController::tvButtonAction() {
  chooseFilter(tvButton, kReviewFilterSeries);
}

// The order matters: tap feedback, then the new filter, the rebuilt rows, a table reload that
// reads them, and the recolour last.
void RottenBananaViewController::chooseFilter(Button* pressed, std::int64_t filter) {
  tapBounceWithHaptic(pressed);
  moviesOrTv = filter;
  buildActorReviewPage();
  filmographyTableView->reloadData();
  markChosenFilter();
}

void RottenBananaViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
