#include "career/auditions/screens/ResidualSpecificsTableViewCell.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/uikit/Label.hpp"
#include "platform/uikit/View.hpp"

namespace lumora {

ResidualSpecificsTableViewCell::ResidualSpecificsTableViewCell(QWidget* parent) : TableViewCell(parent) {
  setBackgroundColor(QColor(Qt::transparent));
  mainView = new View(this);
  mainView->setObjectName(QStringLiteral("mainView"));
  mainView->setBackgroundColor(QColor(44, 44, 48));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 4, 0, 4);
  outer->addWidget(mainView);

  titleLabel = new Label(mainView);
  titleLabel->setObjectName(QStringLiteral("titleLabel"));
  titleLabel->setFontName("Avenir Next Demi Bold", 15);
  titleLabel->setTextColor(QColor(Qt::white));
  subTitleLabel = new Label(mainView);
  subTitleLabel->setObjectName(QStringLiteral("subTitleLabel"));
  subTitleLabel->setFontName("Avenir Next Medium", 12);
  subTitleLabel->setTextColor(QColor(174, 174, 178));
  residualsPaidLabel = new Label(mainView);
  residualsPaidLabel->setObjectName(QStringLiteral("residualsPaidLabel"));
  residualsPaidLabel->setAlignment(Qt::AlignRight);

  auto* texts = new QVBoxLayout();
  texts->setSpacing(0);
  texts->addWidget(titleLabel);
  texts->addWidget(subTitleLabel);
  auto* row = new QHBoxLayout(mainView);
  row->setContentsMargins(14, 6, 14, 6);
  row->addLayout(texts, 1);
  row->addWidget(residualsPaidLabel);
}

}  // namespace lumora
