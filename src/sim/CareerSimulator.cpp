#include "sim/CareerSimulator.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <type_traits>

#include "actions/PlayerActions.hpp"
#include "career/representation/ActingActions.hpp"
#include "career/representation/Representation.hpp"
#include "career/reviews_awards/ReviewsAwardsContent.hpp"
#include "catalogue/ActionCatalogue.hpp"
#include "life/lifestyle/Lifestyle.hpp"
#include "life/relationships/Dating.hpp"
#include "platform/foundation/Numbers.hpp"
#include "state/RecordCodec.hpp"
#include "state/SavedGame.hpp"
#include "week/EndWeek.hpp"
#include "week/FameScore.hpp"
#include "week/HomeScreen.hpp"
#include "week/JobBoard.hpp"
#include "week/RandomEvents.hpp"
#include "week/WeekActions.hpp"
#include "week/WeekSteps.hpp"
#include "week/WeeklySummarySteps.hpp"

namespace lumora {

namespace {

// The player's own draws come from a stream apart from the game's, so what the player chooses
// never shifts what the game rolls.
constexpr std::uint64_t kPolicyStream = 0x9E3779B97F4A7C15ull;

double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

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

void copyStore(const KeyValueStore& from, KeyValueStore& to) {
  ActionScope action(to);
  for (const std::string& key : from.allKeys()) {
    if (const std::optional<std::size_t> count = from.elementCount(key)) {
      to.resizeElements(key, *count);
      std::size_t i = 0;
      from.readElements(key, [&](std::span<const std::uint8_t> bytes) {
        to.setElement(key, i++, PlistData(bytes.begin(), bytes.end()));
      });
    } else if (const PlistValue* value = from.find(key)) {
      to.setObject(*value, key);
    }
  }
}

std::string logField(std::string_view text) {
  std::string field;
  field.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '\\':
        field += "\\\\";
        break;
      case '\n':
        field += "\\n";
        break;
      case '\r':
        field += "\\r";
        break;
      case '\t':
        field += "\\t";
        break;
      default:
        field += c;
    }
  }
  return field;
}

std::optional<std::string> fromLogField(std::string_view field) {
  std::string text;
  text.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\') {
      text += field[i];
      continue;
    }
    if (++i == field.size()) return std::nullopt;
    switch (field[i]) {
      case '\\':
        text += '\\';
        break;
      case 'n':
        text += '\n';
        break;
      case 'r':
        text += '\r';
        break;
      case 't':
        text += '\t';
        break;
      default:
        return std::nullopt;
    }
  }
  return text;
}

std::optional<LoggedAction> parseLoggedAction(std::string_view line) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(
        line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  if (fields.size() != 4 || (fields[3] != "ran" && fields[3] != "refused")) return std::nullopt;
  const auto week = choiceNumber(fields[0]);
  auto choice = fromLogField(fields[2]);
  if (!week || !choice || fields[1].empty()) return std::nullopt;
  return LoggedAction{*week, std::string(fields[1]), std::move(*choice), fields[3] == "ran"};
}

CareerSimulator::CareerSimulator(const SimulatorOptions& options)
    : dataDirectory_(options.dataDirectory),
      gameRandom_(options.seed),
      policyRandom_(options.seed ^ kPolicyStream),
      policy_(options.policy ? options.policy : &engagedPlayerPolicy()),
      summaryPolicy_(options.summaryPolicy ? options.summaryPolicy : &summaryPolicy()) {
  if (dataDirectory_ && options.copyIntoMemory) {
    store_ = KeyValueStore::openInMemory();
    copyStore(*KeyValueStore::open(*dataDirectory_ / kSaveFileName), *store_);
    dataDirectory_.reset();
  } else if (dataDirectory_) {
    std::filesystem::create_directories(*dataDirectory_);
    store_ = KeyValueStore::open(*dataDirectory_ / kSaveFileName);
  } else if (options.scratchFile) {
    store_ = KeyValueStore::openScratch();
  } else {
    store_ = KeyValueStore::openInMemory();
  }
  game_ = std::make_unique<Game>(*store_, notifications_, gameRandom_, clock_);
  actionLog_ = options.actionLog;
  if (options.prepare) tap([&] { options.prepare(*game_); });
  // Start-up: the whole save in memory in one action, as the app loads it.
  tap([this] { loadSavedGame(*game_); });
  asideAtOpen_ = store_->setAsideValues().size();
  for (const ActionEntry* entry : actionCatalogue()) report_.actions[entry->name];
  game_->weekStepObserver = [this](const char* name, bool finished) {
    if (finished) ++report_.weeklySteps[name];
    if (!stepObserver_) return;
    for (const WeekStep& step : weekStepTable())
      if (step.name == name) stepObserver_(step, finished);
  };
  observeActions(*game_,
                 [this](const ActionEntry& entry, const ActionChoice& choice, const ActionOutcome& outcome) {
                   ActionTally& tally = report_.actions[entry.name];
                   ++(outcome.verdict ? tally.ran : tally.refused);
                   if (actionLog_)
                     *actionLog_ << game_->state.weekNumberForTracking << '\t' << entry.name << '\t'
                                 << logField(choice) << '\t' << (outcome.verdict ? "ran" : "refused") << '\n';
                 });
  // A resumed run draws afresh: the week it resumes in decides the stream.
  if (game_->state.weekNumberForTracking > 1) {
    gameRandom_ = SystemRandom(options.seed + static_cast<std::uint64_t>(game_->state.weekNumberForTracking));
    policyRandom_ = SystemRandom(
        (options.seed + static_cast<std::uint64_t>(game_->state.weekNumberForTracking)) ^ kPolicyStream);
  }
  weeksAtStart_ = weeksPlayed();
  // The home screen's first draw rolls the year over, as it does when the game stopped between
  // the week's end and that redraw.
  act(kRollOverYearAction);
  // The player opens the career hub once a sitting.
  act(kCareerHubAction);
  // The tab bar loads the acting tab at launch too: it stores the fame level and counts the
  // first visit that pulses its "LIST" button.
  act(kActingTabAction);
  act(kListPulseAction);
}

