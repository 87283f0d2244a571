/*
 * Builds the two dark page skeletons that the studio production screens share, and returns each as
 * a struct of widget pointers for the calling screen to wire up and fill. The detail page puts a
 * close button and a two-line header over a scrolling column. The list page puts a close button
 * and a one-line header above an optional caller widget and two equal sort buttons. The caller
 * adds its own rows to the returned column.
 */
#include "studio/production/screens/ProductionDetailPages.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

StudioDetailPage makeStudioDetailPage(QWidget* screen) {
  auto* outer = columnLayout(screen, 0, 0);
  auto* bar = new QHBoxLayout();
  bar->setContentsMargins(Spacing::Margin, Spacing::Loose, Spacing::Margin, 0);
  StudioDetailPage page;
  page.close = makeCloseButton(screen);
  page.header = lightLabel(screen, "headerLabel", 2);
  page.header->setAlignment(Qt::AlignCenter);
  bar->addWidget(page.close);
  bar->addWidget(page.header, 1);
  // The header takes all the stretch between the close button and this fixed 44-point spacer.
  bar->addSpacing(44);
  outer->addLayout(bar);
  // The returned column is the scrolling one, so callers add their content there and not to
  // `outer`.
  page.column = makeScrollingColumn(screen, outer, palette::charcoal);
  return page;
}

StudioListPage makeStudioListPage(QWidget* screen, const std::string& nameTitle, QWidget* aboveSorts) {
  StudioListPage page;
  page.column = columnLayout(screen, Spacing::Margin, Spacing::Standard);
  page.close = makeCloseButton(screen);
  page.header = lightLabel(screen, "headerLabel", 1);
  page.header->setFontName(kDemiBold, TextSize::Title3);
  page.header->setAlignment(Qt::AlignCenter);
  page.column->addLayout(makeTopBar(page.close, page.header));
  // A null `aboveSorts` leaves nothing between the top bar and the sort buttons.
  if (aboveSorts) page.column->addWidget(aboveSorts);
  auto* sorts = new QHBoxLayout();
  sorts->setSpacing(Spacing::Standard);
  page.ratingButton =
      tileButton(screen, "RATING", toQColor(palette::purplePaletteUI), 36, TextSize::Footnote);
  page.ratingButton->setObjectName(QStringLiteral("ratingButton"));
  page.nameButton = tileButton(screen, nameTitle, toQColor(palette::bluePaletteUI), 36, TextSize::Footnote);
  page.nameButton->setObjectName(QStringLiteral("nameButton"));
  // The two sort buttons get the same charcoal title colour and a stretch of 1 each, so they split
  // the row evenly.
  for (Button* button : {page.ratingButton, page.nameButton}) {
    button->setTitleColor(palette::charcoal);
    sorts->addWidget(button, 1);
  }
  page.column->addLayout(sorts);
  return page;
}

}  // namespace lumora
