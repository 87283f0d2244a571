/*
 * Builds the parts of the representatives' dark sheets. makeSheet gives a close bar above a
 * scrolling card, and the add functions append to that card's column in call order, parenting each
 * widget to the column's owner. addSlots turns a page's TermSlot list into captioned rows or plain
 * texts and writes each new label back through the slot's outlet pointer. runTap wraps an action
 * run with the alert shown on refusal. The text helpers build the coloured attributed strings that
 * the offer, page and list screens display.
 */
#include "career/representation/screens/RepresentationKit.hpp"

#include <QHBoxLayout>

#include "platform/uikit/AlertController.hpp"
#include "platform/uikit/Style.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora::representation_kit {

using kit::face;

TextAttributes demiBold(double size, std::optional<Color> color) {
  return face(kDemiBold, size, color);
}

TextAttributes bold(double size, std::optional<Color> color) {
  return face(boldFontName(), size, color);
}

// The outer layout belongs to the screen, with the close bar first and the scrolling card below it
// taking the rest. The returned column sits inside the card with wide side margins and loose
// spacing.
Sheet makeSheet(QWidget* screen) {
  auto* outer = new QVBoxLayout(screen);
  outer->setContentsMargins(0, Spacing::Margin, 0, 0);
  outer->setSpacing(Spacing::Tight);
  Sheet sheet;
  sheet.close = kit::makeCloseButton(screen);
  auto* bar = new QHBoxLayout();
  bar->setContentsMargins(Spacing::Margin, 0, Spacing::Margin, 0);
  bar->addWidget(sheet.close);
  bar->addStretch(1);
  outer->addLayout(bar);
  QVBoxLayout* scrolling = kit::makeScrollingColumn(screen, outer);
  scrolling->setContentsMargins(0, 0, 0, 0);
  View* page = kit::makeCard(scrolling->parentWidget(), "sheetView", palette::charcoal, 0);
  scrolling->addWidget(page);
  sheet.column = new QVBoxLayout(page);
  sheet.column->setContentsMargins(Spacing::WideMargin, Spacing::Standard, Spacing::WideMargin,
                                   Spacing::WideMargin);
  sheet.column->setSpacing(Spacing::Loose);
  return sheet;
}

namespace {
// The add functions create their widgets under the widget the column is installed on. For a column
// from makeSheet that is the sheet card, so a column must already be set on a widget before they
// are called.
QWidget* owner(QVBoxLayout* column) {
  return column->parentWidget();
}
}  // namespace

ImageView* addPicture(QVBoxLayout* column, const char* name, int side) {
  auto* picture = new ImageView(owner(column));
  picture->setObjectName(QString::fromLatin1(name));
  picture->setFixedSize(side, side);
  picture->setContentMode(ImageView::ContentMode::ScaleAspectFill);
  column->addWidget(picture, 0, Qt::AlignHCenter);
  return picture;
}

Label* addText(QVBoxLayout* column, const char* name) {
  Label* label = kit::makeLabel(owner(column), name);
  label->setFontName(kDemiBold, TextSize::Small);
  label->setTextColor(toQColor(palette::whiteUI));
  column->addWidget(label);
  return label;
}

TermRow addTerm(QVBoxLayout* column, const std::string& caption, const char* name, const char* captionName) {
  QWidget* parent = owner(column);
  auto* row = new QHBoxLayout();
  row->setSpacing(Spacing::Standard);
  // Without a captionName the caption is named after the value plus "Caption", so name
  // "salaryLabel" gives "salaryLabelCaption".
  const std::string titleName = captionName ? captionName : std::string(name) + "Caption";
  Label* title = kit::makeLabel(parent, titleName.c_str());
  title->setText(caption);
  title->setFontName(kMedium, TextSize::Small);
  title->setTextColor(toQColor(palette::lightText));
  Label* value = kit::makeLabel(parent, name);
  value->setFontName(kDemiBold, TextSize::Headline);
  value->setTextColor(toQColor(palette::whiteUI));
  value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // An equal stretch of 1 gives the caption and the value half the row's width each.
  row->addWidget(title, 1);
  row->addWidget(value, 1);
  column->addLayout(row);
  return {title, value};
}

void addSlots(QVBoxLayout* column, const std::vector<TermSlot>& items) {
  for (const TermSlot& slot : items) {
    // A slot with a null caption becomes a plain wrapping text, and only its outlet is written.
    if (!slot.caption) {
      *slot.outlet = addText(column, slot.name);
      continue;
    }
    const TermRow row = addTerm(column, slot.caption, slot.name, slot.captionName);
    *slot.outlet = row.value;
    // The caption label is written back only when the slot gives a captionOutlet, otherwise it is
    // reachable only through the layout.
    if (slot.captionOutlet) *slot.captionOutlet = row.caption;
  }
}

Button* addActionButton(QVBoxLayout* column, const char* name, const std::string& title,
                        const Color& background, const Color& titleColor) {
  Button* button = kit::makeButton(owner(column), name, title);
  button->setBackgroundColor(toQColor(background));
  button->setTitleColor(toQColor(titleColor));
  button->setTitleFontName(kDemiBold, TextSize::Headline);
  button->setMinimumHeight(50);
  column->addWidget(button);
  return button;
}

bool runTap(ViewController& screen, Game& game, const ActionEntry& entry, const ActionChoice& choice) {
  const ActionOutcome outcome = runAction(game, entry, choice, &screen);
  // The verdict is false on refusal, and that same verdict supplies the notice alert's content.
  if (!outcome.verdict) screen.present(kit::noticeAlert(outcome.verdict));
  return bool(outcome.verdict);
}

AttributedString comparisonText(const TermComparison& comparison) {
  AttributedString text(comparison.title, demiBold(TextSize::Small, palette::whiteUI));
  // A Neither comparison shows its title alone. Otherwise the delta follows in green when the
  // offer is the better side, and in pink when it is not.
  if (comparison.better != BetterSide::Neither)
    text.append(comparison.delta,
                demiBold(TextSize::Small, comparison.better == BetterSide::Offer ? palette::greenPaletteUI
                                                                                 : palette::pinkPaletteUI));
  return text;
}

AttributedString countText(const std::string& number, double numberSize, const std::string& unit) {
  return AttributedString(number, bold(numberSize)).append(unit, demiBold(TextSize::Small));
}

AttributedString contractText(std::int64_t weeksLeft, double numberSize) {
  // Zero or negative weeks read "Contract Ended". For example, 3 gives a bold "3" followed by "
  // week(s)" in the small face.
  if (weeksLeft < 1) return AttributedString("Contract Ended", demiBold(TextSize::Small));
  return countText(std::to_string(weeksLeft), numberSize, " week(s)");
}

AttributedString ratingText(std::int64_t rating) {
  // The colour comes from the same rating that is printed, so the figure and its colour always
  // agree.
  return AttributedString(std::to_string(rating), bold(TextSize::BigFigure, ratingColor(rating)));
}

}  // namespace lumora::representation_kit
