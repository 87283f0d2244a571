/*
 * Builds the two review card cells shown on the review detail page. Both call cardColumn, which
 * fills the cell with a dark card with rounded corners and returns the column the labels stack in.
 * The critic card puts a 40-point picture beside the name and outlet; the audience card starts
 * with the name alone. The review label takes the spare height, so the date line stays at the
 * bottom. The cells only lay out and style; their texts are filled in by the screen that dequeues
 * them.
 */
#include "career/reviews_awards/screens/ReviewCollectionViewCells.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "career/reviews_awards/screens/ReviewSitePage.hpp"
#include "platform/uikit/ImageView.hpp"

namespace lumora {

using namespace kit;

namespace {

// The card that fills the cell, with the column its texts go into.
QVBoxLayout* cardColumn(CollectionViewCell* cell, View*& mainView) {
  // Zero margins, so the card fills the whole cell.
  auto* outer = new QVBoxLayout(cell);
  outer->setContentsMargins(0, 0, 0, 0);
  // Stored through the reference, so the cell's own mainView field points at the card its labels
  // are parented to.
  mainView = makeCard(cell, "mainView", palette::darkCard, 5);
  outer->addWidget(mainView);
  auto* column = new QVBoxLayout(mainView);
  column->setContentsMargins(Spacing::Loose, Spacing::Loose, Spacing::Loose, Spacing::Loose);
  column->setSpacing(4);
  return column;
}

}  // namespace

CriticReviewCollectionViewCell::CriticReviewCollectionViewCell(QWidget* parent) : CollectionViewCell(parent) {
  QVBoxLayout* column = cardColumn(this, mainView);
  // Picture on the left, name over outlet on the right.
  auto* who = new QHBoxLayout();
  who->setSpacing(Spacing::Standard);
  profileImage = new ImageView(mainView);
  profileImage->setObjectName(QStringLiteral("profileImage"));
  profileImage->setFixedSize(40, 40);
  auto* names = new QVBoxLayout();
  names->setSpacing(0);
  nameLabel = lightLabel(mainView, "nameLabel", kDemiBold, TextSize::Subhead, 1, palette::whiteUI);
  newsOutletLabel =
      lightLabel(mainView, "newsOutletLabel", kMedium, TextSize::Caption, 1, palette::faintText);
  names->addWidget(nameLabel);
  names->addWidget(newsOutletLabel);
  who->addWidget(profileImage);
  // The names column takes all width the picture leaves.
  who->addLayout(names, 1);
  column->addLayout(who);
  // Up to six lines of review. The stretch factor 1 gives it the spare height, pushing the date to
  // the bottom.
  reviewLabel = lightLabel(mainView, "reviewLabel", kMedium, TextSize::Small, 6, palette::lightText);
  column->addWidget(reviewLabel, 1);
  dateLabel = lightLabel(mainView, "dateLabel", kMedium, TextSize::Caption, 1, palette::faintText);
  column->addWidget(dateLabel);
}

AudienceReviewCollectionViewCell::AudienceReviewCollectionViewCell(QWidget* parent)
    : CollectionViewCell(parent) {
  QVBoxLayout* column = cardColumn(this, mainView);
  nameLabel = lightLabel(mainView, "nameLabel", kDemiBold, TextSize::Subhead, 1, palette::whiteUI);
  column->addWidget(nameLabel);
  reviewLabel = lightLabel(mainView, "reviewLabel", kMedium, TextSize::Small, 6, palette::lightText);
  column->addWidget(reviewLabel, 1);
  // The detail screen writes the star rating and date into this label.
  dateLabel = lightLabel(mainView, "dateLabel", kMedium, TextSize::Caption, 1, palette::whiteUI);
  column->addWidget(dateLabel);
}

}  // namespace lumora
