#pragma once

#include <QImage>
#include <optional>
#include <string>

#include "platform/uikit/ListingPictures.hpp"

namespace lumora {

// The game's pictures by asset name ("metflix.png", "woman17.png", "ring3.png"), from the
// compiled-in resources under images/ (PNG or JPEG), else drawn by the game: portraits,
// vehicles, properties, rings, awards, review badges, network and studio marks. The same name
// always gives the same picture. A name is never a file path: anything with a path separator
// or ".." gives the drawn picture of an unnamed person.
class AssetCatalog {
 public:
  static bool isValidName(const std::string& name);
  static bool contains(const std::string& name);
  // The image file of that name, else the game's drawn picture for it.
  static QImage image(const std::string& name);
  // What the drawn picture of a home or a vehicle shows; none for any other name.
  static std::optional<ListingPicture> listingPicture(const std::string& name);
};

}  // namespace lumora
