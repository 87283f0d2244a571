#include "state/SaveAgreement.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/foundation/Console.hpp"
#include "platform/foundation/Numbers.hpp"
#include "state/WeeklyLineTypes.hpp"

namespace lumora {

namespace {

bool within(std::int64_t value, std::int64_t low, std::int64_t high) {
  return value >= low && value <= high;
}

// What a replaced value was: damaged (past what play can reach), or a value that reads well and
// only disagrees with the rest of the save (a counter behind its records).
enum class Found { Damage, Disagreement };

// Keeps the stored bytes of `field` aside, then stores `now` in its place: the stored value `why`
// ("is past what play can reach"), `now` is `how` it was found. A value that only disagrees is
// said as a disagreement, its stored value named, and no copy kept.
void replaceValue(Game& game, std::int64_t GameState::*field, const char* key, std::int64_t now,
                  const std::string& how, const char* why = "is past what play can reach",
                  Found found = Found::Damage) {
  const std::int64_t stored = game.state.*field;
  const std::optional<PlistData> bytes = game.store.rawBytesForKey(key);
  // A value the save does not hold (a lost key) is said as lost, never by the value it starts at.
  const std::string nowHow = "it is now " + std::to_string(now) + ", " + how;
  const std::string reason =
      bytes ? std::to_string(stored) + " " + why + "; " + nowHow : "was lost; " + nowHow;
  const std::string note = std::string("\u201C") + key + "\u201D" + (bytes ? ": " : " ") + reason;
  // A value never stored (a lost key) has nothing to keep aside: the mending is said instead.
  if (!bytes)
    game.store.noteMended(note);
  else if (found == Found::Disagreement)
    game.store.noteDisagreed(note);
  else
    game.store.setAside(key, *bytes, reason);
  consolePrint(std::string("The saved \"") + key + "\"" + (bytes ? ": " : " ") + reason + ".");
  game.set(field, now);
}

// In range, the counter and the calendar still say one week (week 53 is the old year's last,
// until the home screen rolls it). When they do not, a value lost or damaged within range is the
// one the other two disagree with, a lost one (its first-launch value) first, and never a week
// before `latest`, the last a record was written in: otherwise the rules, which count by the
// counter, and the calendar would part for good.
void agreeOnTheWeek(Game& game, std::int64_t latest) {
  GameState& s = game.state;
  const std::int64_t fromCalendar = (s.yearNumber - kFirstCalendarYear) * 52 + s.weekNumber;
  const std::int64_t counter = s.weekNumberForTracking;
  if (fromCalendar == counter) return;
  const std::int64_t week = (counter - 1) % 52 + 1;
  const std::int64_t year = kFirstCalendarYear + (counter - 1) / 52;
  const bool counterLost = !game.store.hasKey("weekNumberForTracking");
  const bool calendarLost = !game.store.hasKey("weekNumber") || !game.store.hasKey("yearNumber");
  const bool counterHolds = !counterLost && (calendarLost || s.yearNumber == year || s.weekNumber == week);
  if (!counterHolds && within(fromCalendar, std::max<std::int64_t>(latest, 1), kMostWeeksPlayed)) {
    replaceValue(game, &GameState::weekNumberForTracking, "weekNumberForTracking", fromCalendar,
                 "counted from the calendar", "is not the calendar's week", Found::Disagreement);
    return;
  }
  if (s.weekNumber != week)
    replaceValue(game, &GameState::weekNumber, "weekNumber", week, "counted from the week counter",
                 "is not the week counter's week", Found::Disagreement);
  if (s.yearNumber != year)
    replaceValue(game, &GameState::yearNumber, "yearNumber", year, "counted from the week counter",
                 "is not the week counter's year", Found::Disagreement);
}

void boundCalendar(Game& game) {
  GameState& s = game.state;
  const std::int64_t lastYear = kFirstCalendarYear + kMostWeeksPlayed / 52;
  // Between a week's end and the home screen's redraw the week is 53 of the old year.
  const bool weekFits = within(s.weekNumber, 1, 53);
  const bool yearFits = within(s.yearNumber, kFirstCalendarYear, lastYear);
  const bool counterFits = within(s.weekNumberForTracking, 1, kMostWeeksPlayed);
  if (counterFits && weekFits && yearFits) return;
  if (weekFits && yearFits) {
    // Every life counts its weeks from week 1 of the first year, and the take-over keeps the count.
    replaceValue(game, &GameState::weekNumberForTracking, "weekNumberForTracking",
                 std::min((s.yearNumber - kFirstCalendarYear) * 52 + s.weekNumber, kMostWeeksPlayed),
                 "counted from the calendar");
    return;
  }
  const std::int64_t counter = counterFits ? s.weekNumberForTracking : 1;
  if (!counterFits)
    replaceValue(game, &GameState::weekNumberForTracking, "weekNumberForTracking", counter,
                 "the first week, as nothing else in the save says which week it is");
  if (!weekFits)
    replaceValue(game, &GameState::weekNumber, "weekNumber", (counter - 1) % 52 + 1,
                 "counted from the week counter");
  if (!yearFits)
    replaceValue(game, &GameState::yearNumber, "yearNumber", kFirstCalendarYear + (counter - 1) / 52,
                 "counted from the week counter");
}

template <class R>
void boundInterest(Game& game, std::int64_t GameState::*field, const char* key, const std::vector<R>& offers,
                   std::int64_t most) {
  const auto records = static_cast<std::int64_t>(offers.size());
  if (within(game.state.*field, -records, std::max(most, records))) return;
  replaceValue(game, field, key, records, "the offers the save holds");
}

// A week's new fans follow at a share drawn between 0.6 and 0.9; the mean share.
constexpr double kMeanFollowingShare = 0.75;

// The fans, lost (unreadable, set aside), would start again at 0 and pull the fame level down
// with them. Every follower is a fan, and the followers grow with the fans: the followers over
// the mean share that follows are the best count the save still holds.
void countLostFansAgain(Game& game) {
  GameState& s = game.state;
  if (game.store.hasKey("totalFans") || s.followerCount <= 0) return;
  const std::int64_t fans = std::max(
      s.followerCount, toInt64Saturating(static_cast<double>(s.followerCount) / kMeanFollowingShare));
  game.set(&GameState::totalFans, fans);
  game.store.noteMended("\u201CtotalFans\u201D is counted again from the followers: " + std::to_string(fans));
  consolePrint("The saved \"totalFans\" was lost; counted again from the followers: " + std::to_string(fans) +
               ".");
}

// The highest `field` of `records` up to `most` (what play can reach); 0 when there is none.
template <class R>
std::int64_t highest(const std::vector<R>& records, std::int64_t R::*field, std::int64_t most) {
  std::int64_t found = 0;
  for (const R& record : records)
    if (record.*field <= most) found = std::max(found, record.*field);
  return found;
}
// The highest id a counter follows: every id play gives, those given on from an id mended to
// kMostIdsGiven among them (kMostIdsFollowed).
template <class R>
std::int64_t highestId(const std::vector<R>& records, std::int64_t R::*id) {
  return highest(records, id, kMostIdsFollowed);
}

// The highest title id any record carries: a title's id is its audition's and its film's (a film
// may come without an audition), and its box office, ratings, payments, awards, studio records
// and payouts carry it. A counter behind any of them would give a new title a record of the old.
std::int64_t highestTitleId(const Game& game) {
  return std::max(
      {highestId(game.allAuditionList, &Audition::filmId), highestId(game.allFilmList, &Film::filmId),
       highestId(game.allBoxOfficeList, &BoxOffice::filmId), highestId(game.allRatings, &Ratings::filmId),
       highestId(game.allWeeklyEarnings, &WeeklyEarnings::filmId),
       highestId(game.allMovieAwards, &Award::filmId), highestId(game.allBudgets, &Budget::filmId),
       highestId(game.allSyndication, &Syndication::filmId),
       highestId(game.allContentSales, &ContentSale::filmId),
       highestId(game.allStudioLocations, &StudioLocation::filmId),
       highestId(game.allCastMembers, &CastMember::filmId),
       highestId(game.allRoyaltyPayouts, &RoyaltyPayout::filmId),
       highestId(game.allEquityPayouts, &EquityPayout::filmId)});
}

// The last week a payment or a release was booked in: each is booked in the week it happens.
std::int64_t latestWeekBooked(const Game& game) {
  return std::max(highest(game.allWeeklyEarnings, &WeeklyEarnings::weekNumberForTracking, kMostWeeksPlayed),
                  highest(game.allBoxOfficeList, &BoxOffice::weekNumberForTracking, kMostWeeksPlayed));
}

// Each id is the counter's value once raised, and no counter goes back while its records stay: a
// counter behind an id already given (a damaged value) would give that id again, to a second
// title that would then share the first's box office, ratings and payouts, to a second post or
// award, or to a child or a match that the next launch would set aside as the same record twice.
// It is raised past every id its records carry up to kMostIdsFollowed (highestId), ids it gave on
// from a mended id among them, so that no id it gives is ever past the ids a save keeps (which the
// next launch would mend, and the one after set aside as a second record of the same id).
void keepCounterAhead(Game& game, std::int64_t GameState::*counter, const char* key, std::int64_t reached,
                      const char* how = "the highest id the save's records carry",
                      const char* why = "is behind an id already given") {
  // Past every id a save may carry (or below the first), it goes on from the highest given.
  if (!bands::kIdCounter.holds(game.state.*counter)) {
    replaceValue(game, counter, key, reached, how);
    return;
  }
  if (game.state.*counter >= reached) return;
  replaceValue(game, counter, key, reached, how, why, Found::Disagreement);
}

// What the running brand deals take each week is what they add up to: a count that says more
// (deals lost with a damaged part of the save) would take that energy every week, for deals
// that no screen shows and none can end. Held within the range the count is read in, so that
// the next launch finds the two agreeing.
void countDealEnergyAgain(Game& game) {
  std::int64_t taken = 0;
  for (const Endorsement& deal : game.allEndorsements)
    if (deal.weeksRemaining >= 1) taken = std::min(addSaturating(taken, deal.weeklyEnergyCost), kMostEnergy);
  if (game.state.endorsementWeeklyEnergyCost == taken) return;
  replaceValue(game, &GameState::endorsementWeeklyEnergyCost, "endorsementWeeklyEnergyCost", taken,
               "what the running brand deals take", "is not what the running brand deals take");
}

// The key the whole number `member` is stored under.
const char* keyOf(IntegerMember member) {
  for (const ScalarKey& key : scalarKeys())
    if (key.integer == member) return key.key;
  throw std::logic_error("SaveAgreement: this GameState member has no key");
}

// Whether `member` holds what play can reach on its own.
bool inItsRange(const GameState& s, IntegerMember member) {
  const std::optional<ScalarRange> range = scalarRange(member);
  return !range || within(s.*member, range->low, range->high);
}

// Training sets a talent's level from the cost it pays (half of it for traits 5 and 7) and raises
// the cost by a drawn step of 1 to 3 (twice it), and a take-over gives an heir's talent its level
// plus one (twice the level for trait 5): the cost is always what the next press trains to, from
// the level up to a step above it. A level and a cost parted by a damaged save are bounded
// together, never one against the other (a cost held at 2 beside a level of 50 would take the
// level to 2 at the next press): a level past its range, or lost beside a cost that reads, is the
// one its cost follows, when the cost is within reach, else the nearest; then a cost the level does not lead
// to is the one a step of 1 leaves.
void boundTalentsWithTheirCosts(Game& game) {
  GameState& s = game.state;
  for (std::size_t i = 0; i < kTalentTraits.size(); ++i) {
    const IntegerMember level = kTalentTraits[i];
    const IntegerMember cost = kTalentTraitCosts[i];
    const bool halves = talentTraitHalvesItsCost(i);
    const ScalarRange levels = *scalarRange(level);
    const bool costFits = inItsRange(s, cost);
    const std::int64_t trainsTo = halves ? s.*cost / 2 : s.*cost;
    // A level lost with a damaged part of the save, its cost read whole: the cost says the level.
    const bool levelLost = !game.store.rawBytesForKey(keyOf(level)).has_value();
    if (!inItsRange(s, level) ||
        (levelLost && costFits && !within(trainsTo, s.*level, s.*level + kMostTalentStep)))
      replaceValue(game, level, keyOf(level),
                   std::clamp(costFits ? trainsTo - 1 : s.*level, levels.low, levels.high),
                   costFits ? "the level its training cost follows" : "the nearest play can reach");
    if (costFits && within(trainsTo, s.*level, s.*level + kMostTalentStep)) continue;
    const std::int64_t next = s.*level + 1;
    replaceValue(game, cost, keyOf(cost), halves ? 2 * next : next,
                 "what the level " + std::to_string(s.*level) + " trains to next",
                 costFits ? "is not what the talent's level trains to next" : "is past what play can reach");
  }
}

// The studio's equipment, which closing takes back to level 1.
constexpr IntegerMember kStudioEquipment[] = {&GameState::studioCamera, &GameState::studioCostume,
                                              &GameState::studioLighting, &GameState::studioSoundStage,
                                              &GameState::studioSpecialEffects};

// A flag that something has begun (a life, a studio) is never bounded back to "none" while the
// save holds it (`held`, as `how` says): past its range, lost or at 0 beside it, the flag is 1;
// past its range in a save without it, 0.
void keepBegun(Game& game, IntegerMember flag, bool held, const char* how) {
  const GameState& s = game.state;
  const bool fits = inItsRange(s, flag);
  if (fits && (s.*flag == 1 || !held)) return;
  if (held)
    replaceValue(game, flag, keyOf(flag), 1, std::string("as the save holds ") + how,
                 fits ? "says it has not begun, though the save holds it" : "is past what play can reach");
  else
    replaceValue(game, flag, keyOf(flag), 0, std::string("as the save holds no ") + how);
}

// The details flag opens the home screen rather than the new actor's form; a life has begun once
// the save holds the actor's name. A week played is no sign of one: a restarted life may end
// weeks from the home tab before the career tab first asks for the name. A named life whose name
// was lost is asked for it again, as a restarted life is, its career kept: nameless, it would stay
// so for good. A studio is founded with a name and closed with it cleared, and takes its weekly
// energy while it runs, none once closed: its flag lost (or past its range) with its name, what
// closing clears and the save still holds (the energy it takes, its slogan, logo and equipment)
// says it runs. Its titles and budgets stay after a closing, and say nothing of it.
void keepTheLifeAndTheStudioBegun(Game& game) {
  const GameState& s = game.state;
  if (s.enterPlayerDetails == 1 && !game.store.hasKey("myName")) {
    game.set(&GameState::enterPlayerDetails, std::int64_t{0});
    game.store.noteMended(
        "\u201CmyName\u201D is not in the save: the form asks for the actor's name again, and "
        "the career is kept");
    consolePrint("The saved \"myName\" was lost; the actor's name is asked for again.");
  }
  keepBegun(game, &GameState::enterPlayerDetails, !s.myName.empty(), "a life begun (the actor's name)");
  const bool flagRead = game.store.hasKey("isStudioLaunched") && inItsRange(s, &GameState::isStudioLaunched);
  const bool runs =
      !s.myStudioName.empty() ||
      (!flagRead &&
       ((game.store.hasKey("openStudioEnergyCost") && s.openStudioEnergyCost == kStudioWeeklyEnergyCost) ||
        !s.myStudioSlogan.empty() || !s.myStudioLogo.empty() ||
        std::any_of(std::begin(kStudioEquipment), std::end(kStudioEquipment),
                    [&](IntegerMember level) { return s.*level > 1; })));
  keepBegun(game, &GameState::isStudioLaunched, runs,
            s.myStudioName.empty() ? "a running studio (what closing clears)" : "a studio (its name)");
  const std::int64_t takes = s.isStudioLaunched == 1 ? kStudioWeeklyEnergyCost : 0;
  if (s.openStudioEnergyCost == takes) return;
  replaceValue(game, &GameState::openStudioEnergyCost, keyOf(&GameState::openStudioEnergyCost), takes,
               takes ? "what the running studio takes" : "as no studio runs",
               inItsRange(s, &GameState::openStudioEnergyCost) ? "is not what the studio takes"
                                                               : "is past what play can reach");
}

// Whose the weekly line `line` was when its owner went aside at this opening (a record that did
// not read, or carried an id already used): "the vehicle “Roadster”", named as far as the record
// still reads; empty when no record set aside owned it.
std::string setAsideOwner(const Game& game, const WeeklyLineItem& line) {
  struct Owner {
    std::int64_t category;
    const char* list;
    const char* id;  // the field naming the line (the manager's: signed, 1)
    std::int64_t idOf;
    const char* name;
    const char* what;
  };
  const Owner owners[] = {
      {kInsuranceLineCategory, Game::listKey<Transportation>(), "id", line.typeOfExpense, "title", "vehicle"},
      {kPropertyTaxLineCategory, Game::listKey<Property>(), "propertyId", line.typeOfExpense, "propertyTitle",
       "home"},
      {kPayrollLineCategory, Game::listKey<Manager>(), "isSigned", 1, "name", "manager"},
  };
  const auto owner = std::find_if(std::begin(owners), std::end(owners),
                                  [&](const Owner& o) { return o.category == line.category; });
  if (owner == std::end(owners)) return {};
  for (const SetAsideValue& aside : game.store.damage().setAside) {
    if (aside.key != owner->list) continue;
    const std::optional<PlistValue> value = decodeBinaryPlist(aside.bytes);
    const PlistDictionary* fields = value ? value->asDictionary() : nullptr;
    if (!fields) continue;
    const auto field = [&](const char* name) -> const PlistValue* {
      const auto found = fields->find(name);
      return found == fields->end() ? nullptr : &found->second;
    };
    const PlistValue* id = field(owner->id);
    if (!id || !id->asInteger() || *id->asInteger() != owner->idOf) continue;
    const PlistValue* name = field(owner->name);
    return std::string("the ") + owner->what +
           (name && name->asString() ? " \u201C" + *name->asString() + "\u201D" : std::string());
  }
  return {};
}

// Each weekly line past the lifestyle's is owed to one thing the player has: the union card (its
// dues), a vehicle (its insurance, and the energy it gives), a home (its tax), the signed manager
// (the payroll) or a security plan (its bonus). A damaged part of the save can lose one side and
// keep the other. A line lost would leave the home, the vehicle or the manager costing nothing
// for good; a line kept for what is gone would charge for good, with nothing on any screen to
// sell, fire or end. So each side is made to agree with the other as play has it, and said: a
// line whose owner is there is made again as the purchase, the hiring or the joining makes it; a
// line whose owner is gone, or a second line of one owner, is dropped as the sale or the firing
// drops it.
void makeWeeklyLinesAgree(Game& game) {
  GameState& s = game.state;
  std::vector<WeeklyLineItem>& lines = game.allWeeklyLineItems;
  const auto lineOf = [&](std::int64_t category, std::int64_t id) {
    return std::find_if(lines.begin(), lines.end(), [&](const WeeklyLineItem& line) {
      return line.category == category && line.typeOfExpense == id;
    });
  };
  const auto hired = std::find_if(game.allManagers.begin(), game.allManagers.end(),
                                  [](const Manager& manager) { return manager.isSigned == 1; });
  const bool hasManager = hired != game.allManagers.end();
  // Only joining makes the dues line: a member's card lost beside it is the player's still.
  if (s.isSAG != 1 && lineOf(kUnionDuesLineCategory, kUnionDuesExpense) != lines.end())
    replaceValue(game, &GameState::isSAG, "isSAG", 1, "as the dues line the player pays shows",
                 "is not a member's, though the union's dues are paid");

  bool changed = false;
  std::set<std::pair<std::int64_t, std::int64_t>> owners;
  std::vector<WeeklyLineItem> kept;
  kept.reserve(lines.size());
  for (WeeklyLineItem& line : lines) {
    const bool owned = [&] {
      switch (line.category) {
        case kInsuranceLineCategory:
          return std::any_of(game.allTransportationOwnedList.begin(), game.allTransportationOwnedList.end(),
                             [&](const Transportation& vehicle) { return vehicle.id == line.typeOfExpense; });
        case kPropertyTaxLineCategory:
          return std::any_of(game.allPropertyList.begin(), game.allPropertyList.end(),
                             [&](const Property& home) { return home.propertyId == line.typeOfExpense; });
        case kUnionDuesLineCategory:
          return line.typeOfExpense == kUnionDuesExpense;
        case kPayrollLineCategory:
          return hasManager && line.typeOfExpense == kManagerPayrollExpense;
        case kSecurityLineCategory:
          return s.securityBonus > 0 && line.typeOfExpense == kSecurityPlanExpense;
        default:
          return true;
      }
    }();
    const bool second = line.category >= kUnionDuesLineCategory && line.category <= kSecurityLineCategory &&
                        !owners.emplace(line.category, line.typeOfExpense).second;
    if (owned && !second) {
      kept.push_back(std::move(line));
      continue;
    }
    changed = true;
    // A line whose owner was set aside as damaged goes with it, said as damage; a line that
    // merely disagrees with what the player has is said as a disagreement.
    const std::string owner = second ? std::string() : setAsideOwner(game, line);
    if (owner.empty())
      game.store.noteDisagreed("the weekly line \u201C" + line.title + "\u201D " +
                               (second ? "was there twice; the second is dropped"
                                       : "charged for what the player no longer has; it is dropped"));
    else
      game.store.noteMended("the weekly line \u201C" + line.title + "\u201D of " + owner +
                            ", which was set aside, is dropped with it");
    // As a sale takes back what the vehicle gave.
    if (!second && line.category == kInsuranceLineCategory && line.energyBoost > 0)
      replaceValue(game, &GameState::totalEnergyMax, "totalEnergyMax",
                   subtractSaturating(s.totalEnergyMax, line.energyBoost),
                   "without the energy of a vehicle no longer owned", "counts a vehicle no longer owned");
  }
  lines = std::move(kept);

  const auto makeAgain = [&](WeeklyLineItem line, const std::string& what, const std::string& from,
                             bool plural = false) {
    game.store.noteDisagreed("the weekly " + what + (plural ? " were lost; they are" : " was lost; it is") +
                             " made again from " + from);
    lines.push_back(std::move(line));
    changed = true;
  };
  for (const Property& home : game.allPropertyList) {
    if (lineOf(kPropertyTaxLineCategory, home.propertyId) == lines.end())
      makeAgain(propertyTaxLineItem(home.propertyTitle, static_cast<double>(home.propertyTax), s.yearNumber,
                                    home.propertyId),
                "tax of " + home.propertyTitle, "the home");
  }
  for (const Transportation& vehicle : game.allTransportationOwnedList) {
    if (lineOf(kInsuranceLineCategory, vehicle.id) == lines.end())
      makeAgain(insuranceLineItem(std::trunc(vehicle.weeklyCost), vehicle.yearPurchased, vehicle.id,
                                  vehicle.energyBonus),
                "insurance of " + vehicle.title, "the vehicle");
  }
  if (s.isSAG == 1 && lineOf(kUnionDuesLineCategory, kUnionDuesExpense) == lines.end())
    makeAgain(unionDuesLineItem(s.yearNumber), "union dues", "the membership", true);
  if (hasManager && lineOf(kPayrollLineCategory, kManagerPayrollExpense) == lines.end())
    makeAgain(managerPayrollLineItem(hired->annualSalary, s.yearNumber), "payroll of " + hired->name,
              "the signed manager");
  // A plan's bonus without its line: the plan is ended, and may be chosen again.
  if (s.securityBonus > 0 && lineOf(kSecurityLineCategory, kSecurityPlanExpense) == lines.end())
    replaceValue(game, &GameState::securityBonus, "securityBonus", 0, "the plan ended",
                 "is a security plan's, though no plan is paid");
  if (changed) {
    consolePrint("The saved weekly lines did not agree with what the player has; mended.");
    game.save(lines);
  }
}

}  // namespace

void makeSavedValuesAgree(Game& game) {
  countLostFansAgain(game);
  boundCalendar(game);
  // A week counter behind a week the records were booked in (a lost or damaged counter) would
  // play those weeks again, and release titles a second time.
  const std::int64_t latest = latestWeekBooked(game);
  keepCounterAhead(game, &GameState::weekNumberForTracking, "weekNumberForTracking", latest,
                   "the last week the save's payments and releases were booked in",
                   "is behind a week the save's records were booked in");
  agreeOnTheWeek(game, latest);
  keepTheLifeAndTheStudioBegun(game);
  boundTalentsWithTheirCosts(game);
  boundInterest(game, &GameState::numberOfInterestedTalentAgents, "numberOfInterestedTalentAgents",
                game.allTalentAgents, mostInterestedTalentAgents(game.state));
  boundInterest(game, &GameState::numberOfInterestedManagers, "numberOfInterestedManagers", game.allManagers,
                mostInterestedManagers(game.state));
  keepCounterAhead(game, &GameState::filmId, "filmId", highestTitleId(game));
  keepCounterAhead(game, &GameState::screenplayId, "screenplayId",
                   highestId(game.allScreenplays, &Screenplay::id));
  keepCounterAhead(game, &GameState::endorsementId, "endorsementId",
                   highestId(game.allEndorsements, &Endorsement::endorsementId));
  keepCounterAhead(game, &GameState::childId, "childId", highestId(game.allChildList, &Child::id));
  keepCounterAhead(game, &GameState::matchId, "matchId", highestId(game.allMatchesList, &Matches::matchId));
  keepCounterAhead(game, &GameState::chirpId, "chirpId", highestId(game.allChirpList, &Chirp::id));
  keepCounterAhead(game, &GameState::awardId, "awardId", highestId(game.allMovieAwards, &Award::id));
  countDealEnergyAgain(game);
  giveWeeklyLinesTheirOwnersTypes(game);
  makeWeeklyLinesAgree(game);
}

}  // namespace lumora
