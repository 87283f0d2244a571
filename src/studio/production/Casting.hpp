#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/Game.hpp"
#include "text/StyledText.hpp"
#include "theme/Theme.hpp"

namespace lumora {

// The castId of the player's own part in a studio title.
inline constexpr std::int64_t kPlayerCastId = 999;

// A title's offers and filming places, in list order.
std::vector<CastMember> castMembersForFilm(const Game& game, std::int64_t filmId);
std::vector<StudioLocation> locationsForFilm(const Game& game, std::int64_t filmId);

// How much of the cast and location money is committed, 0 to 1 or more; 0 while the title has
// neither amount.
double castingAllocation(const Budget& budget);
// "37%" over "ALLOCATION".
StyledText castingAllocationText(double allocation, const Ink figureColor);

// A 0-100 rating's colour on the casting screens: pink, purple, yellow, mint.
Ink castingRatingColor(double rating);

// The player takes (acts = true) or leaves their own part in the selected title: the part is
// added at the very front of the offers, accepted and free; leaving removes it. False when
// nothing changed (already in, already out).
bool updatePlayerCastEntry(Game& game, bool acts);

// An offer row: rating, name, LEAD or SUPPORT, then the cash and any royalty.
StyledText castOfferRowText(const CastMember& member);
// "waiting", "revised", "accepted", "declined"; empty for an unknown state.
std::string castResponseWord(std::int64_t typeOfResponse);
// A filming place row: the city, its country and description (empty texts for an unknown id).
StyledText castLocationRowText(Game& game, const StudioLocation& location);

// The counter-offer alert of a revised offer; none for any other state.
struct RevisedOfferAlert {
  std::string title;
  std::string message;
};
std::optional<RevisedOfferAlert> revisedOfferAlert(const CastMember& member);

// Accepts the counter-offer at `row` of the selected title's offers (as the screen lists them): that
// record takes the revised cash and royalty and is accepted, and the revised cash joins the cast
// spending. False when that row is no offer still revised.
bool acceptRevisedOffer(Game& game, std::size_t row);

// The start-filming question: "Awaiting Cast" while any offer waits or is revised.
struct StartFilmingQuestion {
  std::string title;
  std::string message;
};
StartFilmingQuestion startFilmingQuestion(const Game& game);

}  // namespace lumora
