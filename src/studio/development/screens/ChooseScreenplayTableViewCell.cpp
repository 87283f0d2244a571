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
  // The title takes what the price leaves of its line, and what the description leaves below it:
  // a long title that shrinks to a caption's size and still does not fit wraps there.
  titleLabel = lightLabel(mainView, "titleLabel", 1);
  titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A typed title of any length is cut, never its rating or " (In Development)" after it.
  titleLabel->setCutsFirstRunOnly(true);
  priceLabel = lightLabel(mainView, "priceLabel", 1);
  priceLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
  descriptionLabel = makeLabel(mainView, "descriptionLabel", 4);
  descriptionLabel->setTextColor(toQColor(palette::lightText));
  auto* top = new QHBoxLayout;
  top->addWidget(titleLabel, 1);
  top->addWidget(priceLabel);
  auto* column = columnLayout(mainView, 12, 4);
  column->addLayout(top, 1);
  column->addWidget(descriptionLabel);
}

}  // namespace lumora
