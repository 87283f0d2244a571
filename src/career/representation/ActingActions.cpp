/*
 * Player actions of the acting tab and the acting classes, each an ActionEntry of a name, a choice
 * description, an availability check, a run function and the notifications it posts. Signing up
 * depends on an earlier Acting Classes run: that action stores its offers in game.selection.shown,
 * and the sign-up resolves its row choice against that stored list. It then checks the offer again
 * with classOfferVerdict before calling signUpForClass. actingActions gathers the six entries into
 * one static registry.
 */
#include "career/representation/ActingActions.hpp"

namespace lumora {

namespace {

// Returns null when no offers were shown, when the choice is not a number, or when the row is
// negative or at or past the list's end, so a stale or mistyped row never reads outside the list.
const ActingClassOffer* shownOffer(const Game& game, const ActionChoice& choice) {
  const auto* offers = game.selection.shown.find<ActingClassOffers>();
  const auto row = choiceNumber(choice);
  if (!offers || !row || *row < 0 || static_cast<std::size_t>(*row) >= offers->size()) return nullptr;
  return &(*offers)[static_cast<std::size_t>(*row)];
}

}  // namespace

Verdict classOfferVerdict(const Game& game, const ActingClassOffer& offer) {
  if (alreadySignedUp(game, offer))
    return Verdict::no("🎭 Already Signed Up 🎭", "You have already signed up or completed this class.");
  return Verdict::yes();
}

const ActionEntry kActingTabAction{
    "Acting Tab",
    "",
    alwaysAvailable,
    [](Game& game, const ActionChoice&) { return ActionOutcome::with(updateFameScore(game)); },
    {},
    true};

const ActionEntry kListPulseAction{
    "List Pulse",
    "",
    alwaysAvailable,
    [](Game& game, const ActionChoice&) { return ActionOutcome::with(takeListPulse(game)); },
    {},
    true};

const ActionEntry kTrainTraitAction{
    "Train Trait",
    "the trait, 1 to 10",
    alwaysAvailable,
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      const auto trait = choiceNumber(choice);
      // Traits run from 1 to kTraitCount; anything else, or a choice that is not a number, is
      // reported as an unknown choice before pressTrait is reached.
      if (!trait || *trait < 1 || *trait > kTraitCount) return unknownChoice(kTrainTraitAction, choice);
      const TraitPress press = pressTrait(game, static_cast<int>(*trait));
      ActionOutcome outcome = ActionOutcome::with(press);
      if (press == TraitPress::StudioNeeded)
        outcome.verdict =
            Verdict::no("🎥 Studio Needed 🎥", "\nOpen a movie studio to start working on these traits.");
      // Short energy only bounces the cost label and a trait at its cap does nothing: no alert.
      else if (press != TraitPress::Trained)
        outcome.verdict = Verdict::no("", "");
      return outcome;
    },
    {"mainNotification"}};

const ActionEntry kActingClassesAction{
    "Acting Classes",
    "",
    alwaysAvailable,
    [](Game& game, const ActionChoice&) {
      return ActionOutcome::with(game.selection.shown.show(buildClassOffers(game)));
    },
    {},
    true};

const ActionEntry kClassTrackerAction{
    "Class Tracker",
    "",
    alwaysAvailable,
    [](Game& game, const ActionChoice&) { return ActionOutcome::with(actingTrackerRows(game)); },
    {},
    true};

const ActionEntry kSignUpForClassAction{
    "Sign Up For Class",
    "the offer's row on the classes screen",
    [](const Game& game) {
      // Available only once the classes screen has stored its offers, since the row choice has
      // nothing to index otherwise.
      if (!game.selection.shown.find<ActingClassOffers>())
        return Verdict::no("Acting Classes", "\nOpen the acting classes first.");
      return Verdict::yes();
    },
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      const ActingClassOffer* shown = shownOffer(game, choice);
      if (!shown) return unknownChoice(kSignUpForClassAction, choice);
      // The tap-time check runs again here, so a class at a level already on record, running or
      // finished, is refused at this point too.
      if (Verdict verdict = classOfferVerdict(game, *shown); !verdict) return verdict;
      // The offer is copied: the shown list must not move under the sign-up.
      const ActingClassOffer offer = *shown;
      // The energy refusal reports the running classes' load: two running classes costing 14 and
      // 18 give "losing -32 energy each week".
      switch (signUpForClass(game, offer)) {
        case SignUpResult::NotEnoughWeeklyEnergy:
          return Verdict::no("⚡️ Not Enough Weekly Energy ⚡️",
                             "You do not have enough energy each week to sign up for this class. You are "
                             "currently losing -" +
                                 std::to_string(runningClassLoad(game)) + " energy each week.");
        case SignUpResult::NotEnoughCash:
          return Verdict::no("💰 Not Enough Cash 💰", "You do not have enough cash for the is class.");
        case SignUpResult::SignedUp:
          break;
      }
      // Success returns an empty outcome, with no verdict and no value.
      return {};
    },
    {"mainNotification"}};

const std::vector<const ActionEntry*>& actingActions() {
  static const std::vector<const ActionEntry*> entries{&kActingTabAction,      &kListPulseAction,
                                                       &kTrainTraitAction,     &kActingClassesAction,
                                                       &kSignUpForClassAction, &kClassTrackerAction};
  return entries;
}

}  // namespace lumora
