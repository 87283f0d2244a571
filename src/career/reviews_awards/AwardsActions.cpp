/*
 * Defines the two award-page actions and the list that exposes them. Both are always available.
 * The nominations action builds the announcement for the show that weeklyAwardIsEmme selects,
 * saves the award id counter and returns the page as its value. The achievements action records
 * what the career proves and returns an empty outcome.
 */
#include "career/reviews_awards/AwardsActions.hpp"

#include "career/reviews_awards/Achievements.hpp"
#include "career/reviews_awards/AwardAnnouncement.hpp"

namespace lumora {

const ActionEntry kAwardNominationsAction{"Award Nominations",
                                          "",
                                          alwaysAvailable,
                                          [](Game& game, const ActionChoice&) {
                                            // Any nonzero weeklyAwardIsEmme selects the television
                                            // show; 0 selects the film show.
                                            AwardAnnouncement page =
                                                awardAnnouncement(game, game.state.weeklyAwardIsEmme != 0);
                                            // The nominations advance the counter without storing it.
                                            game.save(&GameState::awardId);
                                            return ActionOutcome::with(std::move(page));
                                          },
                                          {},
                                          true};

const ActionEntry kAchievementsAction{"Achievements",
                                      "",
                                      alwaysAvailable,
                                      [](Game& game, const ActionChoice&) -> ActionOutcome {
                                        recordCompletedAchievements(game);
                                        return {};
                                      },
                                      {},
                                      true};

const std::vector<const ActionEntry*>& awardsActions() {
  // The list is built once, with nominations before achievements.
  static const std::vector<const ActionEntry*> entries{&kAwardNominationsAction, &kAchievementsAction};
  return entries;
}

}  // namespace lumora
