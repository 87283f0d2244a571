/*
 * Builds the film detail page. loadView makes a scrolling page and calls five builders in a fixed
 * order, each adding its panel to the column, then wires the buttons. viewDidLoad subscribes to
 * the rating notification and fills every label from the selected film, found through
 * game_.selection.selectedFilmId. It then styles the buttons and panels, sizes the cast table to
 * its rows, binds the cast list, sets the rating button and loads the headshot. The buttons segue
 * to quotes, the top 250, the awards, the box-office or episode figures, or the rating screen.
 */
#include "career/database/screens/ImbdFilmDetailViewController.hpp"

#include <QHBoxLayout>

#include "career/database/FilmDatabaseAwards.hpp"
#include "career/database/FilmDatabaseProfile.hpp"
#include "career/database/FilmDatabaseSorts.hpp"
#include "career/database/FilmDatabaseText.hpp"
#include "career/database/FilmPage.hpp"
#include "career/database/TopGrossingChart.hpp"
#include "career/database/screens/DatabaseRoutes.hpp"
#include "career/database/screens/FilmDatabaseRows.hpp"
#include "career/database/screens/ImbdCastTableViewCell.hpp"
#include "platform/uikit/ImageView.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

namespace {

constexpr const char* kCastCell = "imbdCastViewCell";
// Used both as the cast table's row height and to fix the table's total height in viewDidLoad.
constexpr double kCastRowHeight = 90;

// Genre buttons share dark small-size titles; their border and corner radius are added in
// viewDidLoad.
Button* genreButton(QWidget* parent, const char* name) {
  Button* button = makeButton(parent, name);
  button->setTitleColor(toQColor(palette::blackUI));
  button->setTitleFontName(kMedium, TextSize::Small);
  return button;
}

}  // namespace

ImbdFilmDetailViewController::ImbdFilmDetailViewController(Game& game) : game_(game) {}

void ImbdFilmDetailViewController::loadView() {
  const DatabasePage scrolling = makeDatabasePage(this, true);
  QVBoxLayout* page = scrolling.column;
  Button* close = scrolling.close;
  headerLabel = scrolling.header;

  // The call order sets the order of the panels on the page. The wiring below depends on these
  // builders, because they create the buttons.
  buildTitleAndRatings(page);
  buildAwardsAndCast(page);
  buildDidYouKnow(page);
  buildReviews(page);
  buildBoxOffice(page);
  close->onTap([this] { closeButton(); });
  quoteButton->onTap([this] { quoteButtonAction(); });
  topMovieButton->onTap([this] { topMovieButtonAction(); });
  awardButton->onTap([this] { awardButtonAction(); });
  ratingButton->onTap([this] { myRating(); });
}

void ImbdFilmDetailViewController::buildTitleAndRatings(QVBoxLayout* page) {
  movieHeaderDetailLabel = darkLabel(this, "movieHeaderDetailLabel");
  page->addWidget(movieHeaderDetailLabel);
  auto* genres = new QHBoxLayout();
  categoryButton1 = genreButton(this, "categoryButton1");
  categoryButton2 = genreButton(this, "categoryButton2");
  categoryButton3 = genreButton(this, "categoryButton3");
  genres->addWidget(categoryButton1);
  genres->addWidget(categoryButton2);
  genres->addWidget(categoryButton3);
  // The stretch keeps the genre buttons packed to the left.
  genres->addStretch(1);
  page->addLayout(genres);

  auto* ratings = new QHBoxLayout();
  ratingLabel = darkLabel(this, "ratingLabel", 2);
  ratingButton = makeButton(this, "ratingButton");
  ratingButton->setTitleColor(toQColor(palette::link));
  ratingButton->setTitleFontName(kDemiBold, TextSize::Body);
  metaScoreLabel = darkLabel(this, "metaScoreLabel", 1);
  // Fixed square badge for the metascore; fillPage gives it a score-based background colour.
  metaScoreLabel->setFixedSize(36, 36);
  metaScoreLabel->setAlignment(Qt::AlignCenter);
  metaScoreLabel->setFontName(kDemiBold, TextSize::Body);
  metaScoreSubtitleLabel = darkLabel(this, "metaScoreSubtitleLabel", 2);
  ratings->addWidget(ratingLabel);
  // The rating button takes the row's spare width.
  ratings->addWidget(ratingButton, 1);
  ratings->addWidget(metaScoreLabel);
  ratings->addWidget(metaScoreSubtitleLabel);
  page->addLayout(ratings);
}

