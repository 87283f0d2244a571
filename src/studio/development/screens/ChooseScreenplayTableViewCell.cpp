#include "studio/development/screens/ChooseScreenplayTableViewCell.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

ChooseScreenplayTableViewCell::ChooseScreenplayTableViewCell(QWidget* parent) : TableViewCell(parent) {
  setBackgroundColor(toQColor(palette::clear));
  mainView = makeCard(this, "mainView", palette::darkRow, 10);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(12, 4, 12, 4);
  outer->addWidget(mainView);
  titleLabel = lightLabel(mainView, "titleLabel", 1);
  priceLabel = lightLabel(mainView, "priceLabel", 1);
  priceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  priceLabel->setMinimumWidth(110);
  descriptionLabel = makeLabel(mainView, "descriptionLabel", 4);
  descriptionLabel->setTextColor(toQColor(palette::lightText));
  auto* top = new QHBoxLayout;
  top->addWidget(titleLabel, 1);
  top->addWidget(priceLabel);
  auto* column = columnLayout(mainView, 12, 4);
  column->addLayout(top);
  column->addWidget(descriptionLabel, 1);
}

}  // namespace lumora
