/*
 * Drives CareerSimulator, which plays the game week by week from a seed, and checks what its runs
 * leave behind: the game's lists and scalars, the report's per-year rows and action tallies, the
 * action log's line format and the save file on disk. CareerSnapshot and expectSameCareer are
 * expanded from the LUMORA_RECORD_LISTS and LUMORA_GAME_STATE_KEYS macros, so every list and
 * scalar those macros name is copied and compared without being written out here. Several tests
 * close a career in a TempDirectory and reopen it, after a lost write-ahead log, an unrolled year
 * or a damaged list. The parameterised suite plants one fault at a time and expects
 * checkFullInvariants to throw InvariantBroken with a message naming it.
 */
#include "sim/CareerSimulator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/ActionCatalogue.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/KeyValueStore.hpp"
#include "support/core/TempDirectory.hpp"

namespace lumora {
namespace {

using test::TempDirectory;

// Fifty-two weeks from the opening end on week 1 of the next year, while fifty-one leave the game
// on week 52.
constexpr std::int64_t kWeeksPerYear = 52;

// A count of zero or less plays no week.
void playWeeks(CareerSimulator& sim, std::int64_t weeks) {
  for (std::int64_t i = 0; i < weeks; ++i) sim.playWeek();
}

// What a career holds at a moment: every list the game reads back, and the scalars read at launch.
struct CareerSnapshot {
// One vector per list the macro names, holding that list's record type; of the macro's arguments,
// only Type and list are used here.
#define LUMORA_SNAPSHOT_LIST_(Type, list, key, hasLoader, restart, takeOver) std::vector<Type> list;
  LUMORA_RECORD_LISTS(LUMORA_SNAPSHOT_LIST_)
#undef LUMORA_SNAPSHOT_LIST_
  GameState state;

