/*
 * Builds one incident row: a dark card laid into the cell's column, holding a row with the title
 * on the left, stretching to take the spare width, and the number right-aligned beside it.
 */
#include "life/lifestyle/screens/SecurityEventDetailTableViewCell.hpp"

#include "platform/uikit/Label.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

SecurityEventDetailTableViewCell::SecurityEventDetailTableViewCell(QWidget* parent) : TableViewCell(parent) {
  // A dark row: the loss's pink reads on it.
  mainView = makeCard(this, "mainView", palette::darkRow, 8);
  columnLayout(this, 2, 0)->addWidget(mainView);
  auto* row = rowLayout(mainView, 8, 8);
  titleLabel = makeLabel(mainView, "titleLabel", 2);
  numberLabel = makeLabel(mainView, "numberLabel", 2);
  numberLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  row->addWidget(titleLabel, 1);
  row->addWidget(numberLabel);
}

}  // namespace lumora
