#include "life/family/TakeOver.hpp"

#include <algorithm>

#include "life/family/Legacy.hpp"
#include "money/NetWorth.hpp"
#include "platform/foundation/TextTransforms.hpp"
#include "state/LifeResets.hpp"
#include "text/NumberText.hpp"

namespace lumora {

namespace {

using S = GameState;

}  // namespace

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
  summary.inheritance = heirs > 0 ? static_cast<double>(whole / heirs) : 1.0;
  summary.maxEnergy = heir.totalEnergyMax;
  summary.followers = heir.followers;
  summary.name = heir.name;
  summary.legacyNetWorth = whole;
  summary.inheritanceText = richListMoneyText(summary.inheritance);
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
  const Child heir = game.allChildList[row];
  const TakeOverSummary summary = takeOverSummary(game, heir);

  recordLegacy(game, row, summary.legacyNetWorth);
  runHeirResets(game);

  GameState& s = game.state;
  s.totalCashAvailable = summary.inheritance;
  s.totalFans = summary.followers;
  s.myName = summary.name;
  s.ageCount = s.yearNumber - heir.birthYear;
  const std::int64_t talents[] = {heir.charisma, heir.improvization, heir.movement, heir.sceneStudy,
                                  heir.voice};
  for (std::size_t i = 0; i < 5; ++i) {
    const std::int64_t level = std::max<std::int64_t>(talents[i], 1);
    s.*kTalentTraits[i] = level;
    s.*kTalentTraitCosts[i] = i == 4 ? 2 * level : level + 1;
  }
  const std::int64_t maxEnergy =
      s.permanentEnergyUpgrade >= 1 ? summary.maxEnergy + s.permanentEnergyUpgrade : summary.maxEnergy;
  s.totalEnergyMax = maxEnergy;
  s.totalEnergyAvailable = std::max(s.totalEnergyAvailable, maxEnergy);
  // The new actor is the child's sex, whatever the resets left.
  s.isMale = heir.gender == 0;

  game.save(&S::totalCashAvailable, &S::totalFans, &S::myName, &S::ageCount);
  for (std::size_t i = 0; i < 5; ++i) game.save(kTalentTraits[i], kTalentTraitCosts[i]);
  game.save(&S::totalEnergyMax, &S::totalEnergyAvailable, &S::isMale);
}

}  // namespace lumora
