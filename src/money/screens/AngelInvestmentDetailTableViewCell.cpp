/*
 * Builds the row for one equity payout. It is a dark card inset 3 points top and bottom on a
 * charcoal background, holding a title on the left and a right-aligned payout amount.
 */
#include "money/screens/AngelInvestmentDetailTableViewCell.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

AngelInvestmentDetailTableViewCell::AngelInvestmentDetailTableViewCell(QWidget* parent)
    : TableViewCell(parent) {
  setBackgroundColor(toQColor(palette::charcoal));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 3, 0, 3);
  mainView = makeCard(this, "mainView", palette::darkRow, 5);
  outer->addWidget(mainView);
  titleLabel = lightLabel(mainView, "titleLabel", 2);
  titleLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  payoutLabel = lightLabel(mainView, "payoutLabel", 1);
  payoutLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* row = new QHBoxLayout(mainView);
  row->setContentsMargins(12, 4, 12, 4);
  row->setSpacing(Spacing::Standard);
  // The title takes all spare width (stretch 1), so the payout keeps its natural width against the
  // card's right edge.
  row->addWidget(titleLabel, 1);
  row->addWidget(payoutLabel);
}

}  // namespace lumora
