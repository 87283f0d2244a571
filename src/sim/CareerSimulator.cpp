#include "sim/CareerSimulator.hpp"

#include <algorithm>
#include <chrono>
#include <functional>

#include "actions/PlayerActions.hpp"
#include "career/representation/ActingActions.hpp"
#include "catalogue/ActionCatalogue.hpp"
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
}

void CareerSimulator::showActingTab() {
  if (!actingTabLoaded_) {
    actingTabLoaded_ = true;
    act(kActingTabAction);
    act(kListPulseAction);
  }
  act(kActingTabAction);
}

CareerSimulator::~CareerSimulator() {
  observeActions(*game_, nullptr);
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
  year.cashLowest = std::min(year.cashLowest, state.totalCashAvailable);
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
  // The summary on screen, the game waits on the player: its idle step takes the checkpoint the
  // week's end asked for.
  runIdleStep(*store_);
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
  for (const LeaderboardScore& score : due.valueOr(std::vector<LeaderboardScore>{}))
    act(kSubmitLeaderboardScoreAction, score.leaderboard + " " + std::to_string(score.score));
  if (act(kSummaryAppearsAction).valueOr(WeeklySummaryAppearance{}).offersFreeEnergy)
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