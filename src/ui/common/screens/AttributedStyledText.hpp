#pragma once

#include "platform/uikit/AttributedString.hpp"
#include "platform/uikit/Style.hpp"
#include "text/StyledText.hpp"
#include "theme/Theme.hpp"

namespace lumora {

// The platform's heavy face: bold from version 14 on, demi-bold before.
inline Face platformBoldFace() {
  return platformAtLeast(14) ? Face::Bold : Face::DemiBold;
}

// The rules' styled text as the platform's attributed text, its roles read through the theme.
inline AttributedString attributedString(const StyledText& text) {
  AttributedString out;
  for (const StyledRun& run : text.runs()) {
    TextAttributes attributes;
    if (run.face) attributes.fontName = faceName(*run.face);
    attributes.fontSize = run.fontSize;
    if (run.color) attributes.color = color(*run.color);
    out.append(run.text, attributes);
  }
  return out;
}

}  // namespace lumora