void ImbdFilmDetailViewController::buildAwardsAndCast(QVBoxLayout* page) {
  // makePanel fills this pointer with the panel's inner column.
  QVBoxLayout* awardColumn = nullptr;
  awardVerticalView = makePanel(this, "awardVerticalView", awardColumn);
  awardsSubtitleLabel = darkLabel(this, "awardsSubtitleLabel", 2);
  awardButton = makeLinkButton(this, "awardButton", "See all awards ›");
  awardColumn->addWidget(awardsSubtitleLabel);
  awardColumn->addWidget(awardButton);
  page->addWidget(awardVerticalView);

  QVBoxLayout* castColumn = nullptr;
  castVerticalView = makePanel(this, "castVerticalView", castColumn);
  topBilledCastLabel = darkLabel(this, "topBilledCastLabel", 1);
  castTableView = makeTable(this, "castTableView", kCastRowHeight);
  castColumn->addWidget(topBilledCastLabel);
  castColumn->addWidget(castTableView);
  // The description sits inside the cast panel, below the cast table.
  movieDescriptionLabel = darkLabel(this, "movieDescriptionLabel");
  movieDescriptionLabel->setFontName(kMedium, TextSize::Subhead);
  castColumn->addWidget(movieDescriptionLabel);
  page->addWidget(castVerticalView);
}

void ImbdFilmDetailViewController::buildDidYouKnow(QVBoxLayout* page) {
  QVBoxLayout* knowColumn = nullptr;
  didYouKnowView = makePanel(this, "didYouKnowView", knowColumn);
  quoteLabel = darkLabel(this, "quoteLabel");
  quoteButton = makeLinkButton(this, "quoteButton", "See all quotes ›");
  auto* chartRow = new QHBoxLayout();
  topMovieLabel = darkLabel(this, "topMovieLabel", 1);
  topMovieButton = makeLinkButton(this, "topMovieButton", "Top 250 ›");
  chartRow->addWidget(topMovieLabel, 1);
  chartRow->addWidget(topMovieButton);
  knowColumn->addWidget(quoteLabel);
  knowColumn->addWidget(quoteButton);
  knowColumn->addLayout(chartRow);
  page->addWidget(didYouKnowView);
}

void ImbdFilmDetailViewController::buildReviews(QVBoxLayout* page) {
  QVBoxLayout* reviewColumn = nullptr;
  reviewsVerticalView = makePanel(this, "reviewsVerticalView", reviewColumn);
  userReviewSectionRatingLabel = darkLabel(this, "userReviewSectionRatingLabel", 1);
  auto* critics = new QHBoxLayout();
  metacriticFeaturedReviewRatingLabel = darkLabel(this, "metacriticFeaturedReviewRatingLabel", 1);
  // Smaller square badge that repeats the metascore beside the critic summary.
  metacriticFeaturedReviewRatingLabel->setFixedSize(30, 30);
  metacriticFeaturedReviewRatingLabel->setAlignment(Qt::AlignCenter);
  metacriticFeaturedReviewTitleLabel = darkLabel(this, "metacriticFeaturedReviewTitleLabel", 1);
  critics->addWidget(metacriticFeaturedReviewRatingLabel);
  critics->addWidget(metacriticFeaturedReviewTitleLabel, 1);
  featuredReviewLabel = darkLabel(this, "featuredReviewLabel");
  reviewButton = makeButton(this, "reviewButton", "Reviews");
  reviewButton->setTitleColor(toQColor(palette::blackUI));
  reviewButton->setBackgroundColor(toQColor(palette::gold));
  reviewColumn->addWidget(userReviewSectionRatingLabel);
  reviewColumn->addLayout(critics);
  reviewColumn->addWidget(featuredReviewLabel);
  reviewColumn->addWidget(reviewButton);
  page->addWidget(reviewsVerticalView);
}

