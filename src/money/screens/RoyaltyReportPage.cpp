/*
 * Builds the two pieces the report screens share. makeReportPage lays out a charcoal page as a
 * column: a top bar with the close button beside the centred header, then the summary label, then
 * a table taking the spare height. makePaymentRow fills a cell with a rounded dark card: title and
 * subtitle stacked on the left, the amount on the right. Both return the widgets they create so
 * the screens can keep them as outlets.
 */
#include "money/screens/RoyaltyReportPage.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

ReportPage makeReportPage(ViewController* screen, const char* header, const char* tableName,
                          double rowHeight) {
  screen->setBackgroundColor(toQColor(palette::charcoal));
  auto* layout = new QVBoxLayout(screen);
  layout->setContentsMargins(Spacing::Margin, 12, Spacing::Margin, Spacing::Standard);
  layout->setSpacing(Spacing::Standard);
  ReportPage page;
  page.column = layout;
  page.close = makeCloseButton(screen);
  page.header = lightLabel(screen, "headerLabel", 1);
  page.header->setText(header);
  page.header->setFontName(kDemiBold, TextSize::Title3);
  page.header->setAlignment(Qt::AlignCenter);
  page.header->setAdjustsFontSizeToFitWidth(true, 0.5);
  layout->addLayout(makeTopBar(page.close, page.header));
  page.description = lightLabel(screen, "descriptionLabel");
  layout->addWidget(page.description);
  page.table = makeTable(screen, tableName, rowHeight);
  // The table's own background gets the page colour too, so any area it leaves without rows
  // matches the page.
  fillTableBackground(page.table, palette::charcoal);
  // Stretch factor 1 gives the table all the height that the bar and summary leave.
  layout->addWidget(page.table, 1);
  return page;
}

void makePaymentRow(TableViewCell* cell, Label*& titleLabel, Label*& subTitleLabel, Label*& paidLabel,
                    const char* paidName, View*& mainView) {
  cell->setBackgroundColor(toQColor(palette::charcoal));
  auto* outer = new QVBoxLayout(cell);
  // The 4-pixel top and bottom margins leave a gap between neighbouring cards.
  outer->setContentsMargins(0, 4, 0, 4);
  mainView = makeCard(cell, "mainView", palette::darkCard, 10);
  outer->addWidget(mainView);
  titleLabel = lightLabel(mainView, "titleLabel", 1);
  titleLabel->setFontName(kDemiBold, TextSize::Body);
  titleLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  subTitleLabel = makeLabel(mainView, "subTitleLabel", 2);
  subTitleLabel->setFontName(kMedium, TextSize::Tiny);
  subTitleLabel->setTextColor(toQColor(palette::placeholder));
  paidLabel = lightLabel(mainView, paidName, 1);
  paidLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* texts = new QVBoxLayout();
  texts->setSpacing(0);
  texts->addWidget(titleLabel);
  texts->addWidget(subTitleLabel);
  auto* row = new QHBoxLayout(mainView);
  row->setContentsMargins(12, 4, 12, 4);
  row->setSpacing(Spacing::Standard);
  // Stretch 1 gives the text column the spare width, so the amount keeps only the width it needs
  // at the right.
  row->addLayout(texts, 1);
  row->addWidget(paidLabel);
}

}  // namespace lumora
