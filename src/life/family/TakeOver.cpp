/*
 * Values the actor's estate from cash, homes and vehicles, then divides it evenly among the
 * children still in the family. The take-over records the legacy first and then runs the heir
 * resets, both inside one store action. The legacy must be written before the resets, because
 * buildLegacy reads the life they replace.
 */
#include "life/family/TakeOver.hpp"

#include <algorithm>

#include "life/family/Legacy.hpp"
#include "money/NetWorth.hpp"
#include "platform/foundation/TextTransforms.hpp"
#include "state/LifeResets.hpp"
#include "text/NumberText.hpp"

namespace lumora {

double estate(const Game& game) {
  const GameState& s = game.state;
  double total = s.totalCashAvailable;
  for (const Property& home : game.allPropertyList) total += propertyValueToday(home, s.realEstateIndex);
  for (const Transportation& vehicle : game.allTransportationOwnedList)
    total += vehicleValue(vehicle, s.yearNumber);
  return total;
}

std::int64_t heirCount(const Game& game) {
  return std::count_if(game.allChildList.begin(), game.allChildList.end(),
                       [](const Child& child) { return child.typeOfRelationship > 0; });
}

TakeOverSummary takeOverSummary(const Game& game, const Child& heir) {
  const GameState& s = game.state;
  TakeOverSummary summary;
  const std::int64_t whole = toInt64Saturating(estate(game));
  const std::int64_t heirs = heirCount(game);
  // The estate is split using whole-number division, so 1,000,001 shared by 3 heirs gives 333,333
  // each. With no heirs the inheritance is 1.0.
  summary.inheritance = heirs > 0 ? static_cast<double>(whole / heirs) : 1.0;
  summary.maxEnergy = heir.totalEnergyMax;
  summary.followers = heir.followers;
  summary.name = heir.name;
  summary.legacyNetWorth = whole;
  summary.inheritanceText = richListMoneyText(summary.inheritance);
  // The trailing 75 is literal text matching kTakeOverEnergy; change both together.
  summary.buttonTitle = "PLAY AS " + uppercasedText(heir.name) + " 75";
  summary.description =
      "Retire " + s.myName + " and play as " + heir.name +
      "?\nProperties and investments will be liquidated and you will start over with a cash "
      "inheritance, max energy and any permanent energy upgrades.";
  if (s.isStudioLaunched != 0) summary.description += " You will also inherit " + s.myStudioName + ".";
  return summary;
}

void takeOverAsHeir(Game& game, std::size_t row) {
  // One store action: a kill leaves either the old life or the heir's whole.
  ActionScope action(game.store);
  // A copy, so the heir's values no longer depend on allChildList staying unchanged through the
  // calls that follow.
  const Child heir = game.allChildList[row];
  const TakeOverSummary summary = takeOverSummary(game, heir);

  // Receives the whole-number estate, the same value the summary shows.
  recordLegacy(game, row, summary.legacyNetWorth);
  runHeirResets(game, heir, summary.inheritance);
}

}  // namespace lumora
