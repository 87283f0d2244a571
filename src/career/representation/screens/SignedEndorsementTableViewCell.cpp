/*
 * Builds one list row for a signed deal: a rounded dark card set inside the clear row, with a
 * stacked title and subtitle on the left and a right-aligned figure beside them. The constructor
 * only lays out empty labels. The list that owns the cell writes their text for each record.
 */
#include "career/representation/screens/SignedEndorsementTableViewCell.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/uikit/Label.hpp"
#include "platform/uikit/View.hpp"
#include "theme/Theme.hpp"

namespace lumora {

SignedEndorsementTableViewCell::SignedEndorsementTableViewCell(QWidget* parent) : TableViewCell(parent) {
  setBackgroundColor(toQColor(palette::clear));
  mainView = new View(this);
  mainView->setObjectName(QStringLiteral("mainView"));
  mainView->setBackgroundColor(toQColor(palette::darkCard));
  mainView->setCornerRadius(10);
  auto* outer = new QVBoxLayout(this);
  // The 4-point top and bottom margins leave a gap between neighbouring cards, because the row
  // behind them is clear.
  outer->setContentsMargins(0, 4, 0, 4);
  outer->addWidget(mainView);

  titleLabel = new Label(mainView);
  titleLabel->setObjectName(QStringLiteral("titleLabel"));
  titleLabel->setNumberOfLines(1);
  titleLabel->setFontName(kDemiBold, TextSize::Body);
  titleLabel->setTextColor(toQColor(palette::whiteUI));
  titleLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  subTitleLabel = new Label(mainView);
  subTitleLabel->setObjectName(QStringLiteral("subTitleLabel"));
  subTitleLabel->setNumberOfLines(1);
  subTitleLabel->setFontName(kMedium, TextSize::Tiny);
  subTitleLabel->setTextColor(toQColor(palette::placeholder));
  signedEndorsementLabel = new Label(mainView);
  signedEndorsementLabel->setObjectName(QStringLiteral("signedEndorsementLabel"));
  signedEndorsementLabel->setNumberOfLines(1);
  signedEndorsementLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  auto* texts = new QVBoxLayout();
  texts->setSpacing(0);
  texts->addWidget(titleLabel);
  texts->addWidget(subTitleLabel);
  auto* row = new QHBoxLayout(mainView);
  row->setContentsMargins(14, 6, 14, 6);
  // Stretch factor 1 gives the text column all the spare width, so the figure label on the right
  // keeps only its own size.
  row->addLayout(texts, 1);
  row->addWidget(signedEndorsementLabel);
}

}  // namespace lumora
