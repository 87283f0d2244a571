/*
 * Holds the rules of the studio budget screen. It looks up a title's Audition and Budget records,
 * steps and checks the four shares, and validates the typed budget. It also builds the screen's
 * texts and saves the budget. acceptBudgetEntry writes the planned budget into the game selection
 * and clears any investors' deal; raiseCapitalOffered and capitalRaisedText read that selection
 * back. saveStudioBudget uses the same selection to charge the cash and write both records. The
 * shares are doubles stepped by 0.01, so the checks on their sum use tolerant ranges instead of
 * equality.
 */
#include "studio/production/Budget.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "money/MoneyText.hpp"
#include "studio/production/Filming.hpp"
#include "theme/Theme.hpp"

namespace lumora {
namespace {

// A linear search that returns a pointer into the list, or nullptr when no record has the filmId.
// When ids repeat, the first record wins.
template <class G>
auto* firstStudioRecord(G& list, std::int64_t filmId) {
  const auto found =
      std::find_if(list.begin(), list.end(), [&](const auto& record) { return record.filmId == filmId; });
  return found == list.end() ? nullptr : &*found;
}

// Rounds to a whole percent. For example, 0.15 gives "15" and 0.999 gives "100".
std::string sharePercentText(double fraction) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.0f", fraction * 100.0);
  return buffer;
}

}  // namespace

Audition* findStudioTitle(Game& game, std::int64_t filmId) {
  return firstStudioRecord(game.allAuditionList, filmId);
}
const Audition* findStudioTitle(const Game& game, std::int64_t filmId) {
  return firstStudioRecord(game.allAuditionList, filmId);
}
Budget* findStudioBudget(Game& game, std::int64_t filmId) {
  return firstStudioRecord(game.allBudgets, filmId);
}
const Budget* findStudioBudget(const Game& game, std::int64_t filmId) {
  return firstStudioRecord(game.allBudgets, filmId);
}

double budgetShareSum(const BudgetShares& shares) {
  return shares[0] + shares[1] + shares[2] + shares[3];
}

// The upper bound is exclusive. A sum of 0.996 is shown as 100% in green, while 1.01 is shown as
// 101% in pink.
bool sharesShowWhole(double sum) {
  return sum >= 0.995 && sum < 1.01;
}

// The range includes 1.01, so a split whose label reads 101% still passes the save.
bool sharesBalanced(double sum) {
  return sum == 1.0 || (sum >= 0.995 && sum <= 1.01);
}

// The total is checked first, so once the sum reaches 1.0 every raise reports TotalFull, even for
// a small share. With float drift, a sum of about 0.99999 allows one more step and ends near 1.01.
ShareStep raiseBudgetShare(BudgetShares& shares, std::size_t n) {
  if (budgetShareSum(shares) >= 1.0) return ShareStep::TotalFull;
  if (shares[n] >= 1.0) return ShareStep::Unchanged;
  shares[n] += 0.01;
  return ShareStep::Stepped;
}

// From 0.02, one step gives about 0.01, and the next step returns Unchanged.
ShareStep lowerBudgetShare(BudgetShares& shares, std::size_t n) {
  if (shares[n] <= 0.01) return ShareStep::Unchanged;
  shares[n] -= 0.01;
  return ShareStep::Stepped;
}

Verdict acceptBudgetEntry(Game& game, std::string_view text) {
  const std::optional<double> typed = typedMoney(text);
  // Above the cash or the highest budget: refused, and the last budget accepted stays, with any
  // investors' deal on it, so that the save takes what the figures show and says nothing more.
  if (typed && *typed > game.state.totalCashAvailable)
    return Verdict::no("💰 Not Enough Capital 💰", "\nYou do not have enough capital to create this budget.");
  // This is checked after the cash test, so when both fail the player sees the capital alert.
  if (typed && *typed >= kHighestStudioBudget)
    return Verdict::no("💰 Budget Too High 💰", "\nThe highest budget you can have for a film is " +
                                                  fullMoneyText(kHighestStudioBudget));
  // Reached for an accepted amount or unreadable text. In both cases the investors' deal is
  // cleared, because it was agreed for the earlier figure.
  Selection& selection = game.selection;
  selection.plannedStudioBudget = typed.value_or(0.0);
  selection.raisedCapitalAmount = 0.0;
  selection.raisedCapitalPercentage = 0;
  // What is no amount counts as 0, and the field says why.
  if (!typed) return Verdict::no("💰 Not A Valid Budget 💰", "\nPlease enter a budget of 0 or more.");
  return Verdict::yes();
}

StyledText totalBudgetTitle(double sum) {
  // A sum just under 1.0, such as 0.997, is shown as exactly 100%.
  const double shown = sharesShowWhole(sum) ? 1.0 : sum;
  StyledText text;
  text.append("Total Budget (", Face::DemiBold, TextSize::Callout);
  text.append(sharePercentText(shown) + "%", Face::DemiBold, TextSize::Subhead,
              shown == 1.0 ? palette::greenPaletteUI : palette::pinkPaletteUI);
  text.append(")", Face::DemiBold, TextSize::Callout);
  return text;
}

// n indexes the four-entry table directly, so it must be 0 to 3.
std::string budgetShareTitle(std::size_t n, double share) {
  static constexpr const char* kAreas[] = {"Principal Cast (", "Distribution & Marketing (",
                                           "Editing, Sound & Visuals (", "Location & Set Design ("};
  return kAreas[n] + sharePercentText(share) + "%)";
}

