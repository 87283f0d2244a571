/*
 * Wraps the social network's operations as menu actions: each ActionEntry pairs a title, a hint of
 * what its choice holds, an availability test and a handler, and socialActions() hands all six out
 * in one fixed list. The three post-menu entries share onChirp, which turns the choice into a post
 * id before calling into SocialNetwork. The composer and thank-you entries check their own input
 * and report a refusal as a Verdict.
 */
#include "life/relationships/SocialActions.hpp"

#include "life/relationships/SocialNetwork.hpp"

namespace lumora {

namespace {

// A menu action on the post whose id the choice names.
template <void (*Apply)(Game&, std::int64_t)>
ActionOutcome onChirp(Game& game, const ActionChoice& choice, const ActionEntry& entry) {
  // A choice that does not read as a number is reported through unknownChoice under this entry's
  // title, and Apply is never called.
  const auto id = choiceNumber(choice);
  if (!id) return unknownChoice(entry, choice);
  Apply(game, *id);
  return {};
}

}  // namespace

// The outcome carries the bool from countFollowButtonPulse, true on the first opening of a life
// only, so the screen can animate the follow button that once.
const ActionEntry kSocialProfileAction{
    "Social Profile",
    "",
    alwaysAvailable,
    [](Game& game, const ActionChoice&) { return ActionOutcome::with(countFollowButtonPulse(game)); },
    {},
    true};

const ActionEntry kPinChirpAction{
    "Pin Chirp", "the post's id", alwaysAvailable,
    [](Game& game, const ActionChoice& choice) { return onChirp<pinChirp>(game, choice, kPinChirpAction); }};

const ActionEntry kUnpinChirpAction{"Unpin Chirp", "the post's id", alwaysAvailable,
                                    [](Game& game, const ActionChoice& choice) {
                                      return onChirp<unpinChirp>(game, choice, kUnpinChirpAction);
                                    }};

const ActionEntry kDeleteChirpAction{"Delete Chirp", "the post's id", alwaysAvailable,
                                     [](Game& game, const ActionChoice& choice) {
                                       return onChirp<deleteChirp>(game, choice, kDeleteChirpAction);
                                     }};

const ActionEntry kPostChirpAction{"Post Chirp",
                                   "the text as typed",
                                   alwaysAvailable,
                                   [](Game& game, const ActionChoice& choice) -> ActionOutcome {
                                     // postChirp refuses for too little energy or for empty text,
                                     // and its title and message become the Verdict shown to the
                                     // player.
                                     if (auto refusal = postChirp(game, choice))
                                       return Verdict::no(refusal->title, refusal->message);
                                     return {};
                                   },
                                   {"twitterNotification", "mainNotification"}};

const ActionEntry kThankYouAnswerAction{"Thank You Answer",
                                        "the answer's row, 0 to 2",
                                        [](const Game& game) {
                                          // The prompt is open only while followButtonOpensPage is
                                          // false, which means after week 75 and before any
                                          // answer. thankYouAnswer adds 3 to writtenReview, which
                                          // passes the >= 2 test and closes the prompt for good.
                                          if (followButtonOpensPage(game.state))
                                            return Verdict::no("🔥 Thank YOU for Playing 🔥",
                                                               "\nYou have already answered. Thank you!");
                                          return Verdict::yes();
                                        },
                                        [](Game& game, const ActionChoice& choice) -> ActionOutcome {
                                          const auto row = choiceNumber(choice);
                                          // The row is only range-checked: rows 0, 1 and 2 earn
                                          // the same reward, while -1 or 3 are refused as unknown
                                          // choices.
                                          if (!row || *row < 0 || *row > 2)
                                            return unknownChoice(kThankYouAnswerAction, choice);
                                          thankYouAnswer(game);
                                          return {};
                                        },
                                        {"mainNotification"}};

// Built on the first call, holding the addresses of the constant entries above.
const std::vector<const ActionEntry*>& socialActions() {
  static const std::vector<const ActionEntry*> all{&kSocialProfileAction, &kPinChirpAction,
                                                   &kUnpinChirpAction,    &kDeleteChirpAction,
                                                   &kPostChirpAction,     &kThankYouAnswerAction};
  return all;
}

}  // namespace lumora
