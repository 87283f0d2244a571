/*
 * Defines the studio actions: founding, naming, equipment upgrades, closing, launching a
 * screenplay as a studio title, renewing a released title, and the portfolio loads. Several work
 * in pairs through game.selection.shown. The options and source actions show a list or a source
 * there and return it. The launch and renew actions later find that shown value and act on it,
 * refusing the choice as unknown when it is absent. Choices that carry two free texts start with
 * the first text's byte length, so either text may hold any character.
 */
#include "studio/development/StudioActions.hpp"

#include <algorithm>

#include "studio/development/LaunchStudioTitle.hpp"
#include "studio/development/Portfolio.hpp"
#include "studio/development/StudioHome.hpp"

namespace lumora {

namespace {

// Two typed texts in one choice: the first one's byte length, a blank, then both as typed.
ActionChoice twoTexts(const std::string& first, const std::string& second) {
  // For example, "Acme" and "Go" give "4 AcmeGo"; the length, not a separator, ends the first
  // text.
  return std::to_string(first.size()) + " " + first + second;
}

std::optional<std::pair<std::string, std::string>> splitTwoTexts(std::string_view choice) {
  const auto parsed = choiceNumberAndText(choice);
  // Refuses a negative length or one longer than the text after it; a length equal to that text
  // leaves the second text empty.
  if (!parsed || parsed->first < 0 || std::size_t(parsed->first) > parsed->second.size()) return std::nullopt;
  const std::size_t length = std::size_t(parsed->first);
  return std::pair{parsed->second.substr(0, length), parsed->second.substr(length)};
}

Verdict studioFundsVerdict(const Game& game) {
  // Runs the founding check with "-" as both name and slogan; the typed texts are checked again,
  // trimmed, when the action runs.
  return foundingVerdict(game.state, "-", "-");
}

}  // namespace

ActionChoice foundingChoice(std::size_t logo, const std::string& name, const std::string& slogan) {
  // For example, logo 2 with "Acme" and "Go" gives "2 4 AcmeGo".
  return std::to_string(logo) + " " + twoTexts(name, slogan);
}

ActionChoice renewalChoice(const std::string& title, const std::string& plot) {
  return twoTexts(title, plot);
}

const ActionEntry kFoundStudioAction{
    "Found Studio",
    "the logo 1 to 4, the name's byte length, then the name and slogan as typed",
    studioFundsVerdict,
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      const auto logo = choiceNumberAndText(choice);
      // The logo number is read first, and the rest of the choice holds the two texts.
      const auto texts = logo ? splitTwoTexts(logo->second) : std::nullopt;
      // The logo is 1-based, from 1 to the number of kStudioLogos, and indexes the array at logo -
      // 1.
      if (!texts || logo->first < 1 || logo->first > std::int64_t(kStudioLogos.size()))
        return unknownChoice(kFoundStudioAction, choice);
      // Both texts are trimmed before the check, so foundingVerdict judges, and foundStudio
      // receives, the trimmed text.
      const std::string name = trimmedStudioText(texts->first);
      const std::string slogan = trimmedStudioText(texts->second);
      if (Verdict verdict = foundingVerdict(game.state, name, slogan); !verdict) return verdict;
      foundStudio(game, name, slogan, kStudioLogos[std::size_t(logo->first - 1)]);
      return {};
    },
    {"mainNotification"}};

const ActionEntry kNameStudioAction{"Name Studio",
                                    "the name as typed",
                                    [](const Game& game) { return lostStudioNameVerdict(game.state); },
                                    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
                                      // Availability comes from lostStudioNameVerdict. Here the
                                      // trimmed name is judged by studioNameVerdict before
                                      // nameStudio runs.
                                      const std::string name = trimmedStudioText(choice);
                                      if (Verdict verdict = studioNameVerdict(name); !verdict) return verdict;
                                      nameStudio(game, name);
                                      return {};
                                    },
                                    {"mainNotification"}};

const ActionEntry kUpgradeStudioEquipmentAction{
    "Upgrade Studio Equipment",
    "the kind, 1 camera to 5 special effects",
    alwaysAvailable,
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      const auto kind = choiceNumber(choice);
      // Kinds are 1-based in the choice and index equipmentKinds() from 0.
      if (!kind || *kind < 1 || *kind > std::int64_t(equipmentKinds().size()))
        return unknownChoice(kUpgradeStudioEquipmentAction, choice);
      const EquipmentKind& equipment = equipmentKinds()[std::size_t(*kind - 1)];
      if (Verdict verdict = equipmentUpgradeVerdict(game.state, equipment); !verdict) return verdict;
      upgradeEquipment(game, equipment);
      return {};
    },
    {"mainNotification"}};

const ActionEntry kCloseStudioAction{"Close Studio",
                                     "",
                                     alwaysAvailable,
                                     [](Game& game, const ActionChoice&) -> ActionOutcome {
                                       // Closing has no check of its own; closeStudio gets the
                                       // game as it is.
                                       closeStudio(game);
                                       return {};
                                     },
                                     {"mainNotification"}};