StyledText budgetSpendingNote(const Game& game, double screenplayCost) {
  StyledText note;
  note.append("You have already spent", Face::DemiBold, TextSize::Small);
  note.append(" " + fullMoneyText(screenplayCost) + " ", Face::DemiBold, TextSize::Subhead,
              palette::pinkPaletteUI);
  note.append("to acquire the screenplay and have up to ", Face::DemiBold, TextSize::Small);
  // This is the current cash, not yet reduced by the planned budget.
  note.append(" " + fullMoneyText(game.state.totalCashAvailable) + " ", Face::DemiBold, TextSize::Subhead,
              palette::greenPaletteUI);
  note.append(" in cash to allocate for this film.", Face::DemiBold, TextSize::Subhead);

  const Audition* title = findStudioTitle(game, game.selection.selectedStudioFilmId);
  // Only a title with typeOfFilm 1 and a season number above 1 gets the line. Its seasons are the
  // record whose filmId is the parent and every record that names that parent.
  if (title && title->typeOfFilm == 1 && title->seasonNumber > 1) {
    const std::int64_t series = title->parentSeriesFilmId;
    std::vector<const Audition*> seasons;
    for (const Audition& record : game.allAuditionList)
      if (record.filmId == series || record.parentSeriesFilmId == series) seasons.push_back(&record);
    if (seasons.size() >= 2) {
      // Sorts the newest season first. For example, seasons 3, 1, 2 become 3, 2, 1, and the note
      // quotes index 1, which is season 2's budget. The stable sort keeps list order among equal
      // numbers.
      std::stable_sort(seasons.begin(), seasons.end(), [](const Audition* a, const Audition* b) {
        return a->seasonNumber > b->seasonNumber;
      });
      note.append("\n\nLast season's budget was " + wholeCompactMoneyText(seasons[1]->budget) + ".",
                  Face::DemiBold, TextSize::Subhead);
    }
  }
  return note;
}

// For example, with 5,000,000 in cash, a planned 2,000,000 shows the button, while 500,000 or
// 6,000,000 hides it.
bool raiseCapitalOffered(const Game& game) {
  const Selection& selection = game.selection;
  if (selection.raisedCapitalAmount > 0.0) return false;
  return !(selection.plannedStudioBudget < 999'999.0 ||
           selection.plannedStudioBudget > game.state.totalCashAvailable);
}

std::string capitalRaisedText(const Game& game) {
  const Selection& selection = game.selection;
  // With no deal, the text is empty, so no label is shown.
  if (selection.raisedCapitalAmount <= 0.0) return {};
  return wholeCompactMoneyText(selection.raisedCapitalAmount) + " for " +
         std::to_string(selection.raisedCapitalPercentage) + "%";
}

Verdict saveStudioBudget(Game& game, const BudgetShares& shares) {
  // Every check runs before anything changes, so a refused save leaves the cash and the records
  // untouched.
  if (!sharesBalanced(budgetShareSum(shares)))
    return Verdict::no(
        "📊 Budget Unbalanced 📊",
        "\nIn order to set the budget, you need to have exactly 100% of the budget allocated. ");
  GameState& state = game.state;
  const Selection& selection = game.selection;
  const double planned = selection.plannedStudioBudget;
  // A budget is accepted above 999,999, up to the cash and below the highest budget. Short cash is
  // named first; every other failure, including a budget at or above the highest, gets the
  // low-budget alert.
  if (!(planned < kHighestStudioBudget && planned <= state.totalCashAvailable && planned > 999'999.0)) {
    if (state.totalCashAvailable < planned)
      return Verdict::no("💰 Not Enough Cash 💰", "\nYou do not have enough cash to produce this film.");
    return Verdict::no("💰 Low Budget 💰", "\nFeature films require a minimum budget of " +
                                             fullMoneyText(kLowestStudioBudget) + ".");
  }

  const double raised = selection.raisedCapitalAmount;
  // The player pays only their part. For example, planned 10,000,000 with 3,000,000 raised takes
  // 7,000,000 from the cash.
  state.totalCashAvailable -= raised > 0.0 ? planned - raised : planned;

  const std::int64_t now = state.weekNumberForTracking;
  // Casting closes 150 weeks from now. Filming adds a random offset to 154 weeks, and release adds
  // another offset to 8 weeks after filming.
  const std::int64_t castingDeadline = now + 150;
  const std::int64_t filmingWeek = now + 154 + game.random.randomBelow(17);
  const std::int64_t releaseWeek = filmingWeek + 8 + game.random.randomBelow(8);

  const std::int64_t filmId = selection.selectedStudioFilmId;
  Budget* budget = findStudioBudget(game, filmId);
  // A title with no Budget record adds no screenplay cost to its total.
  const double screenplayCost = budget ? budget->screenplay : 0.0;
  if (Audition* title = findStudioTitle(game, filmId)) {
    title->budget = planned + screenplayCost;
    // The sold stake lowers the title's equity by whole points; selling 15% lowers it by 15.
    title->equityPercentage -= static_cast<double>(selection.raisedCapitalPercentage);
    title->equityDollarsInvested = raised;
    title->funnelStage = 1;
    title->weekAudition = castingDeadline;
    title->weekToWork = filmingWeek;
    title->weekReleased = releaseWeek;
    title->workYear = yearOfAbsoluteWeek(state, filmingWeek);
  }
  if (budget) {
    budget->totalBudget = planned + screenplayCost;
    // Each area gets a share of the planned budget only, not of the screenplay cost. For example,
    // 10,000,000 at 0.50 gives the cast 5,000,000.
    budget->cast = planned * shares[0];
    budget->marketing = planned * shares[1];
    budget->editing = planned * shares[2];
    budget->location = planned * shares[3];
    budget->capitalRaised = raised;
  }
  // Saved only after both records are written. A missing title or Budget record is skipped, and
  // the other is still saved.
  game.save(game.allAuditionList);
  game.save(game.allBudgets);
  game.save(&GameState::totalCashAvailable);
  return Verdict::yes();
}

}  // namespace lumora
