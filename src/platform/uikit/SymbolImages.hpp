#pragma once

#include <string>

namespace lumora {

// The phone's named system symbols ("star.fill", "arrow.right.circle.fill") drawn as text
// glyphs of the installed fonts, so they can sit inline in text and take a tint.
// An unknown name gives an empty string (an empty attachment, as the phone does).
std::string symbolGlyph(const std::string& symbolName);

}  // namespace lumora