const ActionEntry kScreenplayOptionsAction{
    "Screenplay Options",
    "",
    alwaysAvailable,
    [](Game& game, const ActionChoice&) {
      // The options are recorded as shown and also returned, so Launch Studio Title can pick a row
      // of them.
      return ActionOutcome::with(game.selection.shown.show(ScreenplayOptions{screenplayOptions(game)}));
    },
    {},
    true};

const ActionEntry kLaunchStudioTitleAction{
    "Launch Studio Title",
    "the chooser's row",
    alwaysAvailable,
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      const auto* shown = game.selection.shown.find<ScreenplayOptions>();
      // Without shown options, or with a row out of their range, the choice is unknown.
      const auto row = shown ? choiceRow(choice, shown->options.size()) : std::nullopt;
      if (!row) return unknownChoice(kLaunchStudioTitleAction, choice);
      // The screenplay is copied out of the shown options before launchStudioTitle runs.
      const Screenplay screenplay = shown->options[*row];
      const std::optional<std::int64_t> filmId = launchStudioTitle(game, screenplay);
      // Too little cash for a bought screenplay: nothing happens, and nothing is said.
      if (!filmId) return Verdict::no("", "");
      // Success returns the film id that launchStudioTitle gave.
      return ActionOutcome::with(*filmId);
    },
    {"mainNotification"}};

const ActionEntry kRenewalOptionsAction{"Renewal Options",
                                        "",
                                        alwaysAvailable,
                                        [](Game& game, const ActionChoice&) {
                                          return ActionOutcome::with(game.selection.shown.show(
                                              RenewalOptions{eligibleRenewals(game.allAuditionList)}));
                                        },
                                        {},
                                        true};

const ActionEntry kRenewalSourceAction{
    "Renewal Source",
    "the released title's filmId (\"\": the one chosen before)",
    [](const Game&, const ActionChoice& choice) {
      // handsSelection decides whether the choice is usable, including the empty choice that keeps
      // the earlier pick.
      return handsSelection(choice) ? Verdict::yes() : unknownChoice(kRenewalSourceAction, choice);
    },
    [](Game& game, const ActionChoice& choice) {
      // The stored filmId, not the raw choice, then picks the source, so an empty choice reuses
      // the earlier one.
      takeSelection(game.selection.selectedRenewalFilmId, choice);
      return ActionOutcome::with(
          game.selection.shown.show(renewalSource(game, game.selection.selectedRenewalFilmId)));
    },
    {},
    true};

const ActionEntry kStudioPortfolioAction{"Studio Portfolio",
                                         "",
                                         alwaysAvailable,
                                         [](Game& game, const ActionChoice&) {
                                           // Built from the audition list alone; the selection is
                                           // left as it is.
                                           return ActionOutcome::with(studioPortfolio(game.allAuditionList));
                                         },
                                         {},
                                         true};

const ActionEntry kOpenStudioTitleAction{
    "Open Studio Title", "the studio title's filmId",
    [](const Game& game, const ActionChoice& choice) {
      const auto filmId = choiceNumber(choice);
      const bool studios =
          filmId && std::any_of(game.allAuditionList.begin(), game.allAuditionList.end(),
                                [&](const Audition& a) { return a.filmId == *filmId && a.isPrincipal == 2; });
      return studios ? Verdict::yes() : unknownChoice(kOpenStudioTitleAction, choice);
    },
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      // The dereference relies on the availability check having parsed the same choice first.
      game.selection.selectedStudioFilmId = *choiceNumber(choice);
      return {};
    }};

const ActionEntry kRenewStudioTitleAction{
    "Renew Studio Title",
    "the title's byte length, then the title and the plot as typed",
    alwaysAvailable,
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      // Renewal reads the source that Renewal Source last showed.
      const auto* source = game.selection.shown.find<RenewalSource>();
      const auto texts = splitTwoTexts(choice);
      // Nothing to renew when the chosen title is gone.
      if (!source || !source->hasTitle || !texts) return unknownChoice(kRenewStudioTitleAction, choice);
      // Unlike founding, the title and plot reach renewalVerdict and createRenewal untrimmed.
      if (Verdict verdict = renewalVerdict(texts->first, texts->second); !verdict) return verdict;
      return ActionOutcome::with(createRenewal(game, *source, texts->first, texts->second));
    },
    {"mainNotification"}};

const std::vector<const ActionEntry*>& studioActions() {
  // The list is built once, on the first call.
  static const std::vector<const ActionEntry*> entries{
      &kFoundStudioAction,     &kNameStudioAction,        &kUpgradeStudioEquipmentAction,
      &kCloseStudioAction,     &kScreenplayOptionsAction, &kLaunchStudioTitleAction,
      &kRenewalOptionsAction,  &kRenewalSourceAction,     &kRenewStudioTitleAction,
      &kOpenStudioTitleAction, &kStudioPortfolioAction,
  };
  return entries;
}

}  // namespace lumora
