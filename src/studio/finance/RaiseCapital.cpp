/*
 * Computes a capital offer for the selected studio title: the chance and amount for a stake, the
 * styled heading, and the single roll that decides an offer. A won offer writes the stake and
 * amount only into game.selection. This code saves neither and spends no energy.
 */
#include "studio/finance/RaiseCapital.hpp"

#include "money/MoneyText.hpp"
#include "studio/production/Budget.hpp"
#include "text/NumberText.hpp"
#include "theme/Theme.hpp"

namespace lumora {
namespace {}  // namespace

double capitalChance(const GameState& state, std::int64_t stake) {
  // The chance is linear in the stake. With mostReturnPerDollar at 0.5 and a stake of 10, it is 50
  // + 15 - 18 = 47. Nothing clamps it, so it can exceed 100 or fall below 0.
  return state.mostReturnPerDollar * 100.0 + 15.0 - 2.0 * static_cast<double>(stake - 1);
}

double capitalInvestment(double plannedBudget, std::int64_t stake) {
  // Each stake point brings one percent of the planned budget, for example 10 of 2,000,000 gives
  // 200,000.
  return plannedBudget / 100.0 * static_cast<double>(stake);
}

std::string capitalInvestmentText(double plannedBudget, std::int64_t stake) {
  return fullMoneyText(capitalInvestment(plannedBudget, stake)) + " INVESTMENT";
}

std::string capitalChanceText(double chance) {
  return std::to_string(toInt64Saturating(chance)) + "% Chance";
}

StyledText capitalOfferDetails(const Game& game) {
  StyledText text;
  const std::int64_t filmId = game.selection.selectedStudioFilmId;
  // Without a budget for the selected title the text stays empty. A budget without a matching
  // title still renders, with a blank name and plot.
  if (!findStudioBudget(game, filmId)) return text;
  const Audition* title = findStudioTitle(game, filmId);
  const std::string name = title ? title->title : std::string();
  const std::string plot = title ? title->description : std::string();
  const NumberFormatter cents = moneyFormatter(2);
  text.append("RAISE CAPITAL", Face::DemiBold, TextSize::Caption, palette::standardGrey);
  text.append("\n" + name, Face::Bold, TextSize::Title3);
  text.append("\n" + plot, Face::DemiBold, TextSize::Caption, palette::standardGrey);
  text.append("\n\nDETAILS", Face::Bold, TextSize::Title3);
  text.append("\nBased on the budget you set of ", Face::DemiBold, TextSize::Footnote, palette::standardGrey);
  text.append(fullMoneyText(game.selection.plannedStudioBudget), Face::DemiBold, TextSize::Footnote,
              palette::greenPaletteUI);
  text.append(
      ", you can offer up to a 49% stake in the film in exchange for capital. Raising capital will become "
      "easier "
      "as you prove your bankability and success at the box office. You currently earn ",
      Face::DemiBold, TextSize::Footnote, palette::standardGrey);
  text.append(cents.format(game.state.mostReturnPerDollar), Face::DemiBold, TextSize::Footnote,
              palette::greenPaletteUI);
  text.append(" for each ", Face::DemiBold, TextSize::Footnote, palette::standardGrey);
  text.append(cents.format(1.0), Face::DemiBold, TextSize::Footnote, palette::pinkPaletteUI);
  text.append(" spent on production.\n", Face::DemiBold, TextSize::Footnote, palette::standardGrey);
  return text;
}

CapitalOfferResult makeCapitalOffer(Game& game, std::int64_t stake) {
  const double chance = capitalChance(game.state, stake);
  // roll starts at 1, and the deal needs the chance strictly above it. So a chance of 47 wins on
  // rolls 1 to 46, and a chance of 0 or less never wins.
  const std::int64_t roll = game.random.randomBelow(100) + 1;
  if (!(chance > static_cast<double>(roll)))
    return {false, "😭 No Interest 😭",
            "\nThere were no parties interested in partnering with you on this film."};
  Selection& selection = game.selection;
  selection.raisedCapitalPercentage = stake;
  selection.raisedCapitalAmount = capitalInvestment(selection.plannedStudioBudget, stake);
  const Audition* title = findStudioTitle(game, selection.selectedStudioFilmId);
  // The name stays blank unless both the title and its budget are found.
  const std::string name =
      title && findStudioBudget(game, selection.selectedStudioFilmId) ? title->title : "";
  return {true, "💰🤝 Deal 🤝💰",
          "\nYou raised " + wholeCompactMoneyText(selection.raisedCapitalAmount) +
              " for production of your film \"" + name + "\".\n\nIn exchange you gave up a " +
              std::to_string(stake) +
              "% stake in the film's lifetime success including net box office profits and syndication "
              "deals.\n\nFinalize the deal after you confirm the budget."};
}

}  // namespace lumora
