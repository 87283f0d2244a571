#pragma once

#include <QBoxLayout>
#include <string>

#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/View.hpp"

// Small builders for screens laid out in code: stacks, cards, tiles and headings, in the
// game's fonts. Corner radii are left to each screen's viewDidLoad, where the game sets them.

class QScrollArea;

namespace lumora {

// A vertical or horizontal stack on `owner` with these margins and spacing.
QVBoxLayout* columnLayout(QWidget* owner, int margin, int spacing);
QHBoxLayout* rowLayout(QWidget* owner, int margin, int spacing);

// A plain panel with a background colour.
View* cardView(QWidget* parent, const QColor& background);

// A button with a bold caption on a coloured background, at least `height` tall.
Button* tileButton(QWidget* parent, const std::string& title, const QColor& background, int height = 44,
                   double fontSize = 15);

// A small upper-case section caption in muted grey, as a button without action (the layout's
// headers that are buttons) or as a label.
Button* sectionHeaderButton(QWidget* parent, const std::string& title);
Label* sectionHeaderLabel(QWidget* parent, const std::string& title);

// A small caption under a figure that stands alone ("ENERGY" under the energy).
Label* figureCaption(QWidget* parent, const std::string& text);

// A scroll area that shows what lies behind it (a hub's gradient), scrolling only up and down.
QScrollArea* transparentScrollArea(QWidget* parent);

// A screen title in the bold heading face.
Label* screenTitleLabel(QWidget* parent, const std::string& title, double size = 28);

}  // namespace lumora