  // The scalars are copied whole in the initialiser; each list is then copied in the body through
  // the same macro.
  explicit CareerSnapshot(const Game& game) : state(game.state) {
#define LUMORA_SNAPSHOT_COPY_(Type, list, key, hasLoader, restart, takeOver) list = game.list;
    LUMORA_RECORD_LISTS(LUMORA_SNAPSHOT_COPY_)
#undef LUMORA_SNAPSHOT_COPY_
  }
};

// Lists compared with ==: a failure names the list rather than printing thousands of records.
void expectSameCareer(const CareerSnapshot& expected, const Game& actual) {
// Only the lists whose hasLoader flag is set are compared. EXPECT_TRUE on == is used rather than
// EXPECT_EQ so that a mismatch prints the list's name and not its records.
#define LUMORA_EXPECT_LIST_(Type, list, key, hasLoader, restart, takeOver) \
  if (hasLoader) {                                                         \
    EXPECT_TRUE(expected.list == actual.list) << #list << " differs";      \
  }
  LUMORA_RECORD_LISTS(LUMORA_EXPECT_LIST_)
#undef LUMORA_EXPECT_LIST_
#define LUMORA_EXPECT_SCALAR_(kind, name, firstLaunch, readBack, restart, takeOver) \
  if (ReadBack::readBack == ReadBack::AtLaunch) {                                   \
    EXPECT_EQ(expected.state.name, actual.state.name) << #name;                     \
  }
#define LUMORA_EXPECT_KEYED_SCALAR_(kind, name, key, firstLaunch, readBack, restart, takeOver) \
  LUMORA_EXPECT_SCALAR_(kind, name, firstLaunch, readBack, restart, takeOver)
  LUMORA_GAME_STATE_KEYS(LUMORA_EXPECT_SCALAR_, LUMORA_EXPECT_KEYED_SCALAR_)
#undef LUMORA_EXPECT_SCALAR_
#undef LUMORA_EXPECT_KEYED_SCALAR_
}

// The rules' console lines would bury a failure's message.
class CareerSimulatorTest : public ::testing::Test {
 private:
  // Built before each test body and destroyed after it, so it holds the console for the whole
  // test.
  ConsoleCapture console_;
};

TEST_F(CareerSimulatorTest, AYearInMemoryPlaysTheGameAndKeepsEveryInvariant) {
  CareerSimulator sim(SimulatorOptions{.seed = 3});
  playWeeks(sim, kWeeksPerYear);
  // Every test checks this before it reads any figure, so a broken invariant is reported first and
  // is not hidden by a later expectation.
  ASSERT_NO_THROW(sim.checkFullInvariants());

  const Game& game = sim.game();
  EXPECT_EQ(sim.weeksPlayed(), kWeeksPerYear);
  EXPECT_EQ(game.state.yearNumber, 2026);
  EXPECT_EQ(game.state.weekNumber, 1);
  EXPECT_FALSE(game.state.myName.empty()) << "the player never entered their details";

  // The player took part: submissions reached the casting rooms and some became work.
  const auto& auditions = game.allAuditionList;
  EXPECT_GT(auditions.size(), 20u);
  // Proves at least one submission was made after the first week, not only during the opening.
  EXPECT_TRUE(std::ranges::any_of(auditions, [](const Audition& a) { return a.weekSubmitted > 1; }));
  EXPECT_TRUE(std::ranges::any_of(auditions, [](const Audition& a) { return a.funnelStage >= kStageBooked; }))
      << "no role was booked in a year";
  // A role booked late in the year is paid when it wraps, in the next.
  playWeeks(sim, kWeeksPerYear);
  EXPECT_FALSE(game.allWeeklyEarnings.empty());

  // The report keeps one row per year of the run, and the rows add up to the credits.
  const std::vector<YearOfPlay>& years = sim.report().years;
  ASSERT_EQ(years.size(), 2u);
  // Every film wrapped in the two years is counted once in one of the two rows, so the two rows
  // together equal the whole film list.
  EXPECT_EQ(years[0].titlesWrapped + years[1].titlesWrapped, std::int64_t(game.allFilmList.size()));
  for (const YearOfPlay& year : years) {
    EXPECT_GT(year.energySpent, 0);
    EXPECT_GT(year.cashSpent, 0.0);
  }
  EXPECT_EQ(years[1].cashAtEnd, game.state.totalCashAvailable);
  EXPECT_EQ(years[1].age, game.state.ageCount);
  // With a span of 10, both years fall in one span, and that span holds lived years.
  EXPECT_TRUE(sim.report().idleSpans(10).empty());
}

TEST(SimulatorReportTest, NamesEverySpanInWhichTheCareerWentIdle) {
  const YearOfPlay lived{.titlesWrapped = 2, .energySpent = 300, .cashSpent = 5'000.0};
  const YearOfPlay idle{};
  SimulatorReport report;
  report.years = {lived, lived, idle, idle, idle, lived, lived};
  // Years are cut into spans of 2 from year 1: 1–2, 3–4, 5–6 and 7. Only 3–4 is idle throughout,
  // since 5–6 holds year 6. Each empty measure gets its own line, with the years numbered from 1.
  EXPECT_EQ(report.idleSpans(2), (std::vector<std::string>{
                                     "years 3 to 4 wrapped no title",
                                     "years 3 to 4 spent no energy",
                                     "years 3 to 4 spent no cash",
                                 }));
  // Spans that hold a lived year are not idle, the shorter last one included.
  EXPECT_TRUE(report.idleSpans(3).empty());
  // With a span of 7, the added year 8 forms a span of its own: it spent energy, so only the title
  // and cash lines appear.
  report.years.push_back(YearOfPlay{.energySpent = 10});
  EXPECT_EQ(report.idleSpans(7),
            (std::vector<std::string>{"years 8 to 8 wrapped no title", "years 8 to 8 spent no cash"}));
  EXPECT_TRUE(SimulatorReport{}.idleSpans(10).empty());
}

TEST(SimulatorReportTest, NamesEverySpanWhoseCashFellBelowTheFloor) {
  const auto year = [](double lowest) { return YearOfPlay{.energySpent = 10, .cashLowest = lowest}; };
  SimulatorReport report;
  // With a floor of 0, span 1–2 falls to −1999 and span 3–4 to −919903910.4, printed in whole
  // dollars; year 5's lowest of 12 is above the floor.
  report.years = {year(5'000.0), year(-1'999.0), year(0.0), year(-919'903'910.4), year(12.0)};
  EXPECT_TRUE(report.spansShortOfCash(2, -1e9).empty());
  EXPECT_EQ(report.spansShortOfCash(2, 0.0), (std::vector<std::string>{
                                                 "years 1 to 2 came down to -$1999 in cash",
                                                 "years 3 to 4 came down to -$919903910 in cash",
                                             }));
  // The least of a span, the shorter last one included; a year no tap ran in is no fall.
  report.years.push_back(YearOfPlay{});
  // With spans of 3, the lowest of 4–6 is year 4's, even though year 5's lowest of 12 is also
  // below the floor of 1000: each span reports only its least.
  EXPECT_EQ(report.spansShortOfCash(3, 1'000.0), (std::vector<std::string>{
                                                     "years 1 to 3 came down to -$1999 in cash",
                                                     "years 4 to 6 came down to -$919903910 in cash",
                                                 }));
  EXPECT_EQ(report.spansShortOfCash(10, 13.0),
            std::vector<std::string>{"years 1 to 6 came down to -$919903910 in cash"});
}

TEST(SimulatorReportTest, OnlyTheShortListOfActionsNoLifeNeedsMayNeverRun) {
  // Every exception on the list must name an action the catalogue finds and give a reason longer
  // than ten characters.
  ASSERT_LE(actionsNoLifeNeeds().size(), 4u);
  for (const ActionNoLifeNeeds& allowed : actionsNoLifeNeeds()) {
    EXPECT_NE(findAction(allowed.action), nullptr) << allowed.action;
    EXPECT_GT(std::string(allowed.reason).size(), 10u) << allowed.action << " gives no reason";
  }
  SimulatorReport report;
  // Every catalogued action is marked as run once; then a single listed exception is reset, which
  // neverRan reports but neverRanUnexpectedly passes over.
  for (const ActionEntry* entry : actionCatalogue()) report.actions[entry->name].ran = 1;
  report.actions[actionsNoLifeNeeds().front().action].ran = 0;
  EXPECT_EQ(report.neverRan(), std::vector<std::string>{actionsNoLifeNeeds().front().action});
  EXPECT_TRUE(report.neverRanUnexpectedly().empty());
  report.actions["Abandon Child"].ran = 0;
  EXPECT_EQ(report.neverRanUnexpectedly(), std::vector<std::string>{"Abandon Child"});
}

// Backslash, newline, tab and carriage return are written as two-character escapes, and a literal
// backslash is doubled, so "a\n" text stays distinct from a break. fromLogField rejects a lone or
// trailing backslash and an unknown escape.
TEST(ActionLogTest, AFieldKeepsItsTextOnOneLineAndReadsBack) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"", ""},
      {"3", "3"},
      {"Thank you!\nSee you\tsoon", "Thank you!\\nSee you\\tsoon"},
      {"a\\n is not a break\r\n", "a\\\\n is not a break\\r\\n"},
  };
  for (const auto& [text, field] : cases) {
    EXPECT_EQ(logField(text), field);
    EXPECT_EQ(fromLogField(field), text) << field;
  }
  for (const char* broken : {"\\", "ends in \\", "\\x"})
    EXPECT_EQ(fromLogField(broken), std::nullopt) << broken;

  // A line holds four tab-separated fields: the week, the action, the escaped choice and the
  // outcome.
  const auto line = parseLoggedAction("12\tPost Chirp\tHello\\nworld\tran");
  ASSERT_TRUE(line);
  EXPECT_EQ(line->week, 12);
  EXPECT_EQ(line->action, "Post Chirp");
  EXPECT_EQ(line->choice, "Hello\nworld");
  EXPECT_TRUE(line->ran);
  // Rejected: an empty line, a missing field, an unknown outcome word, a week that is not a
  // number, a fifth field, and an empty action with an empty choice.
  for (const char* bad : {"", "12\tPost Chirp\tHello", "12\tPost Chirp\tHello\tmaybe", "x\tA\t\tran",
                          "12\tA\tb\tran\textra", "12\t\t\tran"})
    EXPECT_EQ(parseLoggedAction(bad), std::nullopt) << bad;
}

