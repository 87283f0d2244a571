/*
 * Lays out and fills the financial snapshot card for the selected title. loadView creates every
 * label, and viewDidLoad then calls showSnapshot. showSnapshot runs the financial snapshot action
 * with the selected film's id and copies the returned texts and profits into those labels, so it
 * must not run before loadView. When the action yields no snapshot, the labels keep whatever text
 * they already had.
 */
#include "studio/finance/screens/MovieStudioFinancialSnapshotViewController.hpp"

#include <QGridLayout>
#include <string>

#include "state/Game.hpp"
#include "studio/finance/StudioFinancialActions.hpp"
#include "studio/finance/StudioFinancials.hpp"
#include "studio/finance/screens/StudioFinancialPage.hpp"

namespace lumora {

using namespace kit;

namespace {

Label* figureLabel(QWidget* parent, const std::string& name) {
  Label* label = lightLabel(parent, "", 1);
  label->setObjectName(QString::fromStdString(name));
  label->setFontName(kDemiBold, TextSize::Small);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setAdjustsFontSizeToFitWidth(true, 0.5);
  return label;
}

Label* captionLabel(QWidget* parent, const std::string& name) {
  Label* label = studio_finance::greyLabel(parent, "", 1);
  label->setObjectName(QString::fromStdString(name));
  label->setFontName(kDemiBold, TextSize::Small);
  label->setAdjustsFontSizeToFitWidth(true, 0.5);
  return label;
}

// The percentage sits in a large face and the caption follows in footnote size. A zero ratio
// counts as a gain and is coloured green.
AttributedString returnText(double ratio, const std::string& caption) {
  AttributedString text(
      " " + returnPercentText(ratio),
      face(kDemiBold, TextSize::Title2, ratio >= 0 ? palette::greenPaletteUI : palette::pinkPaletteUI));
  text.append(caption, face(kDemiBold, TextSize::Footnote));
  return text;
}

// A profit of exactly zero leaves the label's colour unchanged.
void colourByProfit(Label* label, double profit) {
  if (profit > 0) label->setTextColor(palette::greenPaletteUI);
  if (profit < 0) label->setTextColor(palette::pinkPaletteUI);
}

}  // namespace

MovieStudioFinancialSnapshotViewController::MovieStudioFinancialSnapshotViewController(Game& game)
    : game_(game) {}

void MovieStudioFinancialSnapshotViewController::loadView() {
  studio_finance::DarkPage page = studio_finance::makeDarkPage(this);
  headerLabel = page.header;
  summaryView = makeCard(this, "summaryView", palette::night, 20);
  auto* card = new QVBoxLayout(summaryView);
  card->setContentsMargins(Spacing::Margin, 12, Spacing::Margin, 12);
  card->setSpacing(Spacing::Tight);
  budgetLabel = lightLabel(summaryView, "budgetLabel", 1);
  budgetLabel->setFontName(kBold, TextSize::Title2);
  budgetLabel->setAlignment(Qt::AlignCenter);
  budgetLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  card->addWidget(budgetLabel);

  auto* grid = new QGridLayout();
  grid->setHorizontalSpacing(Spacing::Standard);
  grid->setVerticalSpacing(4);
  int line = 0;
  // Grid rows 0–5 hold the six caption and value pairs. Capital spent, the two-column ownership
  // line and the two ownership rows follow on rows 6–9.
  for (int i = 0; i < 6; ++i) {
    earningsTitleLabels[std::size_t(i)] =
        captionLabel(summaryView, "earningsTitleLabel" + std::to_string(i + 1));
    earningsLabels[std::size_t(i)] = figureLabel(summaryView, "earningsLabel" + std::to_string(i + 1));
    grid->addWidget(earningsTitleLabels[std::size_t(i)], line, 0);
    grid->addWidget(earningsLabels[std::size_t(i)], line, 1);
    ++line;
  }
  // The studio's profit stands twice: in its row and large under the card's figures.
  earningsLabels[6] = figureLabel(summaryView, "earningsLabel7");
  earningsLabels[6]->setFontName(kBold, TextSize::LargeTitle);
  earningsLabels[6]->setAlignment(Qt::AlignCenter);
  capitalSpentTitleLabel = captionLabel(summaryView, "capitalSpentTitleLabel");
  capitalSpentTitleLabel->setText(" Capital Spent");
  capitalSpentLabel = figureLabel(summaryView, "capitalSpentLabel");
  grid->addWidget(capitalSpentTitleLabel, line, 0);
  grid->addWidget(capitalSpentLabel, line, 1);
  ++line;
  ownershipLabel = lightLabel(summaryView, "ownershipLabel", 1);
  grid->addWidget(ownershipLabel, line++, 0, 1, 2);
  ownershipTitleLabel2 = captionLabel(summaryView, "ownershipTitleLabel2");
  ownershipLabel2 = figureLabel(summaryView, "ownershipLabel2");
  grid->addWidget(ownershipTitleLabel2, line, 0);
  grid->addWidget(ownershipLabel2, line++, 1);
  ownershipTitleLabel3 = captionLabel(summaryView, "ownershipTitleLabel3");
  ownershipLabel3 = figureLabel(summaryView, "ownershipLabel3");
  grid->addWidget(ownershipTitleLabel3, line, 0);
  grid->addWidget(ownershipLabel3, line++, 1);
  // Captions get three parts of the width and figures two.
  grid->setColumnStretch(0, 3);
  grid->setColumnStretch(1, 2);
  card->addLayout(grid);
  // Added after the grid, so the large profit figure sits below every row.
  card->addWidget(earningsLabels[6]);
  auto* returns = new QHBoxLayout();
  returnTitleLabel = lightLabel(summaryView, "returnTitleLabel", 1);
  netReturnTitleLabel = lightLabel(summaryView, "netReturnTitleLabel", 1);
  for (Label* label : {returnTitleLabel, netReturnTitleLabel}) {
    label->setAlignment(Qt::AlignCenter);
    label->setAdjustsFontSizeToFitWidth(true, 0.5);
    returns->addWidget(label, 1);
  }
  card->addLayout(returns);
  page.column->addWidget(summaryView);
  page.column->addStretch(1);
  page.close->onTap([this] { closeButton(); });
}

void MovieStudioFinancialSnapshotViewController::viewDidLoad() {
  showSnapshot();
}

void MovieStudioFinancialSnapshotViewController::showSnapshot() {
  // The selected id is passed as text. Any outcome without a StudioSnapshot reads as none.
  const ActionOutcome shown = runAction(game_, kFinancialSnapshotAction,
                                        std::to_string(game_.selection.selectedStudioContentFilmId), this);
  const auto snapshot = shown.valueOr<std::optional<StudioSnapshot>>(std::nullopt);
  if (!snapshot) return;
  headerLabel->setText(snapshot->header);
  budgetLabel->setText(snapshot->budget);
  for (std::size_t i = 0; i < 6; ++i) {
    earningsTitleLabels[i]->setText(snapshot->captions[i]);
    earningsLabels[i]->setText(snapshot->values[i]);
  }
  // values[5] is shown a second time in the large label, as the studio profit.
  earningsLabels[6]->setText(snapshot->values[5]);
  // Label 2 is coloured by the total profit, while labels 5 and 6 follow the studio's own profit.
  colourByProfit(earningsLabels[2], snapshot->totalProfit);
  colourByProfit(earningsLabels[5], snapshot->studioProfit);
  colourByProfit(earningsLabels[6], snapshot->studioProfit);
  capitalSpentLabel->setText(snapshot->capitalSpent);
  AttributedString ownership(snapshot->ownership,
                             face(kDemiBold, TextSize::Title2, palette::paleYellowPaletteUI));
  ownership.append(" OWNERSHIP", face(kDemiBold, TextSize::Footnote));
  ownershipLabel->setAttributedText(ownership);
  // Without ownership rows the two extra lines keep their earlier text, which is empty on first
  // show.
  if (snapshot->ownershipRows) {
    ownershipTitleLabel2->setText(snapshot->ownershipRows->first.caption);
    ownershipLabel2->setText(snapshot->ownershipRows->first.value);
    ownershipTitleLabel3->setText(snapshot->ownershipRows->second.caption);
    ownershipLabel3->setText(snapshot->ownershipRows->second.value);
  }
  returnTitleLabel->setAttributedText(returnText(snapshot->totalReturn, snapshot->returnCaption));
  // The total return uses the snapshot's caption, while the studio return has a fixed caption.
  netReturnTitleLabel->setAttributedText(returnText(snapshot->studioReturn, " STUDIO RETURN"));
}

void MovieStudioFinancialSnapshotViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
