#pragma once

namespace lumora {

// A colour as the game defines it: red, green, blue and alpha, each 0...1.
// Rules and shared helpers speak in these; the screen layer turns them into Qt colours.
struct Color {
  double red = 0.0;
  double green = 0.0;
  double blue = 0.0;
  double alpha = 1.0;
  friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace lumora
