#include "state/StoredBounds.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/foundation/Console.hpp"
#include "platform/foundation/Numbers.hpp"

namespace lumora {

std::int64_t mostInterestedTalentAgents(const GameState& state) {
  return std::clamp<std::int64_t>(state.weekNumberForTracking, 1, kMostWeeksPlayed) / 10 + 5;
}

std::int64_t mostInterestedManagers(const GameState& state) {
  return std::clamp<std::int64_t>(state.weekNumberForTracking, 1, kMostWeeksPlayed) / 15 + 3;
}

namespace {

bool within(std::int64_t value, std::int64_t low, std::int64_t high) {
  return value >= low && value <= high;
}

// Keeps the stored bytes of `field` aside, then stores `now` in its place: the stored value `why`
// ("is past what play can reach"), `now` is `how` it was found.
void replaceValue(Game& game, std::int64_t GameState::*field, const char* key, std::int64_t now,
                  const std::string& how, const char* why = "is past what play can reach") {
  const std::int64_t stored = game.state.*field;
  const std::string reason =
      std::to_string(stored) + " " + why + "; it is now " + std::to_string(now) + ", " + how;
  // A value never stored (a lost key) has nothing to keep aside: the mending is said instead.
  if (std::optional<PlistData> bytes = game.store.rawBytesForKey(key))
    game.store.setAside(key, *bytes, reason);
  else
    game.store.noteMended(std::string("\u201C") + key + "\u201D: " + reason);
  consolePrint(std::string("The saved \"") + key + "\": " + reason + ".");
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
                 "counted from the calendar", "is not the calendar's week");
    return;
  }
  if (s.weekNumber != week)
    replaceValue(game, &GameState::weekNumber, "weekNumber", week, "counted from the week counter",
                 "is not the week counter's week");
  if (s.yearNumber != year)
    replaceValue(game, &GameState::yearNumber, "yearNumber", year, "counted from the week counter",
                 "is not the week counter's year");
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

// Play gives a handful of ids a week; an id past this many a week of the longest life came from
// a damaged record, and no counter will ever reach it.
constexpr std::int64_t kMostIdsGiven = kMostWeeksPlayed * 1'000;

// The highest `field` of `records` up to `most` (what play can reach); 0 when there is none.
template <class R>
std::int64_t highest(const std::vector<R>& records, std::int64_t R::*field, std::int64_t most) {
  std::int64_t found = 0;
  for (const R& record : records)
    if (record.*field <= most) found = std::max(found, record.*field);
  return found;
}
template <class R>
std::int64_t highestId(const std::vector<R>& records, std::int64_t R::*id) {
  return highest(records, id, kMostIdsGiven);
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
void keepCounterAhead(Game& game, std::int64_t GameState::*counter, const char* key, std::int64_t reached,
                      const char* how = "the highest id the save's records carry",
                      const char* why = "is behind an id already given") {
  if (game.state.*counter >= reached) return;
  replaceValue(game, counter, key, reached, how, why);
}

// What the running brand deals take each week is what they add up to: a count that says more
// (deals lost with a damaged part of the save) would take that energy every week, for deals
// that no screen shows and none can end.
void countDealEnergyAgain(Game& game) {
  std::int64_t taken = 0;
  for (const Endorsement& deal : game.allEndorsements)
    if (deal.weeksRemaining >= 1) taken = addSaturating(taken, deal.weeklyEnergyCost);
  if (game.state.endorsementWeeklyEnergyCost == taken) return;
  replaceValue(game, &GameState::endorsementWeeklyEnergyCost, "endorsementWeeklyEnergyCost", taken,
               "what the running brand deals take", "is not what the running brand deals take");
}

// Each home the player owns pays its tax, and each vehicle its insurance, through a weekly line
// made at its purchase. A line lost with a damaged part of the save would leave it paying
// nothing, and giving no energy, for good: it is made again as the purchase makes it, from what
// the home's or the vehicle's record keeps.
void makeLostOwnedLinesAgain(Game& game) {
  std::vector<WeeklyLineItem>& lines = game.allWeeklyLineItems;
  const auto hasLine = [&](std::int64_t category, std::int64_t id) {
    return std::any_of(lines.begin(), lines.end(), [&](const WeeklyLineItem& line) {
      return line.category == category && line.typeOfExpense == id;
    });
  };
  const std::size_t before = lines.size();
  for (const Property& home : game.allPropertyList) {
    if (hasLine(kPropertyTaxLineCategory, home.propertyId)) continue;
    lines.push_back(propertyTaxLineItem(home.propertyTitle, static_cast<double>(home.propertyTax),
                                        game.state.yearNumber, home.propertyId));
    game.store.noteMended("the weekly tax of " + home.propertyTitle +
                          " was lost; it is made again from the home");
  }
  for (const Transportation& vehicle : game.allTransportationOwnedList) {
    if (hasLine(kInsuranceLineCategory, vehicle.id)) continue;
    lines.push_back(insuranceLineItem(std::trunc(vehicle.weeklyCost), vehicle.yearPurchased, vehicle.id,
                                      vehicle.energyBonus));
    game.store.noteMended("the weekly insurance of " + vehicle.title +
                          " was lost; it is made again from the vehicle");
  }
  if (lines.size() != before) {
    consolePrint("The saved weekly lines had lost " + std::to_string(lines.size() - before) +
                 " of the homes' and vehicles' own; made again.");
    game.save(lines);
  }
}

}  // namespace

void boundStoredValues(Game& game) {
  countLostFansAgain(game);
  boundCalendar(game);
  // A week counter behind a week the records were booked in (a lost or damaged counter) would
  // play those weeks again, and release titles a second time.
  const std::int64_t latest = latestWeekBooked(game);
  keepCounterAhead(game, &GameState::weekNumberForTracking, "weekNumberForTracking", latest,
                   "the last week the save's payments and releases were booked in",
                   "is behind a week the save's records were booked in");
  agreeOnTheWeek(game, latest);
  boundInterest(game, &GameState::numberOfInterestedTalentAgents, "numberOfInterestedTalentAgents",
                game.allTalentAgents, mostInterestedTalentAgents(game.state));
  boundInterest(game, &GameState::numberOfInterestedManagers, "numberOfInterestedManagers", game.allManagers,
                mostInterestedManagers(game.state));
  // A title's id is its audition's and its film's (a film may come without an audition).
  keepCounterAhead(game, &GameState::filmId, "filmId",
                   std::max(highestId(game.allAuditionList, &Audition::filmId),
                            highestId(game.allFilmList, &Film::filmId)));
  keepCounterAhead(game, &GameState::screenplayId, "screenplayId",
                   highestId(game.allScreenplays, &Screenplay::id));
  keepCounterAhead(game, &GameState::endorsementId, "endorsementId",
                   highestId(game.allEndorsements, &Endorsement::endorsementId));
  keepCounterAhead(game, &GameState::childId, "childId", highestId(game.allChildList, &Child::id));
  keepCounterAhead(game, &GameState::matchId, "matchId", highestId(game.allMatchesList, &Matches::matchId));
  keepCounterAhead(game, &GameState::chirpId, "chirpId", highestId(game.allChirpList, &Chirp::id));
  keepCounterAhead(game, &GameState::awardId, "awardId", highestId(game.allMovieAwards, &Award::id));
  countDealEnergyAgain(game);
  makeLostOwnedLinesAgain(game);
}

}  // namespace lumora
