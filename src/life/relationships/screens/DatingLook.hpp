#pragma once

#include <QHBoxLayout>

#include "ui/common/screens/ScreenKit.hpp"

// The pieces the dating app's dark screens share.

namespace lumora::kit {

// A label in white on the app's dark grey.
inline Label* datingLabel(QWidget* parent, const char* name, double size, const char* faceName, int lines) {
  auto* label = makeLabel(parent, name, lines);
  label->setFontName(faceName, size);
  label->setTextColor(palette::whiteUI);
  return label;
}

// A one-line label centred on a rounded badge of its own colour.
inline Label* badgeLabel(QWidget* parent, const char* badgeName, const char* name, const Color& fill,
                         const Color& ink, double size, int width, int height) {
  View* badge = makeCard(parent, badgeName, fill, height / 2.0);
  badge->setFixedSize(width, height);
  auto* inside = new QHBoxLayout(badge);
  inside->setContentsMargins(2, 0, 2, 0);
  auto* label = makeLabel(badge, name, 1);
  label->setFontName(kBold, size);
  label->setTextColor(ink);
  label->setAlignment(Qt::AlignCenter);
  inside->addWidget(label);
  return label;
}

}  // namespace lumora::kit
