#include "sim/CareerSimulator.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>

#include "career/auditions/ActorsUnion.hpp"
#include "career/auditions/AuditionDetail.hpp"
#include "career/auditions/CastingBoard.hpp"
#include "career/auditions/CastingNetwork.hpp"
#include "career/auditions/Headshot.hpp"
#include "career/auditions/Showreel.hpp"
#include "state/CareerHub.hpp"
#include "state/RecordCodec.hpp"
#include "state/SavedGame.hpp"
#include "week/EndWeek.hpp"
#include "week/HomeScreen.hpp"
#include "week/JobBoard.hpp"
#include "week/RandomEvents.hpp"
#include "week/WeekSteps.hpp"
#include "week/WeeklySummarySteps.hpp"

namespace lumora {

namespace {

// The player's own draws come from a stream apart from the game's, so what the player chooses
// never shifts what the game rolls.
constexpr std::uint64_t kPolicyStream = 0x9E3779B97F4A7C15ull;

// Energy the player keeps back from castings for rehearsals of booked roles.
constexpr std::int64_t kRehearsalReserve = 16;
constexpr int kMostSubmissionsPerSearch = 3;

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
        if (!std::isfinite(list[i].*member))
          throw InvariantBroken(text("\"", key, "\" record ", i, " has ", field, " = ", list[i].*member));
      } else if constexpr (std::is_same_v<Value, std::vector<double>>) {
        for (double v : list[i].*member)
          if (!std::isfinite(v))
            throw InvariantBroken(text("\"", key, "\" record ", i, " has a ", field, " value of ", v));
      }
    });
  }
}

void checkFinite(const char* name, double value) {
  if (!std::isfinite(value)) throw InvariantBroken(text("\"", name, "\" is not a finite number: ", value));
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
  if (const std::vector<PlistData>* elements = store.elements(key)) {
    std::vector<R> records(elements->size());
    for (std::size_t i = 0; i < elements->size(); ++i) {
      const std::optional<PlistValue> value = decodeBinaryPlist((*elements)[i]);
      const PlistDictionary* dictionary = value ? value->asDictionary() : nullptr;
      if (!dictionary) throw InvariantBroken(text("\"", key, "\" element ", i, " is not a stored record"));
      if (!decodeRecord(*dictionary, records[i], error))
        throw InvariantBroken(text("\"", key, "\" element ", i, " does not decode: ", error));
    }
    return records;
  }
  const std::optional<PlistData> bytes = store.dataForKey(key);
  if (!bytes) return std::nullopt;
  auto decoded = decodeRecordList<R>(*bytes, &error);
  if (!decoded) throw InvariantBroken(text("\"", key, "\" does not decode: ", error));
  return decoded;
}

