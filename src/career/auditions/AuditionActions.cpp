/*
 * Defines the audition subsystem's player actions as ActionEntry values, each pairing a name, a
 * description of its choice, a check that can refuse with a Verdict, a body that acts, and the
 * notifications to post. Bodies parse the choice, call into the casting, detail, headshot,
 * showreel and union code, and turn each result into a refusal or an outcome value. Submit reads
 * the postings that Casting Network stored in selection.shown, so the network must have been
 * loaded first. Rehearse writes selectedAuditionId before looking the record up, because the
 * lookup reads it. auditionActions returns all eight entries as one static list.
 */
#include "career/auditions/AuditionActions.hpp"

#include <algorithm>

#include "career/auditions/ActorsUnion.hpp"
#include "career/auditions/AuditionDetail.hpp"
#include "career/auditions/CastingBoard.hpp"
#include "career/auditions/Headshot.hpp"
#include "career/auditions/Showreel.hpp"
#include "state/CareerHub.hpp"

namespace lumora {

namespace {

// The shared alert title for every energy refusal in this file.
constexpr const char* kNotEnoughEnergy = "⚡️ Not Enough Energy! ⚡️";

// Refuses only when energy is strictly below the cost; e.g. exactly 5 energy passes a cost of 5.
Verdict energyFor(const Game& game, std::int64_t cost, const char* message) {
  if (game.state.totalEnergyAvailable < cost) return Verdict::no(kNotEnoughEnergy, message);
  return Verdict::yes();
}

// Maps the choice to a row of the postings last shown. Returns null when no postings are shown,
// the choice is not a number, or the row is negative or past the end, e.g. row 8 of eight
// postings.
const RolePosting* shownPosting(const Game& game, const ActionChoice& choice) {
  const auto* postings = game.selection.shown.find<CastingNetworkPostings>();
  const auto row = choiceNumber(choice);
  if (!postings || !row || *row < 0 || std::size_t(*row) >= postings->size()) return nullptr;
  return &(*postings)[std::size_t(*row)];
}

}  // namespace

// Each PostingChoice gets its own alert; the final return is reached only for a value outside the
// listed cases.
Verdict postingVerdict(const Game& game, const RolePosting& posting) {
  switch (choosePosting(game, posting)) {
    case PostingChoice::OpenCastingBoard:
      return Verdict::yes();
    case PostingChoice::AlreadySubmitted:
      return Verdict::no("🎭 SUBMITTED! 🎭", "\nYou already submitted for this role. Choose another one.");
    case PostingChoice::UnionMembersOnly:
      return Verdict::no(
          "🎞 Screen Actor's Union 🎞",
          "\nBecome a member of the Screen Actor's Union to gain access to better pay, residuals, royalties "
          "and feature films.\n\nMembership can be found on the first tab.");
    case PostingChoice::NonUnionForbidden:
      return Verdict::no(
          "🎞 Screen Actors 🎞",
          "\nAs a member of the Screen Actors Union, you are not permitted to work non-union roles.");
  }
  return Verdict::yes();
}

const ActionEntry kCastingSearchAction{
    "Casting Search",
    "",
    [](const Game& game) {
      return energyFor(game, kCastingSearchEnergyCost,
                       "\nYou don't have the energy (5) to search through roles today.");
    },
    [](Game& game, const ActionChoice&) -> ActionOutcome {
      // Energy is not checked again here; the check lambda above is the place where a search is
      // refused.
      payForCastingSearch(game);
      return {};
    },
    {"mainNotification"}};

const ActionEntry kCastingNetworkAction{
    "Casting Network",
    "",
    alwaysAvailable,
    [](Game& game, const ActionChoice&) {
      // The generated postings are stored in selection.shown, where Submit and shownPosting later
      // find them by row; the outcome carries what show returns.
      const std::vector<Movie> eligible = loadEligibleRoles(game);
      return ActionOutcome::with(game.selection.shown.show(generateRolePostings(game, eligible)));
    },
    {},
    true};

const ActionEntry kSubmitAction{
    "Submit",
    "the posting's row on the casting network",
    [](const Game& game) {
      // Without postings in selection.shown there is no row to submit for, so this refuses before
      // energy is considered.
      if (!game.selection.shown.find<CastingNetworkPostings>())
        return Verdict::no("Casting Network", "\nSearch the casting network first.");
      return energyFor(game, kSubmissionEnergyCost, "\nYou don't have the energy to submit for this role.");
    },
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      const RolePosting* posting = shownPosting(game, choice);
      // A row that is not on the shown list is reported as an unknown choice.
      if (!posting) return unknownChoice(kSubmitAction, choice);
      // A posting the player may not take returns its alert before any energy is spent. These are
      // a role already submitted for, a union-only role for a non-member, or a non-union role for
      // a member.
      if (Verdict verdict = postingVerdict(game, *posting); !verdict) return verdict;
      // The posting is copied: the shown list must not move under the submission.
      const RolePosting chosen = *posting;
      // Any result other than Submitted is reported as a lack of energy.
      if (submitForPosting(game, chosen) != SubmissionResult::Submitted)
        return Verdict::no(kNotEnoughEnergy, "\nYou don't have the energy to submit for this role.");
      return {};
    },
    {"mainNotification"}};

