/*
 * Builds the tap table's cases for career and studio screens. Each case gives a screen class, a
 * way to read its rows, an action name, a setup that seeds the Game, an optional (game, row)
 * predicate, the taps that perform the action on one row, and a function listing the expected
 * choices with the texts their rows show. The setup helpers seed three records per list, so the
 * expected choices are read back from those same lists. Choices are built in record order even
 * where a screen sorts its rows another way, so the row texts, not positions, pair each choice
 * with its row.
 */
#include <string>
#include <vector>

#include "actions/TapChoice.hpp"
#include "career/auditions/AuditionActions.hpp"
#include "career/auditions/AuditionTracker.hpp"
#include "career/auditions/CastingNetwork.hpp"
#include "career/auditions/Headshot.hpp"
#include "career/auditions/Showreel.hpp"
#include "career/database/DatabaseTestRecords.hpp"
#include "career/representation/ActingActions.hpp"
#include "career/representation/ActingClasses.hpp"
#include "career/representation/Managers.hpp"
#include "career/representation/TalentAgents.hpp"
#include "platform/foundation/Formatting.hpp"
#include "state/content/GameContent.hpp"
#include "studio/development/StudioActions.hpp"
#include "studio/production/CastList.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "week/JobBoard.hpp"

// The career's and the studio's screens of the tap table (see TapChoice.hpp).

