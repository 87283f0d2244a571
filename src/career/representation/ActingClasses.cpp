/*
 * Acting classes are offered, paid for and counted down here, all through game.allActingClassList.
 * buildClassOffers takes each offer's level from nextClassLevel over that list. signUpForClass
 * checks energy and cash, charges the price and appends a running ActingClass record.
 * advanceActingClasses lowers each running record by one week per call and credits its experience.
 * The tracker and the counts read the same list, where weeksRemaining of 1 or more means running
 * and anything lower means finished.
 */
#include "career/representation/ActingClasses.hpp"

#include <algorithm>

#include "career/representation/RepresentationContent.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/foundation/Numbers.hpp"
#include "state/content/GameContent.hpp"
#include "week/ActivityFeed.hpp"

namespace lumora {

namespace {

// An index below zero, or at or past the table's size, yields an empty string instead of reading
// outside the table.
std::string entryOf(const TextTable& table, std::int64_t index) {
  if (index < 0 || index >= static_cast<std::int64_t>(table.size())) return {};
  return table[static_cast<std::size_t>(index)];
}

bool isRunning(const ActingClass& record) {
  return record.weeksRemaining >= 1;
}

// The level and the class, each left out when a damaged record names none.
std::string finishedClassWords(const ActingClass& actingClass) {
  const std::string level = actingClassLevelNameFor(actingClass.difficulty);
  const std::string name = actingClassNameFor(actingClass.classId);
  // When one part is empty the two are joined without a space, so a missing level leaves just the
  // class name.
  return level.empty() || name.empty() ? level + name : level + " " + name;
}

}  // namespace

std::string actingClassNameFor(std::int64_t classId) {
  // classIds start at 1 while the table starts at 0, so classId 3 reads entry 2; a classId of 0 or
  // below is turned away before the subtraction.
  return classId < 1 ? std::string() : entryOf(actingClassNames(), classId - 1);
}

std::string actingClassLevelNameFor(std::int64_t difficulty) {
  return entryOf(actingClassLevelNames(), difficulty);
}

std::int64_t nextClassLevel(const Game& game, std::int64_t classId) {
  bool taken = false;
  std::int64_t highest = 0;
  for (const ActingClass& record : game.allActingClassList) {
    if (record.classId != classId) continue;
    // The first matching record sets the highest level outright and later ones can only raise it,
    // so a negative difficulty is kept rather than compared against a starting 0.
    highest = taken ? std::max(highest, record.difficulty) : record.difficulty;
    taken = true;
  }
  // A class never taken is offered at level 0; otherwise it is offered one level up, capped:
  // highest 0 gives 1, and highest 2 stays at 2.
  if (!taken) return 0;
  // A damaged difficulty neither offers a level below Beginner nor overflows.
  return std::clamp<std::int64_t>(highest, -1, 1) + 1;
}

ActingClassOffers buildClassOffers(Game& game) {
  RandomSource& random = game.random;
  const std::int64_t classCount = static_cast<std::int64_t>(actingClassNames().size());
  ActingClassOffers offers;
  const std::int64_t count = random.randomBelow(5) + 2;
  for (std::int64_t i = 0; i < count; ++i) {
    ActingClassOffer offer;
    // Each classId is drawn independently, so one visit can offer the same class more than once.
    offer.classId = random.randomBelow(classCount) + 1;
    offer.name = actingClassNameFor(offer.classId);
    offer.level = nextClassLevel(game, offer.classId);
    offer.weeks = random.randomInRange(4, 8);
    // The price grows with weeks and level: 6 weeks at level 1 cost 6 × 2 × 200 + 295 = 2,695.
    offer.price = offer.weeks * (offer.level + 1) * 200 + 295;
    offer.energy = 10 + 4 * offer.level + random.randomInRange(0, 3);
    // Experience is per week and the confirmation message multiplies it by the weeks: a base of 4
    // at level 2 gives 12 a week.
    offer.experience = (3 + random.randomInRange(0, 2)) * (offer.level + 1);
    offers.push_back(std::move(offer));
  }
  return offers;
}

bool alreadySignedUp(const Game& game, const ActingClassOffer& offer) {
  return std::any_of(game.allActingClassList.begin(), game.allActingClassList.end(),
                     [&](const ActingClass& record) {
                       // Class and level must both match, so earlier levels of a class never block
                       // its next level.
                       return record.classId == offer.classId && record.difficulty == offer.level;
                     });
}

bool hasRunningClass(const Game& game) {
  return std::any_of(game.allActingClassList.begin(), game.allActingClassList.end(),
                     [](const ActingClass& actingClass) { return isRunning(actingClass); });
}

std::int64_t runningClassLoad(const Game& game) {
  std::int64_t load = 0;
  for (const ActingClass& record : game.allActingClassList)
    if (isRunning(record)) load = addSaturating(load, record.energyCost);
  return load;
}

std::string classConfirmationTitle(const ActingClassOffer& offer) {
  return "🎭 " + offer.name + " Class 🎭";
}

std::string classConfirmationMessage(const ActingClassOffer& offer) {
  NumberFormatter currency(NumberFormatter::Style::Currency);
  currency.setMaximumFractionDigits(0);
  return "You are signing up for the " + actingClassLevelNameFor(offer.level) + " \"" + offer.name +
         "\" class for the next " + std::to_string(offer.weeks) +
         " weeks.\n\nCOST: " + currency.format(static_cast<double>(offer.price)) + "\nENERGY COST: -" +
         std::to_string(offer.energy) + "/week\nEXPERIENCE: +" +
         std::to_string(offer.weeks * offer.experience) + "\n\nDo you want to sign up for this class?";
}

SignUpResult signUpForClass(Game& game, const ActingClassOffer& offer) {
  GameState& state = game.state;
  // Energy is checked only while another class runs; with none running, only the cash limits the
  // sign-up.
  if (hasRunningClass(game)) {
    // With a weekly cost of 40, a security loss of 10, an endorsement cost of 10, a running load
    // of 30 and a maximum of 100, 90 is not above 100, so the sign-up passes.
    const std::int64_t taken =
        addSaturating(addSaturating(state.weeklyEnergyCost, state.securityConcernEnergyLoss),
                      state.endorsementWeeklyEnergyCost);
    // max - taken < load, added up so that figures from a damaged save cannot overflow.
    if (state.totalEnergyMax < addSaturating(taken, runningClassLoad(game)))
      return SignUpResult::NotEnoughWeeklyEnergy;
  }
  const auto price = static_cast<double>(offer.price);
  if (state.totalCashAvailable < price) return SignUpResult::NotEnoughCash;

  state.totalCashAvailable -= price;
  ActingClass record;
  record.classId = offer.classId;
  record.energyCost = offer.energy;
  record.weeksTotal = offer.weeks;
  record.weeksRemaining = offer.weeks;
  record.experience = offer.experience;
  record.difficulty = offer.level;
  record.cost = offer.price;
  record.yearStarted = state.yearNumber;
  game.allActingClassList.push_back(record);
  // The class list and the cash are both written here, right after the change.
  game.save(game.allActingClassList);
  game.save(&GameState::totalCashAvailable);
  return SignUpResult::SignedUp;
}

std::vector<ActingTrackerRow> actingTrackerRows(const Game& game) {
  const TextTable& names = actingClassNames();
  std::vector<ActingTrackerRow> rows(names.size());
  // The first record of each class and the highest level of all of them, in one walk.
  std::vector<const ActingClass*> first(names.size(), nullptr);
  std::vector<std::int64_t> highest(names.size(), 0);
  for (const ActingClass& record : game.allActingClassList) {
    if (record.classId < 1 || record.classId > static_cast<std::int64_t>(names.size())) continue;
    const auto row = static_cast<std::size_t>(record.classId - 1);
    // Records stay in list order, so first[row] is the earliest-added record of that class.
    if (!first[row]) first[row] = &record;
    // highest starts at 0, so a class whose records all have a negative difficulty shows as "B"
    // once completed.
    highest[row] = std::max(highest[row], record.difficulty);
  }
  for (std::size_t row = 0; row < names.size(); ++row) {
    ActingTrackerRow& out = rows[row];
    out.name = names[row];
    if (!first[row]) continue;
    // Only the first record is consulted: if it has finished while a later record of the same
    // class runs, the row still shows Completed.
    if (isRunning(*first[row])) {
      out.progress = ActingTrackerRow::Progress::InProgress;
      out.weeksRemaining = first[row]->weeksRemaining;
      continue;
    }
    out.progress = ActingTrackerRow::Progress::Completed;
    switch (highest[row]) {
      case 0:
        out.levels = "B";
        break;
      case 1:
        out.levels = "B I";
        break;
      case 2:
        out.levels = "B I A";
        break;
      // A highest level above 2 leaves the letters empty.
      default:
        break;
    }
  }
  return rows;
}

std::int64_t completedClassCount(const Game& game) {
  return static_cast<std::int64_t>(
      std::count_if(game.allActingClassList.begin(), game.allActingClassList.end(),
                    [](const ActingClass& record) { return !isRunning(record); }));
}

void advanceActingClasses(Game& game) {
  const bool anyRunning = std::any_of(game.allActingClassList.begin(), game.allActingClassList.end(),
                                      [](const ActingClass& c) { return c.weeksRemaining >= 1; });
  // Returning when nothing runs skips the three saves below.
  if (!anyRunning) return;
  GameState& state = game.state;

  for (ActingClass& actingClass : game.allActingClassList) {
    if (actingClass.weeksRemaining < 1) continue;
    actingClass.weeksRemaining -= 1;
    const auto experience = static_cast<double>(actingClass.experience);
    state.experiencePoints += experience;
    // Every running class adds its own entry each week, so two running classes add two entries to
    // the weekly experience list.
    game.allWeeklyExperienceList.push_back(Experience{"Acting Classes", experience});
    // The feed line is written once, on the call where the decrement reaches zero.
    if (actingClass.weeksRemaining == 0) {
      addFeedLine(state, "You finished your last class of " + finishedClassWords(actingClass));
    }
  }

  game.save(game.allActingClassList);
  game.save(game.allWeeklyExperienceList);
  game.save(&GameState::experiencePoints);
}

}  // namespace lumora