CareerSimulator::~CareerSimulator() {
  observeActions(*game_, nullptr);
}

std::vector<std::string> SimulatorReport::neverRan() const {
  std::vector<std::string> names;
  for (const ActionEntry* entry : actionCatalogue()) {
    const auto it = actions.find(entry->name);
    if (it == actions.end() || it->second.ran == 0) names.emplace_back(entry->name);
  }
  return names;
}

const std::vector<ActionNoLifeNeeds>& actionsNoLifeNeeds() {
  static const std::vector<ActionNoLifeNeeds> list{
      {"Restart", "a new life from the settings ends the career the run follows"},
      {"Choose Headshot Picture", "the picture comes from the player's own photo library, outside the game"},
  };
  return list;
}

std::vector<std::string> SimulatorReport::neverRanUnexpectedly() const {
  std::vector<std::string> names = neverRan();
  std::erase_if(names, [](const std::string& name) {
    const auto& allowed = actionsNoLifeNeeds();
    return std::any_of(allowed.begin(), allowed.end(),
                       [&](const ActionNoLifeNeeds& a) { return name == a.action; });
  });
  return names;
}

std::vector<SimulatorReport::Span> SimulatorReport::spans(std::size_t span) const {
  std::vector<Span> result;
  for (std::size_t first = 0; first < years.size() && span > 0; first += span) {
    const std::size_t last = std::min(first + span, years.size());
    Span sum{first + 1, last, years[last - 1]};
    sum.lived.titlesWrapped = 0;
    sum.lived.energySpent = 0;
    sum.lived.cashSpent = 0.0;
    for (std::size_t i = first; i < last; ++i) {
      sum.lived.titlesWrapped += years[i].titlesWrapped;
      sum.lived.energySpent += years[i].energySpent;
      sum.lived.cashSpent += years[i].cashSpent;
    }
    result.push_back(sum);
  }
  return result;
}

std::vector<std::string> SimulatorReport::idleSpans(std::size_t span) const {
  std::vector<std::string> lines;
  for (const Span& sum : spans(span)) {
    const std::string when = text("years ", sum.firstYear, " to ", sum.lastYear);
    if (sum.lived.titlesWrapped == 0) lines.push_back(when + " wrapped no title");
    if (sum.lived.energySpent == 0) lines.push_back(when + " spent no energy");
    if (!(sum.lived.cashSpent > 0.0)) lines.push_back(when + " spent no cash");
  }
  return lines;
}

std::int64_t CareerSimulator::weeksPlayed() const {
  return game_->state.weekNumberForTracking - 1;
}

bool CareerSimulator::chance(int percent) {
  return policyRandom_.randomBelow(100) < percent;
}

std::int64_t CareerSimulator::pick(std::int64_t bound) {
  return policyRandom_.randomBelow(bound);
}

void CareerSimulator::tap(const std::function<void()>& block) {
  {
    ActionScope action(*store_);
    block();
  }
  if (afterEachTap_) afterEachTap_();
}

YearOfPlay& CareerSimulator::yearUnderWay() {
  if (report_.years.empty()) report_.years.emplace_back();
  return report_.years.back();
}

ActionOutcome CareerSimulator::act(const ActionEntry& entry, const ActionChoice& choice) {
  const GameState& state = game_->state;
  const std::int64_t energyBefore = state.totalEnergyAvailable;
  const double cashBefore = state.totalCashAvailable;
  const std::size_t titlesBefore = game_->allFilmList.size();
  ActionOutcome outcome = runAction(*game_, entry, choice, this);
  YearOfPlay& year = yearUnderWay();
  year.energySpent += std::max<std::int64_t>(0, energyBefore - state.totalEnergyAvailable);
  if (state.totalCashAvailable < cashBefore) year.cashSpent += cashBefore - state.totalCashAvailable;
  if (game_->allFilmList.size() > titlesBefore)
    year.titlesWrapped += std::int64_t(game_->allFilmList.size() - titlesBefore);
  if (afterEachTap_) afterEachTap_();
  return outcome;
}