namespace lumora::testing {

namespace {

// The ten traits by number, as their rows name them (the experience row sits between 5 and 6).
const std::vector<std::string> kTraitNames{"Charisma", "Improvisation", "Movement",  "Scene Study",
                                           "Voice",    "Directing",     "Producing", "Casting",
                                           "Writing",  "Business"};

// The studio's cast list: a row's tap picks the star, a second tap drops them.
TapChoiceCase castCase(const char* action, bool drop) {
  // The pick and the drop share this case shape and differ only in the taps. Cash is set to 1e9
  // before the screen is read. Each choice is a bankable star's id, and the row text is
  // castDisplayName for that star, so the name must match what the table cell shows.
  return {"CastViewController",
          tableRows("castTableView"),
          action,
          [](Game& game) { game.state.totalCashAvailable = 1e9; },
          {},
          [drop](UiHarness& ui, int row) {
            // The first tap on a row always picks; only the drop case goes on to tap the same row
            // a second time.
            ui.tapRow("castTableView", row);
            if (!drop) return;
            // A pick may open the star's offer or a name's editor first.
            if (ui.top()->className() != "CastViewController") ui.dismiss();
            ui.tapRow("castTableView", row);
          },
          [](const Game& game) {
            ChoiceNames names;
            for (const Bankable& star : game.listOfBankableStars)
              names.push_back({std::to_string(star.id), {castDisplayName(game, star)}});
            return names;
          }};
}

// Three second seasons booked far ahead, each after a first season already out: the bookings tab
// lists the second seasons, and a row opens its page, whose buttons rehearse or negotiate.
void bookSecondSeasons(Game& game) {
  // Energy 500 and tracking week 10 set the present; the bookings tab makes the audition screen
  // list the booked seasons rather than another tab's rows.
  game.state.totalEnergyAvailable = 500;
  game.state.weekNumberForTracking = 10;
  game.state.auditionSelection = kBookingsTab;
  for (const char* name : {"Quiet Harbour", "Neon Tide", "Paper Kings"}) {
    Audition first;
    // Each pass pushes two records, so the ids step by two: the first seasons get 40, 42 and 44,
    // and their second seasons get 41, 43 and 45.
    first.filmId = 40 + std::int64_t(game.allAuditionList.size());
    first.typeOfFilm = kTelevisionSeries;
    first.title = name;
    first.role = "Lead";
    first.directorName = "Dana Hill";
    first.seasonNumber = 1;
    first.parentSeriesFilmId = -1;
    first.didAct = 1;
    first.isPrincipal = 1;
    // Wrapped, worked in week 2 and released in week 5, all before the current week 10, so the
    // first season is already out when the bookings are read.
    first.funnelStage = kStageWrapped;
    first.payment = 100000;
    first.budget = 1000000;
    first.weekToWork = 2;
    first.weekReleased = 5;
    // The second season is copied from the first, so it keeps the same title, role, director, pay
    // and budget. Only its id, season number, parent, stage and weeks are overwritten below.
    Audition second = first;
    second.filmId = first.filmId + 1;
    second.seasonNumber = 2;
    second.parentSeriesFilmId = first.filmId;
    second.funnelStage = kStageBooked;
    // Week 40 to work and week 60 to release are both well past the current week 10; this is the
    // "booked far ahead" state the tab lists.
    second.weekToWork = 40;
    second.weekReleased = 60;
    game.allAuditionList.push_back(first);
    game.allAuditionList.push_back(second);
  }
}

// Only the booked seasons are rows: a first season's id names none of them.
ChoiceNames bookedSeasonNames(const Game& game) {
  // Filtering on kStageBooked skips the wrapped first seasons, so this yields three choices, 41,
  // 43 and 45, each with its shared title as the row text.
  ChoiceNames names;
  for (const Audition& title : game.allAuditionList)
    if (title.funnelStage == kStageBooked) names.push_back({std::to_string(title.filmId), {title.title}});
  return names;
}

TapChoiceCase bookingCase(const char* action, const char* button) {
  return {"ActiveAuditionViewController",
          tableRows("activeAuditionTableView"),
          action,
          bookSecondSeasons,
          {},
          [button](UiHarness& ui, int row) {
            // The row opens the season's page, and `button` is then tapped on that page, not on
            // the list.
            ui.tapRow("activeAuditionTableView", row);
            ui.tap(button);
          },
          bookedSeasonNames};
}

// Three released films of the player's.
void releaseFilms(Game& game) {
  // The films get ids 50, 51 and 52 from the list size, and release weeks 10, 11 and 12, all
  // before the current week 30.
  game.state.myName = "Tap Tester";
  game.state.weekNumber = 30;
  game.state.weekNumberForTracking = 30;
  for (const char* name : {"Quiet Harbour", "Neon Tide", "Paper Kings"}) {
    Film film = careerFilm(50 + std::int64_t(game.allFilmList.size()), name);
    film.weekReleased = 10 + std::int64_t(game.allFilmList.size());
    game.allFilmList.push_back(film);
  }
}

// Each film's choice: its filmId, then `suffix`.
std::function<ChoiceNames(const Game&)> filmNames(std::string suffix = "") {
  // The suffix is appended to the id, e.g. " 7" turns film 50's choice into "50 7"; with no suffix
  // the choice is the bare id. The row text is the film's title.
  return [suffix](const Game& game) {
    ChoiceNames names;
    for (const Film& film : game.allFilmList)
      names.push_back({std::to_string(film.filmId) + suffix, {film.title}});
    return names;
  };
}

// Three offers in a representatives' list; a row opens the offer's letter, whose button answers it.
template <class Rep>
TapChoiceCase letterCase(const char* screen, const char* table, const char* action, const char* button,
                         std::vector<Rep> Game::*list, Rep (*draft)(Game&, std::int64_t)) {
  // The same shape serves agents and managers: `list` is a member pointer into Game that selects
  // which list to seed and read back, and `draft` builds each record.
  return {screen,
          tableRows(table),
          action,
          [list, draft](Game& game) {
            game.state.totalEnergyAvailable = 500;
            for (const char* name : {"Ada Quill", "Bo Reyes", "Cy Marsh"}) {
              // Every record is drafted with the same argument, 50. Only the name is overwritten,
              // so the rows differ by name, and the ids come from `draft` itself.
              Rep rep = draft(game, 50);
              rep.name = name;
              (game.*list).push_back(rep);
            }
          },
          {},
          [table, button](UiHarness& ui, int row) {
            // The row opens the offer's letter; `button` (accept or reject) is tapped there to
            // answer it.
            ui.tapRow(table, row);
            ui.tap(button);
          },
          [list](const Game& game) {
            ChoiceNames names;
            // Each choice is the representative's id, and the name set above is the text that
            // finds its row.
            for (const Rep& rep : game.*list) names.push_back({std::to_string(rep.id), {rep.name}});
            return names;
          }};
}

}  // namespace

// The cases are returned in this order; the helper calls expand into full cases just like the
// inline ones.
std::vector<TapChoiceCase> careerTapChoiceCases() {
  return {

      {"JobBoardViewController",
       panelRows("view", {"jobTitleLabel", "jobPayLabel"}, 5),
       "Sign Job",
       [](Game&) {},
       {},
       [](UiHarness& ui, int row) { ui.tap("jobButton" + std::to_string(row + 1)); },
       [](const Game& game) {
         // Choices come from the job openings the screen recorded as shown. Each row's texts are
         // the job's title and its pay text for that opening's contract weeks, looked up by the
         // opening's index with at(). The buttons are numbered from 1, so row 0 taps jobButton1.
         return rowsOf(game.selection.shown.find<std::vector<JobOpening>>(), [](const JobOpening& o) {
           const JobList& job = randomJobList().at(o.index);
           return std::vector<std::string>{job.jobTitle, jobPayText(job, o.contractWeeks)};
         });
       }},

      // The portfolio lists the newest title first: its row k is not the list's record k.
      {"MovieStudioPortfolioViewController",
       tableRows("movieStudioPortfolioTableView"),
       "Open Studio Title",
       [](Game& game) {
         // The titles get ids 40, 41 and 42. With the newest first, Paper Kings (42) is the top
         // row while it is the last record, which is why choices are paired by title.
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
       {},
       [](UiHarness& ui, int row) { ui.tapRow("movieStudioPortfolioTableView", row); },
       [](const Game& game) {
         ChoiceNames names;
         for (const Audition& title : game.allAuditionList)
           names.push_back({std::to_string(title.filmId), {title.title}});
         return names;
       }},

      {"CastingNetworkViewController", tableRows("castingNetworkTableView"), "Submit",
       [](Game& game) { game.state.totalEnergyAvailable = 40; },
       [](const Game& game, int row) {
         // A row acts only when the shown postings exist and postingVerdict accepts that row's
         // posting; without a recorded list the row counts as not acting.
         const auto* shown = game.selection.shown.find<CastingNetworkPostings>();
         return shown && postingVerdict(game, (*shown)[std::size_t(row)]);
       },
       [](UiHarness& ui, int row) {
         ui.tapRow("castingNetworkTableView", row);
         // Submit is tapped only when the row opened the casting board; otherwise the single row
         // tap is all that happens.
         if (ui.top()->className() == "CastingBoardViewController") ui.tap("submitButton");
       },
       [](const Game& game) {
         return rowsOf(game.selection.shown.find<CastingNetworkPostings>(),
                       [](const RolePosting& p) { return std::vector<std::string>{p.directorName}; });
       }},

      {"ActingClassesViewController", tableRows("actingClassTableView"), "Sign Up For Class",
       [](Game& game) { game.state.totalCashAvailable = 1e7; },
       [](const Game& game, int row) {
         // As with the postings, a row acts only when the shown offers exist and classOfferVerdict
         // accepts the row's offer.
         const auto* shown = game.selection.shown.find<ActingClassOffers>();
         return shown && classOfferVerdict(game, (*shown)[std::size_t(row)]);
       },
       [](UiHarness& ui, int row) {
         ui.tapRow("actingClassTableView", row);
         ui.answer("Sign Up");
       },
       [](const Game& game) {
         return rowsOf(game.selection.shown.find<ActingClassOffers>(), [](const ActingClassOffer& o) {
           // Each offer gives four text pieces; for example experience 3, energy 10 and weeks 4
           // give "+3 Experience", "-10 |" and "| 4 |" after the class name.
           return std::vector<std::string>{o.name, "+" + std::to_string(o.experience) + " Experience",
                                           "-" + std::to_string(o.energy) + " |",
                                           "| " + std::to_string(o.weeks) + " |"};
         });
       }},

      {"HeadshotViewController",
       panelRows("tierLabel", {"tierLabel", "priceButton"}, 3),
       "Buy Headshot",
       [](Game& game) { game.state.totalCashAvailable = 1e7; },
       {},
       [](UiHarness& ui, int row) { ui.tap("priceButton" + std::to_string(row + 1)); },
       [](const Game&) {
         // Tiers are numbered from 1 to match the buttons: row 0 taps priceButton1, and its choice
         // "1" carries STANDARD and tier 1's price in whole-currency format.
         const char* tiers[] = {"STANDARD", "PROFESSIONAL", "STUDIO"};
         ChoiceNames names;
         for (std::size_t tier = 1; tier <= kHeadshotTiers.size(); ++tier)
           names.push_back(
               {std::to_string(tier),
                {tiers[tier - 1], kit::wholeCurrencyFormatter().format(kHeadshotTiers[tier - 1].price)}});
         return names;
       }},
      // The experience row trains nothing.
      {"MyActingViewController", panelRows("view", {"traitNameLabel"}, 11), "Train Trait",
       [](Game& game) { game.state.totalEnergyAvailable = 500; },
       [](const Game&, int row) { return row != 5; },
       [](UiHarness& ui, int row) { ui.tap("traitButton" + std::to_string(row + 1)); },
       [](const Game&) {
         // The choices run from 1 to 10 in trait order. The screen has 11 rows, with the
         // experience row at index 5 excluded by the predicate, so rows 6 to 10 carry traits 6 to
         // 10 and tap traitButton7 to traitButton11.
         ChoiceNames names;
         for (std::size_t trait = 1; trait <= kTraitNames.size(); ++trait)
           names.push_back({std::to_string(trait), {kTraitNames[trait - 1]}});
         return names;
       }},
      {"ChooseScreenplayViewController",
       tableRows("chooseScreenplayTableView"),
       "Launch Studio Title",
       [](Game& game) {
         // Chooser mode 0 makes the screenplay chooser offer screenplays for a new title. The same
         // screen in mode 1 serves renewals in the studio cases.
         game.state.totalCashAvailable = 1e12;
         game.state.isStudioLaunched = 1;
         game.selection.screenplayChooserMode = 0;
       },
       {},
       [](UiHarness& ui, int row) {
         // Tapping a screenplay raises a confirmation, and "Yes" launches the title.
         ui.tapRow("chooseScreenplayTableView", row);
         ui.answer("Yes");
       },
       [](const Game& game) {
         const auto* shown = game.selection.shown.find<ScreenplayOptions>();
         // Null is passed when no options were recorded as shown.
         return rowsOf(shown ? &shown->options : nullptr,
                       [](const Screenplay& s) { return std::vector<std::string>{s.title}; });
       }},
      // The portfolio lists the newest screenplay first; a row opens its page, whose button boosts it.
      {"ScreenplayPortfolioViewController",
       tableRows("screenplayPortfolioTableView"),
       "Boost Screenplay",
       [](Game& game) {
         // Energy and cash are both set for the boost. The screenplays get ids 60, 61 and 62, with
         // quality 40 and 6 weeks still to complete.
         game.state.totalEnergyAvailable = 500;
         game.state.totalCashAvailable = 1e7;
         for (const char* title : {"Salt Road", "Glass Orchard", "Low Tide"}) {
           Screenplay screenplay;
           screenplay.id = 60 + std::int64_t(game.allScreenplays.size());
           screenplay.title = title;
           screenplay.genre = "Drama";
           screenplay.ageRating = "PG";
           screenplay.yearCreated = game.state.yearNumber;
           screenplay.writerName = "Tap Tester";
           screenplay.qualityRating = 40;
           screenplay.weeksLeftToComplete = 6;
           game.allScreenplays.push_back(screenplay);
         }
       },
       {},
       [](UiHarness& ui, int row) {
         // The row opens the screenplay's page, and the quality boost button is on that page.
         ui.tapRow("screenplayPortfolioTableView", row);
         ui.tap("qualityBoostButton");
       },
       [](const Game& game) {
         ChoiceNames names;
         for (const Screenplay& s : game.allScreenplays) names.push_back({std::to_string(s.id), {s.title}});
         return names;
       }},
      castCase("Pick Cast Member", false),
      castCase("Drop Cast Member", true),
      // The deals newest first; a row opens the deal, whose button ends it once confirmed.
      {"SignedEndorsementViewController",
       tableRows("signedEndorsementTableView"),
       "Terminate Endorsement",
       [](Game& game) {
         // Catalogue entries 0, 5 and 10 (i * 5) give three different companies. The deal ids are
         // 80, 81 and 82 and the signing weeks 1, 2 and 3, so deal 82 is the newest and heads the
         // list.
         game.state.totalCashAvailable = 1e9;
         for (std::size_t i = 0; i < 3; ++i) {
           const CompanyEndorsement& company = companyEndorsementCatalogue()[i * 5];
           Endorsement deal;
           deal.endorsementId = 80 + std::int64_t(i);
           deal.businessId = company.businessId;
           deal.companyName = company.name;
           deal.category = company.category;
           deal.weekSigned = 1 + std::int64_t(i);
           deal.yearSigned = game.state.yearNumber;
           deal.weeksRemaining = 40;
           deal.totalAmountSigned = 52000;
           deal.weeklyPay = 1000;
           deal.relationshipPoints = 50;
           game.allEndorsements.push_back(deal);
         }
       },
       {},
       [](UiHarness& ui, int row) {
         // Ending a deal takes three steps: open the deal, tap fire, then confirm with "Yes".
         ui.tapRow("signedEndorsementTableView", row);
         ui.tap("fireButton");
         ui.answer("Yes");
       },
       [](const Game& game) {
         ChoiceNames names;
         for (const Endorsement& deal : game.allEndorsements)
           names.push_back({std::to_string(deal.endorsementId), {deal.companyName}});
         return names;
       }},
      bookingCase("Rehearse", "rehearseBoostButton"),
      // The negotiation opens on the season the row chose.
      bookingCase("Renewal Negotiation", "negotiateButton"),
      {"ShowreelViewController",
       panelRows("viewOption", {"sceneCountLabel", "priceLabel"}, 3),
       "Buy Showreel",
       [](Game& game) { game.state.totalCashAvailable = 1e7; },
       {},
       [](UiHarness& ui, int row) {
         // Row 0 to 2 maps to the one-, two- and three-scene buttons.
         const char* buttons[] = {"oneSceneButton", "twoSceneButton", "threeSceneButton"};
         ui.tap(buttons[row]);
       },
       [](const Game&) {
         ChoiceNames names;
         // Choice "2", for example, carries "2 SCENE" and the second entry of kSceneCosts
         // formatted as whole currency.
         for (std::size_t scenes = 1; scenes <= kSceneCosts.size(); ++scenes)
           names.push_back({std::to_string(scenes),
                            {std::to_string(scenes) + " SCENE",
                             kit::wholeCurrencyFormatter().format(kSceneCosts[scenes - 1])}});
         return names;
       }},
      // A credit opens the title's page, whose rating screen rates it.
      {"ImbdViewController",
       tableRows("imbdTableView"),
       "Rate Title",
       releaseFilms,
       {},
       [](UiHarness& ui, int row) {
         // Rating goes through the title's page and its rating screen: seven stars are chosen and
         // then rated. This is why the expected choice for film 50 is "50 7".
         ui.tapRow("imbdTableView", row);
         ui.tap("ratingButton");
         ui.tap("starButton7");
         ui.tap("rateButton");
       },
       filmNames(" 7")},
      {"RottenBananaViewController",
       tableRows("filmographyTableView"),
       "Film Review Page",
       releaseFilms,
       {},
       [](UiHarness& ui, int row) { ui.tapRow("filmographyTableView", row); },
       filmNames()},
      letterCase("TalentAgentViewController", "talentAgencyTableView", "Sign Agent", "acceptButton",
                 &Game::allTalentAgents, draftTalentAgent),
      letterCase("TalentAgentViewController", "talentAgencyTableView", "Reject Agent", "rejectButton",
                 &Game::allTalentAgents, draftTalentAgent),
      letterCase("ManagerViewController", "managerTableView", "Hire Manager", "acceptButton",
                 &Game::allManagers, draftManager),
      letterCase("ManagerViewController", "managerTableView", "Reject Manager", "rejectButton",
                 &Game::allManagers, draftManager),
  };
}

}  // namespace lumora::testing
