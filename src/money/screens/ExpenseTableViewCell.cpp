/*
 * Builds the row for one weekly expense: a dark rounded card inset 2 points top and bottom. It
 * holds a white title that takes the spare width and shrinks down to half size to fit, and a
 * right-aligned price.
 */
#include "money/screens/ExpenseTableViewCell.hpp"

#include <QHBoxLayout>

#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

ExpenseTableViewCell::ExpenseTableViewCell(QWidget* parent) : TableViewCell(parent) {
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(0, 2, 0, 2);
  // The amounts are in the game's light colours, so the row is dark.
  expenseView = makeCard(this, "expenseView", palette::darkRow, 6);
  outer->addWidget(expenseView);
  auto* layout = new QHBoxLayout(expenseView);
  layout->setContentsMargins(12, 0, 12, 0);
  layout->setSpacing(Spacing::Standard);
  titleLabel = makeLabel(expenseView, "titleLabel", 1);
  titleLabel->setFontName(kDemiBold, TextSize::Subhead);
  titleLabel->setTextColor(toQColor(palette::whiteUI));
  titleLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  layout->addWidget(titleLabel, 1);
  priceLabel = makeLabel(expenseView, "priceLabel", 1);
  priceLabel->setFontName(kDemiBold, TextSize::Body);
  // The price label gets no colour here, so whoever fills the row chooses it.
  priceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  layout->addWidget(priceLabel);
}

}  // namespace lumora
