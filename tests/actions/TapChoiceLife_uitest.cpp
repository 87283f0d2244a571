/*
 * Builds the tap table's cases for life screens: lifestyle tiers, security, property and vehicle
 * trading, dating matches, rings, children and the player's own chirps. Each case seeds the Game,
 * names the row reader and the taps for one row, and lists the expected choices with the texts
 * that locate their rows. Shared helpers seed three homes, three grown children or three chirps,
 * and the per-action cases differ only in the button or menu item they tap. Where a case indexes a
 * seeded list by row, it relies on the screen showing that list in record order.
 */
#include <functional>
#include <string>
#include <vector>

#include "actions/TapChoice.hpp"
#include "life/family/Children.hpp"
#include "life/lifestyle/Homes.hpp"
#include "life/lifestyle/LifestyleActions.hpp"
#include "life/lifestyle/LifestyleTiers.hpp"
#include "life/lifestyle/SecurityPlans.hpp"
#include "life/lifestyle/Vehicles.hpp"
#include "life/relationships/Partner.hpp"
#include "life/relationships/SocialNetwork.hpp"

// The life's screens of the tap table (see TapChoice.hpp): the lifestyle, dating and the partner.

namespace lumora::testing {

namespace {

// Three homes in the portfolio, the first of them the primary residence.
void ownHomes(Game& game) {
  // Setting propertyScreenShowsPortfolio to 1 makes the property listing show owned homes. The buy
  // case below sets it to 0 so the same screen shows offers instead.
  game.state.totalCashAvailable = 1e9;
  game.state.totalEnergyAvailable = 500;
  game.selection.propertyScreenShowsPortfolio = 1;
  // The isPrimary test and the id both read the list before each push_back. The homes get ids 900,
  // 901 and 902, and only Cedar Loft, pushed into an empty list, is primary.
  for (const char* name : {"Cedar Loft", "Harbour Villa", "Quarry Ranch"})
    game.allPropertyList.push_back(Property{.propertyTitle = name,
                                            .propertyId = 900 + std::int64_t(game.allPropertyList.size()),
                                            .propertyLocation = "Lumora Bay",
                                            .pricePaid = 500000,
                                            .realEstateIndex = game.state.realEstateIndex,
                                            .bedrooms = 3,
                                            .bathrooms = 2,
                                            .sqft = 2000,
                                            .propertyType = 0,
                                            .isPrimary = game.allPropertyList.empty() ? 1 : 0});
}

ChoiceNames homeNames(const Game& game) {
  return rowsOf(&game.allPropertyList,
                [](const Property& p) { return std::vector<std::string>{p.propertyTitle}; });
}

void tapHome(UiHarness& ui, int row, const char* button) {
  // Each home's cell carries its own buttons, so the button is tapped inside the row. The
  // confirmation is then answered with "✍️".
  ui.tapCell("propertyListingTableView", row, button);
  ui.answer("✍️");
}

// Three grown children; a row of the partner hub's list opens the child's page, whose buttons act
// on them (some only from an age on: quality time from 160 weeks, the take-over from 728 and with
// the child's admiration).
void haveChildren(Game& game) {
  game.state.totalEnergyAvailable = 500;
  game.state.totalCashAvailable = 1e7;
  // The children's birthWeekForTracking is 800 weeks before the tracking week 1000. This clears
  // both age thresholds, 160 and 728 weeks, and admiration is 90.
  game.state.weekNumberForTracking = 1000;
  for (const char* name : {"Iris", "Otto", "Wren"}) {
    Child child;
    // The children's ids run 300 to 302.
    child.id = 300 + std::int64_t(game.allChildList.size());
    child.name = name;
    child.birthYear = game.state.yearNumber - 20;
    child.birthWeek = 1;
    child.birthWeekForTracking = game.state.weekNumberForTracking - 800;
    child.weeklyEnergyCost = 10;
    child.admiration = 90;
    child.typeOfRelationship = 1;
    game.allChildList.push_back(child);
  }
}

ChoiceNames childNames(const Game& game) {
  return rowsOf(&game.allChildList, [](const Child& c) { return std::vector<std::string>{c.name}; });
}

// A child's row opens their page; `onPage` does the rest there.
TapChoiceCase childCase(const char* action, std::function<void(UiHarness&, int row)> onPage,
                        std::function<ChoiceNames(const Game&)> names = childNames) {
  // Every child action opens through the partner hub's children table; only the taps made on the
  // child's page differ.
  return {"RelationshipHomeViewController",
          tableRows("childrenTableView"),
          action,
          haveChildren,
          {},
          [onPage](UiHarness& ui, int row) {
            // The row is tapped first so the page belongs to that row's child; `onPage` also
            // receives the row, for cases that must look the child up.
            ui.tapRow("childrenTableView", row);
            onPage(ui, row);
          },
          names};
}

std::function<void(UiHarness&, int)> tapOnPage(const char* button) {
  // The row argument is ignored: the page already belongs to the chosen child.
  return [button](UiHarness& ui, int) { ui.tap(button); };
}

// Three of the player's own chirps, all pinned or none; each row's menu pins, unpins or deletes its
// post.
TapChoiceCase chirpMenuCase(const char* action, const char* item, bool pinned = false) {
  return {"TwitterProfileViewController",
          tableRows("twitterMessageTableView"),
          action,
          [pinned](Game& game) {
            // Tracking week 40 with chirp weeks 37, 38 and 39 makes all three recent posts. Their
            // ids are 20, 21 and 22, and kPlayerArtistId marks them as the player's own.
            game.state.weekNumberForTracking = 40;
            for (const char* message : {"Wrapped the pilot", "Table read today", "Back on set"}) {
              Chirp chirp;
              chirp.id = 20 + std::int64_t(game.allChirpList.size());
              chirp.artistId = kPlayerArtistId;
              chirp.chirpName = "Tap Tester";
              chirp.message = message;
              chirp.weekNumberForTracking = 37 + std::int64_t(game.allChirpList.size());
              chirp.typeOfAccount = 0;
              chirp.imageString = "boxOfficeNews.png";
              // Every chirp is seeded with the same pinned state, so the unpin case starts with
              // all pinned and the pin case with none.
              chirp.isPinned = pinned ? 1 : 0;
              game.allChirpList.push_back(chirp);
            }
          },
          {},
          [item](UiHarness& ui, int row) {
            // Each row's option button opens a menu, and `item` is the menu entry that is chosen.
            ui.tapCell("twitterMessageTableView", row, "optionButton");
            ui.answer(item);
          },
          [](const Game& game) {
            ChoiceNames names;
            for (const Chirp& chirp : game.allChirpList)
              names.push_back({std::to_string(chirp.id), {chirp.message}});
            return names;
          }};
}

}  // namespace

std::vector<TapChoiceCase> lifeTapChoiceCases() {
  return {

      {"LifestyleChoicesViewController",
       panelRows("view", {"titleLevelLabel", "costLabel"}, 5),
       "Hold Lifestyle Tier",
       [](Game& game) {
         // The food category is selected so the screen's five rows are that category's tiers.
         game.state.totalCashAvailable = 1e7;
         game.selection.selectedLifestyleCategory = kLifestyleFoodCategory;
       },
       {},
       [](UiHarness& ui, int row) {
         // The option buttons are numbered from 1, and holding a tier also needs "Confirm".
         ui.tap("optionButton" + std::to_string(row + 1));
         ui.answer("Confirm");
       },
       [](const Game&) {
         ChoiceNames names;
         const auto* tiers = lifestyleTiers(kLifestyleFoodCategory);
         // Each choice is "<category> <tier>" numbered from 1. With no tier table the guard stops
         // the loop at once and no choices are listed.
         for (std::size_t option = 1; tiers && option <= tiers->size(); ++option)
           names.push_back({std::to_string(kLifestyleFoodCategory) + " " + std::to_string(option),
                            {(*tiers)[option - 1].title}});
         return names;
       }},

      {"PersonalSecurityViewController",
       panelRows("serviceView", {"titleLabel", "servicePriceLabel"}, 4),
       "Select Security Plan",
       [](Game& game) { game.state.totalCashAvailable = 1e7; },
       {},
       [](UiHarness& ui, int row) { ui.tap("selectPlanButton" + std::to_string(row + 1)); },
       [](const Game&) {
         // Plans are numbered from 0 here while the buttons start at 1, so choice "0" is row 0 and
         // taps selectPlanButton1.
         ChoiceNames names;
         for (std::size_t plan = 0; plan < securityPlans().size(); ++plan)
           names.push_back({std::to_string(plan), {securityPlans()[plan].title}});
         return names;
       }},

      {"PropertyListingViewController",
       tableRows("propertyListingTableView"),
       "Buy Property",
       [](Game& game) {
         // Portfolio off makes the listing show offers for sale; their titles come from the offers
         // the screen recorded as shown, or null when it recorded none.
         game.state.totalCashAvailable = 1e10;
         game.selection.propertyScreenShowsPortfolio = 0;
       },
       {},
       [](UiHarness& ui, int row) {
         ui.tapCell("propertyListingTableView", row, "offerButton");
         ui.answer("✍️");
       },
       [](const Game& game) {
         const auto* shown = game.selection.shown.find<PropertyOffers>();
         return rowsOf(shown ? &shown->offers : nullptr,
                       [](const PropertyOptions& o) { return std::vector<std::string>{o.propertyTitle}; });
       }},

      {"TransportationOptionsViewController",
       tableRows("transportationTableView"),
       "Buy Vehicle",
       [](Game& game) {
         // Garage off makes the screen list vehicles on offer; the sell case sets it to 1 to list
         // the garage.
         game.state.totalCashAvailable = 1e10;
         game.selection.transportationShowsGarage = 0;
       },
       {},
       [](UiHarness& ui, int row) {
         ui.tapCell("transportationTableView", row, "offerButton");
         ui.answer("✍️");
       },
       [](const Game& game) {
         const auto* shown = game.selection.shown.find<VehicleOffers>();
         return rowsOf(shown ? &shown->offers : nullptr,
                       [](const TransportationOptions& o) { return std::vector<std::string>{o.title}; });
       }},

      {"FXYMatchListViewController",
       tableRows("fxyMatchListTableView"),
       "Choose Match",
       [](Game& game) {
         // The matches get ids 1, 2 and 3 from the list size plus one.
         for (const char* name : {"Ada Quill", "Bo Reyes", "Cy Marsh"}) {
           Matches match;
           match.matchId = std::int64_t(game.allMatchesList.size()) + 1;
           match.name = name;
           match.age = 30;
           game.allMatchesList.push_back(match);
         }
       },
       {},
       [](UiHarness& ui, int row) { ui.tapRow("fxyMatchListTableView", row); },
       [](const Game& game) {
         return rowsOf(&game.allMatchesList,
                       [](const Matches& m) { return std::vector<std::string>{m.name}; });
       }},

      {"PropertyListingViewController",
       tableRows("propertyListingTableView"),
       "Sell Property",
       ownHomes,
       {},
       [](UiHarness& ui, int row) { tapHome(ui, row, "offerButton"); },
       homeNames},
      // The primary residence is not offered: its button only says so.
      {"PropertyListingViewController", tableRows("propertyListingTableView"), "Set Primary Residence",
       ownHomes,
       [](const Game& game, int row) { return game.allPropertyList[std::size_t(row)].isPrimary == 0; },
       [](UiHarness& ui, int row) { tapHome(ui, row, "setPrimaryButton"); }, homeNames},
      {"TransportationOptionsViewController",
       tableRows("transportationTableView"),
       "Sell Vehicle",
       [](Game& game) {
         // The three owned vehicles get ids 700, 701 and 702 and are listed from the garage.
         game.selection.transportationShowsGarage = 1;
         for (const char* name : {"Coupe Azur", "Sloop Marin", "Jet Orion"})
           game.allTransportationOwnedList.push_back(
               Transportation{.title = name,
                              .id = 700 + std::int64_t(game.allTransportationOwnedList.size()),
                              .pricePaid = 90000,
                              .economyIndex = 1.0,
                              .transportationType = 0,
                              .weeklyCost = 100,
                              .yearPurchased = game.state.yearNumber});
       },
       {},
       [](UiHarness& ui, int row) {
         ui.tapCell("transportationTableView", row, "offerButton");
         ui.answer("✍️");
       },
       [](const Game& game) {
         return rowsOf(&game.allTransportationOwnedList,
                       [](const Transportation& v) { return std::vector<std::string>{v.title}; });
       }},
      {"EngagementRingViewController",
       panelRows("priceLabel", {"priceLabel"}, 7),
       "Buy Ring",
       [](Game& game) {
         // One match with relationshipState 1 is seeded as the partner the ring is bought for.
         game.state.totalCashAvailable = 1e9;
         Matches partner;
         // The rings are numbered from 1 up to ringTable().size(), and row k taps
         // purchaseButton(k+1).
         partner.matchId = 1;
         partner.name = "Ada Quill";
         partner.relationshipState = 1;
         game.allMatchesList.push_back(partner);
       },
       {},
       [](UiHarness& ui, int row) { ui.tap("purchaseButton" + std::to_string(row + 1)); },
       [](const Game&) {
         ChoiceNames names;
         for (std::size_t ring = 1; ring <= ringTable().size(); ++ring)
           names.push_back({std::to_string(ring), {ringLabelText(ring)}});
         return names;
       }},
      // Giving a child up asks first.
      childCase("Abandon Child",
                [](UiHarness& ui, int row) {
                  // The expected confirmation answer is taken from abandonConfirmation for the
                  // child at the same index of allChildList, so it matches that row's child.
                  ui.tap("childButton1");
                  ui.answer(abandonConfirmation(ui.game().allChildList[std::size_t(row)]).action);
                }),
      childCase("Compliment Child", tapOnPage("childButton2")),
      childCase("Child Activity", tapOnPage("childButton3")),
      // The new name travels after the row.
      childCase(
          "Rename Child",
          [](UiHarness& ui, int) {
            ui.tap("editButton");
            // The new name is "Nova", so each expected choice is childNames' choice with " Nova"
            // appended.
            ui.type("childNameTextField", "Nova");
            ui.tap("saveButton");
          },
          [](const Game& game) {
            ChoiceNames names = childNames(game);
            for (auto& [choice, texts] : names) choice += " Nova";
            return names;
          }),
      chirpMenuCase("Pin Chirp", "Pin to your profile"),
      chirpMenuCase("Unpin Chirp", "Unpin from profile", true),
      chirpMenuCase("Delete Chirp", "Delete Chirp"),
      // Past the first weeks the follow button asks how the game is liked; each answer is a row.
      {"TwitterProfileViewController",
       alertRows("followButton"),
       "Thank You Answer",
       [](Game& game) { game.state.weekNumberForTracking = kLastWeekBeforeThankYou + 1; },
       {},
       [](UiHarness& ui, int row) {
         // The week is one past kLastWeekBeforeThankYou, so the follow button raises the question.
         // answerRow then picks the alert's row-th answer, and the choices "0" to "2" pair with
         // the three answer texts.
         ui.tap("followButton");
         answerRow(ui, row);
       },
       [](const Game&) {
         return ChoiceNames{{"0", {"A Top 5 Acting Game"}}, {"1", {"It's Enjoyable"}}, {"2", {"Needs Work"}}};
       }},
      childCase("Quality Time With Child", tapOnPage("childButton4")),
      // The heir's page opens on the child the row chose.
      childCase("Take Over As Heir",
                [](UiHarness& ui, int) {
                  // Both taps act on the page of the chosen child. The seeded children are 800
                  // weeks old with admiration 90, which meets the take-over's conditions.
                  ui.tap("switchButton");
                  ui.tap("startOverButton");
                }),
  };
}

}  // namespace lumora::testing
