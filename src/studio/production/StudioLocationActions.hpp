#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "actions/Action.hpp"

// The player actions of the filming location screen (see actions/Action.hpp), for the title in
// selection.selectedStudioFilmId. Rows are those of the location catalogue in its current order.

namespace lumora {

// One visit of the screen: the location money left with this visit's picks, the title's genre
// and the directions of the next sorts.
struct LocationVisit {
  bool hasBudget = false;
  double budgetLeft = 0.0;
  std::string genre;
  bool nextRatingSortLowestFirst = false;
  bool nextNameSortAToZ = false;
};

// The screen's load: the picks of an earlier visit are dropped (value: the LocationVisit).
extern const ActionEntry kFilmingLocationsAction;
// A row picked: choice is the row; refused at five places or for want of money.
extern const ActionEntry kPickFilmingLocationAction;
// A row given up: choice is the row.
extern const ActionEntry kDropFilmingLocationAction;
// A sort of the catalogue: choice is "rating" or "name"; the visit's picks are dropped.
extern const ActionEntry kSortFilmingLocationsAction;
// The close: the picks become the title's locations. Posts "mainNotification".
extern const ActionEntry kCloseFilmingLocationsAction;

const std::vector<const ActionEntry*>& studioLocationActions();

}  // namespace lumora
