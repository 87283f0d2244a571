#pragma once

#include <QBoxLayout>
#include <optional>
#include <string>

#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/AttributedString.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/View.hpp"
#include "ui/common/screens/Theme.hpp"

// Small builders shared by the audition screens: the game's faces, labels and buttons named
// as outlets, and the formatters the screens make on load.

namespace lumora::audition_ui {

inline constexpr Color kBlack = palette::blackUI;
inline constexpr Color kWhite = palette::whiteUI;

inline TextAttributes face(const std::string& name, double size, std::optional<Color> color = std::nullopt) {
  TextAttributes attributes;
  attributes.fontName = name;
  attributes.fontSize = size;
  attributes.color = color;
  return attributes;
}

// A label named `name`, wrapping onto as many lines as it needs unless `lines` says otherwise.
inline Label* makeLabel(QWidget* parent, const char* name, int lines = 0) {
  auto* label = new Label(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setNumberOfLines(lines);
  return label;
}

inline Button* makeButton(QWidget* parent, const char* name, const std::string& title = {}) {
  auto* button = new Button(title, parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

// The round close button of the game's sheets.
inline Button* makeCloseButton(QWidget* parent, const char* name = "closeButton") {
  Button* button = makeButton(parent, name);
  button->setSystemImage("xmark.circle.fill");
  button->setTintColor(toQColor(palette::mutedText));
  button->setFixedSize(36, 36);
  return button;
}

inline View* makeCard(QWidget* parent, const char* name, const Color& background, double radius) {
  auto* view = new View(parent);
  view->setObjectName(QString::fromLatin1(name));
  view->setBackgroundColor(background);
  view->setCornerRadius(radius);
  return view;
}

// Currency of the current locale with no fraction digits, as the screens' `decimalformatter`.
inline NumberFormatter wholeCurrencyFormatter() {
  NumberFormatter formatter(NumberFormatter::Style::Currency);
  formatter.setMaximumFractionDigits(0);
  return formatter;
}

// Decimal with at most two fraction digits.
inline NumberFormatter twoDigitDecimalFormatter() {
  NumberFormatter formatter(NumberFormatter::Style::Decimal);
  formatter.setMaximumFractionDigits(2);
  return formatter;
}

// A horizontal row of a close button on the left and a title in the middle.
inline QHBoxLayout* makeTopBar(QWidget* close, QWidget* title) {
  auto* bar = new QHBoxLayout();
  bar->setSpacing(8);
  bar->addWidget(close);
  bar->addWidget(title, 1);
  bar->addSpacing(44);
  return bar;
}

}  // namespace lumora::audition_ui
