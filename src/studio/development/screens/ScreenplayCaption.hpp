#pragma once

#include <string>

#include "platform/uikit/Label.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

// A small caption of the dark screenplay screens, in the grey that reads on them.
inline Label* screenplayCaption(QWidget* parent, const char* name, const std::string& text) {
  Label* label = kit::makeLabel(parent, name, 1);
  label->setFontName(kDemiBold, TextSize::Caption);
  label->setTextColor(palette::standardGrey);
  label->setText(text);
  return label;
}

}  // namespace lumora