TEST_F(CareerSimulatorTest, TheLogHoldsEveryActionOnALineOfItsOwn) {
  std::ostringstream log;
  CareerSimulator sim(SimulatorOptions{.seed = 5});
  // From here on, every tap the simulator runs writes one line to this stream.
  sim.setActionLog(&log);
  playWeeks(sim, 20);
  std::int64_t tallied = 0;
  for (const auto& [name, tally] : sim.report().actions) tallied += tally.ran + tally.refused;
  std::istringstream lines(log.str());
  std::int64_t read = 0;
  for (std::string line; std::getline(lines, line); ++read)
    ASSERT_TRUE(parseLoggedAction(line)) << "line " << read + 1 << ": " << line;
  // Seed 5 posts a chirp with a line break in week 11: it stays on its line, escaped.
  EXPECT_NE(log.str().find("Post Chirp\tWeek 11 on set.   Back to rehearsals.\\n\tran"), std::string::npos);
  // The opening's own taps ran before the log was set: the year's roll-over and the career hub
  // (the acting tab loads when first shown, in the weeks).
  const std::int64_t opening = 2;
  // The tallies count each tap that ran or was refused, including the two from the opening, which
  // ran before setActionLog.
  EXPECT_EQ(read, tallied - opening);
}

TEST_F(CareerSimulatorTest, TheSameSeedPlaysTheSameCareerAndAnotherSeedAnother) {
  CareerSimulator first(SimulatorOptions{.seed = 11});
  CareerSimulator second(SimulatorOptions{.seed = 11});
  CareerSimulator other(SimulatorOptions{.seed = 12});
  for (CareerSimulator* sim : {&first, &second, &other}) playWeeks(*sim, 26);

  expectSameCareer(CareerSnapshot(first.game()), second.game());
  // Besides the compared lists, the list sizes must match too, and these also cover the lists that
  // expectSameCareer skips.
  EXPECT_EQ(first.listSizes(), second.listSizes());

  const Game& a = first.game();
  const Game& c = other.game();
  // Either the auditions or the cash must differ, because a seed that changed neither would show
  // the draws ignore it.
  EXPECT_FALSE(a.allAuditionList == c.allAuditionList &&
               a.state.totalCashAvailable == c.state.totalCashAvailable)
      << "the seed does not reach the game's draws";
}