void ImbdFilmDetailViewController::buildBoxOffice(QVBoxLayout* page) {
  QVBoxLayout* moneyColumn = nullptr;
  boxOfficeVerticalView = makePanel(this, "boxOfficeVerticalView", moneyColumn);
  boxOfficeTitleLabel = darkLabel(this, "boxOfficeTitleLabel", 1);
  boxOfficeTitleLabel->setAttributedText(
      AttributedString("BOX OFFICE", kerned(kDemiBold, TextSize::Small, std::nullopt, 2.0)));
  boxOfficeLabel = darkLabel(this, "boxOfficeLabel");
  Button* figures = makeLinkButton(this, "boxOfficeButton", "See more ›");
  moneyColumn->addWidget(boxOfficeTitleLabel);
  moneyColumn->addWidget(boxOfficeLabel);
  moneyColumn->addWidget(figures);
  page->addWidget(boxOfficeVerticalView);
  // Added by the last builder, so the stretch pushes all panels to the top of the page.
  page->addStretch(1);
  // This button is local, so it is wired here rather than in loadView.
  figures->onTap([this] { boxOfficeButton(); });
}

void ImbdFilmDetailViewController::viewDidLoad() {
  // Each rating notification re-reads the selected film and redraws the rating button.
  ratingObserver_ = game_.notifications.addObserver(
      this, "imbdRatingNotification", [this](const Notification& n) { onNotificationWithNotification(n); });
  // fillPage replaces this table with one built from allBoxOfficeList, but only when the selected
  // film is found.
  topGrossingFilms = topGrossingFilmsTable();
  fillPage();
  headerLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  // Styling comes after fillPage, which sets the first genre button's title and visibility.
  for (Button* category : {categoryButton1, categoryButton2, categoryButton3}) {
    category->setBackgroundColor(toQColor(palette::clear));
    category->setCornerRadius(5);
    lumora::setBorder(category, 0.5, toQColor(palette::hairlineGrey));
  }
  reviewButton->setCornerRadius(5);
  for (View* panel :
       {castVerticalView, awardVerticalView, reviewsVerticalView, boxOfficeVerticalView, didYouKnowView}) {
    panel->setCornerRadius(2);
  }
  // The height is the row height times the cast count, so the table shows every row without
  // scrolling. For example, 5 cast members give 450 and none give 0.
  castTableView->setFixedHeight(
      static_cast<int>(kCastRowHeight * static_cast<double>(allCastMembers.size())));
  // Bound after fillPage, which fills allCastMembers.
  castList_ = bindRecords<ImbdCastTableViewCell>(
      castTableView, allCastMembers, kCastCell,
      [this](ImbdCastTableViewCell& cell, const Cast& cast, int) { fillCastCell(cell, cast); });
  refreshRatingButton();
  // Comes after the binding because a successful load calls reloadData to redraw the cast cells
  // with the headshot.
  loadUploadedImage();
}

