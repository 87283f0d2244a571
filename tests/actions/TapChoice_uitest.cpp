#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/GameStoryboard.hpp"
#include "career/auditions/AuditionActions.hpp"
#include "career/auditions/CastingNetwork.hpp"
#include "career/representation/ActingActions.hpp"
#include "career/representation/ActingClasses.hpp"
#include "life/lifestyle/Homes.hpp"
#include "life/lifestyle/LifestyleActions.hpp"
#include "life/lifestyle/LifestyleTiers.hpp"
#include "life/lifestyle/SecurityPlans.hpp"
#include "life/lifestyle/Vehicles.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/Outlets.hpp"
#include "state/content/GameContent.hpp"
#include "support/ui/UiHarness.hpp"
#include "week/JobBoard.hpp"

// A tap sends what was tapped: on every screen whose row (or a button in it) runs an action with
// a choice, tapping row k sends a choice that names the record row k shows. A log and its replay
// cannot see a wrong choice (the log records it and the replay repeats it); this table can.

namespace lumora::testing {
namespace {

// What each choice the action could be sent names, as texts its record's row shows (each of them,
// in any case): read just before the tap, since the action may move the list it reads (a purchase
// draws fresh offers).
using ChoiceNames = std::vector<std::pair<ActionChoice, std::vector<std::string>>>;

std::string lowered(std::string text) {
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool shows(const std::string& row, const std::vector<std::string>& texts) {
  for (const std::string& text : texts)
    if (lowered(row).find(lowered(text)) == std::string::npos) return false;
  return true;
}

template <class List, class Name>
ChoiceNames rowsOf(const List* list, Name name) {
  ChoiceNames names;
  for (std::size_t row = 0; list && row < list->size(); ++row)
    names.push_back({std::to_string(row), name((*list)[row])});
  return names;
}

// What each row shows, read off the screen: a table's rows, or a panel's labels.
using RowTexts = std::function<std::vector<std::string>(UiHarness&)>;

RowTexts tableRows(const char* table) {
  return [table](UiHarness& ui) { return outletRows(ui.find(table)); };
}

// Panels 1 to `count` whose view is shown, each read as its labels' texts in a line.
RowTexts panelRows(const char* view, std::vector<std::string> labels, int count) {
  return [=](UiHarness& ui) {
    std::vector<std::string> panels;
    for (int panel = 1; panel <= count; ++panel) {
      const std::string n = std::to_string(panel);
      if (ui.find(view + n)->isHidden()) continue;
      std::string text;
      for (const std::string& label : labels) text += ui.text(label + n) + " ";
      panels.push_back(text);
    }
    return panels;
  };
}

struct TapChoiceCase {
  const char* screen;  // shown over an empty root
  RowTexts rows;
  const char* action;  // what a row's tap sends
  std::function<void(Game&)> prepare;
  // The row to tap (one the action is offered for, past the first where there is one).
  std::function<int(const Game&, int rows)> row;
  // Taps the row and confirms what it asks.
  std::function<void(UiHarness&, int row)> tap;
  std::function<ChoiceNames(const Game&)> names;
};

int lastRow(const Game&, int rows) {
  return rows - 1;
}

std::vector<TapChoiceCase> tapChoiceCases() {
  return {
      {"JobBoardViewController", panelRows("view", {"jobTitleLabel", "jobPayLabel"}, 5), "Sign Job",
       [](Game&) {}, lastRow, [](UiHarness& ui, int row) { ui.tap("jobButton" + std::to_string(row + 1)); },
       [](const Game& game) {
         return rowsOf(game.selection.shown.find<std::vector<JobOpening>>(), [](const JobOpening& o) {
           const JobList& job = randomJobList().at(o.index);
           return std::vector<std::string>{job.jobTitle, jobPayText(job, o.contractWeeks)};
         });
       }},
      {"LifestyleChoicesViewController", panelRows("view", {"titleLevelLabel", "costLabel"}, 5),
       "Hold Lifestyle Tier",
       [](Game& game) {
         game.state.totalCashAvailable = 1e7;
         game.selection.selectedLifestyleCategory = kLifestyleFoodCategory;
       },
       lastRow,
       [](UiHarness& ui, int row) {
         ui.tap("optionButton" + std::to_string(row + 1));
         ui.answer("Confirm");
       },
       [](const Game&) {
         ChoiceNames names;
         const auto* tiers = lifestyleTiers(kLifestyleFoodCategory);
         for (std::size_t option = 1; tiers && option <= tiers->size(); ++option)
           names.push_back({std::to_string(kLifestyleFoodCategory) + " " + std::to_string(option),
                            {(*tiers)[option - 1].title}});
         return names;
       }},
      {"PersonalSecurityViewController", panelRows("serviceView", {"titleLabel", "servicePriceLabel"}, 4),
       "Select Security Plan", [](Game& game) { game.state.totalCashAvailable = 1e7; }, lastRow,
       [](UiHarness& ui, int row) { ui.tap("selectPlanButton" + std::to_string(row + 1)); },
       [](const Game&) {
         ChoiceNames names;
         for (std::size_t plan = 0; plan < securityPlans().size(); ++plan)
           names.push_back({std::to_string(plan), {securityPlans()[plan].title}});
         return names;
       }},
      // The portfolio lists the newest title first: its row k is not the list's record k.
      {"MovieStudioPortfolioViewController", tableRows("movieStudioPortfolioTableView"), "Open Studio Title",
       [](Game& game) {
         game.state.isStudioLaunched = 1;
         for (const char* name : {"Quiet Harbour", "Neon Tide", "Paper Kings"}) {
           Audition title;
           title.filmId = 40 + std::int64_t(game.allAuditionList.size());
           title.isPrincipal = 2;
           title.funnelStage = -1;
           title.title = name;
           game.allAuditionList.push_back(title);
         }
       },
       lastRow, [](UiHarness& ui, int row) { ui.tapRow("movieStudioPortfolioTableView", row); },
       [](const Game& game) {
         ChoiceNames names;
         for (const Audition& title : game.allAuditionList)
           names.push_back({std::to_string(title.filmId), {title.title}});
         return names;
       }},
      {"CastingNetworkViewController", tableRows("castingNetworkTableView"), "Submit",
       [](Game& game) { game.state.totalEnergyAvailable = 40; },
       [](const Game& game, int rows) {
         // The board opens only on a posting the actor may submit for.
         const auto* postings = game.selection.shown.find<CastingNetworkPostings>();
         for (int row = rows - 1; postings && row >= 0; --row)
           if (postingVerdict(game, (*postings)[std::size_t(row)])) return row;
         return -1;
       },
       [](UiHarness& ui, int row) {
         ui.tapRow("castingNetworkTableView", row);
         if (ui.top()->className() == "CastingBoardViewController") ui.tap("submitButton");
       },
       [](const Game& game) {
         return rowsOf(game.selection.shown.find<CastingNetworkPostings>(),
                       [](const RolePosting& p) { return std::vector<std::string>{p.directorName}; });
       }},
      {"ActingClassesViewController", tableRows("actingClassTableView"), "Sign Up For Class",
       [](Game& game) { game.state.totalCashAvailable = 1e7; },
       [](const Game& game, int rows) {
         const auto* offers = game.selection.shown.find<ActingClassOffers>();
         for (int row = rows - 1; offers && row >= 0; --row)
           if (classOfferVerdict(game, (*offers)[std::size_t(row)])) return row;
         return -1;
       },
       [](UiHarness& ui, int row) {
         ui.tapRow("actingClassTableView", row);
         ui.answer("Sign Up");
       },
       [](const Game& game) {
         return rowsOf(game.selection.shown.find<ActingClassOffers>(), [](const ActingClassOffer& o) {
           return std::vector<std::string>{o.name, "+" + std::to_string(o.experience) + " Experience",
                                           "-" + std::to_string(o.energy) + " |",
                                           "| " + std::to_string(o.weeks) + " |"};
         });
       }},
      {"PropertyListingViewController", tableRows("propertyListingTableView"), "Buy Property",
       [](Game& game) {
         game.state.totalCashAvailable = 1e10;
         game.selection.propertyScreenShowsPortfolio = 0;
       },
       lastRow,
       [](UiHarness& ui, int row) {
         ui.tapCell("propertyListingTableView", row, "offerButton");
         ui.answer("✍️");
       },
       [](const Game& game) {
         const auto* shown = game.selection.shown.find<PropertyOffers>();
         return rowsOf(shown ? &shown->offers : nullptr,
                       [](const PropertyOptions& o) { return std::vector<std::string>{o.propertyTitle}; });
       }},
      {"TransportationOptionsViewController", tableRows("transportationTableView"), "Buy Vehicle",
       [](Game& game) {
         game.state.totalCashAvailable = 1e10;
         game.selection.transportationShowsGarage = 0;
       },
       lastRow,
       [](UiHarness& ui, int row) {
         ui.tapCell("transportationTableView", row, "offerButton");
         ui.answer("✍️");
       },
       [](const Game& game) {
         const auto* shown = game.selection.shown.find<VehicleOffers>();
         return rowsOf(shown ? &shown->offers : nullptr,
                       [](const TransportationOptions& o) { return std::vector<std::string>{o.title}; });
       }},
      {"FXYMatchListViewController", tableRows("fxyMatchListTableView"), "Choose Match",
       [](Game& game) {
         for (const char* name : {"Ada Quill", "Bo Reyes", "Cy Marsh"}) {
           Matches match;
           match.matchId = std::int64_t(game.allMatchesList.size()) + 1;
           match.name = name;
           match.age = 30;
           game.allMatchesList.push_back(match);
         }
       },
       lastRow, [](UiHarness& ui, int row) { ui.tapRow("fxyMatchListTableView", row); },
       [](const Game& game) {
         return rowsOf(&game.allMatchesList,
                       [](const Matches& m) { return std::vector<std::string>{m.name}; });
       }},
  };
}

TEST(TapChoiceTest, TappingRowKSendsAChoiceThatNamesRowKsRecord) {
  setCurrentLocale("en_US");
  for (const TapChoiceCase& c : tapChoiceCases()) {
    SCOPED_TRACE(c.screen);
    UiHarness ui(registerGameScreens);
    ui.game().set(&GameState::enterPlayerDetails, 1);
    ui.game().set(&GameState::myName, std::string("Tap Tester"));
    c.prepare(ui.game());
    ui.show(c.screen);
    ASSERT_EQ(ui.top()->className(), c.screen);
    const std::vector<std::string> rows = c.rows(ui);
    ASSERT_GE(rows.size(), 2u) << "the case shows too few rows to tell one from another";
    const int row = c.row(ui.game(), int(rows.size()));
    ASSERT_GE(row, 0) << "no row offers the action";
    const ChoiceNames names = c.names(ui.game());

    std::vector<ActionChoice> sent;
    observeActions(ui.game(),
                   [&](const ActionEntry& entry, const ActionChoice& choice, const ActionOutcome&) {
                     if (std::string(entry.name) == c.action) sent.push_back(choice);
                   });
    c.tap(ui, row);
    observeActions(ui.game(), nullptr);
    ASSERT_EQ(sent.size(), 1u) << "tapping row " << row << " sent " << c.action << " " << sent.size()
                               << " times";

    std::vector<std::string> named;
    for (const auto& [choice, texts] : names)
      if (choice == sent.front()) named = texts;
    ASSERT_FALSE(named.empty()) << "the choice \"" << sent.front() << "\" names no record";
    // What the choice names tells the rows apart, and it is row k's.
    for (std::size_t other = 0; other < rows.size(); ++other)
      EXPECT_EQ(shows(rows[other], named), int(other) == row)
          << "row " << other << " (\"" << rows[other] << "\"), tapped row " << row << ", choice \""
          << sent.front() << "\" naming " << ::testing::PrintToString(named);
  }
  setCurrentLocale("");
}

}  // namespace
}  // namespace lumora::testing
