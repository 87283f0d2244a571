#pragma once

#include <QImage>
#include <optional>
#include <string>

namespace lumora {

// The pictures of the homes' and the vehicles' listings ("house12", "transport20"), which the game
// draws: each is of the listing's kind (a home a dwelling, a plot of land its landscape, a vehicle
// of its sort), with the name's motif beside it where one fits, and no two alike.
enum class ListingKind { Dwelling, Land, Scooter, Car, Plane, Helicopter, Yacht, Warship };

struct ListingPicture {
  ListingKind kind = ListingKind::Dwelling;
  std::string subject;  // what it is a picture of: an emoji, or a drawing's name ("flying wing")
  std::string motif;    // an emoji beside or behind it ("🍇"), or empty
};

// What the picture of that name shows, its name in lower case without its extension ("house12");
// none for a name that is no listing's picture.
std::optional<ListingPicture> listingPictureOfKey(const std::string& key);
// The picture itself, 480 x 240 (twice as wide as tall, as the rows that show it); a null image
// for a name that is no listing's picture.
QImage drawListingPicture(const std::string& key);

}  // namespace lumora