const ActionEntry kRehearseAction{"Rehearse", "the title's filmId", alwaysAvailable,
                                  [](Game& game, const ActionChoice& choice) -> ActionOutcome {
                                    const auto filmId = choiceNumber(choice);
                                    if (!filmId) return unknownChoice(kRehearseAction, choice);
                                    // The lookup reads selectedAuditionId, so the id is written
                                    // first; it stays written even when no record is found.
                                    game.selection.selectedAuditionId = *filmId;
                                    AuditionDetailRecord record = findAuditionDetail(game);
                                    if (!record.found()) return unknownChoice(kRehearseAction, choice);
                                    const BoostResult result = rehearsalBoost(game, record);
                                    // Only a rehearsal tells the other screens; a promotion hands over to the
                                    // talk show.
                                    if (result == BoostResult::Rehearsed)
                                      game.notifications.post("mainNotification");
                                    ActionOutcome outcome = ActionOutcome::with(result);
                                    // A refusal keeps the result as the value and adds an empty
                                    // verdict, so the action reads as refused with no alert text.
                                    if (result == BoostResult::Refused) outcome.verdict = Verdict::no("", "");
                                    return outcome;
                                  }};

const ActionEntry kBuyHeadshotAction{"Buy Headshot",
                                     "the tier, 1 to 3",
                                     alwaysAvailable,
                                     [](Game& game, const ActionChoice& choice) -> ActionOutcome {
                                       const auto tier = choiceNumber(choice);
                                       // The tier must lie between 1 and the number of headshot
                                       // tiers; e.g. 0, or 4 when there are three tiers, is an
                                       // unknown choice.
                                       if (!tier || *tier < 1 || *tier > std::int64_t(kHeadshotTiers.size()))
                                         return unknownChoice(kBuyHeadshotAction, choice);
                                       // Too little cash: the page only shakes its cash label.
                                       if (purchaseHeadshot(game, int(*tier)) != HeadshotPurchase::Bought)
                                         return Verdict::no("", "");
                                       // A completed purchase returns an empty outcome; the two
                                       // notifications listed below the body are posted for it.
                                       return {};
                                     },
                                     {"showreelNotification", "mainNotification"}};

const ActionEntry kChooseHeadshotPictureAction{
    "Choose Headshot Picture", "the picture's JPEG bytes in base64",
    [](const Game&, const ActionChoice& choice) {
      const auto jpeg = choiceBytes(choice);
      // Empty or missing bytes are refused here, so the body dereferences choiceBytes without
      // testing it.
      return jpeg && !jpeg->empty() ? Verdict::yes() : unknownChoice(kChooseHeadshotPictureAction, choice);
    },
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      storeHeadshotImage(game, *choiceBytes(choice));
      return {};
    }};

