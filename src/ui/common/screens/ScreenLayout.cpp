/*
 * Builds the styled pieces that coded screens are made of: evenly spaced box layouts, coloured
 * panels, tile buttons, grey section captions, figure captions, bold titles and a see-through
 * scroll area. Each builder creates a new object parented to the given widget, styles it and
 * returns it for the caller to place. The only shared state is the caption grey.
 */
#include "ui/common/screens/ScreenLayout.hpp"

#include <QScrollArea>

#include "ui/common/screens/Theme.hpp"

namespace lumora {

namespace {
// Converted once, when this file's statics are set up, from the palette's caption colour; both
// section-caption builders reuse it.
const QColor kSectionGrey = toQColor(palette::sectionCaption);
}

QVBoxLayout* columnLayout(QWidget* owner, int margin, int spacing) {
  // Passing `owner` installs the layout on it, so `owner` must not already have a layout.
  auto* layout = new QVBoxLayout(owner);
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->setSpacing(spacing);
  return layout;
}

QHBoxLayout* rowLayout(QWidget* owner, int margin, int spacing) {
  auto* layout = new QHBoxLayout(owner);
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->setSpacing(spacing);
  return layout;
}

View* cardView(QWidget* parent, const QColor& background) {
  auto* view = new View(parent);
  view->setBackgroundColor(background);
  return view;
}

Button* tileButton(QWidget* parent, const std::string& title, const QColor& background, int height,
                   double fontSize) {
  auto* button = new Button(title, parent);
  button->setTitleFont(uiFont(kDemiBold, fontSize));
  button->setTitleColor(toQColor(palette::label));
  button->setBackgroundColor(background);
  button->setMinimumHeight(height);
  // The tile widens to fill its row, while its height stays at its size hint, raised to `height`
  // when the hint is smaller.
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return button;
}

Button* sectionHeaderButton(QWidget* parent, const std::string& title) {
  auto* button = new Button(title, parent);
  button->setTitleFont(uiFont(boldFontName(), TextSize::Footnote));
  button->setTitleColor(kSectionGrey);
  button->setContentAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  button->setFixedHeight(18);
  return button;
}

Label* sectionHeaderLabel(QWidget* parent, const std::string& title) {
  auto* label = new Label(title, parent);
  label->setFont(uiFont(boldFontName(), TextSize::Footnote));
  label->setTextColor(kSectionGrey);
  return label;
}

Label* figureCaption(QWidget* parent, const std::string& text) {
  auto* label = new Label(text, parent);
  label->setFont(uiFont(kDemiBold, TextSize::Tiny));
  label->setTextColor(toQColor(palette::secondaryText));
  label->setAlignment(Qt::AlignHCenter);
  return label;
}

Label* screenTitleLabel(QWidget* parent, const std::string& title, double size) {
  auto* label = new Label(title, parent);
  label->setFont(uiFont(boldFontName(), size));
  label->setAdjustsFontSizeToFitWidth(true);
  return label;
}

QScrollArea* transparentScrollArea(QWidget* parent) {
  auto* scroll = new QScrollArea(parent);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Clears the background of the area and of the widget later given to setWidget, which Qt places
  // inside the viewport, so what is drawn behind shows through.
  scroll->setStyleSheet(
      QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
  return scroll;
}

}  // namespace lumora
