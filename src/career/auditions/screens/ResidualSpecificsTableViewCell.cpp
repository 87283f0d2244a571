/*
 * Builds a residual row: a dark card with a 4-point gap above and below inside a transparent cell.
 * The card holds a two-line text stack on the left, a white title over a placeholder-grey
 * subtitle, and a right-aligned amount label on the right.
 */
#include "career/auditions/screens/ResidualSpecificsTableViewCell.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/uikit/Label.hpp"
#include "platform/uikit/View.hpp"
#include "theme/Theme.hpp"

namespace lumora {

ResidualSpecificsTableViewCell::ResidualSpecificsTableViewCell(QWidget* parent) : TableViewCell(parent) {
  setBackgroundColor(toQColor(palette::clear));
  mainView = new View(this);
  mainView->setObjectName(QStringLiteral("mainView"));
  mainView->setBackgroundColor(toQColor(palette::darkCard));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 4, 0, 4);
  outer->addWidget(mainView);

  titleLabel = new Label(mainView);
  titleLabel->setObjectName(QStringLiteral("titleLabel"));
  titleLabel->setFontName(kDemiBold, TextSize::Body);
  titleLabel->setTextColor(toQColor(palette::whiteUI));
  subTitleLabel = new Label(mainView);
  subTitleLabel->setObjectName(QStringLiteral("subTitleLabel"));
  subTitleLabel->setFontName(kMedium, TextSize::Footnote);
  subTitleLabel->setTextColor(toQColor(palette::placeholder));
  residualsPaidLabel = new Label(mainView);
  residualsPaidLabel->setObjectName(QStringLiteral("residualsPaidLabel"));
  residualsPaidLabel->setAlignment(Qt::AlignRight);

  auto* texts = new QVBoxLayout();
  // Zero spacing keeps title and subtitle together as one block.
  texts->setSpacing(0);
  texts->addWidget(titleLabel);
  texts->addWidget(subTitleLabel);
  auto* row = new QHBoxLayout(mainView);
  row->setContentsMargins(14, 6, 14, 6);
  // Stretch 1 gives the text stack all spare width, so the amount keeps its natural width against
  // the right edge.
  row->addLayout(texts, 1);
  row->addWidget(residualsPaidLabel);
}

}  // namespace lumora