TEST_F(CareerSimulatorTest, ACareerOnDiskResumesWhereItWasClosed) {
  TempDirectory dir;
  const SimulatorOptions options{.seed = 5, .dataDirectory = dir.path()};
  constexpr std::int64_t kFirstSitting = 30;
  constexpr std::int64_t kSecondSitting = 20;

  std::optional<CareerSnapshot> atClose;
  {
    // Each sitting sits in its own scope, so one simulator is destroyed and the save is closed
    // before the next one opens it.
    CareerSimulator sim(options);
    playWeeks(sim, kFirstSitting);
    ASSERT_NO_THROW(sim.checkFullInvariants());
    ASSERT_FALSE(sim.game().allAuditionList.empty());
    atClose.emplace(sim.game());
  }
  {
    CareerSimulator resumed(options);
    // The played-week count is read back from the file, not kept by the test.
    EXPECT_EQ(resumed.weeksPlayed(), kFirstSitting);
    expectSameCareer(*atClose, resumed.game());
    ASSERT_NO_THROW(resumed.checkFullInvariants());

    playWeeks(resumed, kSecondSitting);
    ASSERT_NO_THROW(resumed.checkFullInvariants());
    atClose.emplace(resumed.game());
  }
  CareerSimulator third(options);
  EXPECT_EQ(third.weeksPlayed(), kFirstSitting + kSecondSitting);
  expectSameCareer(*atClose, third.game());
  EXPECT_NO_THROW(third.checkFullInvariants());
}