void ImbdFilmDetailViewController::fillPage() {
  const Film* found = findFilm(game_.allFilmList, game_.selection.selectedFilmId);
  // With no matching film, every label keeps its initial content and the cast list stays empty.
  if (!found) return;
  // Works on a copy of the found film.
  const Film film = *found;
  // Kept for boxOfficeButton, which picks its destination from it.
  typeOfFilm = film.typeOfFilm;
  const GameState& state = game_.state;

  topGrossingFilms = lumora::topGrossingFilms(game_.allBoxOfficeList);
  // Empty when the title is not among the top grossing films; topGrossingRankText turns either
  // case into text.
  const std::optional<std::size_t> rank = topGrossingRank(topGrossingFilms, film.title);

  headerLabel->setText(film.title);
  movieHeaderDetailLabel->setAttributedText(
      AttributedString(film.title + "\n", face(kMedium, TextSize::Figure, palette::blackUI))
          .append(filmHeaderDetailText(film), face(kMedium, TextSize::Subhead)));
  // Only the first genre is shown. Its button is hidden when the genre is empty, and the other two
  // buttons are always hidden here.
  const std::string genre = firstGenre(film);
  categoryButton1->setTitle(genre);
  categoryButton1->setVisible(!genre.empty());
  categoryButton2->hide();
  categoryButton3->hide();

  // The cast list is built from the film, the player's name and the game's cast members.
  allCastMembers = composeCastList(film, state.myName, game_.allCastMembers);

  // Reused in the user review panel below.
  const std::string rating = ratingText(film.imbdRating);
  ratingLabel->setAttributedText(
      AttributedString(rating, face(kDemiBold, TextSize::Title3, palette::blackUI))
          .append("/10", face(kMedium, TextSize::Subhead))
          .append("\n" + groupedCountText(static_cast<double>(film.numImbdRatings)),
                  face(kMedium, TextSize::Subhead)));

  const std::string metascore = std::to_string(film.imbdMetascore);
  // Both badges show the same metascore on the same score-based colour.
  for (Label* score : {metaScoreLabel, metacriticFeaturedReviewRatingLabel}) {
    score->setText(metascore);
    lumora::setBackgroundColor(score, toQColor(scoreColor(film.imbdMetascore)));
  }
  // The critic count fills both the metascore subtitle and the review summary.
  const std::string critics = std::to_string(film.numMetascoreRatings);
  metaScoreSubtitleLabel->setAttributedText(
      AttributedString("Metscore", face(kDemiBold, TextSize::Title3, palette::blackUI))
          .append("\n" + critics + " critics", face(kMedium, TextSize::Subhead)));
  metacriticFeaturedReviewTitleLabel->setAttributedText(
      AttributedString("Metscore", face(kMedium, TextSize::Footnote, palette::blackUI))
          .append(" (based on " + critics + " reviews)", face(kMedium, TextSize::Footnote)));
  topBilledCastLabel->setAttributedText(
      AttributedString("TOP BILLED CAST", kerned(kDemiBold, TextSize::Small, std::nullopt, 2.0)));
  movieDescriptionLabel->setText(filmDescriptionText(film, game_.allFilmList));

  const AwardSummary summary =
      titleAwardSummary(titleAwards(game_.allMovieAwards, film.filmId), film.typeOfFilm);
  awardsSubtitleLabel->setAttributedText(
      AttributedString(summary.headline, face(kDemiBold, TextSize::Callout, palette::blackUI))
          .append("\n" + winsAndNominationsText(summary.wins, summary.nominations),
                  face(kMedium, TextSize::Footnote)));
  topMovieLabel->setAttributedText(
      AttributedString(topGrossingRankText(rank), face(kMedium, TextSize::Footnote)));
  // The quote is drawn with game_.random, so it can change each time the page is filled.
  quoteLabel->setAttributedText(
      AttributedString("Quotes", face(kDemiBold, TextSize::Callout, palette::blackUI))
          .append("\n" + quoteForTitle(state.imbdQuotes, film.filmId, game_.random),
                  face(kMedium, TextSize::Footnote)));

  // The empty leading run carries the attributes that come before the star symbol.
  userReviewSectionRatingLabel->setAttributedText(
      AttributedString("", face(kDemiBold, TextSize::Callout, palette::blackUI))
          .appendSymbol("star.fill", palette::yellowUI, 1.2, -1, TextSize::Callout)
          .append(" " + rating, face(kDemiBold, TextSize::Grade, palette::blackUI))
          .append("/10", face(kMedium, TextSize::Subhead)));
  // The review appears twice: first as a teaser line, then in full below it.
  const std::string review = featuredReview(film);
  featuredReviewLabel->setAttributedText(
      AttributedString("Featured Review\n", face(kDemiBold, TextSize::Callout, palette::blackUI))
          .append(featuredReviewTeaser(review), face(kMedium, TextSize::Footnote, palette::blackUI))
          .append("\n" + review, face(kMedium, TextSize::Footnote)));

  const FilmFiguresBlock block = filmFiguresBlock(game_, film);
  AttributedString figures;
  // Each figure line is a dark caption followed by its value, and the block's closing note ends
  // the text.
  for (const FigureLine& line : block.lines) {
    figures.append(line.caption, face(kMedium, TextSize::Footnote, palette::blackUI))
        .append(line.value, face(kMedium, TextSize::Footnote));
  }
  figures.append(block.closingNote, face(kMedium, TextSize::Footnote));
  boxOfficeLabel->setAttributedText(figures);
}