WeekTiming CareerSimulator::playWeek() {
  // The week's taps count toward the in-game year of this run the week belongs to.
  const auto yearOfRun = std::size_t((weeksPlayed() - weeksAtStart_) / 52);
  if (report_.years.size() < yearOfRun + 1) report_.years.resize(yearOfRun + 1);
  WeekTiming timing;
  const auto start = std::chrono::steady_clock::now();
  playerTurn();
  const auto endTap = std::chrono::steady_clock::now();
  endWeekAndCloseSummary();
  timing.endWeekMs = millisecondsSince(endTap);
  timing.weekMs = millisecondsSince(start);
  checkScalarInvariants();
  YearOfPlay& year = yearUnderWay();
  year.cashAtEnd = game_->state.totalCashAvailable;
  year.energyMax = game_->state.totalEnergyMax;
  year.age = game_->state.ageCount;
  if ((weeksPlayed() - weeksAtStart_) % 52 == 0) year.fame = computeFameBreakdown(*game_).level;
  return timing;
}

void CareerSimulator::playerTurn() {
  for (const PolicyMove& move : *policy_) move.play(*this);
}

// The week's end as the screens run it: the end-week tap, the summary's load (whose post redraws
// the home screen), the summary coming into view, the player's answers, and its close.
void CareerSimulator::endWeekAndCloseSummary() {
  act(kEndWeekAction);
  act(kWeeklySummaryAction);
  act(kRollOverYearAction);
  const ActionOutcome due = act(kLeaderboardScoresAction);
  for (const LeaderboardScore& score : due.valueOr<std::vector<LeaderboardScore>>())
    act(kSubmitLeaderboardScoreAction, score.leaderboard + " " + std::to_string(score.score));
  const ActionOutcome appeared = act(kSummaryAppearsAction);
  if (const auto* appearance = appeared.as<WeeklySummaryAppearance>();
      appearance && appearance->offersFreeEnergy)
    act(kFreeEnergyAction, std::to_string(pick(std::int64_t(freeEnergyAnswers().size()))));
  for (const PolicyMove& move : *summaryPolicy_) move.play(*this);
  act(kCloseSummaryAction);
}

void CareerSimulator::checkScalarInvariants() const {
  lumora::checkScalarInvariants(*game_);
}

void CareerSimulator::checkFullInvariants() const {
  // A week writes every list the game never reads back.
  lumora::checkFullInvariants(*game_, *store_, asideAtOpen_, weeksPlayed() > weeksAtStart_);
}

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

std::uint64_t CareerSimulator::saveBytes() const {
  if (dataDirectory_) {
    std::uint64_t total = 0;
    for (const char* suffix : {"", "-wal"}) {
      std::error_code error;
      const auto size =
          std::filesystem::file_size(*dataDirectory_ / (std::string(kSaveFileName) + suffix), error);
      if (!error) total += size;
    }
    return total;
  }
  // A list as its elements are kept: reading it as one value would decode every record of it
  // at once, more memory than the rest of a long career holds.
  std::uint64_t total = 0;
  for (const std::string& key : store_->allKeys()) {
    if (store_->elementCount(key)) {
      store_->readElements(
          key, [&](std::span<const std::uint8_t> bytes) { total += bytes.size(); }, true);
      total += key.size();
    } else if (auto bytes = store_->rawBytesForKey(key)) {
      total += bytes->size() + key.size();
    }
  }
  return total;
}

std::uint64_t CareerSimulator::saveFingerprint() const {
  std::uint64_t hash = 0xcbf29ce484222325ull;  // FNV-1a
  auto add = [&](const auto& bytes) {
    for (const auto byte : bytes) hash = (hash ^ std::uint8_t(byte)) * 0x100000001b3ull;
    hash = (hash ^ 0xFF) * 0x100000001b3ull;  // where one part ends
  };
  std::vector<std::string> keys = store_->allKeys();
  std::sort(keys.begin(), keys.end());
  for (const std::string& key : keys) {
    add(key);
    if (store_->elementCount(key)) {
      store_->readElements(key, add);
    } else if (const auto bytes = store_->rawBytesForKey(key)) {
      add(*bytes);
    }
  }
  return hash;
}

std::vector<std::pair<std::string, std::size_t>> CareerSimulator::listSizes() const {
  std::vector<std::pair<std::string, std::size_t>> sizes;
#define LUMORA_SIM_LIST_SIZE_(Type, list, key, hasLoader, restart, takeOver) \
  sizes.emplace_back(#list, game_->list.size());
  LUMORA_RECORD_LISTS(LUMORA_SIM_LIST_SIZE_)
#undef LUMORA_SIM_LIST_SIZE_
  return sizes;
}

}  // namespace lumora