// As the game does, the simulator goes idle once each week is over and takes the checkpoint the
// week's end asked for: the write-ahead log is empty again, and the file alone (a power cut
// having lost the log) holds every finished week.
TEST_F(CareerSimulatorTest, EveryFinishedWeekReachesTheFileOnceTheGameIsIdle) {
  TempDirectory dir;
  const std::filesystem::path played = dir.path() / "played";
  const std::filesystem::path cut = dir.path() / "cut";
  constexpr std::int64_t kWeeks = 3;
  CareerSimulator sim(SimulatorOptions{.seed = 5, .dataDirectory = played});
  for (std::int64_t week = 1; week <= kWeeks; ++week) {
    sim.playWeek();
    // After a week ends, no checkpoint is still pending, and the write-ahead file, named after the
    // save with "-wal" appended, is either absent or empty.
    EXPECT_FALSE(sim.store().checkpointDue()) << "week " << week;
    std::error_code missing;
    const auto logBytes =
        std::filesystem::file_size(played / (std::string(CareerSimulator::kSaveFileName) + "-wal"), missing);
    EXPECT_TRUE(missing || logBytes == 0) << "week " << week << " left " << logBytes << " bytes in the log";
  }
  std::filesystem::create_directories(cut);
  // Only the main file is copied, so the career reopened from it has nothing but what the
  // checkpoints wrote.
  std::filesystem::copy_file(played / CareerSimulator::kSaveFileName, cut / CareerSimulator::kSaveFileName);
  CareerSimulator afterTheCut(SimulatorOptions{.seed = 5, .dataDirectory = cut});
  EXPECT_EQ(afterTheCut.weeksPlayed(), kWeeks);
  EXPECT_EQ(afterTheCut.game().state.myName, sim.game().state.myName);
}

// A game stopped after the year's last week ended but before the home screen redrew holds week
// 53; opening it rolls the year over as the home screen's first draw does.
TEST_F(CareerSimulatorTest, ACareerStoppedBeforeTheYearRolledOverRollsItAtOpening) {
  TempDirectory dir;
  const SimulatorOptions options{.seed = 5, .dataDirectory = dir.path()};
  std::int64_t year = 0;
  std::int64_t age = 0;
  {
    CareerSimulator sim(options);
    playWeeks(sim, kWeeksPerYear - 1);
    // Fifty-one weeks leave the game on its last week, so the write below moves it past the year's
    // end.
    ASSERT_EQ(sim.game().state.weekNumber, kWeeksPerYear);
    year = sim.game().state.yearNumber;
    age = sim.game().state.ageCount;
  }
  {
    // What the end-week tap of week 52 commits before the redraw.
    auto store = KeyValueStore::open(dir / CareerSimulator::kSaveFileName);
    ActionScope action(*store);
    // The value comes first and the key second: week 53, with the tracking week moved on by one as
    // well.
    store->setInteger(kWeeksPerYear + 1, "weekNumber");
    store->setInteger(store->integerForKey("weekNumberForTracking") + 1, "weekNumberForTracking");
  }
  CareerSimulator resumed(options);
  EXPECT_EQ(resumed.game().state.weekNumber, 1);
  EXPECT_EQ(resumed.game().state.yearNumber, year + 1);
  // Opening the career moves it to week 1 and adds one to both the year and the age, as the home
  // screen's first draw would.
  EXPECT_EQ(resumed.game().state.ageCount, age + 1);
  ASSERT_NO_THROW(resumed.checkFullInvariants());
  playWeeks(resumed, 2);
  EXPECT_NO_THROW(resumed.checkFullInvariants());
}

