// The promises a played career keeps, checked between actions: the calendar and every real number
// cheaply after each tap or week, and every record list against the save (its bytes, identifiers,
// counters and the claims kept beside it) once in a while.
#include <algorithm>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "career/representation/Representation.hpp"
#include "career/reviews_awards/ReviewsAwardsContent.hpp"
#include "life/lifestyle/Lifestyle.hpp"
#include "life/relationships/Dating.hpp"
#include "platform/foundation/Numbers.hpp"
#include "sim/CareerSimulator.hpp"
#include "state/RecordCodec.hpp"

namespace lumora {

namespace {

template <class... Parts>
std::string text(const Parts&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  return out.str();
}

// Every real field of every record is a finite number.
template <class R>
void checkRecordReals(const std::vector<R>& list, const char* key) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    R::visitFields([&](const char* field, auto member) {
      using Value = std::remove_cvref_t<decltype(list[i].*member)>;
      if constexpr (std::is_same_v<Value, double>) {
        if (!isFinite(list[i].*member))
          throw InvariantBroken(text("\"", key, "\" record ", i, " has ", field, " = ", list[i].*member));
      } else if constexpr (std::is_same_v<Value, std::vector<double>>) {
        for (double v : list[i].*member)
          if (!isFinite(v))
            throw InvariantBroken(text("\"", key, "\" record ", i, " has a ", field, " value of ", v));
      }
    });
  }
}

void checkFinite(const char* name, double value) {
  if (!isFinite(value)) throw InvariantBroken(text("\"", name, "\" is not a finite number: ", value));
}
template <class T>
void checkFinite(const char*, const T&) {}

// The stars' list is drawn when the game is made and is stored only once it first changes.
bool drawnAtFirstLaunch(std::string_view key) {
  return key == Game::listKey<Bankable>();
}

// The records as the store holds them, element by element (or whole, in a save of an earlier
// version); none when nothing is stored.
template <class R>
std::optional<std::vector<R>> storedRecords(const KeyValueStore& store, const char* key) {
  std::string error;
  if (const std::optional<std::size_t> count = store.elementCount(key)) {
    std::vector<R> records(*count);
    std::size_t i = 0;
    store.readElements(key, [&](std::span<const std::uint8_t> bytes) {
      const std::optional<PlistValue> value = decodeBinaryPlist(bytes.data(), bytes.size());
      const PlistDictionary* dictionary = value ? value->asDictionary() : nullptr;
      if (!dictionary) throw InvariantBroken(text("\"", key, "\" element ", i, " is not a stored record"));
      if (!decodeRecord(*dictionary, records[i], error))
        throw InvariantBroken(text("\"", key, "\" element ", i, " does not decode: ", error));
      ++i;
    });
    return records;
  }
  const std::optional<PlistData> bytes = store.dataForKey(key);
  if (!bytes) return std::nullopt;
  auto decoded = decodeRecordList<R>(*bytes, &error);
  if (!decoded) throw InvariantBroken(text("\"", key, "\" does not decode: ", error));
  return decoded;
}

// The order a list is compared in. The agents' and managers' lists show the signed one first
// in memory only, until their next save.
template <class R>
std::vector<R> comparedOrder(std::vector<R> list) {
  if constexpr (std::is_same_v<R, TalentAgent> || std::is_same_v<R, Manager>) sortSignedFirst(list);
  return list;
}

// Each list as stored is the list in memory: nothing was left unwritten, nothing is lost on the
// way through the store. A list the game never reads back (no loader) is stored for its next
// write to replace: until the game has written it since the save was opened (`notReadWritten`
// false), what is stored is the opened file's, damaged perhaps, and is not read here either.
template <class R>
void checkStoredList(const KeyValueStore& store, const char* key, const std::vector<R>& list, bool hasLoader,
                     bool notReadWritten) {
  checkRecordReals(list, key);
  if (!hasLoader && !notReadWritten) return;
  const std::optional<std::vector<R>> stored = storedRecords<R>(store, key);
  if (stored) {
    if constexpr (std::is_same_v<R, Matches>) {
      // The match list orders the matches in memory and leaves the stored order to the next save.
      std::vector<R> shownOrder = *stored;
      sortMatchesByRelationshipState(shownOrder);
      if (shownOrder == list) return;
    }
    bool same = true;
    if constexpr (std::is_same_v<R, TalentAgent> || std::is_same_v<R, Manager>)
      same = comparedOrder(*stored) == comparedOrder(list);
    else
      same = *stored == list;  // a long list is not copied to be compared
    if (hasLoader && !same)
      throw InvariantBroken(text("\"", key, "\" reads back other than it is in memory (", stored->size(),
                                 " stored, ", list.size(), " in memory)"));
  } else if (hasLoader && !list.empty() && !drawnAtFirstLaunch(key)) {
    throw InvariantBroken(text("\"", key, "\" holds ", list.size(), " records but none are stored"));
  }
}