// Each list as stored is the list in memory: nothing was left unwritten, nothing is lost on the
// way through the store.
template <class R>
void checkStoredList(const KeyValueStore& store, const char* key, const std::vector<R>& list,
                     bool hasLoader) {
  checkRecordReals(list, key);
  const std::optional<std::vector<R>> stored = storedRecords<R>(store, key);
  if (stored) {
    if (hasLoader && *stored != list)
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

// Every key as it is kept: lists element by element, the rest whole.
void copyStore(const KeyValueStore& from, KeyValueStore& to) {
  ActionScope action(to);
  for (const std::string& key : from.allKeys()) {
    if (const std::vector<PlistData>* elements = from.elements(key)) {
      to.resizeElements(key, elements->size());
      for (std::size_t i = 0; i < elements->size(); ++i) to.setElement(key, i, (*elements)[i]);
    } else if (const PlistValue* value = from.find(key)) {
      to.setObject(*value, key);
    }
  }
}

}  // namespace

CareerSimulator::CareerSimulator(const SimulatorOptions& options)
    : dataDirectory_(options.dataDirectory),
      gameRandom_(options.seed),
      policyRandom_(options.seed ^ kPolicyStream) {
  if (dataDirectory_ && options.copyIntoMemory) {
    store_ = KeyValueStore::openInMemory();
    copyStore(*KeyValueStore::open(*dataDirectory_ / kSaveFileName), *store_);
    dataDirectory_.reset();
  } else if (dataDirectory_) {
    std::filesystem::create_directories(*dataDirectory_);
    store_ = KeyValueStore::open(*dataDirectory_ / kSaveFileName);
  } else {
    store_ = KeyValueStore::openInMemory();
  }
  game_ = std::make_unique<Game>(*store_, notifications_, gameRandom_, clock_);
  // Start-up: the whole save in memory in one action, as the app loads it.
  tap([this] { loadSavedGame(*game_); });
  // A resumed run draws afresh: the week it resumes in decides the stream.
  if (game_->state.weekNumberForTracking > 1) {
    gameRandom_ = SystemRandom(options.seed + static_cast<std::uint64_t>(game_->state.weekNumberForTracking));
    policyRandom_ = SystemRandom(
        (options.seed + static_cast<std::uint64_t>(game_->state.weekNumberForTracking)) ^ kPolicyStream);
  }
}

CareerSimulator::~CareerSimulator() = default;

std::int64_t CareerSimulator::weeksPlayed() const {
  return game_->state.weekNumberForTracking - 1;
}

bool CareerSimulator::chance(int percent) {
  return policyRandom_.randomBelow(100) < percent;
}

void CareerSimulator::tap(const std::function<void()>& block) {
  {
    ActionScope action(*store_);
    block();
  }
  if (afterEachTap_) afterEachTap_();
}

WeekTiming CareerSimulator::playWeek() {
  WeekTiming timing;
  const auto start = std::chrono::steady_clock::now();
  playerTurn();
  const auto endTap = std::chrono::steady_clock::now();
  endWeekAndCloseSummary();
  timing.endWeekMs = millisecondsSince(endTap);
  timing.weekMs = millisecondsSince(start);
  checkScalarInvariants();
  return timing;
}

void CareerSimulator::playerTurn() {
  Game& game = *game_;
  if (game.state.enterPlayerDetails == 0) {
    tap([&] { choosePlayerSex(game, policyRandom_.coinFlip()); });
    tap([&] { savePlayerDetails(game, "Sim Actor " + std::to_string(policyRandom_.randomBelow(1000))); });
  }
  takePartTimeJob();
  spendOnCareer();
  rehearseBookedRoles();
  searchAndSubmit();
}

void CareerSimulator::takePartTimeJob() {
  Game& game = *game_;
  if (hasRunningJobContract(game.state) || game.state.totalCashAvailable > 50'000.0 || !chance(60)) return;
  // Opening the job board draws it; signing is a tap on one opening.
  std::vector<JobOpening> board;
  tap([&] { board = drawJobBoard(game.random); });
  if (board.empty()) return;
  const JobOpening& pick =
      board[static_cast<std::size_t>(policyRandom_.randomBelow(std::int64_t(board.size())))];
  tap([&] { signJob(game, pick); });
}

void CareerSimulator::spendOnCareer() {
  Game& game = *game_;
  GameState& state = game.state;
  if (state.isSAG == 0) {
    const UnionEligibility eligibility = unionEligibility(game);
    if (eligibility.eligibility() == 2) tap([&] { joinUnion(game, eligibility.eligibility()); });
  }
  if (state.totalCashAvailable > 20'000.0 && state.headshotScore < 61.0 && chance(20)) {
    tap([&] { purchaseHeadshot(game, 3); });
  } else if (state.totalCashAvailable > 2'000.0 && state.headshotScore < 31.0 && chance(20)) {
    tap([&] { purchaseHeadshot(game, 2); });
  }
  if (state.totalCashAvailable > 5'000.0 && hasShowreelFootage(game) && chance(4)) {
    // Choose the best footage, then buy the package that holds it.
    const std::vector<Audition> footage = loadPerformanceFootage(game);
    const std::size_t chosen = std::min<std::size_t>(footage.size(), kMaxShowreelFootage);
    game.selection.selectedShowreelFootage.clear();
    for (std::size_t i = 0; i < chosen; ++i) chooseShowreelFootage(game, footage[i]);
    tap([&] { purchaseShowreelPackage(game, int(std::max<std::size_t>(chosen, 1))); });
  }
}

void CareerSimulator::rehearseBookedRoles() {
  Game& game = *game_;
  const std::int64_t now = game.state.weekNumberForTracking;
  std::vector<std::int64_t> candidates;
  for (const Audition& audition : game.allAuditionList) {
    const BoostButtonModel button = boostButtonFor(audition, now);
    if (button.action == BoostAction::RehearseAudition || button.action == BoostAction::RehearsePerformance)
      candidates.push_back(audition.filmId);
  }
  for (std::int64_t filmId : candidates) {
    if (!chance(70)) continue;
    game.selection.selectedAuditionId = filmId;
    AuditionDetailRecord record = findAuditionDetail(game);
    if (!record.found()) continue;
    const BoostButtonModel button = boostButtonFor(record.shown(), now);
    if (button.cost > game.state.totalEnergyAvailable) continue;
    tap([&] { rehearsalBoost(game, record); });
  }
}

void CareerSimulator::searchAndSubmit() {
  Game& game = *game_;
  GameState& state = game.state;
  const std::int64_t perSearch = kCastingSearchEnergyCost + kSubmissionEnergyCost;
  // An older actor with little energy left in a week keeps nothing back.
  const std::int64_t reserve =
      state.totalEnergyMax >= 2 * perSearch + kRehearsalReserve ? kRehearsalReserve : 0;
  while (state.totalEnergyAvailable >= perSearch + reserve) {
    bool searched = false;
    tap([&] { searched = payForCastingSearch(game); });
    if (!searched) return;
    // The casting network's view loads: eligible ideas, then eight postings.
    CastingNetworkPostings postings;
    tap([&] {
      const std::vector<Movie> eligible = loadEligibleRoles(game);
      postings = generateRolePostings(game, eligible);
    });
    int submitted = 0;
    for (const RolePosting& posting : postings) {
      if (submitted == kMostSubmissionsPerSearch || state.totalEnergyAvailable < kSubmissionEnergyCost) break;
      if (!chance(55) || choosePosting(game, posting) != PostingChoice::OpenCastingBoard) continue;
      SubmissionResult result = SubmissionResult::NotEnoughEnergy;
      tap([&] { result = submitForPosting(game, posting); });
      if (result == SubmissionResult::Submitted) ++submitted;
    }
  }
}

void CareerSimulator::endWeekAndCloseSummary() {
  Game& game = *game_;
  WeekOutcome outcome;
  // The end-week tap: the week's first half, the summary's load (the second half), and the
  // home screen's redraw that the summary's post sets off.
  tap([&] {
    runWeekHalf(game, WeekHalf::EndWeek, outcome, stepObserver_);
    runWeekHalf(game, WeekHalf::SummaryLoads, outcome, stepObserver_);
    game.notifications.post("mainNotification", this);
    rollOverYear(game);
    reportLeaderboardScoresIfDue(game, [](const LeaderboardScore&) {});
  });
  // The summary comes into view.
  tap([&] { runWeekHalf(game, WeekHalf::SummaryAppears, outcome, stepObserver_); });
  if (outcome.appearance.offersFreeEnergy) tap([&] { grantFreeEnergy(game, this); });
  for (const auto& button : outcome.summary.events.buttons) {
    if (button && chance(50)) tap([&] { handleWeeklyEvent(game, *button, this); });
  }
  tap([&] { runWeekHalf(game, WeekHalf::SummaryCloses, outcome, stepObserver_); });
}

void CareerSimulator::checkScalarInvariants() const {
  const GameState& state = game_->state;
#define LUMORA_SIM_CHECK_REAL_(kind, name, firstLaunch, readBack, restart) checkFinite(#name, state.name);
#define LUMORA_SIM_CHECK_KEYED_REAL_(kind, name, key, firstLaunch, readBack, restart) \
  LUMORA_SIM_CHECK_REAL_(kind, name, firstLaunch, readBack, restart)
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

void CareerSimulator::checkFullInvariants() const {
  checkScalarInvariants();
  const Game& game = *game_;
  // A played career never damages its own save: anything kept aside was torn or lost.
  if (const std::vector<SetAsideValue> aside = store_->setAsideValues(); !aside.empty())
    throw InvariantBroken(
        text("the save kept \"", aside.front().key, "\" aside (", aside.front().reason, ")"));
  if (!store_->lastError().empty()) throw InvariantBroken(text("the save failed: ", store_->lastError()));
#define LUMORA_SIM_CHECK_LIST_(Type, list, key, hasLoader) \
  checkStoredList(*store_, key, game.list, hasLoader);
  LUMORA_RECORD_LISTS(LUMORA_SIM_CHECK_LIST_)
#undef LUMORA_SIM_CHECK_LIST_

  if (!game.allAuditionList.empty()) {
    checkUnique(game.allAuditionList, "An audition's filmId", [](const Audition& a) { return a.filmId; });
    const auto highest =
        std::max_element(game.allAuditionList.begin(), game.allAuditionList.end(),
                         [](const Audition& a, const Audition& b) { return a.filmId < b.filmId; });
    if (highest->filmId >= game.state.filmId)
      throw InvariantBroken(
          text("the filmId counter (", game.state.filmId, ") is not above audition ", highest->filmId));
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
  std::uint64_t total = 0;
  for (const std::string& key : store_->allKeys()) {
    if (auto bytes = store_->rawBytesForKey(key)) total += bytes->size() + key.size();
  }
  return total;
}

std::vector<std::pair<std::string, std::size_t>> CareerSimulator::listSizes() const {
  std::vector<std::pair<std::string, std::size_t>> sizes;
#define LUMORA_SIM_LIST_SIZE_(Type, list, key, hasLoader) sizes.emplace_back(#list, game_->list.size());
  LUMORA_RECORD_LISTS(LUMORA_SIM_LIST_SIZE_)
#undef LUMORA_SIM_LIST_SIZE_
  return sizes;
}

}  // namespace lumora
