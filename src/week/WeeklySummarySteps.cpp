/*
 * The summary's three later halves each run their steps from the week's table on a fresh
 * WeekOutcome. Loading and appearing return the part of the outcome they fill; closing drops it.
 * The file also holds the helpers those steps and the summary screen use: the nominations button
 * title, the award show choice, and the week-31 free-energy question.
 */
#include "week/WeeklySummarySteps.hpp"

#include <algorithm>

#include "week/WeekSteps.hpp"

namespace lumora {

// Any award in the list whose year is the current year and whose filmType matches counts.
bool hasNominations(const Game& game, std::int64_t filmType) {
  return std::any_of(game.allMovieAwards.begin(), game.allMovieAwards.end(), [&](const Award& award) {
    return award.yearAwarded == game.state.yearNumber && award.filmType == filmType;
  });
}

WeeklySummary runWeeklySummarySecondHalf(Game& game) {
  // The outcome is new on every call, so the parts that belong to other halves stay at their
  // defaults.
  WeekOutcome outcome;
  runWeekHalf(game, WeekHalf::SummaryLoads, outcome);
  return outcome.summary;
}

WeeklySummaryAppearance runWeeklySummaryAppearance(Game& game) {
  WeekOutcome outcome;
  runWeekHalf(game, WeekHalf::SummaryAppears, outcome);
  return outcome.appearance;
}

void closeWeeklySummary(Game& game) {
  WeekOutcome outcome;
  runWeekHalf(game, WeekHalf::SummaryCloses, outcome);
}

std::optional<std::string> nominationsButtonTitle(const Game& game) {
  const std::int64_t week = game.state.weekNumber;
  // A title appears only in week 4 or week 8, and only if that show has nominations this year. For
  // example, week 8 with film nominations alone gives no title.
  if (week == 4 && hasNominations(game, 0)) return "OSKAR NOMINATIONS ";
  if (week == 8 && hasNominations(game, 1)) return "EMME NOMINATIONS ";
  return std::nullopt;
}

bool chooseWeeklyAwardShow(Game& game) {
  const std::int64_t week = game.state.weekNumber;
  if (week != 4 && week != 8) return false;
  // weeklyAwardIsEmme becomes 1 in week 8 and 0 in week 4; this function does not save it.
  game.state.weeklyAwardIsEmme = week == 8 ? 1 : 0;
  return true;
}

bool shouldOfferFreeEnergy(const GameState& state) {
  // grantFreeEnergy raises writtenReview, so after one answer the question is not offered again.
  return state.writtenReview == 0 && state.weekNumber == 31;
}

std::string freeEnergyMessage(const GameState& state) {
  return "Hey, " + state.myName +
         "! Answer a quick question and you'll gain +250 ENERGY!\n\nHow would you describe our app so far?";
}

const std::vector<std::string>& freeEnergyAnswers() {
  static const std::vector<std::string> answers{"It's Awesome! 🥳", "It's Great 😁", "It's Good 🙂",
                                                "It's Okay 😬"};
  return answers;
}

void grantFreeEnergy(Game& game) {
  game.state.writtenReview += 1;
  game.state.totalEnergyAvailable += 250;
  game.save(&GameState::writtenReview, &GameState::totalEnergyAvailable);
}

}  // namespace lumora
