/*
 * Builds the tap table's studio cases: equipment upgrades on the studio home, choosing or dropping
 * filming places, answering cast counter-offers, renaming stars, and the title lists that open a
 * title's page. The production cases seed a title with id 40, selected and budgeted. The list
 * cases seed three released titles, each with a matching Audition and Film record under the same
 * id, so the expected choices are the title ids in record order. Most cases read rows from a
 * table; the home builds its rows from five pairs of labels.
 */
#include <string>
#include <vector>

#include "actions/TapChoice.hpp"
#include "studio/development/StudioHome.hpp"
#include "studio/production/CastList.hpp"
#include "studio/production/CastReplies.hpp"
#include "studio/production/LocationCatalogue.hpp"
#include "ui/common/screens/ScreenKit.hpp"

// The studio's screens of the tap table (see TapChoice.hpp): its home, a title in production, and
// the lists that open a title's page.

namespace lumora::testing {

namespace {

constexpr const char* kTitleNames[] = {"Quiet Harbour", "Neon Tide", "Paper Kings"};

// A studio title in production with money for its cast and its places.
void titleInProduction(Game& game) {
  // The title is 40, selected as the studio's current film. Its budget row under the same id gives
  // 1e8 for both cast and location, besides the player's 1e9 in cash.
  game.state.totalCashAvailable = 1e9;
  game.state.totalEnergyAvailable = 500;
  game.state.isStudioLaunched = 1;
  Audition title;
  title.filmId = 40;
  title.isPrincipal = 2;
  title.title = "Glass Harbour";
  title.genres = {"Drama"};
  title.equityPercentage = 100.0;
  game.allAuditionList.push_back(title);
  Budget budget;
  budget.filmId = title.filmId;
  budget.cast = 1e8;
  budget.location = 1e8;
  game.allBudgets.push_back(budget);
  game.selection.selectedStudioFilmId = title.filmId;
}

// The places to film, in the order the screen drew them (drawn as it loaded: reading them draws
// nothing new).
ChoiceNames locationNames(const Game& game) {
  // filmLocationCatalogue takes a mutable Game, hence the const_cast; as noted above, reading it
  // draws nothing new. Each row text is the city followed by a comma.
  return rowsOf(&filmLocationCatalogue(const_cast<Game&>(game)),
                [](const FilmLocation& place) { return std::vector<std::string>{place.city + ","}; });
}

TapChoiceCase locationCase(const char* action, bool drop) {
  return {"StudioLocationViewController",
          tableRows("studioLocationTableView"),
          action,
          titleInProduction,
          {},
          [drop](UiHarness& ui, int row) {
            // A second tap on the same row drops the place the first tap picked.
            ui.tapRow("studioLocationTableView", row);
            if (drop) ui.tapRow("studioLocationTableView", row);
          },
          locationNames};
}

// Three of the studio's released titles, each with its film record.
void releasedTitles(Game& game, std::int64_t typeOfFilm) {
  game.state.myName = "Tap Tester";
  game.state.myStudioName = "Lantern";
  game.state.isStudioLaunched = 1;
  game.state.weekNumberForTracking = 200;
  for (const char* name : kTitleNames) {
    Audition title;
    // The titles get ids 70, 71 and 72 and release weeks 150 to 152, all before tracking week 200.
    // Each Film copies its title's id, week and budget, so both lists describe the same title.
    title.filmId = 70 + std::int64_t(game.allAuditionList.size());
    title.typeOfFilm = typeOfFilm;
    title.isPrincipal = 2;
    title.role = "Director";
    title.title = name;
    title.genres = {"Drama"};
    title.directorName = "Tap Tester";
    title.description = "A story told once.";
    title.seasonNumber = 1;
    title.parentSeriesFilmId = -1;
    title.funnelStage = 3;
    title.weekReleased = 150 + std::int64_t(game.allAuditionList.size());
    title.budget = 1'000'000.0;
    title.performanceRating = 50.0;
    title.equityPercentage = 100.0;
    game.allAuditionList.push_back(title);
    Film film;
    film.filmId = title.filmId;
    film.typeOfFilm = typeOfFilm;
    film.isPrincipal = 2;
    film.title = name;
    film.seasonNumber = 1;
    film.weekReleased = title.weekReleased;
    film.yearReleased = 2028;
    film.budget = title.budget;
    film.equityPercentage = 100.0;
    film.directorName = "Tap Tester";
    game.allFilmList.push_back(film);
  }
}

ChoiceNames titleNames(const Game& game) {
  ChoiceNames names;
  for (const Audition& title : game.allAuditionList)
    names.push_back({std::to_string(title.filmId), {title.title}});
  return names;
}

// A list of the studio's titles whose row opens the title's page: the page's load acts on the
// title the row chose.
TapChoiceCase openingCase(const char* screen, const char* table, const char* action,
                          std::function<void(Game&)> prepare) {
  // Opening is the whole action: the tap loads the title's page, and that load acts on the chosen
  // title.
  return {screen,
          tableRows(table),
          action,
          std::move(prepare),
          {},
          [table](UiHarness& ui, int row) { ui.tapRow(table, row); },
          titleNames};
}

}  // namespace

std::vector<TapChoiceCase> studioTapChoiceCases() {
  return {

      // Each kind of equipment is a row of the home.
      {"MovieStudioHomeViewController",
       [](UiHarness& ui) {
         // Rows 1 to 5 are built from the title and cost labels of each kind. Each row text is the
         // two joined with a space, matching the choice's name and formatted next-level price.
         std::vector<std::string> kinds;
         for (int kind = 1; kind <= 5; ++kind)
           kinds.push_back(ui.text("equipmentTitleLabel" + std::to_string(kind)) + " " +
                           ui.text("equipmentCostLabel" + std::to_string(kind)));
         return kinds;
       },
       "Upgrade Studio Equipment",
       [](Game& game) {
         game.state.totalCashAvailable = 1e9;
         game.state.isStudioLaunched = 1;
         game.state.myStudioName = "Lantern";
       },
       {},
       [](UiHarness& ui, int row) {
         // Row 0 to 4 maps to button3 to button7.
         const char* buttons[] = {"button3", "button4", "button5", "button6", "button7"};
         ui.tap(buttons[row]);
       },
       [](const Game& game) {
         ChoiceNames names;
         // Kinds are numbered from 1. Each cost is the next level's price for the current state,
         // formatted as whole currency.
         for (std::size_t kind = 1; kind <= equipmentKinds().size(); ++kind) {
           const EquipmentKind& equipment = equipmentKinds()[kind - 1];
           names.push_back({std::to_string(kind),
                            {equipment.name, kit::wholeCurrencyFormatter().format(
                                                 nextEquipmentLevelPrice(game.state, equipment))}});
         }
         return names;
       }},
      locationCase("Pick Filming Location", false),
      locationCase("Drop Filming Location", true),
      // Each star's counter-offer is a row; its alert accepts it.
      {"MovieStudioCastingViewController",
       tableRows("castOfferTableView"),
       "Accept Revised Offer",
       [](Game& game) {
         // This case starts from the production title. The three offers on it get castIds 7, 8 and
         // 9, and each is a counter-offer raising 100,000 to 120,000.
         titleInProduction(game);
         for (const char* name : {"Ada Quill", "Bo Reyes", "Cy Marsh"}) {
           CastMember offer;
           offer.filmId = game.selection.selectedStudioFilmId;
           offer.castId = 7 + std::int64_t(game.allCastMembers.size());
           offer.name = name;
           offer.rating = 80;
           offer.cashOffer = 100'000.0;
           offer.revisedCashOffer = 120'000.0;
           offer.typeOfResponse = kCastCounterOffer;
           game.allCastMembers.push_back(offer);
         }
       },
       {},
       [](UiHarness& ui, int row) {
         // The row opens the counter-offer's alert, and "Accept" takes it.
         ui.tapRow("castOfferTableView", row);
         ui.answer("Accept");
       },
       [](const Game& game) {
         return rowsOf(&game.allCastMembers,
                       [](const CastMember& m) { return std::vector<std::string>{m.name}; });
       }},
      // With editing on, a star's row opens the name's editor; the new name travels after the id.
      {"CastViewController",
       tableRows("castTableView"),
       "Rename Star",
       [](Game& game) { game.state.totalCashAvailable = 1e9; },
       {},
       [](UiHarness& ui, int row) {
         // With editing turned on first, the row opens the name editor instead of picking. The
         // typed "Nova" is why each choice is the star's id followed by " Nova".
         ui.tap("featureOrEditButton");
         ui.tapRow("castTableView", row);
         ui.type("editArtistNameField", "Nova");
         ui.tap("createButton");
       },
       [](const Game& game) {
         ChoiceNames names;
         for (const Bankable& star : game.listOfBankableStars)
           names.push_back({std::to_string(star.id) + " Nova", {castDisplayName(game, star)}});
         return names;
       }},
      openingCase("ChooseScreenplayViewController", "chooseScreenplayTableView", "Renewal Source",
                  [](Game& game) {
                    // Mode 1 makes the chooser list released series to renew instead of
                    // screenplays.
                    releasedTitles(game, kTelevisionSeries);
                    game.selection.screenplayChooserMode = 1;
                  }),
      openingCase("MovieStudioFinancialViewController", "myStudioFinancialTableView", "Financial Snapshot",
                  [](Game& game) { releasedTitles(game, kFeatureFilm); }),
      openingCase("SyndicationViewController", "syndicationTableView", "Syndication Detail",
                  [](Game& game) {
                    // Each film gets popularity values and one syndication deal with two networks.
                    // The parallel vectors hold each network's name, offer, years and image at the
                    // same index, and networkIndexWon -1 leaves the deal unwon.
                    releasedTitles(game, kFeatureFilm);
                    for (Film& film : game.allFilmList) {
                      film.currentPopularity = 42;
                      film.lastWeekPopularity = 40;
                      Syndication deal;
                      deal.filmId = film.filmId;
                      deal.filmName = film.title;
                      deal.networkNames = {"Tulu", "Metflix"};
                      deal.networkOffers = {2'000'000, 1'000'000};
                      deal.networkYears = {2, 1};
                      deal.networkImages = {"tulu.png", "metflix.png"};
                      deal.networkIndexWon = -1;
                      game.allSyndication.push_back(deal);
                    }
                  }),
  };
}

}  // namespace lumora::testing
