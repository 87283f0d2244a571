/*
 * Shows the energy breakdown inside a report card. loadView builds the card and the labels.
 * viewDidLoad then sets the bold font and fills the text once through showEnergyBreakdown, which
 * writes a heading for each section followed by that section's rows.
 */
#include "week/screens/EnergyTransparencyViewController.hpp"

#include <QVBoxLayout>

#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "theme/Theme.hpp"
#include "week/EnergyBreakdown.hpp"
#include "week/screens/ReportCard.hpp"

namespace lumora {

void EnergyTransparencyViewController::loadView() {
  ReportCard card = buildReportCard(*this, "ENERGY");
  summaryView = card.summaryView;
  card.closeButton->onTap([this] { closeButton(); });

  energyUseLabel = outlet(reportFigure(summaryView, "energyUseLabel", TextSize::Body), "energyUseLabel");
  energyUseLabel->setNumberOfLines(0);
  card.content->addWidget(energyUseLabel);
  partnerDetailLabel = outlet(new Label(summaryView), "partnerDetailLabel");
  partnerDetailLabel->hide();
  card.content->addWidget(partnerDetailLabel);
}

void EnergyTransparencyViewController::viewDidLoad() {
  // This must be set before showEnergyBreakdown, which uses fontString for the headings and the
  // figures.
  fontString = boldFontName();
  summaryView->setCornerRadius(10);
  showEnergyBreakdown();
}

void EnergyTransparencyViewController::showEnergyBreakdown() {
  const std::vector<EnergyRow> rows = energyBreakdownRows(game_);
  AttributedString text;
  // The sections come in a fixed order. Within each section, rows keep the order that
  // energyBreakdownRows gives them, and a row whose section is not one of these three is never
  // shown.
  for (const EnergySection section :
       {EnergySection::WeeklyCosts, EnergySection::MaxEnergyLoss, EnergySection::MaxEnergyGain}) {
    text.append(energySectionHeading(section), TextAttributes{fontString, TextSize::Title2, std::nullopt});
    // Gains are shown in green; costs and losses are shown in pink.
    const Color& figureColor =
        section == EnergySection::MaxEnergyGain ? palette::greenPaletteUI : palette::pinkPaletteUI;
    for (const EnergyRow& row : rows) {
      if (row.section != section) continue;
      text.append(row.label, TextAttributes{kMedium, TextSize::Body, std::nullopt});
      text.append(row.figure + "\n", TextAttributes{fontString, TextSize::Body, figureColor});
    }
  }
  energyUseLabel->setAttributedText(text);
  // Resizing after the text is set lets the multi-line label grow to fit it.
  energyUseLabel->adjustSize();
}

void EnergyTransparencyViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