// The week's experience lines are stored but never read back: a damaged one in the file is no
// fault of the opened game, and the next week's write replaces it.
TEST_F(CareerSimulatorTest, ADamagedListTheGameNeverReadsIsWrittenAgainByTheNextWeek) {
  TempDirectory dir;
  const SimulatorOptions options{.seed = 5, .dataDirectory = dir.path()};
  const std::string key = Game::listKey<Experience>();
  {
    CareerSimulator sim(options);
    playWeeks(sim, 3);
  }
  {
    auto store = KeyValueStore::open(dir / CareerSimulator::kSaveFileName);
    ActionScope action(*store);
    // Two elements replace the stored list: the first holds bytes that are not a record, and the
    // second is empty.
    store->resizeElements(key, 2);
    store->setElement(key, 0, PlistData{'n', 'o', 't', ' ', 'a', ' ', 'l', 'i', 's', 't'});
    store->setElement(key, 1, PlistData{});
  }
  CareerSimulator resumed(options);
  EXPECT_NO_THROW(resumed.checkFullInvariants());
  playWeeks(resumed, 1);
  // Compared now: what is stored reads back as the week's own lines.
  EXPECT_NO_THROW(resumed.checkFullInvariants());
  ASSERT_TRUE(resumed.store().elementCount(key));
  // After one week, the stored element count equals the in-memory list's size, which shows the
  // week's write replaced both damaged elements.
  EXPECT_EQ(*resumed.store().elementCount(key), resumed.game().allWeeklyExperienceList.size());
}

TEST_F(CareerSimulatorTest, ACopyInMemoryPlaysTheWeeksTheSaveOnDiskWouldAndLeavesTheFile) {
  TempDirectory dir;
  const SimulatorOptions onDisk{.seed = 9, .dataDirectory = dir.path()};
  {
    CareerSimulator sim(onDisk);
    playWeeks(sim, 12);
  }
  SimulatorOptions copied = onDisk;
  // This simulator reads the save from the disk but plays on a copy held in memory.
  copied.copyIntoMemory = true;
  CareerSimulator copy(copied);
  playWeeks(copy, 10);
  ASSERT_NO_THROW(copy.checkFullInvariants());
  {
    CareerSimulator resumed(onDisk);
    EXPECT_EQ(resumed.weeksPlayed(), 12);  // the copy's weeks never reached the file
    playWeeks(resumed, 10);
    // The same seed and the same starting file give the same ten weeks, whether they are played in
    // memory or on disk.
    expectSameCareer(CareerSnapshot(resumed.game()), copy.game());
  }
}

// The name becomes the test's suffix and its printed form, and reported is a substring the thrown
// message must contain.
struct PlantedFault {
  const char* name;
  std::function<void(Game&, KeyValueStore&)> plant;
  const char* reported;  // part of the message that must name the fault
};

// GoogleTest finds this by argument-dependent lookup and prints the parameter by its name, not its
// bytes.
void PrintTo(const PlantedFault& fault, std::ostream* out) {
  *out << fault.name;
}

class CareerSimulatorFaults : public ::testing::TestWithParam<PlantedFault> {
 private:
  ConsoleCapture console_;
};

