/*
 * Builds and fills the take-over sheet for the child chosen on the child page. loadView lays out a
 * dark sheet with a summary card (picture, name label, five talent bars), a description label and
 * a start-over button, and wires the close and start-over taps. viewDidLoad rounds corners and
 * then calls updateTakeOverSummary, which reads game_.selection.selectedChildIndex, fills the bars
 * and labels from that child and from takeOverSummary, and copies the summary's figures into the
 * temp fields. The start-over tap runs the take-over action for that same index and dismisses the
 * sheet only when the action's verdict passes.
 */
#include "life/family/screens/TakeOverDetailViewController.hpp"

#include <QGridLayout>
#include <QHBoxLayout>

#include "life/family/Children.hpp"
#include "life/family/FamilyActions.hpp"
#include "life/family/TakeOver.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/ProgressView.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

TakeOverDetailViewController::TakeOverDetailViewController(Game& game) : game_(game) {}

void TakeOverDetailViewController::loadView() {
  const DarkSheet sheet = makeDarkSheet(this, "titleLabel", TextSize::Title3, std::nullopt);
  sheet.header->setText("TAKE OVER");
  Button* close = sheet.close;
  QVBoxLayout* column = sheet.column;

  summaryView = makeCard(this, "summaryView", palette::darkCard, 10);
  auto* card = new QVBoxLayout(summaryView);
  card->setContentsMargins(14, 12, 14, 12);
  auto* top = new QHBoxLayout();
  profilePartnerImage = new ImageView(summaryView);
  profilePartnerImage->setObjectName(QStringLiteral("profilePartnerImage"));
  profilePartnerImage->setFixedSize(90, 90);
  // An empty profile until the record's own picture replaces it.
  profilePartnerImage->setImageNamed("castIcon.png");
  top->addWidget(profilePartnerImage);
  nameLabel = lightLabel(summaryView, "nameLabel", 0);
  top->addWidget(nameLabel, 1);
  card->addLayout(top);
  auto* bars = new QGridLayout();
  bars->setHorizontalSpacing(Spacing::Standard);
  // Addresses of the five bar fields, so the loop stores each new bar in its own field; their
  // order matches captions here and the talent order in updateTakeOverSummary, Charisma first and
  // Voice last.
  ProgressView** outlets[] = {&progressBar1, &progressBar2, &progressBar3, &progressBar4, &progressBar5};
  const char* captions[] = {"Charisma", "Improv", "Movement", "Scene Study", "Voice"};
  for (int i = 0; i < 5; ++i) {
    Label* caption = lightLabel(summaryView, "talentCaption", 1);
    caption->setFontName(kDemiBold, TextSize::Footnote);
    caption->setText(captions[i]);
    auto* progress = new ProgressView(summaryView);
    progress->setObjectName(QString("progressBar%1").arg(i + 1));
    progress->setProgressTintColor(toQColor(palette::greenPaletteUI));
    progress->setFixedHeight(10);
    *outlets[i] = progress;
    bars->addWidget(caption, i, 0);
    bars->addWidget(progress, i, 1);
  }
  bars->setColumnStretch(1, 1);
  card->addLayout(bars);
  column->addWidget(summaryView);

  takeOverDescriptionLabel = lightLabel(this, "takeOverDescriptionLabel", 0);
  takeOverDescriptionLabel->setFontName(kRegular, TextSize::Subhead);
  column->addWidget(takeOverDescriptionLabel);
  // Built with an empty title; updateTakeOverSummary sets the title and icon from the summary once
  // a child is found.
  startOverButton = tileButton(this, "", toQColor(palette::yellowPaletteUI), 48, TextSize::Body);
  startOverButton->setObjectName(QStringLiteral("startOverButton"));
  startOverButton->setTitleColor(palette::blackUI);
  column->addWidget(startOverButton);
  column->addStretch(1);

  close->onTap([this] { closeButton(); });
  startOverButton->onTap([this] { takeOverButton(); });
}

// Runs after loadView, since it dereferences summaryView and startOverButton, which loadView
// creates.
void TakeOverDetailViewController::viewDidLoad() {
  summaryView->setCornerRadius(10);
  startOverButton->setCornerRadius(20);
  updateTakeOverSummary();
}

void TakeOverDetailViewController::updateTakeOverSummary() {
  // childAtRow may return null, for example when the stored row is past the end of the child list.
  const Child* heir = childAtRow(game_, game_.selection.selectedChildIndex);
  if (heir == nullptr) {
    // No child at the chosen row: nothing to take over.
    nameLabel->setText(game_.state.myName);
    takeOverDescriptionLabel->setText("The world awaits...");
    // In this case the bars keep whatever progress they had and the button stays hidden, so no
    // take-over can start from this sheet.
    startOverButton->hide();
    return;
  }
  ProgressView* const bars[] = {progressBar1, progressBar2, progressBar3, progressBar4, progressBar5};
  const std::int64_t talents[] = {heir->charisma, heir->improvization, heir->movement, heir->sceneStudy,
                                  heir->voice};
  // Talents are read on a 0 to 100 scale: a charisma of 45 shows as progress 0.45.
  for (int i = 0; i < 5; ++i) bars[i]->setProgress(static_cast<double>(talents[i]) / 100.0);

  const TakeOverSummary summary = takeOverSummary(game_, *heir);
  tempCash = summary.inheritance;
  tempMaxEnergy = summary.maxEnergy;
  tempFollowers = summary.followers;
  tempName = summary.name;
  legacyNetWorth = summary.legacyNetWorth;

  // Groups digits so a follower count of 12345 shows with a thousands separator.
  NumberFormatter grouped(NumberFormatter::Style::Decimal);
  grouped.setUsesGroupingSeparator(true);
  const TextAttributes heading = face(kDemiBold, TextSize::Subhead);
  const TextAttributes value = face(kRegular, TextSize::Subhead, palette::greenPaletteUI);
  nameLabel->setAttributedText(AttributedString(heir->name + "\n", face(kBold, TextSize::Headline))
                                   .append("Followers: ", heading)
                                   .append(grouped.format(heir->followers) + "\n", value)
                                   .append("Inheritance: ", heading)
                                   .append(summary.inheritanceText + "\n", value)
                                   .append("Max Energy: ", heading)
                                   .append(std::to_string(heir->totalEnergyMax), value));
  profilePartnerImage->setImageNamed(heir->imageString);
  startOverButton->setTitle(summary.buttonTitle);
  startOverButton->setSystemImage("bolt.fill");
  startOverButton->setImageAfterTitle(true);
  takeOverDescriptionLabel->setText(summary.description);
}

void TakeOverDetailViewController::takeOverButton() {
  // The selected row goes to the action as decimal text, so row 2 becomes "2".
  const ActionOutcome outcome =
      runAction(game_, kTakeOverAction, std::to_string(game_.selection.selectedChildIndex), this);
  // On a failed verdict the alert is shown and the sheet stays open; only success dismisses it.
  if (!outcome.verdict) {
    present(noticeAlert(outcome.verdict));
    return;
  }
  dismiss();
}

void TakeOverDetailViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
