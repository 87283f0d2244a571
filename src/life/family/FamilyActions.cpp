/*
 * Defines the family page's catalogue entries and lists them for the catalogue. runAction runs
 * each entry's availability check first and calls its perform only when that check passes, so a
 * perform may lean on what its check proved. familyRow resolves child rows and rejects rows that
 * name no child or an abandoned one; a bad row becomes unknownChoice. Adoption takes two calls in
 * order: the candidate entry shows a drawn candidate in game.selection.shown, and the adopt entry
 * finds it there, marks it attempted on failure and forgets it on success.
 */
#include "life/family/FamilyActions.hpp"

#include "life/family/TakeOver.hpp"
#include "life/family/Vault.hpp"

namespace lumora {

namespace {

// runAction posts these names only when the outcome's verdict passes.
const std::vector<std::string> kChildPosts{"mainNotification", "relationshipNotification"};

Verdict familyEnergyVerdict(const Game& game, std::int64_t energy, const char* message) {
  // Only strictly less is refused: 10 energy against a cost of 10 is allowed and leaves 0.
  if (game.state.totalEnergyAvailable < energy)
    return Verdict::no("⚡️ Not Enough Energy ⚡️", message);
  return Verdict::yes();
}

// The row of a child in the family, or none.
std::optional<std::size_t> familyRow(const Game& game, const ActionChoice& choice) {
  const auto row = choiceNumber(choice);
  if (!row) return std::nullopt;
  const Child* child = childAtRow(game, *row);
  // Abandoned children (typeOfRelationship -1) count as no child, so the compliment, activity,
  // quality-time, abandon and take-over actions skip them.
  if (child == nullptr || child->typeOfRelationship < 0) return std::nullopt;
  return static_cast<std::size_t>(*row);
}

// The act is a template argument, so one wrapper serves both compliment and activity: it resolves
// the row, reports an unknown choice, or runs the act and wraps its alert.
template <FamilyAlert (*Act)(Game&, std::size_t)>
ActionOutcome onChild(Game& game, const ActionChoice& choice, const ActionEntry& entry) {
  const auto row = familyRow(game, choice);
  if (!row) return unknownChoice(entry, choice);
  return ActionOutcome::with(Act(game, *row));
}

}  // namespace

const ActionEntry kAdoptionCandidateAction{
    "Adoption Candidate",
    "",
    alwaysAvailable,
    [](Game& game, const ActionChoice&) {
      // Draws a new candidate and puts it in game.selection.shown, where the adopt entry looks for
      // it.
      return ActionOutcome::with(game.selection.shown.show(drawAdoptionCandidate(game.random)));
    },
    {},
    true};

const ActionEntry kAdoptChildAction{
    "Adopt Child", "",
    [](const Game& game) {
      const AdoptionCandidate* candidate = game.selection.shown.find<AdoptionCandidate>();
      // A missing candidate and a candidate already lost to another family get the same refusal.
      if (candidate == nullptr || candidate->attempted)
        return Verdict::no("😃 BITTER SWEET 😭", "\nThis child has found another family.");
      if (game.state.totalCashAvailable < kAdoptionFee) {
        const FamilyAlert refusal = adoptionCashRefusal();
        return Verdict::no(refusal.title, refusal.message);
      }
      return Verdict::yes();
    },
    [](Game& game, const ActionChoice&) {
      // Dereferenced without a check because the verdict above has already refused a missing
      // candidate before runAction gets here.
      AdoptionCandidate& candidate = *game.selection.shown.find<AdoptionCandidate>();
      // Values 0 to 5 of the 11 lose the child and mark it attempted, so the verdict refuses
      // further tries; 6 to 10 adopt, paying the fee that the verdict checked.
      if (game.random.randomBelow(11) <= 5) {
        candidate.attempted = true;
        return ActionOutcome::with(AdoptionAttempt{false, adoptedByAnotherFamily(candidate)});
      }
      completeAdoption(game, candidate);
      // Forgetting the candidate makes the next adopt attempt refuse until a new candidate is
      // drawn.
      game.selection.shown.forget<AdoptionCandidate>();
      return ActionOutcome::with(AdoptionAttempt{true, {}});
    },
    kChildPosts};

const ActionEntry kComplimentChildAction{
    "Compliment Child", "the child's row",
    [](const Game& game) {
      return familyEnergyVerdict(game, kComplimentEnergy,
                                 "\nYou do not have enough energy to think of a great compliment.");
    },
    [](Game& game, const ActionChoice& choice) {
      return onChild<complimentChild>(game, choice, kComplimentChildAction);
    },
    kChildPosts};

const ActionEntry kChildActivityAction{
    "Child Activity", "the child's row",
    [](const Game& game) {
      return familyEnergyVerdict(game, kActivityEnergy, "\nYou do not have enough energy right now.");
    },
    [](Game& game, const ActionChoice& choice) {
      return onChild<childActivity>(game, choice, kChildActivityAction);
    },
    kChildPosts};

const ActionEntry kChildQualityTimeAction{
    "Quality Time With Child", "the child's row",
    [](const Game& game) {
      return familyEnergyVerdict(game, kQualityTimeEnergy,
                                 "\nYou do not have enough energy to spend time with your kids.");
    },
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      // Quality time is offered from 160 weeks on.
      const auto row = familyRow(game, choice);
      // Short-circuit: an invalid row is caught before allChildList is indexed, and a valid child
      // must also be 160 weeks or older, matching the button's own rule.
      if (!row || !childButtons(game.allChildList[*row], childAgeWeeks(game.state, game.allChildList[*row]))
                       .showsQualityTime)
        return unknownChoice(kChildQualityTimeAction, choice);
      return ActionOutcome::with(qualityTimeWithChild(game, *row));
    },
    kChildPosts};

