/*
 * Keeps the studio's money rules in one place: founding, naming, equipment upgrades, closing and
 * the home's counts, all acting on the shared GameState. Each change pairs a Verdict function with
 * a mutator that assumes the verdict allowed it, and each mutator saves only the GameState fields
 * it touched. Equipment prices come from the kind table, where a level's price scales with the
 * level already held, and the closing payout is a share of that table's total.
 */
#include "studio/development/StudioHome.hpp"

#include "money/MoneyText.hpp"

namespace lumora {

// Built once on first call; each entry binds a name to its GameState level field by member
// pointer, so callers read and write a level as state.*kind.level without naming the field.
const std::array<EquipmentKind, 5>& equipmentKinds() {
  static const std::array<EquipmentKind, 5> kinds{{
      {"camera", &GameState::studioCamera, 25'000.0},
      {"costume", &GameState::studioCostume, 500.0},
      {"lighting", &GameState::studioLighting, 1'250.0},
      {"sound stage", &GameState::studioSoundStage, 8'500.0},
      {"special effects", &GameState::studioSpecialEffects, 4'750.0},
  }};
  return kinds;
}

double nextEquipmentLevelPrice(const GameState& state, const EquipmentKind& kind) {
  // Example: a camera held at level 3 costs 25,000 × 3 = 75,000 for level 4.
  return kind.pricePerLevel * double(state.*kind.level);
}

double equipmentValue(const GameState& state) {
  double value = 0.0;
  for (const EquipmentKind& kind : equipmentKinds()) value += nextEquipmentLevelPrice(state, kind);
  return value;
}

double studioClosingValue(const GameState& state) {
  return equipmentValue(state) * kClosingShareOfEquipment;
}

std::string trimmedStudioText(const std::string& text) {
  constexpr const char* kBlank = " \t\n\r\v\f";
  const auto first = text.find_first_not_of(kBlank);
  // Empty or all-blank text yields an empty string; otherwise "  Ace " gives first 2 and last 4,
  // keeping the 3 bytes "Ace".
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

Verdict studioNameVerdict(const std::string& name) {
  if (name.empty()) return Verdict::no("🎥 Name Your Studio 🎥", "\nYour movie studio needs a name.");
  return Verdict::yes();
}

Verdict foundingVerdict(const GameState& state, const std::string& name, const std::string& slogan) {
  // Cash is checked first, so a player short of the founding cost sees only the cash alert even
  // when the name or slogan is also blank.
  if (state.totalCashAvailable < kStudioFoundingCost)
    return Verdict::no("💰 Not Enough Cash 💰",
                       "\nYou do not have enough cash to cover all the costs and startup capital needed to "
                       "launch your own movie studio.");
  if (Verdict verdict = studioNameVerdict(name); !verdict) return verdict;
  if (slogan.empty()) return Verdict::no("🎞 Create a Slogan 🎞", "\nYour movie studio needs a slogan.");
  return Verdict::yes();
}

void foundStudio(Game& game, const std::string& name, const std::string& slogan, const std::string& logo) {
  GameState& state = game.state;
  state.totalCashAvailable -= kStudioFoundingCost;
  state.myStudioName = name;
  state.myStudioSlogan = slogan;
  state.myStudioLogo = logo;
  state.isStudioLaunched = 1;
  // The weekly energy cost is set on founding and set back to 0 by closeStudio.
  state.openStudioEnergyCost = kStudioWeeklyEnergyCost;
  game.save(&GameState::isStudioLaunched, &GameState::totalCashAvailable, &GameState::openStudioEnergyCost,
            &GameState::myStudioName, &GameState::myStudioSlogan, &GameState::myStudioLogo);
}

Verdict lostStudioNameVerdict(const GameState& state) {
  // Passes only when the launch flag is set and the name is empty, so a named studio or a closed
  // one is refused.
  if (state.isStudioLaunched != 0 && state.myStudioName.empty()) return Verdict::yes();
  return Verdict::no("🎥 Name Your Studio 🎥", "\nOnly a running studio that lost its name is named here.");
}

void nameStudio(Game& game, const std::string& name) {
  game.state.myStudioName = name;
  game.save(&GameState::myStudioName);
}

Verdict equipmentUpgradeVerdict(const GameState& state, const EquipmentKind& kind) {
  // Both conditions share the cash alert: at level 20 the upgrade is refused with it even when the
  // cash would cover the price.
  if (state.totalCashAvailable >= nextEquipmentLevelPrice(state, kind) &&
      state.*kind.level < kTopEquipmentLevel)
    return Verdict::yes();
  return Verdict::no("💵 Not Enough 💵", "\nYou don't have the funds required to purchase this upgrade.");
}

void upgradeEquipment(Game& game, const EquipmentKind& kind) {
  GameState& state = game.state;
  // The price is taken before the level rises, so going from level 2 to 3 costs the price per
  // level × 2.
  state.totalCashAvailable -= nextEquipmentLevelPrice(state, kind);
  state.*kind.level += 1;
  game.save(kind.level, &GameState::totalCashAvailable);
}

std::string closeStudioMessage(const GameState& state) {
  return "\nAre you sure you want to close:\n\n" + state.myStudioName + "\n\"" + state.myStudioSlogan +
         "\"\n\nEquipment Liquidation\n" + fullMoneyText(studioClosingValue(state)) +
         "\n\nYou will receive 30% of the value of your equipment and will need to repay the startup costs "
         "if "
         "you open another studio.";
}

void closeStudio(Game& game) {
  GameState& state = game.state;
  // The payout is computed before the levels are reset; computed after, it would always be the
  // level-1 value, 30 % of 40,000 = 12,000.
  const double value = studioClosingValue(state);
  state.myStudioName.clear();
  state.myStudioLogo.clear();
  state.myStudioSlogan.clear();
  state.isStudioLaunched = 0;
  for (const EquipmentKind& kind : equipmentKinds()) state.*kind.level = 1;
  state.openStudioEnergyCost = 0;
  state.totalCashAvailable += value;
  game.save(&GameState::myStudioName, &GameState::myStudioLogo, &GameState::myStudioSlogan,
            &GameState::isStudioLaunched, &GameState::studioCamera, &GameState::studioCostume,
            &GameState::studioLighting, &GameState::studioSoundStage, &GameState::studioSpecialEffects,
            &GameState::openStudioEnergyCost, &GameState::totalCashAvailable);
}

StudioHomeCounts studioHomeCounts(const Game& game) {
  StudioHomeCounts counts;
  for (const Audition& title : game.allAuditionList) {
    // Only rows whose isPrincipal is 2 count as studio titles; every other row in the list is
    // skipped.
    if (title.isPrincipal != 2) continue;
    ++counts.titles;
    // A funnelStage up to 2 counts as in development, and any typeOfFilm up to 1 makes renewal
    // available.
    if (title.funnelStage <= 2) ++counts.inDevelopment;
    if (title.typeOfFilm <= 1) counts.canRenew = true;
  }
  for (const Screenplay& screenplay : game.allScreenplays)
    if (screenplay.weeksLeftToComplete <= 0 && screenplay.result == 0) ++counts.selfPublished;
  return counts;
}

}  // namespace lumora
