#pragma once

#include "platform/uikit/AttributedString.hpp"
#include "ui/common/StyledText.hpp"

namespace lumora {

// The rules' styled text as the platform's attributed text.
inline AttributedString attributedString(const StyledText& text) {
  AttributedString out;
  for (const StyledRun& run : text.runs()) {
    TextAttributes attributes;
    attributes.fontName = run.fontName;
    attributes.fontSize = run.fontSize;
    attributes.color = run.color;
    out.append(run.text, attributes);
  }
  return out;
}

}  // namespace lumora
