/*
 * Defines the film database's player actions as ActionEntry constants, each joining a name, a
 * description of its choice, an availability check and a body returning an ActionOutcome or a
 * Verdict, with optional notification names; databaseActions lists all six. The renewal actions
 * depend on call order: the load action stores the offered NegotiationTerms in
 * game.selection.shown, the negotiate action refuses without them, works on a copy and then
 * forgets them, so a second negotiation waits for the page to load again.
 */
#include "career/database/DatabaseActions.hpp"

#include "career/database/BankableStanding.hpp"
#include "career/database/CastNameChanges.hpp"
#include "career/database/FilmDatabaseProfile.hpp"
#include "career/database/FilmPage.hpp"

namespace lumora {

const ActionEntry kBankable100Action{"Bankable 100",
                                     "",
                                     alwaysAvailable,
                                     [](Game& game, const ActionChoice&) -> ActionOutcome {
                                       // Each load recomputes the standing and lets
                                       // recordBankableHighs raise the stored bests; nothing is
                                       // returned to show.
                                       recordBankableHighs(game, playerStanding(game));
                                       return {};
                                     },
                                     {},
                                     true};

const ActionEntry kRateTitleAction{"Rate Title",
                                   "\"filmId stars\", stars 1 to 10",
                                   alwaysAvailable,
                                   [](Game& game, const ActionChoice& choice) -> ActionOutcome {
                                     const auto parts = choiceNumberAndText(choice);
                                     // The stars are parsed only when the choice split into an id
                                     // and a text: "12 7" gives film 12 and 7 stars.
                                     const auto stars = parts ? choiceNumber(parts->second) : std::nullopt;
                                     if (!stars) return unknownChoice(kRateTitleAction, choice);
                                     // Zero or negative ratings get a message instead of the
                                     // unknown-choice verdict; ratings above 10 are capped, so "12
                                     // 15" rates film 12 at 10.
                                     if (*stars < 1)
                                       return Verdict::no("⭐️ Choose a Rating! ⭐️",
                                                          "\nYou need to choose a rating first.");
                                     rateTitle(game, parts->first, std::min<std::int64_t>(*stars, 10));
                                     return {};
                                   },
                                   {"imbdRatingNotification"}};

const ActionEntry kEditBiographyAction{"Edit Biography",
                                       "the text as typed",
                                       alwaysAvailable,
                                       [](Game& game, const ActionChoice& choice) -> ActionOutcome {
                                         saveBiographyText(game, choice);
                                         return {};
                                       },
                                       {"imbdNotification"}};

const ActionEntry kRenameStarAction{"Rename Star", "\"starId name as typed\"", alwaysAvailable,
                                    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
                                      const auto parts = choiceNumberAndText(choice);
                                      // A choice without a leading number is refused; "42 jane
                                      // doe" renames star 42 to "jane doe", which saveArtistName
                                      // capitalises and trims.
                                      if (!parts) return unknownChoice(kRenameStarAction, choice);
                                      saveArtistName(game, parts->first, parts->second);
                                      return {};
                                    }};

const ActionEntry kRenewalNegotiationAction{
    "Renewal Negotiation",
    "the season's filmId (\"\": the one chosen before)",
    [](const Game&, const ActionChoice& choice) {
      // An empty choice is let through so the season chosen before is used.
      return handsSelection(choice) ? Verdict::yes() : unknownChoice(kRenewalNegotiationAction, choice);
    },
    [](Game& game, const ActionChoice& choice) {
      // The chosen season lands in selectedAuditionId, where prepareRenewal and negotiateRenewal
      // are given the game to read it.
      takeSelection(game.selection.selectedAuditionId, choice);
      RenewalPage page;
      // prepareRenewal fills the terms and the pitch line through its arguments and returns the
      // history, which is empty when the season is gone.
      page.history = prepareRenewal(game, page.terms, page.pitchLine);
      // Keeping the terms in shown is what unlocks kNegotiateRenewalAction.
      game.selection.shown.show(page.terms);
      return ActionOutcome::with(std::move(page));
    },
    {},
    true};

const ActionEntry kNegotiateRenewalAction{
    "Negotiate Renewal",
    "the steps asked above the offer, 0 to 10",
    [](const Game& game) {
      // The missing-terms check comes before the energy check, so a page never opened reports that
      // first.
      if (!game.selection.shown.find<NegotiationTerms>())
        return Verdict::no(kNegotiationFailedTitle, "\nOpen the renewal first.");
      if (game.state.totalEnergyAvailable < kNegotiationEnergyCost)
        return Verdict::no(kNotEnoughNegotiationEnergyTitle, kNotEnoughNegotiationEnergyMessage);
      return Verdict::yes();
    },
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      const auto steps = choiceNumber(choice);
      // Steps from 0 to kMaxNegotiationSteps, both ends included, pass; a missing or out-of-range
      // number is an unknown choice.
      if (!steps || *steps < 0 || *steps > kMaxNegotiationSteps)
        return unknownChoice(kNegotiateRenewalAction, choice);
      // A copy, so raising the ask leaves the shown terms as offered; 3 steps call raiseAsk three
      // times on it.
      NegotiationTerms terms = *game.selection.shown.find<NegotiationTerms>();
      for (std::int64_t i = 0; i < *steps; ++i) raiseAsk(terms);
      const NegotiationOutcome outcome = negotiateRenewal(game, terms);
      // With no season left the action is refused with empty texts, and the shown terms stay.
      if (outcome.result == NegotiationResult::NoSeason) return Verdict::no("", "");
      // Negotiated once: the page hides its button.
      game.selection.shown.forget<NegotiationTerms>();
      return ActionOutcome::with(outcome);
    },
    {"mainNotification"}};

const std::vector<const ActionEntry*>& databaseActions() {
  static const std::vector<const ActionEntry*> entries{&kBankable100Action,        &kRateTitleAction,
                                                       &kEditBiographyAction,      &kRenameStarAction,
                                                       &kRenewalNegotiationAction, &kNegotiateRenewalAction};
  return entries;
}

}  // namespace lumora