Verdict abandonVerdict(const Game& game, const ActionChoice& choice) {
  if (Verdict energy = familyEnergyVerdict(
          game, kAbandonEnergy, "\nYou do not have enough energy to make that decision right now.");
      !energy)
    return energy;
  // The row is checked in the verdict, so the perform below dereferences familyRow's result
  // without a check.
  return familyRow(game, choice) ? Verdict::yes() : unknownChoice(kAbandonChildAction, choice);
}

const ActionEntry kAbandonChildAction{"Abandon Child", "the child's row", abandonVerdict,
                                      [](Game& game, const ActionChoice& choice) -> ActionOutcome {
                                        abandonChild(game, *familyRow(game, choice));
                                        return {};
                                      },
                                      kChildPosts};

const ActionEntry kRenameChildAction{"Rename Child",
                                     "the child's row, a space and the name as typed",
                                     alwaysAvailable,
                                     [](Game& game, const ActionChoice& choice) -> ActionOutcome {
                                       const auto rowAndName = choiceNumberAndText(choice);
                                       // This uses childAtRow rather than familyRow, so an
                                       // abandoned child can still be renamed.
                                       if (!rowAndName || childAtRow(game, rowAndName->first) == nullptr)
                                         return unknownChoice(kRenameChildAction, choice);
                                       const std::string name = cleanedChildName(rowAndName->second);
                                       // A child who may one day take over never plays on nameless.
                                       if (name.empty())
                                         return Verdict::no("✏️ Name Your Child ✏️",
                                                            "\nPlease type a name for your child.");
                                       renameChild(game, static_cast<std::size_t>(rowAndName->first), name);
                                       return {};
                                     },
                                     {"relationshipNotification"}};

const ActionEntry kTakeOverAction{
    "Take Over As Heir", "the heir's row",
    [](const Game& game) {
      return familyEnergyVerdict(game, kTakeOverEnergy, "\nYou do not have enough energy.");
    },
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      const auto row = familyRow(game, choice);
      // The same gate as the take-over button: at least 728 weeks, admiration above 80 and
      // typeOfRelationship above 0.
      if (!row || !childButtons(game.allChildList[*row], childAgeWeeks(game.state, game.allChildList[*row]))
                       .showsSwitch)
        return unknownChoice(kTakeOverAction, choice);
      takeOverAsHeir(game, *row);
      return {};
    },
    kChildPosts};

const ActionEntry kVaultDepositAction{"Vault Deposit",
                                      "the amount as typed",
                                      alwaysAvailable,
                                      [](Game& game, const ActionChoice& choice) -> ActionOutcome {
                                        // This entry is always available, so refusals come from
                                        // vaultDepositRefusal inside perform; the typed amount is
                                        // deposited only when that returns none.
                                        if (const auto refusal = vaultDepositRefusal(game.state, choice))
                                          return Verdict::no(refusal->title, refusal->message);
                                        depositInVault(game, *typedMoney(choice));
                                        return {};
                                      },
                                      {"mainNotification"}};

const std::vector<const ActionEntry*>& familyActions() {
  // Nine entries; the catalogue appends them in this order under the family subsystem.
  static const std::vector<const ActionEntry*> all{
      &kAdoptionCandidateAction, &kAdoptChildAction,       &kComplimentChildAction,
      &kChildActivityAction,     &kChildQualityTimeAction, &kAbandonChildAction,
      &kRenameChildAction,       &kTakeOverAction,         &kVaultDepositAction};
  return all;
}

}  // namespace lumora
