#pragma once

#include <QImage>
#include <string>

namespace lumora {

// The game's pictures by asset name ("metflix", "headshot1"), from the compiled-in
// resources under images/ (PNG or JPEG). A name is never a file path: anything with a
// path separator or "..", or an unknown name, gives a drawn placeholder.
class AssetCatalog {
 public:
  static bool isValidName(const std::string& name);
  static bool contains(const std::string& name);
  // The picture, or a placeholder with the name's initial when there is none.
  static QImage image(const std::string& name);
};

}  // namespace lumora