// Without a film, the button shows "Rate this" and myFilmRating keeps its previous value.
void ImbdFilmDetailViewController::refreshRatingButton() {
  const Film* film = findFilm(game_.allFilmList, game_.selection.selectedFilmId);
  if (!film) {
    ratingButton->setSystemImage("star");
    ratingButton->setTitle("Rate this");
    return;
  }
  myFilmRating = myFilmRatingOf(*film);
  // A stored rating above 0 shows a filled star and the score out of 10, such as " 7/10".
  // Otherwise an empty star invites a rating.
  if (film->myRating > 0) {
    ratingButton->setSystemImage("star.fill");
    ratingButton->setAttributedTitle(
        AttributedString(" " + std::to_string(myFilmRating),
                         face(kDemiBold, TextSize::Grade, palette::blackUI))
            .append("/10", face(kMedium, TextSize::Subhead,
                                palette::legibleOn(palette::hairlineGrey, palette::whiteUI))));
  } else {
    ratingButton->setSystemImage("star");
    ratingButton->setTitle(" Rate this");
  }
}

void ImbdFilmDetailViewController::loadUploadedImage() {
  // Only a decoded headshot sets the flag and reloads the cells. Otherwise the player's row keeps
  // the default cast icon.
  if (const std::optional<QImage> picture = storedHeadshotPicture(game_)) {
    myUploadedImage = *picture;
    hasUploadedImage = true;
    castTableView->reloadData();
  }
}

void ImbdFilmDetailViewController::onNotificationWithNotification(const Notification&) {
  refreshRatingButton();
}

void ImbdFilmDetailViewController::quoteButtonAction() {
  bounceAndPerformSegue(*this, quoteButton, kGoToQuoteDetail);
}

void ImbdFilmDetailViewController::topMovieButtonAction() {
  bounceAndPerformSegue(*this, topMovieButton, kGoToTop250);
}

void ImbdFilmDetailViewController::awardButtonAction() {
  tapBounceWithHaptic(awardButton);
  // Set before the segue, so the flag is already in game_.selection when the next screen starts.
  game_.selection.showSelectedFilmAwardsOnly = 1;
  performSegue(kGoToAllMovieAwards);
}

void ImbdFilmDetailViewController::boxOfficeButton() {
  // typeOfFilm comes from fillPage and keeps its default value when no film was found.
  switch (figuresDestination(typeOfFilm)) {
    case FiguresDestination::EpisodeRatings:
      performSegue(kGoToEpisodeRatingDetail);
      break;
    case FiguresDestination::BoxOffice:
      performSegue(kGoToBoxOfficeDetail);
      break;
    case FiguresDestination::NoTheatricalRelease:
      // Titles with no theatrical release get an alert instead of a figures screen.
      present(AlertController(kNoTheatricalReleaseTitle, kNoTheatricalReleaseMessage).addAction("👍"));
      break;
  }
}

void ImbdFilmDetailViewController::myRating() {
  // Once myFilmRating is 1 or more, a tap does nothing: no bounce and no segue.
  if (myFilmRating >= 1) return;
  tapBounceWithHaptic(ratingButton);
  performSegue(kGoToMyImbdRating);
}

void ImbdFilmDetailViewController::closeButton() {
  dismiss();
}

void ImbdFilmDetailViewController::fillCastCell(ImbdCastTableViewCell& cell, const Cast& cast) {
  // Half of the 76-point picture, which makes the picture round.
  cell.castImage->setCornerRadius(38);
  cell.castTitleLabel->setAttributedText(
      AttributedString(cast.name, face(kMedium, TextSize::Headline, palette::blackUI))
          .append(castSecondLine(cast, game_.state.myName), face(kMedium, TextSize::Small)));
  // The player's row is found by matching the cast name to the player's name. It uses the loaded
  // headshot when there is one and kCastIconImage otherwise; every other cast member gets a
  // picture from castPictureName.
  if (cast.name == game_.state.myName) {
    if (hasUploadedImage) {
      cell.castImage->setImage(myUploadedImage, "headshot");
    } else {
      cell.castImage->setImageNamed(kCastIconImage);
    }
  } else {
    cell.castImage->setImageNamed(castPictureName(cast, game_.listOfBankableStars));
  }
}

}  // namespace lumora
