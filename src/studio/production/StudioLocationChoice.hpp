#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "actions/Action.hpp"
#include "state/Game.hpp"

// Choosing where a studio title is filmed: each place's price by its exotic rating, the picks of
// one visit against the title's location budget, and their records once the screen closes.

namespace lumora {

bool intListContains(std::int64_t value, const std::vector<std::int64_t>& list);
bool stringListContains(const std::string& value, const std::vector<std::string>& list);

inline constexpr std::size_t kMostFilmingLocations = 5;

// A place's price by its exotic rating; a pick costs half of it.
std::int64_t locationPrice(std::int64_t exoticRating);
std::int64_t locationCost(std::int64_t exoticRating);

// The location money of the title not yet spent; none without a Budget.
std::optional<double> locationBudgetLeft(const Game& game, std::int64_t filmId);

// Whether the title has the place among its stored locations.
bool filmingLocationStored(const Game& game, std::int64_t filmId, std::int64_t id);

// A pick of the place `id` costing `cost` against the visit's money left. Refused at five
// picks or when the money does not cover it; a place picked already on this visit or stored
// for the title is neither added nor charged (and not refused).
Verdict pickFilmingLocation(Game& game, double& budgetLeft, std::int64_t id, double cost);
// Gives the place up: its charge goes back to the visit's money.
void dropFilmingLocation(Selection& selection, double& budgetLeft, std::int64_t id);

// One place picked, as the close stores it: the rating of its first row in the catalogue and
// how many of its rows suit the genre.
struct PickedPlace {
  std::int64_t id = 0;
  std::int64_t rating = 0;
  std::int64_t genreMatches = 0;
};
template <class Row>
std::optional<PickedPlace> pickedPlace(const std::vector<Row>& catalogue, std::int64_t id,
                                       const std::string& genre) {
  std::optional<PickedPlace> place;
  for (const Row& row : catalogue) {
    if (row.id != id) continue;
    if (!place) place = PickedPlace{id, row.exoticRating, 0};
    if (stringListContains(genre, row.genres)) place->genreMatches += 1;
  }
  return place;
}

// The close of the location screen: a record per picked place found in the catalogue, and
// their costs added to what the title has spent on locations. A place the title already has is
// skipped (no second record, no charge).
void storeFilmingLocations(Game& game, const std::vector<std::optional<PickedPlace>>& picked);

}  // namespace lumora
