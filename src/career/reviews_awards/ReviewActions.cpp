/*
 * Defines the six review, new-release and talk-show actions and lists them for registration. The
 * three page loads and the talk show load are always available and build their value fresh on each
 * call. Skip and answer are available only while a TalkShow is shown, and both end through
 * leaveTalkShow, which closes the show before it stores anything. The talk show load must
 * therefore run before either of them.
 */
#include "career/reviews_awards/ReviewActions.hpp"

#include "career/reviews_awards/ActorReviewPage.hpp"
#include "career/reviews_awards/FilmReviewPage.hpp"
#include "career/reviews_awards/NewReleasePage.hpp"
#include "career/reviews_awards/TalkShow.hpp"

namespace lumora {

namespace {

// Both ways off the show are gated here, so leaveTalkShow can dereference the shown TalkShow
// without checking it.
Verdict talkShowOnAir(const Game& game) {
  if (!game.selection.shown.find<TalkShow>())
    return Verdict::no("🎤 Talk Show 🎤", "\nPromote a wrapped role to go on a talk show.");
  return Verdict::yes();
}

// Both ways off the show add the same hype once. A role that is no longer in the list (the
// list changed under the show) gets nothing and nothing is stored: the screen only closes.
ActionOutcome leaveTalkShow(Game& game, const std::string* answer) {
  // Copied before forget, so totalHype can still be read once the show is gone; forgetting first
  // closes the screen even when the hype below fails.
  const TalkShow show = *game.selection.shown.find<TalkShow>();
  game.selection.shown.forget<TalkShow>();
  if (!applyPromotionHype(game, show.totalHype)) return Verdict::no("", "");
  // Only the answer action passes an answer; the skip passes null and stores no quote.
  if (answer) saveAnswerAsQuote(game, *answer);
  return {};
}

}  // namespace

const ActionEntry kActorReviewPageAction{
    "Actor Review Page",
    "the filter, 0 films or 1 series",
    alwaysAvailable,
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      // An empty choice means the films filter; a choice that is not a number, or is neither
      // filter, is refused.
      const auto filter = choice.empty() ? std::optional<std::int64_t>(0) : choiceNumber(choice);
      if (!filter || (*filter != kReviewFilterFilms && *filter != kReviewFilterSeries))
        return unknownChoice(kActorReviewPageAction, choice);
      return ActionOutcome::with(buildActorReviewPage(game, *filter));
    },
    {},
    true};

const ActionEntry kFilmReviewPageAction{
    "Film Review Page",
    "the title's filmId (\"\": the one chosen before)",
    [](const Game&, const ActionChoice& choice) {
      return handsSelection(choice) ? Verdict::yes() : unknownChoice(kFilmReviewPageAction, choice);
    },
    [](Game& game, const ActionChoice& choice) {
      // The page is built from the stored selection, not from the choice itself, after
      // takeSelection has taken the choice into it.
      takeSelection(game.selection.selectedReviewFilmId, choice);
      return ActionOutcome::with(buildFilmReviewPage(game, game.selection.selectedReviewFilmId));
    },
    {},
    true};

const ActionEntry kNewReleasePageAction{
    "New Release Page",
    "",
    alwaysAvailable,
    [](Game& game, const ActionChoice&) { return ActionOutcome::with(buildNewReleasePage(game)); },
    {},
    true};

const ActionEntry kTalkShowAction{
    "Talk Show",
    "",
    alwaysAvailable,
    [](Game& game, const ActionChoice&) {
      return ActionOutcome::with(game.selection.shown.show(setUpTalkShow(game)));
    },
    {},
    true};

const ActionEntry kSkipTalkShowAction{
    "Skip Talk Show",
    "",
    talkShowOnAir,
    [](Game& game, const ActionChoice&) { return leaveTalkShow(game, nullptr); },
    {"mainNotification"}};

const ActionEntry kAnswerTalkShowAction{
    "Answer Talk Show",
    "the answer as typed",
    talkShowOnAir,
    [](Game& game, const ActionChoice& choice) { return leaveTalkShow(game, &choice); },
    {"mainNotification"}};

const std::vector<const ActionEntry*>& reviewActions() {
  // Built once, on the first call; the pointers refer to the entries above, which live as long as
  // the program.
  static const std::vector<const ActionEntry*> entries{&kActorReviewPageAction, &kFilmReviewPageAction,
                                                       &kNewReleasePageAction,  &kTalkShowAction,
                                                       &kSkipTalkShowAction,    &kAnswerTalkShowAction};
  return entries;
}

}  // namespace lumora
