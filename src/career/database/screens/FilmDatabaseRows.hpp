#pragma once

#include <QImage>
#include <optional>

#include "career/database/FilmDatabaseAwards.hpp"
#include "career/database/FilmDatabaseProfile.hpp"
#include "platform/uikit/AttributedString.hpp"

namespace lumora {

class Game;

// A screen credit as the profile and the full filmography draw it.
AttributedString filmCreditRowText(const FilmCreditRow& row, const Color& blackUI, const Color& yellowUI);

// An award row: the heading in 17 points, the category and title lines in `bodySize`.
AttributedString awardRowText(const AwardRowText& row, double bodySize, const Color& blackUI);

// The player's stored headshot as a picture; nothing when it is missing or is no picture.
std::optional<QImage> storedHeadshotPicture(Game& game);

}  // namespace lumora
