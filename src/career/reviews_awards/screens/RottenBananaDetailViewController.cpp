/*
 * Shows the review page of the title whose id is in game_.selection.selectedReviewFilmId. loadView
 * lays out the header, a score card with critic and audience columns, the description and two
 * sideways-scrolling rows of review cards. viewDidLoad empties both review lists, loads the page,
 * registers the cell types and makes this screen the data source and delegate of both rows before
 * reloading them. The same data-source methods serve both rows and pick the list by comparing the
 * collection's address with criticCollectionView.
 */
#include "career/reviews_awards/screens/RottenBananaDetailViewController.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "career/reviews_awards/ReviewActions.hpp"
#include "career/reviews_awards/screens/ReviewCollectionViewCells.hpp"
#include "career/reviews_awards/screens/ReviewSitePage.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/TextTransforms.hpp"
#include "platform/uikit/ImageView.hpp"

namespace lumora {

using namespace kit;

namespace {

// Reuse identifiers used both for registerCell and for dequeueReusableCell.
constexpr const char* kCriticCell = "criticCollectionViewCell";
constexpr const char* kAudienceCell = "audienceCollectionViewCell";
// Every card is 250 by 190. The row's height is fixed to 190 in makeCardRow, so each row shows one
// line of cards scrolling sideways.
const QSize kCardSize{250, 190};

// One score of the panel: icon and percentage over its review count.
QVBoxLayout* scoreColumn(QWidget* parent, ImageView*& icon, Label*& score, Label*& count,
                         const char* iconName, const char* scoreName, const char* countName,
                         const char* unscoredIcon) {
  // Fills icon, score and count through the references, so the caller's fields point at the new
  // widgets. The icon and score share a row, with the count below.
  auto* column = new QVBoxLayout();
  auto* row = new QHBoxLayout();
  icon = new ImageView(parent);
  icon->setObjectName(QString::fromLatin1(iconName));
  icon->setContentMode(ImageView::ContentMode::ScaleAspectFit);
  icon->setFixedSize(44, 44);
  icon->setImageNamed(unscoredIcon);  // until the title's score is read
  score = lightLabel(parent, scoreName, kBold, TextSize::Figure, 1);
  row->addWidget(icon);
  row->addWidget(score, 1);
  count = lightLabel(parent, countName, kMedium, TextSize::Footnote, 1);
  count->setTextColor(palette::faintText);
  column->addLayout(row);
  column->addWidget(count);
  return column;
}

// A horizontal collection row sized to exactly one card in height.
CollectionView* makeCardRow(QWidget* parent, const char* name) {
  auto* row = new CollectionView(parent);
  row->setObjectName(QString::fromLatin1(name));
  row->setScrollDirection(CollectionView::ScrollDirection::Horizontal);
  row->setItemSize(kCardSize);
  row->setSpacing(Spacing::Loose);
  row->setFixedHeight(kCardSize.height());
  return row;
}

}  // namespace

RottenBananaDetailViewController::RottenBananaDetailViewController(Game& game) : game_(game) {}

void RottenBananaDetailViewController::loadView() {
  // The header may take up to three lines, for the title and its facts.
  const DarkPage page = makeDarkPage(this, 3);
  Button* close = page.close;
  headerLabel = page.header;
  headerLabel->setText("Reviews");
  QVBoxLayout* column = darkScrollingColumn(this, page.outer);

  scoreView = makeCard(this, "scoreView", palette::darkCard, 10);
  auto* scores = new QHBoxLayout(scoreView);
  scores->setContentsMargins(Spacing::Margin, Spacing::Loose, Spacing::Margin, Spacing::Loose);
  // Each score column gets stretch 1, so the two split the card's width in half.
  scores->addLayout(
      scoreColumn(scoreView, criticImageView, criticScoreLabel, criticReviewCountLabel, "criticImageView",
                  "criticScoreLabel", "criticReviewCountLabel", "greyedBanana.png"),
      1);
  scores->addLayout(
      scoreColumn(scoreView, audienceImageView, audienceScoreLabel, audienceReviewCountLabel,
                  "audienceImageView", "audienceScoreLabel", "audienceReviewCountLabel", "greyedPopcorn.png"),
      1);
  column->addWidget(scoreView);

  movieDescriptionLabel = lightLabel(this, "movieDescriptionLabel", kMedium, TextSize::Small, 0);
  movieDescriptionLabel->setTextColor(palette::lightText);
  column->addWidget(movieDescriptionLabel);

  Label* criticsHeading = lightLabel(this, "criticsHeading", kDemiBold, TextSize::Callout, 1);
  criticsHeading->setText("Critic Reviews");
  column->addWidget(criticsHeading);
  criticCollectionView = makeCardRow(this, "criticCollectionView");
  column->addWidget(criticCollectionView);
  Label* audienceHeading = lightLabel(this, "audienceHeading", kDemiBold, TextSize::Callout, 1);
  audienceHeading->setText("Audience Reviews");
  column->addWidget(audienceHeading);
  audienceCollectionView = makeCardRow(this, "audienceCollectionView");
  column->addWidget(audienceCollectionView);
  column->addStretch(1);

  close->onTap([this] { closeButton(); });
}

void RottenBananaDetailViewController::viewDidLoad() {
  // Emptied first, so a title that is not found shows zero cards rather than the previous title's
  // reviews.
  allReviews.clear();
  allAudienceReviews.clear();
  loadReviewPage();
  // Applied after loadReviewPage has written the header, which may shrink to half size to fit.
  headerLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  criticCollectionView->registerCell<CriticReviewCollectionViewCell>(kCriticCell);
  audienceCollectionView->registerCell<AudienceReviewCollectionViewCell>(kAudienceCell);
  // Cell types are registered before reloadData, so the dequeues in cellForItemAt find their
  // identifiers.
  for (CollectionView* row : {criticCollectionView, audienceCollectionView}) {
    row->setDataSource(this);
    row->setDelegate(this);
    row->reloadData();
  }
  scoreView->setCornerRadius(10);
}

void RottenBananaDetailViewController::loadReviewPage() {
  // The selected film id is passed as a string. Any other outcome gives a default-built
  // FilmReviewPage, which then meets the same found check.
  const FilmReviewPage page =
      runAction(game_, kFilmReviewPageAction, std::to_string(game_.selection.selectedReviewFilmId), this)
          .valueOr(FilmReviewPage{});
  // A stale selection leaves the page as laid out.
  if (!page.found) return;
  criticImageView->setImageNamed(page.criticIcon);
  audienceImageView->setImageNamed(page.audienceIcon);
  criticScoreLabel->setText(page.criticScoreText);
  audienceScoreLabel->setText(page.audienceScoreText);
  criticReviewCountLabel->setText(page.criticReviewCountText);
  audienceReviewCountLabel->setText(page.audienceReviewCountText);
  movieDescriptionLabel->setText(page.movieDescription);
  // The title at Title2 followed by the facts at Subhead, in one attributed text.
  headerLabel->setAttributedText(AttributedString(page.headerTitle, face(kDemiBold, TextSize::Title2))
                                     .append(page.headerFacts, face(kDemiBold, TextSize::Subhead)));
  // These copies are what numberOfItemsInSection and cellForItemAt read.
  allReviews = page.allReviews;
  allAudienceReviews = page.allAudienceReviews;
}

int RottenBananaDetailViewController::numberOfItemsInSection(CollectionView& collection, int) {
  // Any collection other than the critic row is counted as the audience row.
  return static_cast<int>(&collection == criticCollectionView ? allReviews.size()
                                                              : allAudienceReviews.size());
}

CollectionViewCell* RottenBananaDetailViewController::cellForItemAt(CollectionView& collection,
                                                                    IndexPath path) {
  // Only the row picks the review; the section is not read.
  const auto item = static_cast<std::size_t>(path.row);
  if (&collection == criticCollectionView) {
    auto* cell = collection.dequeueReusableCell<CriticReviewCollectionViewCell>(kCriticCell, path);
    const CriticReview& review = allReviews[item];
    cell->mainView->setCornerRadius(5);
    // A 20-point radius on the 40-point picture makes it a circle.
    cell->profileImage->setCornerRadius(20);
    cell->nameLabel->setAttributedText(AttributedString(review.name, face(kDemiBold, TextSize::Subhead)));
    cell->newsOutletLabel->setText(uppercasedText(review.newsOutlet));
    cell->reviewLabel->setText(review.review);
    cell->profileImage->setImageNamed(review.image);
    cell->dateLabel->setText(review.dateText);
    return cell;
  }
  auto* cell = collection.dequeueReusableCell<AudienceReviewCollectionViewCell>(kAudienceCell, path);
  const AudienceReview& review = allAudienceReviews[item];
  cell->mainView->setCornerRadius(5);
  cell->nameLabel->setAttributedText(AttributedString(review.name, face(kDemiBold, TextSize::Subhead)));
  cell->reviewLabel->setText(review.review);
  // Only the colour is set, so the other attributes stay at their defaults.
  TextAttributes muted;
  muted.color = palette::faintText;
  // For 4 stars this reads "Rated 4/5 Stars •" followed by a space and the date, with only the
  // date part in the faint colour.
  cell->dateLabel->setAttributedText(AttributedString("Rated " + std::to_string(review.stars) + "/5 Stars •")
                                         .append(" " + review.dateText, muted));
  return cell;
}

void RottenBananaDetailViewController::didSelectItemAt(CollectionView&, IndexPath path) {
  // A tap is only logged; it opens nothing.
  consolePrint("Cell at section " + std::to_string(path.section) + ", row " + std::to_string(path.row) +
               " was tapped");
}

void RottenBananaDetailViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
