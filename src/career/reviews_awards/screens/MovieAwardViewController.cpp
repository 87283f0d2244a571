/*
 * Shows one award show's nominations. loadView lays out a close bar above a dark scrolling column
 * holding the trophy image, the show title in gold, the edition line and a single nominations
 * label. viewDidLoad runs the nominations action. Only when it returns an AwardAnnouncement does
 * it fill those views, with every category and nominee written into one styled text. Otherwise the
 * page stays empty apart from the close button.
 */
#include "career/reviews_awards/screens/MovieAwardViewController.hpp"

#include "actions/Action.hpp"
#include "career/reviews_awards/AwardAnnouncement.hpp"
#include "career/reviews_awards/AwardsActions.hpp"
#include "platform/uikit/ImageView.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

MovieAwardViewController::MovieAwardViewController(Game& game) : game_(game) {}

void MovieAwardViewController::loadView() {
  // A dark page, so that the show's gold and grey read on it.
  setBackgroundColor(toQColor(palette::charcoal));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 12, 0, 0);
  outer->setSpacing(Spacing::Tight);
  Button* close = makeCloseButton(this);
  auto* bar = new QHBoxLayout();
  bar->setContentsMargins(Spacing::Margin, 0, Spacing::Margin, 0);
  bar->addWidget(close);
  bar->addStretch(1);
  outer->addLayout(bar);
  close->onTap([this] { closeButton(); });

  // The scrolling column is given the same charcoal, so the area around the content matches the
  // page.
  QVBoxLayout* column = makeScrollingColumn(this, outer, palette::charcoal);
  imageView = new ImageView(this);
  imageView->setObjectName(QStringLiteral("imageView"));
  imageView->setFixedSize(96, 96);
  column->addWidget(imageView, 0, Qt::AlignHCenter);
  awardTitleLabel = lightLabel(this, "awardTitleLabel", 1);
  awardTitleLabel->setFontName(kBold, TextSize::ScreenTitle);
  awardTitleLabel->setTextColor(toQColor(goldUIColor));
  awardTitleLabel->setAlignment(Qt::AlignCenter);
  column->addWidget(awardTitleLabel);
  headerLabel = lightLabel(this, "headerLabel", 1);
  headerLabel->setAlignment(Qt::AlignCenter);
  column->addWidget(headerLabel);
  descriptionLabel = lightLabel(this, "descriptionLabel", 0);
  descriptionLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  column->addWidget(descriptionLabel);
  column->addStretch(1);
}

void MovieAwardViewController::viewDidLoad() {
  const ActionOutcome outcome = runAction(game_, kAwardNominationsAction, {}, this);
  if (!outcome.holds<AwardAnnouncement>()) return;
  // holds was checked just above, so the default is not expected to be used.
  const AwardAnnouncement page = outcome.valueOr(AwardAnnouncement{});
  imageView->setImageNamed(page.picture);
  awardTitleLabel->setText(page.showTitle);
  headerLabel->setAttributedText(AttributedString(page.editionLine, face(kMedium, TextSize::Callout)));

  // One style each for category headings, the NOMINEES caption, nominee names and their titles.
  const TextAttributes heading = face(kMedium, TextSize::Title2, goldUIColor);
  const TextAttributes caption = face(kMedium, TextSize::Caption, palette::standardGrey);
  const TextAttributes name = face(kDemiBold, TextSize::Subhead);
  const TextAttributes title = face(kMedium, TextSize::Small);
  AttributedString nominations;
  // For a heading H with nominees A (title X) and B (title Y), this block writes
  // "\nH\nNOMINEES\nA\nX\n\nB\nY\n". The next block's leading newline then leaves a blank line
  // between categories.
  for (const AwardCategoryBlock& block : page.categories) {
    nominations.append("\n" + block.heading + "\n", heading);
    nominations.append("NOMINEES", caption);
    for (const AwardNominee& nominee : block.nominees) {
      nominations.append("\n" + nominee.name, name);
      nominations.append("\n" + nominee.title + "\n", title);
    }
  }
  descriptionLabel->setAttributedText(nominations);
  // Set after the edition line is in place, so a long line shrinks, to no less than half size, to
  // fit the width.
  headerLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
}

void MovieAwardViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
