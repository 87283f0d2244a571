/*
 * Lays out one chirp row in code. On the left is a round, white-framed picture. On the right is a
 * column with a pinned line and an options button, then the message text, then a row of three
 * counts. The cell only builds and styles its widgets; the text and the picture are set by
 * whatever fills the row.
 */
#include "life/relationships/screens/TwitterMessageTableViewCell.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/uikit/ImageView.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

namespace {

// Shared by the three counts: medium footnote text in the colour that palette::legibleOn picks for
// the mutedGrey and whiteUI pair.
Label* countLabel(QWidget* parent, const char* name) {
  auto* label = darkLabel(parent, name, 1);
  label->setFontName(kMedium, TextSize::Footnote);
  label->setTextColor(toQColor(palette::legibleOn(palette::mutedGrey, palette::whiteUI)));
  return label;
}

}  // namespace

TwitterMessageTableViewCell::TwitterMessageTableViewCell(QWidget* parent) : TableViewCell(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(Spacing::Margin, Spacing::Loose, Spacing::Margin, Spacing::Loose);
  row->setSpacing(Spacing::Loose);

  // A 60-pixel card with a radius of 30 is a circle; the 5-pixel inset leaves a 50-pixel picture
  // inside a white ring.
  profilePictureView = makeCard(this, "profilePictureView", palette::whiteUI, 30);
  profilePictureView->setFixedSize(60, 60);
  auto* frame = new QVBoxLayout(profilePictureView);
  frame->setContentsMargins(5, 5, 5, 5);
  profilePicture = new ImageView(profilePictureView);
  profilePicture->setObjectName(QStringLiteral("profilePicture"));
  profilePicture->setContentMode(ImageView::ContentMode::ScaleAspectFill);
  frame->addWidget(profilePicture);
  row->addWidget(profilePictureView, 0, Qt::AlignTop);

  auto* column = new QVBoxLayout();
  column->setSpacing(Spacing::Tight);
  auto* top = new QHBoxLayout();
  pinnedTitleLabel = darkLabel(this, "pinnedTitleLabel", 1);
  top->addWidget(pinnedTitleLabel, 1);
  optionButton = makeButton(this, "optionButton");
  optionButton->setSystemImage("ellipsis");
  optionButton->setTintColor(palette::mainGrey);
  // The fixed 44 by 28 box keeps the ellipsis button from widening the top line.
  optionButton->setFixedSize(44, 28);
  top->addWidget(optionButton);
  column->addLayout(top);
  titleLabel = darkLabel(this, "titleLabel", 0);
  column->addWidget(titleLabel);

  statsView = new View(this);
  statsView->setObjectName(QStringLiteral("statsView"));
  auto* stats = new QHBoxLayout(statsView);
  stats->setContentsMargins(0, 0, 0, 0);
  messageLabel = countLabel(statsView, "messageLabel");
  retweetLabel = countLabel(statsView, "retweetLabel");
  likeLabel = countLabel(statsView, "likeLabel");
  // A stretch of 1 on each label splits the stats row into three equal columns.
  for (Label* count : {messageLabel, retweetLabel, likeLabel}) stats->addWidget(count, 1);
  column->addWidget(statsView);
  row->addLayout(column, 1);
}

}  // namespace lumora
