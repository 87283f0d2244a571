#include "state/LifeResets.hpp"

#include <algorithm>

#include "platform/foundation/Numbers.hpp"

namespace lumora {

namespace {

using S = GameState;

constexpr std::int64_t kFirstYear = 2025;
constexpr std::int64_t kStartingAge = 18;
// From this age on a roll-over takes 2 off the maximum instead of 1.
constexpr std::int64_t kSteeperAgingAge = 45;
// The most energy a child (born or adopted), and so an heir, is given: 100 and up to 35.
constexpr std::int64_t kMostHeirEnergyMax = 135;

template <class T>
void resetKey(Game& game, T S::*field, const GameState& fresh) {
  game.state.*field = fresh.*field;
  game.save(field);
}

template <class R>
void emptyList(Game& game, std::vector<R>& list) {
  list.clear();
  game.save(list);
}

// Every key and list whose columns `isReset` picks goes back to its first-launch value (a list
// to empty), in memory and in the store.
template <class IsReset>
void resetWhere(Game& game, IsReset isReset) {
  const GameState fresh;
#define LUMORA_RESET_KEY_(kind, name, firstLaunch, readBack, restart, takeOver) \
  if (isReset(Restart::restart, TakeOver::takeOver)) resetKey(game, &S::name, fresh);
#define LUMORA_RESET_KEYED_KEY_(kind, name, key, firstLaunch, readBack, restart, takeOver) \
  LUMORA_RESET_KEY_(kind, name, firstLaunch, readBack, restart, takeOver)
  LUMORA_GAME_STATE_KEYS(LUMORA_RESET_KEY_, LUMORA_RESET_KEYED_KEY_)
#undef LUMORA_RESET_KEY_
#undef LUMORA_RESET_KEYED_KEY_
#define LUMORA_RESET_LIST_(Type, list, key, hasLoader, restart, takeOver) \
  if (isReset(Restart::restart, TakeOver::takeOver)) emptyList(game, game.list);
  LUMORA_RECORD_LISTS(LUMORA_RESET_LIST_)
#undef LUMORA_RESET_LIST_
}

// The weekly lines start over with the basic-needs line a fresh install has, dated this year.
void startLineItems(Game& game) {
  game.allWeeklyLineItems.assign(1, basicNeedsLineItem(game.state.yearNumber));
  game.save(game.allWeeklyLineItems);
}

// A restart's Derived rows: the vault becomes the cash; the energy is 100 and the permanent
// upgrade (the maximum reaches the store with the home screen's redraw); the membership dates
// from 2023; the line items hold the new year's "Basic Needs" line.
void newLifeOwnValues(Game& game, double vault) {
  GameState& s = game.state;
  const std::int64_t energy = newLifeEnergy(s);
  s.totalCashAvailable = vault + 0.0;
  s.totalEnergyAvailable = energy;
  s.totalEnergyMax = energy;
  s.memberSince = 2023;
  game.save(&S::totalCashAvailable, &S::totalEnergyAvailable, &S::memberSince);
  startLineItems(game);
}

// What the take-over gives beyond its column's resets. The old life hands on 30 % of the
// experience and this year's "Basic Needs" line, and the details flag and the studio's identity
// are written as they stand (the studio is the heir's). The heir's own values: the child's name,
// age, fans and sex, the inheritance as cash, its first five talents (at least 1) as traits 1 to 5
// with their training costs, and its energy maximum with the permanent upgrade, which the energy
// left is raised to. A damaged child's figures hold at the 64-bit bounds rather than wrap.
void heirOwnValues(Game& game, const Child& heir, double inheritance) {
  GameState& s = game.state;
  s.experiencePoints = 0.3 * s.experiencePoints;
  game.save(&S::experiencePoints, &S::enterPlayerDetails, &S::myStudioName, &S::myStudioSlogan,
            &S::myStudioLogo, &S::openStudioEnergyCost, &S::isStudioLaunched, &S::screenplayId);
  startLineItems(game);

  s.totalCashAvailable = inheritance;
  s.totalFans = heir.followers;
  s.myName = heir.name;
  s.ageCount = subtractSaturating(s.yearNumber, heir.birthYear);
  const std::int64_t talents[] = {heir.charisma, heir.improvization, heir.movement, heir.sceneStudy,
                                  heir.voice};
  for (std::size_t i = 0; i < 5; ++i) {
    const std::int64_t level = std::max<std::int64_t>(talents[i], 1);
    s.*kTalentTraits[i] = level;
    s.*kTalentTraitCosts[i] = i == 4 ? addSaturating(level, level) : addSaturating(level, 1);
  }
  const std::int64_t maxEnergy = s.permanentEnergyUpgrade >= 1
                                     ? addSaturating(heir.totalEnergyMax, s.permanentEnergyUpgrade)
                                     : heir.totalEnergyMax;
  s.totalEnergyMax = maxEnergy;
  s.totalEnergyAvailable = std::max(s.totalEnergyAvailable, maxEnergy);
  s.isMale = heir.gender == 0;

  game.save(&S::totalCashAvailable, &S::totalFans, &S::myName, &S::ageCount);
  for (std::size_t i = 0; i < 5; ++i) game.save(kTalentTraits[i], kTalentTraitCosts[i]);
  game.save(&S::totalEnergyMax, &S::totalEnergyAvailable, &S::isMale);
}

}  // namespace

std::int64_t newLifeEnergy(const GameState& state) {
  return state.permanentEnergyUpgrade >= 1 ? addSaturating(100, state.permanentEnergyUpgrade)
                                           : std::int64_t{100};
}

std::int64_t firstYearOfPlay(const Game& game) {
  const GameState& state = game.state;
  // A life begun in 2025 at 18 ages one year per year played.
  if (subtractSaturating(state.yearNumber, kFirstYear) == subtractSaturating(state.ageCount, kStartingAge))
    return kFirstYear;
  // An heir's life begins with the take-over, the last legacy written.
  if (!game.allLegacyList.empty()) {
    const std::int64_t takeOver = game.allLegacyList.back().yearPassed;
    if (takeOver >= kFirstYear && takeOver <= state.yearNumber) return takeOver;
  }
  return kFirstYear;
}

std::int64_t agingEnergyLoss(std::int64_t ageCount, std::int64_t years) {
  if (years <= 0) return 0;
  // The roll-overs brought the age to ageCount - years + 1 ... ageCount.
  const std::int64_t steeperYears =
      std::clamp(subtractSaturating(ageCount, kSteeperAgingAge - 1), std::int64_t{0}, years);
  return addSaturating(years, steeperYears);
}

std::int64_t agingEnergyTaken(const Game& game) {
  const GameState& state = game.state;
  const std::int64_t years =
      std::max<std::int64_t>(subtractSaturating(state.yearNumber, firstYearOfPlay(game)), 0);
  const std::int64_t mostAgingCanTake =
      std::max<std::int64_t>(subtractSaturating(newLifeEnergy(state), kLowestEnergyMax), 0);
  return std::min(agingEnergyLoss(state.ageCount, years), mostAgingCanTake);
}

EnergyBonusesHeld energyBonusesHeld(const Game& game) {
  EnergyBonusesHeld held;
  for (const Matches& match : game.allMatchesList)
    if (match.relationshipState >= 1) held.relationship = addSaturating(held.relationship, match.energyBonus);
  const std::int64_t tiers[] = {kFoodTierExpense, kHealthTierExpense};
  for (std::size_t i = 0; i < held.tiers.size(); ++i)
    for (const WeeklyLineItem& line : game.allWeeklyLineItems)
      if (line.category == 0 && line.typeOfExpense == tiers[i]) held.tiers[i] = &line;
  for (const Property& property : game.allPropertyList)
    if (property.isPrimary >= 1) held.residence = addSaturating(held.residence, property.energyBoost);
  for (const Transportation& vehicle : game.allTransportationOwnedList)
    if (vehicle.energyBonus >= 1)
      held.transportation = addSaturating(held.transportation, vehicle.energyBonus);
  return held;
}

std::int64_t energyMaxFromTheLife(const Game& game) {
  const GameState& s = game.state;
  const EnergyBonusesHeld held = energyBonusesHeld(game);
  // An heir began with its own maximum, drawn from 100 to 135 and no longer in the save: the
  // most it could have been, which costs the player least.
  const bool heir = firstYearOfPlay(game) != kFirstYear;
  const std::int64_t start =
      heir ? addSaturating(kMostHeirEnergyMax, std::max<std::int64_t>(s.permanentEnergyUpgrade, 0))
           : newLifeEnergy(s);
  std::int64_t most = subtractSaturating(start, agingEnergyTaken(game));
  for (const std::int64_t moved : {s.annualCheckupTotal, -s.energyLossExDrama, -s.childAbandonmentEnergyLoss,
                                   held.relationship, held.residence, held.transportation})
    most = addSaturating(most, moved);
  for (const WeeklyLineItem* line : held.tiers)
    if (line && line->energyBoost >= 1) most = addSaturating(most, line->energyBoost);
  return std::max(most, kLowestEnergyMax);
}

void startNewLife(Game& game) {
  ActionScope action(game.store);
  const double vault = game.state.myVault;
  resetWhere(game, [](Restart restart, TakeOver) { return restart == Restart::Reset; });
  newLifeOwnValues(game, vault);
}

void restartGame(Game& game, const void* sender) {
  startNewLife(game);
  game.notifications.post("mainNotification", sender);
}

void runHeirResets(Game& game, const Child& heir, double inheritance) {
  ActionScope action(game.store);
  resetWhere(game, [](Restart, TakeOver takeOver) { return takeOver == TakeOver::Reset; });
  heirOwnValues(game, heir, inheritance);
}

}  // namespace lumora
