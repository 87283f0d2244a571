/*
 * Defines the four screenplay actions as ActionEntry constants. Each pairs a name and a
 * description of its choice text with an availability check and a perform step. The perform step
 * parses the choice, calls the writing, detail, sale or portfolio functions, and turns their
 * result codes into verdicts or a value. An empty outcome marks success, and Verdict::no with an
 * empty title and text refuses without an alert. screenplayActions hands out all four through one
 * static list.
 */
#include "studio/development/ScreenplayActions.hpp"

#include "studio/development/ScreenplayDetail.hpp"
#include "studio/development/ScreenplayPortfolio.hpp"
#include "studio/development/ScreenplaySale.hpp"
#include "studio/development/ScreenplayWriting.hpp"

namespace lumora {

const ActionEntry kWriteScreenplayAction{
    "Write Screenplay",
    "the draft: \"media rating genre|titleBytes\", a line break, then the title and the plot",
    [](const Game& game) {
      // Only the energy total is checked here; writeScreenplay checks it again, and neither of
      // them deducts it.
      if (game.state.totalEnergyAvailable < kScreenplayEnergyNeeded)
        return Verdict::no("⚡️ Not Enough Energy ⚡️",
                           "\nYou do not have enough energy to work on this screenplay.");
      return Verdict::yes();
    },
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      const std::optional<ScreenplayDraft> draft = draftFromChoice(choice);
      // A choice that draftFromChoice cannot read, such as one without the line break, is reported
      // as unknown rather than as a missing title.
      if (!draft) return unknownChoice(kWriteScreenplayAction, choice);
      switch (writeScreenplay(game, *draft)) {
        case WriteResult::NotEnoughEnergy:
          // Reuses the availability check, so this refusal carries the same energy alert as the
          // check that runs before the action.
          return kWriteScreenplayAction.available(game, {});
        case WriteResult::TitleMissing:
          return Verdict::no(
              "🎭 Title Missing 🎭",
              "\nWrite a title for your new screenplay. This will also be the title of the movie.");
        case WriteResult::PlotMissing:
          return Verdict::no("🎭 Plot Missing 🎭", "\nWrite a brief plot for your new screenplay.");
        case WriteResult::Written:
          break;
      }
      return {};
    },
    {"mainNotification"}};

const ActionEntry kBoostScreenplayAction{
    "Boost Screenplay",
    "the screenplay's id",
    alwaysAvailable,
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      const auto id = choiceNumber(choice);
      if (!id) return unknownChoice(kBoostScreenplayAction, choice);
      const ScreenplayDetailRecord record = findScreenplayDetail(game, *id);
      if (!record.found()) return unknownChoice(kBoostScreenplayAction, choice);
      // The selection moves to the screenplay before the boost is tried, so it changes even when
      // the boost is refused.
      game.selection.selectedScreenplayListIndex = std::int64_t(record.listIndex);
      if (boostScreenplay(game, record.listIndex) != ScreenplayBoostResult::Boosted)
        return Verdict::no("", "");
      return {};
    },
    {"mainNotification"}};

const ActionEntry kListScreenplayAction{
    "List Screenplay", "\"id price as typed\"", alwaysAvailable,
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      const auto idAndPrice = choiceNumberAndText(choice);
      if (!idAndPrice) return unknownChoice(kListScreenplayAction, choice);
      // typedPriceVerdict has accepted the text at this point, so typedMoney below yields a value
      // and the dereference holds.
      if (Verdict valid = typedPriceVerdict(idAndPrice->second); !valid) return valid;
      // A price of 0 lists nothing, without a word.
      if (listScreenplayForSale(game, idAndPrice->first, *typedMoney(idAndPrice->second)) !=
          ListingResult::Listed)
        return Verdict::no("", "");
      return {};
    }};

const ActionEntry kScreenplayPortfolioAction{
    "Screenplay Portfolio",
    "",
    alwaysAvailable,
    [](Game& game, const ActionChoice&) {
      // Returns a sorted copy; the stored list keeps its order.
      return ActionOutcome::with(screenplaysNewestFirst(game.allScreenplays));
    },
    {},
    true};

const std::vector<const ActionEntry*>& screenplayActions() {
  static const std::vector<const ActionEntry*> entries{&kWriteScreenplayAction, &kBoostScreenplayAction,
                                                       &kListScreenplayAction, &kScreenplayPortfolioAction};
  return entries;
}

}  // namespace lumora
