#include <string>
#include <vector>

#include "actions/TapChoice.hpp"
#include "career/auditions/AuditionActions.hpp"
#include "career/auditions/CastingNetwork.hpp"
#include "career/auditions/Headshot.hpp"
#include "career/representation/ActingActions.hpp"
#include "career/representation/ActingClasses.hpp"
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
  return {"CastViewController",
          tableRows("castTableView"),
          action,
          [](Game& game) { game.state.totalCashAvailable = 1e9; },
          {},
          [drop](UiHarness& ui, int row) {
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

}  // namespace

std::vector<TapChoiceCase> careerTapChoiceCases() {
  return {

      {"JobBoardViewController",
       panelRows("view", {"jobTitleLabel", "jobPayLabel"}, 5),
       "Sign Job",
       [](Game&) {},
       {},
       [](UiHarness& ui, int row) { ui.tap("jobButton" + std::to_string(row + 1)); },
       [](const Game& game) {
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
         const auto* shown = game.selection.shown.find<CastingNetworkPostings>();
         return shown && postingVerdict(game, (*shown)[std::size_t(row)]);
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
       [](const Game& game, int row) {
         const auto* shown = game.selection.shown.find<ActingClassOffers>();
         return shown && classOfferVerdict(game, (*shown)[std::size_t(row)]);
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

      {"HeadshotViewController",
       panelRows("tierLabel", {"tierLabel", "priceButton"}, 3),
       "Buy Headshot",
       [](Game& game) { game.state.totalCashAvailable = 1e7; },
       {},
       [](UiHarness& ui, int row) { ui.tap("priceButton" + std::to_string(row + 1)); },
       [](const Game&) {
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
         ChoiceNames names;
         for (std::size_t trait = 1; trait <= kTraitNames.size(); ++trait)
           names.push_back({std::to_string(trait), {kTraitNames[trait - 1]}});
         return names;
       }},
      {"ChooseScreenplayViewController",
       tableRows("chooseScreenplayTableView"),
       "Launch Studio Title",
       [](Game& game) {
         game.state.totalCashAvailable = 1e12;
         game.state.isStudioLaunched = 1;
         game.selection.screenplayChooserMode = 0;
       },
       {},
       [](UiHarness& ui, int row) {
         ui.tapRow("chooseScreenplayTableView", row);
         ui.answer("Yes");
       },
       [](const Game& game) {
         const auto* shown = game.selection.shown.find<ScreenplayOptions>();
         return rowsOf(shown ? &shown->options : nullptr,
                       [](const Screenplay& s) { return std::vector<std::string>{s.title}; });
       }},
      // The portfolio lists the newest screenplay first; a row opens its page, whose button boosts it.
      {"ScreenplayPortfolioViewController",
       tableRows("screenplayPortfolioTableView"),
       "Boost Screenplay",
       [](Game& game) {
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
  };
}

}  // namespace lumora::testing
