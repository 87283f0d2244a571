/*
 * The player actions of the filming-location screen. Opening it shows a LocationVisit that carries
 * the title's remaining location budget, its first genre and the sort directions. Pick and drop
 * address rows of the catalogue's current order and move money between the visit and the
 * selection's picks. Sorting reorders the shared catalogue, so it clears the picks and sets the
 * visit up again. Closing turns the picked ids into places, stores them for the title and forgets
 * the visit.
 */
#include "studio/production/StudioLocationActions.hpp"

#include <algorithm>

#include "studio/production/LocationCatalogue.hpp"
#include "studio/production/StudioLocationChoice.hpp"

namespace lumora {

namespace {

// The visit's money and genre as the screen sets them up (again after every sort); without a
// budget or a title they stay as they were.
void setUpVisit(const Game& game, LocationVisit& visit) {
  // The location budget and genre belong to selection.selectedStudioFilmId. The first record with
  // that filmId gives the genre.
  const std::int64_t filmId = game.selection.selectedStudioFilmId;
  if (const std::optional<double> left = locationBudgetLeft(game, filmId)) {
    visit.hasBudget = true;
    visit.budgetLeft = *left;
  }
  const auto title = std::find_if(game.allAuditionList.begin(), game.allAuditionList.end(),
                                  [&](const Audition& a) { return a.filmId == filmId; });
  // Only the title's first genre is used to match places.
  if (title != game.allAuditionList.end() && !title->genres.empty()) visit.genre = title->genres.front();
}

void clearPicks(Selection& selection) {
  // Picks and their costs are kept side by side and are always cleared together.
  selection.studioLocationChoices.clear();
  selection.studioLocationChoiceCosts.clear();
}

Verdict visitOpen(const Game& game) {
  // Every action except opening and closing needs a visit on show.
  if (!game.selection.shown.find<LocationVisit>())
    return Verdict::no("🗼 Film Locations 🏔", "\nOpen the film locations to choose where to shoot.");
  return Verdict::yes();
}

}  // namespace

const ActionEntry kFilmingLocationsAction{"Filming Locations",
                                          "",
                                          alwaysAvailable,
                                          [](Game& game, const ActionChoice&) {
                                            // Opening starts with no picks, so an earlier visit's
                                            // picks are not stored twice.
                                            clearPicks(game.selection);
                                            LocationVisit visit;
                                            setUpVisit(game, visit);
                                            return ActionOutcome::with(game.selection.shown.show(visit));
                                          },
                                          {},
                                          true};

const ActionEntry kPickFilmingLocationAction{
    "Pick Filming Location", "the row", visitOpen,
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      std::vector<FilmLocation>& catalogue = filmLocationCatalogue(game);
      // The row indexes the catalogue as it is sorted now, not by place id.
      const auto row = choiceRow(choice, catalogue.size());
      if (!row) return unknownChoice(kPickFilmingLocationAction, choice);
      LocationVisit& visit = *game.selection.shown.find<LocationVisit>();
      const FilmLocation& place = catalogue[*row];
      // Without a budget no money is left for any place.
      double left = visit.hasBudget ? visit.budgetLeft : 0.0;
      Verdict verdict =
          pickFilmingLocation(game, left, place.id, static_cast<double>(locationCost(place.exoticRating)));
      if (!verdict) return verdict;
      if (visit.hasBudget) visit.budgetLeft = left;
      return {};
    }};

const ActionEntry kDropFilmingLocationAction{
    "Drop Filming Location", "the row", visitOpen,
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      std::vector<FilmLocation>& catalogue = filmLocationCatalogue(game);
      const auto row = choiceRow(choice, catalogue.size());
      if (!row) return unknownChoice(kDropFilmingLocationAction, choice);
      LocationVisit& visit = *game.selection.shown.find<LocationVisit>();
      // Dropping a place returns its money into the visit's budget.
      dropFilmingLocation(game.selection, visit.budgetLeft, catalogue[*row].id);
      return {};
    }};

const ActionEntry kSortFilmingLocationsAction{
    "Sort Filming Locations", "\"rating\" or \"name\"", visitOpen,
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      if (choice != "rating" && choice != "name") return unknownChoice(kSortFilmingLocationsAction, choice);
      std::vector<FilmLocation>& catalogue = filmLocationCatalogue(game);
      LocationVisit& visit = *game.selection.shown.find<LocationVisit>();
      if (choice == "rating") {
        // Each sort by rating flips direction for the next one. stable_sort keeps the earlier
        // order among equal ratings.
        const bool lowestFirst = visit.nextRatingSortLowestFirst;
        std::stable_sort(
            catalogue.begin(), catalogue.end(), [&](const FilmLocation& a, const FilmLocation& b) {
              return lowestFirst ? a.exoticRating < b.exoticRating : a.exoticRating > b.exoticRating;
            });
        visit.nextRatingSortLowestFirst = !lowestFirst;
      } else {
        const bool aToZ = visit.nextNameSortAToZ;
        std::stable_sort(catalogue.begin(), catalogue.end(),
                         [&](const FilmLocation& a, const FilmLocation& b) {
                           // Sorting by name orders by city alone.
                           return aToZ ? a.city < b.city : a.city > b.city;
                         });
        visit.nextNameSortAToZ = !aToZ;
      }
      // The rows now point to other places, so picks made before the sort are cleared and the
      // budget is set up again.
      clearPicks(game.selection);
      setUpVisit(game, visit);
      return {};
    }};

const ActionEntry kCloseFilmingLocationsAction{
    "Close Filming Locations",
    "",
    alwaysAvailable,
    [](Game& game, const ActionChoice&) -> ActionOutcome {
      const std::vector<FilmLocation>& catalogue = filmLocationCatalogue(game);
      const LocationVisit* visit = game.selection.shown.find<LocationVisit>();
      // Closing works even without a visit open; the genre is then empty.
      const std::string genre = visit ? visit->genre : std::string();
      std::vector<std::optional<PickedPlace>> picked;
      // Places are built in the order they were picked, from the catalogue's current rows.
      for (const std::int64_t id : game.selection.studioLocationChoices)
        picked.push_back(pickedPlace(catalogue, id, genre));
      storeFilmingLocations(game, picked);
      // The visit is forgotten after storing, and the main notification is posted.
      game.selection.shown.forget<LocationVisit>();
      return {};
    },
    {"mainNotification"}};

// The screen's actions in the order they are registered.
const std::vector<const ActionEntry*>& studioLocationActions() {
  static const std::vector<const ActionEntry*> entries{
      &kFilmingLocationsAction, &kPickFilmingLocationAction, &kDropFilmingLocationAction,
      &kSortFilmingLocationsAction, &kCloseFilmingLocationsAction};
  return entries;
}

}  // namespace lumora