namespace {

// "2 14 9": a package of two scenes and the footage of titles 14 and 9 (at most three, each the
// actor's own performance); none when the choice holds anything else.
struct ShowreelOrder {
  // Number of scenes in the package, taken from the first number of the choice.
  int scenes = 0;
  // Unset when only the scene count is given, which keeps the footage chosen before. Set when
  // filmIds follow, replacing that footage with these titles in the order given.
  std::optional<std::vector<Audition>> footage;
};
// Splits the choice at single spaces and requires every piece to parse as a number. E.g. "2 14 9"
// reads "2" (start 0, space 1), then "14" (start 2, space 4), then "9" (no space found, so the end
// at 6 is used), and stops once start reaches 7.
std::optional<ShowreelOrder> showreelOrder(const Game& game, std::string_view choice) {
  std::vector<std::int64_t> numbers;
  // The bound includes the size so that the piece after the last space is still read.
  for (std::size_t start = 0; start <= choice.size();) {
    const std::size_t space = std::min(choice.find(' ', start), choice.size());
    const auto number = choiceNumber(choice.substr(start, space - start));
    if (!number) return std::nullopt;
    numbers.push_back(*number);
    start = space + 1;
  }
  // The loop runs at least once and returns on any failure, so numbers is never empty here. Scenes
  // must be 1 to 3, and at most kMaxShowreelFootage filmIds may follow.
  if (numbers.front() < 1 || numbers.front() > 3 || numbers.size() > 1 + kMaxShowreelFootage)
    return std::nullopt;
  ShowreelOrder order{int(numbers.front()), std::nullopt};
  if (numbers.size() == 1) return order;
  // Each filmId must match a title in the player's performance footage, and one unknown id rejects
  // the whole order. A repeated id matches again and is added twice.
  const std::vector<Audition> performances = loadPerformanceFootage(game);
  order.footage.emplace();
  for (std::size_t i = 1; i < numbers.size(); ++i) {
    const auto found = std::find_if(performances.begin(), performances.end(),
                                    [&](const Audition& a) { return a.filmId == numbers[i]; });
    if (found == performances.end()) return std::nullopt;
    order.footage->push_back(*found);
  }
  return order;
}

}  // namespace

const ActionEntry kBuyShowreelAction{
    "Buy Showreel",
    "the package's scenes, 1 to 3, then the filmIds of the footage chosen for it (none: the footage chosen "
    "before)",
    [](const Game& game, const ActionChoice& choice) {
      // The check parses the full order, loading footage if needed, only to accept or refuse it.
      return showreelOrder(game, choice) ? Verdict::yes() : unknownChoice(kBuyShowreelAction, choice);
    },
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      // The choice is parsed a second time; the check above refuses every choice for which this
      // parse would be empty.
      auto [n, footage] = *showreelOrder(game, choice);
      // Only an order that names footage replaces selectedShowreelFootage before the purchase
      // spends it.
      if (footage) game.selection.selectedShowreelFootage = std::move(*footage);
      switch (purchaseShowreelPackage(game, n)) {
        case ShowreelPurchase::NotEnoughCash:
          // Too little cash refuses with no alert text.
          return Verdict::no("", "");
        case ShowreelPurchase::TooManyScenes:
          // The limit quoted is n, the scene count asked for; e.g. n 1 reads "up to 1 scene".
          return Verdict::no("🎥 Too Many Scenes 🎥", "\nYou can only have up to " + std::to_string(n) +
                                                        (n == 1 ? " scene" : " scenes") +
                                                        " for this package.");
        case ShowreelPurchase::Bought:
          break;
      }
      return {};
    },
    {"mainNotification"}};

const ActionEntry kJoinUnionAction{
    "Join Union",
    "",
    [](const Game& game) {
      // Members are refused before the choice is read; any nonzero isSAG counts as membership.
      if (game.state.isSAG != 0) return Verdict::no("🎞 Screen Actors 🎞", "\nYou are already a member.");
      return Verdict::yes();
    },
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      const auto eligibility = choiceNumber(choice);
      // The choice must be 0 to 2, the range of UnionEligibility::eligibility(); joinUnion then
      // requires 2 and checks the cash itself.
      if (!eligibility || *eligibility < 0 || *eligibility > 2)
        return unknownChoice(kJoinUnionAction, choice);
      switch (joinUnion(game, *eligibility)) {
        case JoinUnionResult::NotEligible:
          return Verdict::no("❌ Not Eligible ❌", "\nYou have not met the terms of eligibilty.");
        case JoinUnionResult::NotEnoughCash:
          return Verdict::no("💰 Not Enough Cash! 💰", "\nYou do not have cash to join.");
        case JoinUnionResult::Joined:
          break;
      }
      return {};
    },
    {"mainNotification"}};

// Built once on first call and returned by reference afterwards.
const std::vector<const ActionEntry*>& auditionActions() {
  static const std::vector<const ActionEntry*> entries{
      &kCastingSearchAction, &kCastingNetworkAction,        &kSubmitAction,      &kRehearseAction,
      &kBuyHeadshotAction,   &kChooseHeadshotPictureAction, &kBuyShowreelAction, &kJoinUnionAction};
  return entries;
}

}  // namespace lumora