template <class R, class Id>
void checkUnique(const std::vector<R>& list, const char* what, Id id) {
  std::set<decltype(id(list.front()))> seen;
  for (const R& record : list) {
    if (!seen.insert(id(record)).second) throw InvariantBroken(text(what, " used twice"));
  }
}

template <class R>
void checkOneSigned(const std::vector<R>& list, const char* what) {
  const auto signedCount =
      std::count_if(list.begin(), list.end(), [](const R& r) { return r.isSigned == 1; });
  if (signedCount > 1) throw InvariantBroken(text(signedCount, " ", what, "s are signed at once"));
}

// Completed achievements are each recorded once and name a row of the table.
void checkCompletedAchievements(const std::vector<std::int64_t>& ids) {
  std::set<std::int64_t> known;
  for (const Achievement& row : achievementTable()) known.insert(row.id);
  std::set<std::int64_t> seen;
  for (std::int64_t id : ids) {
    if (!known.count(id)) throw InvariantBroken(text("completed achievement ", id, " is not in the table"));
    if (!seen.insert(id).second) throw InvariantBroken(text("achievement ", id, " completed twice"));
  }
}

}  // namespace

void checkScalarInvariants(const Game& game) {
  const GameState& state = game.state;
#define LUMORA_SIM_CHECK_REAL_(kind, name, firstLaunch, readBack, restart, takeOver) \
  checkFinite(#name, state.name);
#define LUMORA_SIM_CHECK_KEYED_REAL_(kind, name, key, firstLaunch, readBack, restart, takeOver) \
  LUMORA_SIM_CHECK_REAL_(kind, name, firstLaunch, readBack, restart, takeOver)
  LUMORA_GAME_STATE_KEYS(LUMORA_SIM_CHECK_REAL_, LUMORA_SIM_CHECK_KEYED_REAL_)
#undef LUMORA_SIM_CHECK_REAL_
#undef LUMORA_SIM_CHECK_KEYED_REAL_

  // Between actions the calendar is always whole: the end-week tap rolls the year itself.
  if (state.weekNumber < 1 || state.weekNumber > 52)
    throw InvariantBroken(text("weekNumber is ", state.weekNumber, " between actions"));
  const std::int64_t expected = (state.yearNumber - 2025) * 52 + state.weekNumber;
  if (state.weekNumberForTracking != expected)
    throw InvariantBroken(text("weekNumberForTracking is ", state.weekNumberForTracking, " in week ",
                               state.weekNumber, " of ", state.yearNumber, " (", expected, " expected)"));
  if (state.totalEnergyAvailable < 0)
    throw InvariantBroken(text("totalEnergyAvailable is ", state.totalEnergyAvailable));
}

void checkFullInvariants(const Game& game, const KeyValueStore& store, std::size_t asideAtOpen,
                         bool notReadWritten) {
  checkScalarInvariants(game);
  // A played career never damages its own save: anything kept aside since it was loaded was torn
  // or lost (what a damaged save had set aside at opening was said then).
  if (const std::vector<SetAsideValue> aside = store.setAsideValues(); aside.size() > asideAtOpen)
    throw InvariantBroken(text("the save kept \"", aside.back().key, "\" aside (", aside.back().reason, ")"));
  if (!store.lastError().empty()) throw InvariantBroken(text("the save failed: ", store.lastError()));
#define LUMORA_SIM_CHECK_LIST_(Type, list, key, hasLoader, restart, takeOver) \
  checkStoredList(store, key, game.list, hasLoader, notReadWritten);
  LUMORA_RECORD_LISTS(LUMORA_SIM_CHECK_LIST_)
#undef LUMORA_SIM_CHECK_LIST_

  if (!game.allAuditionList.empty()) {
    checkUnique(game.allAuditionList, "An audition's filmId", [](const Audition& a) { return a.filmId; });
    const auto highest =
        std::max_element(game.allAuditionList.begin(), game.allAuditionList.end(),
                         [](const Audition& a, const Audition& b) { return a.filmId < b.filmId; });
    // A new title takes its id by raising the counter first (a renewal, an agent's booking), so the
    // counter holds at least the last id given; behind it, the next title would reuse an id.
    if (highest->filmId > game.state.filmId)
      throw InvariantBroken(
          text("the filmId counter (", game.state.filmId, ") is behind audition ", highest->filmId));
  }
  // The player's screenplays take their ids from the counter, as titles do, and take at most nine
  // writing boosts.
  if (!game.allScreenplays.empty())
    checkUnique(game.allScreenplays, "A screenplay's id", [](const Screenplay& sp) { return sp.id; });
  for (const Screenplay& screenplay : game.allScreenplays) {
    if (screenplay.id > game.state.screenplayId)
      throw InvariantBroken(text("the screenplayId counter (", game.state.screenplayId,
                                 ") is behind screenplay ", screenplay.id));
    if (screenplay.creativityBoost < 0 || screenplay.creativityBoost > 9)
      throw InvariantBroken(
          text("screenplay ", screenplay.id, " took ", screenplay.creativityBoost, " boosts"));
  }
  if (!game.allFilmList.empty())
    checkUnique(game.allFilmList, "A film's filmId", [](const Film& f) { return f.filmId; });
  if (!game.allBoxOfficeList.empty())
    checkUnique(game.allBoxOfficeList, "A box-office territory",
                [](const BoxOffice& b) { return std::pair(b.filmId, b.countryId); });
  if (!game.allRatings.empty())
    checkUnique(game.allRatings, "A season's ratings", [](const Ratings& r) { return r.filmId; });
  if (!game.allMovieAwards.empty())
    checkUnique(game.allMovieAwards, "An award id", [](const Award& a) { return a.id; });
  if (!game.allChirpList.empty())
    checkUnique(game.allChirpList, "A post id", [](const Chirp& c) { return c.id; });
  if (!game.allTalentAgents.empty())
    checkUnique(game.allTalentAgents, "A talent agent's id", [](const TalentAgent& a) { return a.id; });
  if (!game.allManagers.empty())
    checkUnique(game.allManagers, "A manager's id", [](const Manager& m) { return m.id; });
  checkOneSigned(game.allTalentAgents, "talent agent");
  checkOneSigned(game.allManagers, "manager");
  if (!game.allEndorsements.empty())
    checkUnique(game.allEndorsements, "A brand deal's id",
                [](const Endorsement& e) { return e.endorsementId; });
  std::int64_t dealEnergy = 0;
  for (const Endorsement& deal : game.allEndorsements)
    if (deal.weeksRemaining >= 1) dealEnergy += deal.weeklyEnergyCost;
  if (dealEnergy != game.state.endorsementWeeklyEnergyCost)
    throw InvariantBroken(text("endorsementWeeklyEnergyCost is ", game.state.endorsementWeeklyEnergyCost,
                               " while the running deals take ", dealEnergy));
  checkCompletedAchievements(game.state.AllCompletedAchievements);
  if (auto broken = lifestyleRecordsBroken(game)) throw InvariantBroken(*broken);
  {
    const auto count = [&](std::int64_t category) {
      return std::count_if(game.allWeeklyLineItems.begin(), game.allWeeklyLineItems.end(),
                           [&](const WeeklyLineItem& line) { return line.category == category; });
    };
    const auto dues = count(kUnionDuesLineCategory);
    if (dues != (game.state.isSAG == 1 ? 1 : 0))
      throw InvariantBroken(text(dues, " union dues lines with isSAG ", game.state.isSAG));
    const auto signedManagers = std::count_if(game.allManagers.begin(), game.allManagers.end(),
                                              [](const Manager& m) { return m.isSigned == 1; });
    const auto payroll = count(kPayrollLineCategory);
    if (payroll != signedManagers)
      throw InvariantBroken(text(payroll, " payroll lines for ", signedManagers, " signed managers"));
  }
  // A series is sold to one network, once.
  if (!game.allContentSales.empty())
    checkUnique(game.allContentSales, "A series' network sale",
                [](const ContentSale& s) { return s.filmId; });
}
}  // namespace lumora
