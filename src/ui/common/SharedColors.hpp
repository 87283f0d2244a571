#pragma once

#include <cstdint>

#include "platform/foundation/Color.hpp"

namespace lumora {

// The colour of a 0-100 score in four bands: up to 24 (negatives too) red, 25-49 yellow,
// 50-79 orange, 80 and more green.
Color scoreColor(std::int64_t score);
// The same bands and colours, for ratings.
Color ratingColor(std::int64_t score);

// Shared colours used by screens of many parts of the game.
const Color& highlightGold();  // figures and stars of the fame breakdown
const Color& accentPink();     // negative amounts; the progress ring
const Color& accentMint();     // the progress ring's track
const Color& standardGrey();   // muted text and placeholders

}  // namespace lumora
