#include "state/WeeklyLineTypes.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Console.hpp"
#include "platform/foundation/Numbers.hpp"
#include "state/WeeklyLineTables.hpp"

namespace lumora {

namespace {

// A line's owner: the type it should carry and what it is, in words.
struct Owner {
  std::int64_t type;
  std::string what;
};

// The lifestyle line's owner: the basic needs or a tier, known by its title, else by its amount
// and energy together (no two tiers share both).
std::optional<Owner> lifestyleOwner(const WeeklyLineItem& line) {
  const WeeklyLineItem needs = basicNeedsLineItem(0);
  if (line.title == needs.title) return Owner{kBasicNeedsExpense, "the basic needs"};
  struct Kind {
    const std::array<LifestyleTier, 5>& tiers;
    std::int64_t type;
    const char* what;
  };
  const Kind kinds[] = {{kFoodTiers, kFoodTierExpense, "the food tier"},
                        {kHealthTiers, kHealthTierExpense, "the health tier"}};
  for (const Kind& kind : kinds)
    for (const LifestyleTier& tier : kind.tiers)
      if (line.title == tier.title) return Owner{kind.type, std::string(kind.what) + " it names"};
  if (line.amount == needs.amount && line.energyBoost == needs.energyBoost)
    return Owner{kBasicNeedsExpense, "the basic needs its amount is"};
  for (const Kind& kind : kinds)
    for (const LifestyleTier& tier : kind.tiers)
      if (line.amount == tier.cost && line.energyBoost == tier.boost)
        return Owner{kind.type, std::string(kind.what) + " its amount is"};
  return std::nullopt;
}

bool isPlanLine(const WeeklyLineItem& line) {
  return std::any_of(kSecurityPlans.begin(), kSecurityPlans.end(), [&](const SecurityPlan& plan) {
    return line.title == plan.title || line.amount == plan.price;
  });
}

// The owner of a line of one of the categories with a single code: its code, or, where it carries
// another, the title its maker writes (a plan's title or price).
std::optional<Owner> codedOwner(const WeeklyLineItem& line, std::int64_t year) {
  struct Coded {
    std::int64_t category, code;
    bool titled;
    const char* what;
  };
  const Coded kinds[] = {
      {kUnionDuesLineCategory, kUnionDuesExpense, line.title == unionDuesLineItem(year).title,
       "the union's dues"},
      {kPayrollLineCategory, kManagerPayrollExpense, line.title == managerPayrollLineItem(0, year).title,
       "the manager's payroll"},
      {kSecurityLineCategory, kSecurityPlanExpense, isPlanLine(line), "the security plan it names"},
  };
  for (const Coded& kind : kinds) {
    if (kind.category != line.category) continue;
    if (line.typeOfExpense == kind.code) return Owner{kind.code, ""};
    if (kind.titled) return Owner{kind.code, kind.what};
  }
  return std::nullopt;
}

// The vehicle or home a line of theirs names, or, where it names none the player has, the one
// the player has that no line names (the home whose title it carries first); none when that is
// not one alone.
template <class R>
std::optional<Owner> ownedOwner(const WeeklyLineItem& line, const std::vector<WeeklyLineItem>& lines,
                                const std::vector<R>& owned, std::int64_t R::*id, std::string R::*title,
                                const char* what) {
  const auto named = [&](const R& record) {
    return std::any_of(lines.begin(), lines.end(), [&](const WeeklyLineItem& other) {
      return other.category == line.category && other.typeOfExpense == record.*id;
    });
  };
  for (const R& record : owned)
    if (record.*id == line.typeOfExpense) return Owner{record.*id, ""};
  std::vector<const R*> unnamed;
  for (const R& record : owned)
    if (!named(record)) unnamed.push_back(&record);
  const auto titled = std::find_if(unnamed.begin(), unnamed.end(),
                                   [&](const R* record) { return record->*title == line.title; });
  const R* owner = titled != unnamed.end() ? *titled : unnamed.size() == 1 ? unnamed.front() : nullptr;
  if (!owner) return std::nullopt;
  return Owner{owner->*id,
               std::string("the ") + what + " \u201C" + owner->*title + "\u201D, which had no line"};
}

}  // namespace

void giveWeeklyLinesTheirOwnersTypes(Game& game) {
  GameState& s = game.state;
  std::vector<WeeklyLineItem>& lines = game.allWeeklyLineItems;
  bool changed = false;
  for (std::size_t i = 0; i < lines.size();) {
    WeeklyLineItem& line = lines[i];
    std::optional<Owner> owner;
    switch (line.category) {
      case kLifestyleLineCategory:
        owner = lifestyleOwner(line);
        // A tier's or the needs' type with a title no table has: nothing says it is not its own.
        if (!owner && (line.typeOfExpense == kBasicNeedsExpense || line.typeOfExpense == kFoodTierExpense ||
                       line.typeOfExpense == kHealthTierExpense))
          owner = Owner{line.typeOfExpense, ""};
        break;
      case kInsuranceLineCategory:
        owner = ownedOwner(line, lines, game.allTransportationOwnedList, &Transportation::id,
                           &Transportation::title, "vehicle");
        break;
      case kPropertyTaxLineCategory:
        owner = ownedOwner(line, lines, game.allPropertyList, &Property::propertyId, &Property::propertyTitle,
                           "home");
        break;
      default:
        owner = codedOwner(line, s.yearNumber);
        break;
    }
    // A vehicle's or a home's line that names none the player has, and whose owner is not plain,
    // is left for the lines' agreement, which drops it as one of what the player no longer has.
    const bool ownedKind =
        line.category == kInsuranceLineCategory || line.category == kPropertyTaxLineCategory;
    if ((owner && owner->type == line.typeOfExpense) || (!owner && ownedKind)) {
      ++i;
      continue;
    }
    changed = true;
    const std::string was = "the weekly line \u201C" + line.title + "\u201D had the type " +
                            std::to_string(line.typeOfExpense) + ", which is not its own";
    // The needs' line lost its type, and the opening made the needs again: one line of each is kept.
    const bool held = line.category == kLifestyleLineCategory &&
                      std::any_of(lines.begin(), lines.end(), [&](const WeeklyLineItem& other) {
                        return other.category == line.category && owner && other.typeOfExpense == owner->type;
                      });
    if (owner && !held) {
      game.store.noteMended(was + "; it is now " + std::to_string(owner->type) + ", " + owner->what);
      line.typeOfExpense = owner->type;
      ++i;
      continue;
    }
    // As clearing it takes back what it gave.
    std::string gave;
    if (!held && line.energyBoost > 0) {
      game.set(&GameState::totalEnergyMax, subtractSaturating(s.totalEnergyMax, line.energyBoost));
      gave = ", with the " + std::to_string(line.energyBoost) + " energy it gave";
    }
    game.store.noteMended(was + (held ? "; a line of " + owner->what + " is there already, so it is dropped"
                                      : ", and nothing the player has owns it; it is dropped" + gave));
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (!changed) return;
  consolePrint("The saved weekly lines had types not their own; mended.");
  game.save(lines);
}

}  // namespace lumora