TEST_P(CareerSimulatorFaults, TheFullCheckCatchesIt) {
  CareerSimulator sim(SimulatorOptions{.seed = 36});
  // Each fault needs auditions and a film to plant into; the check must pass before it.
  while (sim.game().allFilmList.empty() && sim.weeksPlayed() < 3 * kWeeksPerYear) sim.playWeek();
  ASSERT_FALSE(sim.game().allFilmList.empty());
  ASSERT_GE(sim.game().allAuditionList.size(), 2u);
  ASSERT_NO_THROW(sim.checkFullInvariants());

  GetParam().plant(sim.game(), sim.store());
  // Only InvariantBroken is caught; any other exception escapes and fails the test on its own.
  try {
    sim.checkFullInvariants();
    FAIL() << "the check passed";
  } catch (const InvariantBroken& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().reported), std::string::npos) << e.what();
  }
}

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Planted, CareerSimulatorFaults,
    ::testing::Values(
        PlantedFault{"CashNotFinite",
                     [](Game& g, KeyValueStore&) { g.set(&GameState::totalCashAvailable, kNotANumber); },
                     "totalCashAvailable"},
        PlantedFault{"EnergyBelowZero",
                     [](Game& g, KeyValueStore&) { g.set(&GameState::totalEnergyAvailable, -1); },
                     "totalEnergyAvailable"},
        PlantedFault{"WeekPastTheYear", [](Game& g, KeyValueStore&) { g.set(&GameState::weekNumber, 53); },
                     "weekNumber is 53"},
        PlantedFault{"TrackingWeekAhead",
                     [](Game& g, KeyValueStore&) {
                       // The tracking week is moved one past the game week.
                       g.set(&GameState::weekNumberForTracking, g.state.weekNumberForTracking + 1);
                     },
                     "weekNumberForTracking"},
        PlantedFault{"RecordRealNotFinite",
                     [](Game& g, KeyValueStore&) {
                       g.allFilmList.front().budget = std::numeric_limits<double>::infinity();
                       // The saved list holds the infinite budget, so the fault lies in a record
                       // and not in a mismatch between memory and the file.
                       g.save(g.allFilmList);
                     },
                     "\"saveAllFilmList\" record 0 has budget"},
        PlantedFault{"AuditionFilmIdTwice",
                     [](Game& g, KeyValueStore&) {
                       g.allAuditionList.push_back(g.allAuditionList.front());
                       // A duplicated audition is saved, which repeats its filmId.
                       g.save(g.allAuditionList);
                     },
                     "An audition's filmId used twice"},
        PlantedFault{"FilmIdCounterBehind",
                     [](Game& g, KeyValueStore&) {
                       // The counter is set one below the highest filmId that any audition holds.
                       const auto highest = std::ranges::max(g.allAuditionList, {}, &Audition::filmId).filmId;
                       g.set(&GameState::filmId, highest - 1);
                     },
                     "the filmId counter"},
        PlantedFault{"ScreenplayCounterBehind",
                     [](Game& g, KeyValueStore&) {
                       Screenplay written;
                       // The record's id is one past the screenplay counter, and it is saved.
                       written.id = g.state.screenplayId + 1;
                       g.allScreenplays.push_back(written);
                       g.save(g.allScreenplays);
                     },
                     "the screenplayId counter"},
        PlantedFault{"ListChangedButNotSaved",
                     [](Game& g, KeyValueStore&) { g.allAuditionList.front().hypeRating += 1.0; },
                     "\"saveAllAuditionList\" reads back other than it is in memory"},
        PlantedFault{"ListRecordsDroppedFromTheSave",
                     [](Game&, KeyValueStore& store) { store.removeObjectForKey(Game::listKey<Film>()); },
                     "\"saveAllFilmList\" holds"},
        PlantedFault{"ListBytesTorn",
                     [](Game&, KeyValueStore& store) {
                       // These bytes replace the saved audition list, and the check reports that
                       // it cannot decode them.
                       store.setData(PlistData{'b', 'p', 'l', 'i', 's', 't'}, Game::listKey<Audition>());
                     },
                     "\"saveAllAuditionList\" does not decode"},
        PlantedFault{"ValueSetAside",
                     [](Game&, KeyValueStore& store) {
                       // A value put aside under its key with the reason "unreadable" counts as a
                       // fault, and the message names the key.
                       store.setAside("totalFans", PlistData{0xff, 0x00}, "unreadable");
                     },
                     "kept \"totalFans\" aside"},
        PlantedFault{"SeriesSoldTwice",
                     [](Game& g, KeyValueStore&) {
                       ContentSale sale;
                       sale.filmId = g.allAuditionList.front().filmId;
                       // Two sales carry the same filmId.
                       g.allContentSales = {sale, sale};
                       g.save(g.allContentSales);
                     },
                     "A series' network sale used twice"}),
    [](const ::testing::TestParamInfo<PlantedFault>& fault) { return std::string(fault.param.name); });

}  // namespace
}  // namespace lumora
