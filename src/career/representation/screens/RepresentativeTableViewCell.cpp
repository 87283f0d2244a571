/*
 * Builds a list row for one representative: a rounded dark card inset in a clear cell, holding a
 * round picture, up to three lines of description and a fixed-width rating. The picture's object
 * name comes from the subclass constructor. fill writes one record into the row, with the name in
 * gold while the representative is signed and a grey second line below it.
 */
#include "career/representation/screens/RepresentativeTableViewCell.hpp"

#include <QHBoxLayout>

#include "career/representation/screens/RepresentationKit.hpp"
#include "platform/uikit/ImageView.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace representation_kit;

RepresentativeTableViewCell::RepresentativeTableViewCell(const char* pictureName, QWidget* parent)
    : TableViewCell(parent) {
  setBackgroundColor(toQColor(palette::clear));
  View* card = kit::makeCard(this, "cardView", palette::darkRow, 14);
  auto* outer = new QHBoxLayout(this);
  // The top and bottom each get half of Tight, so two neighbouring cards sit a full Tight apart.
  outer->setContentsMargins(Spacing::Standard, Spacing::Tight / 2, Spacing::Standard, Spacing::Tight / 2);
  outer->addWidget(card);
  auto* row = new QHBoxLayout(card);
  row->setContentsMargins(Spacing::Standard, Spacing::Standard / 2, Spacing::Loose, Spacing::Standard / 2);
  row->setSpacing(Spacing::Loose);
  picture = new ImageView(card);
  picture->setObjectName(QString::fromLatin1(pictureName));
  picture->setFixedSize(80, 80);
  // A radius of 40, half the 80-point side, turns the picture into a circle.
  picture->setCornerRadius(40);
  descriptionLabel = kit::makeLabel(card, "descriptionLabel", 3);
  descriptionLabel->setTextColor(toQColor(palette::whiteUI));
  // Long texts may shrink to half the font size before the three lines run out.
  descriptionLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  ratingLabel = kit::makeLabel(card, "ratingLabel", 1);
  ratingLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ratingLabel->setFixedWidth(80);
  row->addWidget(picture);
  row->addWidget(descriptionLabel, 1);
  row->addWidget(ratingLabel);
}

void RepresentativeTableViewCell::fill(const std::string& image, std::int64_t rating, const std::string& name,
                                       bool isSigned, const std::string& secondLine) {
  picture->setImageNamed(image);
  ratingLabel->setAttributedText(ratingText(rating));
  AttributedString text(name, demiBold(TextSize::Title3, isSigned ? palette::yellowUI : palette::whiteUI));
  // The second line joins the name with a newline inside one attributed string, so both share the
  // same three-line label.
  text.append("\n" + secondLine, bold(TextSize::Footnote, palette::standardGrey));
  descriptionLabel->setAttributedText(text);
}

}  // namespace lumora
