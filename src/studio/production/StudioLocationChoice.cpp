/*
 * Prices filming places by their exotic rating and tracks one visit's picks in the selection,
 * charging each pick against a budget figure the caller owns. The picks live in two parallel
 * lists, selection.studioLocationChoices for ids and selection.studioLocationChoiceCosts for
 * charges, which pick and drop always change together so that index k in one matches index k in
 * the other. When the screen closes, storeFilmingLocations turns the picks into StudioLocation
 * records, adds their total to the title's Budget.locationSpent, and saves both collections.
 */
#include "studio/production/StudioLocationChoice.hpp"

#include "platform/foundation/Console.hpp"

namespace lumora {

bool intListContains(std::int64_t value, const std::vector<std::int64_t>& list) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

bool stringListContains(const std::string& value, const std::vector<std::string>& list) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The rating picks a band rate, and the price is rating times rate. For example, rating 45 falls
// in the up-to-50 band, so 45 × 25,000 = 1,125,000. Any rating above 95 takes 200,000, and ratings
// at or below 30 (including zero or negative) take 5,000.
std::int64_t locationPrice(std::int64_t r) {
  std::int64_t rate = 200'000;
  if (r <= 30)
    rate = 5'000;
  else if (r <= 41)
    rate = 12'000;
  else if (r <= 50)
    rate = 25'000;
  else if (r <= 60)
    rate = 50'000;
  else if (r <= 70)
    rate = 70'000;
  else if (r <= 80)
    rate = 85'000;
  else if (r <= 89)
    rate = 105'000;
  else if (r <= 95)
    rate = 120'000;
  return r * rate;
}

std::int64_t locationCost(std::int64_t exoticRating) {
  // Halved by integer division. Every band rate is even, so rating 45 gives exactly 562,500.
  return locationPrice(exoticRating) / 2;
}

// Only the first Budget for the title counts. The result can be negative once spending has passed
// the location money.
std::optional<double> locationBudgetLeft(const Game& game, std::int64_t filmId) {
  for (const Budget& budget : game.allBudgets)
    if (budget.filmId == filmId) return budget.location - budget.locationSpent;
  return std::nullopt;
}

bool filmingLocationStored(const Game& game, std::int64_t filmId, std::int64_t id) {
  return std::any_of(game.allStudioLocations.begin(), game.allStudioLocations.end(),
                     [&](const StudioLocation& l) { return l.filmId == filmId && l.locationId == id; });
}

// The limit check comes first, then the money check, and only then the already-picked check. So a
// place picked earlier can still get the limit or cash refusal, even though it would not be
// charged again.
Verdict pickFilmingLocation(Game& game, double& budgetLeft, std::int64_t id, double cost) {
  Selection& selection = game.selection;
  auto& choices = selection.studioLocationChoices;
  if (choices.size() >= kMostFilmingLocations)
    return Verdict::no("🗼 Location Limit 🏔",
                       "\nDue to time contraints, you can only film in 5 locations.");
  if (budgetLeft < cost)
    return Verdict::no("💰 Not Enough Cash 💰",
                       "\nYou don't have enough money left in the budget to shoot at this location.");
  if (intListContains(id, choices) || filmingLocationStored(game, selection.selectedStudioFilmId, id)) {
    consolePrint("Already Added");
    return Verdict::yes();
  }
  // The charge and the cost are recorded at the same index as the id. dropFilmingLocation and
  // storeFilmingLocations rely on that pairing.
  budgetLeft -= cost;
  choices.push_back(id);
  selection.studioLocationChoiceCosts.push_back(cost);
  consolePrint("Added");
  return Verdict::yes();
}

void dropFilmingLocation(Selection& selection, double& budgetLeft, std::int64_t id) {
  auto& choices = selection.studioLocationChoices;
  auto& costs = selection.studioLocationChoiceCosts;
  // Only the first occurrence is removed. If the id is absent, nothing changes.
  const auto at = std::find(choices.begin(), choices.end(), id);
  if (at == choices.end()) return;
  const auto k = at - choices.begin();
  // If no cost is recorded at that index, the id is still removed but nothing is refunded.
  if (k < static_cast<std::ptrdiff_t>(costs.size())) {
    budgetLeft += costs[static_cast<std::size_t>(k)];
    costs.erase(costs.begin() + k);
  }
  choices.erase(at);
}

// picked[k] is paired with studioLocationChoiceCosts[k], and the loop stops at whichever list is
// shorter. A nullopt entry, meaning a place not found in the catalogue, and a place the title
// already has are both skipped without charge.
void storeFilmingLocations(Game& game, const std::vector<std::optional<PickedPlace>>& picked) {
  const Selection& selection = game.selection;
  const std::int64_t filmId = selection.selectedStudioFilmId;
  if (selection.studioLocationChoices.empty()) return;
  double spent = 0.0;
  bool added = false;
  for (std::size_t k = 0; k < picked.size() && k < selection.studioLocationChoiceCosts.size(); ++k) {
    if (!picked[k]) continue;
    if (filmingLocationStored(game, filmId, picked[k]->id)) continue;
    StudioLocation place;
    place.filmId = filmId;
    place.locationId = picked[k]->id;
    place.rating = picked[k]->rating;
    place.pricePaid = selection.studioLocationChoiceCosts[k];
    place.genreMatches = picked[k]->genreMatches;
    game.allStudioLocations.push_back(place);
    spent += place.pricePaid;
    added = true;
  }
  // If nothing new was recorded, neither the budget nor either collection is saved.
  if (!added) return;
  // The spend goes to the first matching Budget only. Without one, the records are still stored
  // and saved.
  for (Budget& budget : game.allBudgets) {
    if (budget.filmId != filmId) continue;
    budget.locationSpent += spent;
    break;
  }
  game.save(game.allStudioLocations);
  game.save(game.allBudgets);
}

}  // namespace lumora
