/*
 * Builds one row of the sales report: a dark rounded card with the title and a two-line
 * description on the left, then three narrow amount columns. The cell only creates and styles its
 * labels. MovieSalesViewController's binding fills their texts as each row shows.
 */
#include "money/screens/MovieSalesTableViewCell.hpp"

#include <QHBoxLayout>

#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

MovieSalesTableViewCell::MovieSalesTableViewCell(QWidget* parent) : TableViewCell(parent) {
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(0, 3, 0, 3);
  // The return is in the game's light mint and pink, so the row is dark.
  movieView = makeCard(this, "movieView", palette::filmCard, 8);
  outer->addWidget(movieView);
  auto* layout = new QHBoxLayout(movieView);
  layout->setContentsMargins(10, 4, 10, 4);
  layout->setSpacing(Spacing::Tight);
  auto* about = new QVBoxLayout();
  about->setSpacing(2);
  titleLabel = makeLabel(movieView, "titleLabel", 1);
  titleLabel->setTextColor(toQColor(palette::whiteUI));
  // Long titles shrink to as little as half size rather than being cut.
  titleLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  descriptionLabel = makeLabel(movieView, "descriptionLabel", 2);
  descriptionLabel->setTextColor(toQColor(palette::lightText));
  descriptionLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  about->addWidget(titleLabel);
  about->addWidget(descriptionLabel);
  layout->addLayout(about, 1);
  // The structured binding walks the three column fields by address, so each field gets the label
  // made for it. Their fixed width of 56 keeps every row's amounts at the same place.
  for (auto [label, name] :
       {std::pair{&columnLabel1, "columnLabel1"}, std::pair{&columnLabel2, "columnLabel2"},
        std::pair{&columnLabel3, "columnLabel3"}}) {
    *label = makeLabel(movieView, name, 1);
    (*label)->setFontName(kDemiBold, TextSize::Footnote);
    (*label)->setTextColor(toQColor(palette::whiteUI));
    (*label)->setAlignment(Qt::AlignCenter);
    (*label)->setFixedWidth(56);
    (*label)->setAdjustsFontSizeToFitWidth(true, 0.5);
    layout->addWidget(*label);
  }
}

}  // namespace lumora
