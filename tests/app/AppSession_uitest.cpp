#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "app/AppSession.hpp"
#include "app/MovieManagementViewController.hpp"
#include "platform/uikit/Animations.hpp"
#include "platform/uikit/ScreenDriver.hpp"
#include "state/CareerHub.hpp"
#include "state/Game.hpp"
#include "state/SaveDamageReport.hpp"
#include "support/core/FailingDisk.hpp"
#include "support/core/FreePages.hpp"
#include "support/core/RecordSamples.hpp"
#include "support/core/TempDirectory.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::testing {
namespace {

SessionOptions optionsFor(const test::TempDirectory& dir) {
  SessionOptions options;
  options.dataDirectory = dir.path();
  options.seed = 3;
  options.manualClock = true;
  return options;
}

// Launches a session and lets the first appearance calls run.
ViewController* launch(AppSession& session) {
  session.launch();
  ScreenDriver(session.window()).settle();
  return session.window().topScreen();
}

TEST(AppSessionTest, LaunchLoadsTheWholeSaveBeforeTheFirstScreenActs) {
  test::TempDirectory dir;
  {
    TestGame earlier(KeyValueStore::open(dir / AppSession::kSaveFileName));
    earlier.game.set(&GameState::enterPlayerDetails, 1);
    earlier.game.set(&GameState::myName, std::string("Ava Stone"));
    earlier.game.set(&GameState::totalCashAvailable, 4321.5);
    earlier.game.set(&GameState::tutorialPulse, 1);
    earlier.game.allAuditionList.push_back(sampleRecord<Audition>());
    earlier.game.save(earlier.game.allAuditionList);
  }
  AppSession session(optionsFor(dir));
  ViewController* first = launch(session);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->className(), "HomeViewController");  // a named actor opens on the home tab
  const std::size_t tabs = session.storyboard().initialTabs().size();
  ASSERT_GE(tabs, 4u);  // home, career, lifestyle, acting, money, settings
  ASSERT_EQ(session.window().tabCount(), tabs);
  // The home (shown, and observing from the start) is loaded; the other tabs wait to be shown.
  for (std::size_t i = 0; i < tabs; ++i)
    EXPECT_EQ(session.window().tabScreen(i)->isViewLoaded(), i == session.window().selectedTab()) << i;
  const Game& game = *session.game();
  EXPECT_EQ(game.state.totalCashAvailable, 4321.5);
  ASSERT_EQ(game.allAuditionList.size(), 1u);
  EXPECT_EQ(game.allAuditionList[0].title, sampleRecord<Audition>().title);
  ASSERT_EQ(game.allWeeklyLineItems.size(), 1u);  // the basic-needs line of every life
  EXPECT_EQ(game.allWeeklyLineItems[0].title, "Basic Needs");
}

// A power cut loses at most the week under way: the ended week reaches the disk (the log folded
// into the file and emptied) once the game is idle, and all of it when the window is hidden.
TEST(AppSessionTest, TheWeeksEndReachesTheDiskOnceTheGameIsIdle) {
  test::TempDirectory dir;
  {
    TestGame earlier(KeyValueStore::open(dir / AppSession::kSaveFileName));
    earlier.game.set(&GameState::enterPlayerDetails, 1);
    earlier.game.set(&GameState::myName, std::string("Ava Stone"));
  }
  const std::filesystem::path log = dir / (std::string(AppSession::kSaveFileName) + "-wal");
  AppSession session(optionsFor(dir));
  ASSERT_EQ(launch(session)->className(), "HomeViewController");
  ScreenDriver driver(session.window());
  const std::int64_t week = session.game()->state.weekNumber;
  ASSERT_EQ(driver.tap("endWeekButton"), "");
  EXPECT_EQ(session.game()->state.weekNumber, week + 1);
  EXPECT_GT(std::filesystem::file_size(log), 0u);
  EXPECT_TRUE(session.store().checkpointDue());
  // The event loop waits for the next event: the game is idle.
  QEventLoop idle;
  QTimer::singleShot(20, &idle, &QEventLoop::quit);
  idle.exec();
  EXPECT_FALSE(session.store().checkpointDue());
  EXPECT_EQ(std::filesystem::file_size(log), 0u);

  session.window().runAction([&] { session.game()->set(&GameState::totalCashAvailable, 99.0); });
  EXPECT_GT(std::filesystem::file_size(log), 0u);
  session.saveToDisk();
  EXPECT_EQ(std::filesystem::file_size(log), 0u);
}

TEST(AppSessionTest, TheCastingPulseShowsOnTheFirstLaunchOnly) {
  test::TempDirectory dir;
  {
    AppSession session(optionsFor(dir));
    ViewController* first = launch(session);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->className(), "EnterPlayerDetailsViewController");  // a first launch: the hub's form
    auto* hub = dynamic_cast<MovieManagementViewController*>(session.window().rootScreen());
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(session.window().feedback().pulses, (std::vector<std::string>{"castingButton"}));
    EXPECT_TRUE(hasRunningAnimations(hub->castingButton));
    EXPECT_EQ(session.store().integerForKey("tutorialPulse"), 1);
    // The acting tab loads when first visited, and its "LIST" pulses then, where it is seen.
    ScreenDriver driver(session.window());
    savePlayerDetails(*session.game(), "Ava Stone");  // named: the form stays away
    ASSERT_EQ(driver.dismiss(), "");
    ASSERT_EQ(driver.selectTab("Acting"), "");
    EXPECT_EQ(session.window().feedback().pulses, (std::vector<std::string>{"castingButton", "listButton"}));
    EXPECT_EQ(session.store().integerForKey("listPulse"), 1);
  }
  AppSession again(optionsFor(dir));
  launch(again);
  ScreenDriver driver(again.window());
  ASSERT_EQ(driver.selectTab("Career"), "");
  ASSERT_EQ(driver.selectTab("Acting"), "");
  auto* hub = dynamic_cast<MovieManagementViewController*>(again.window().tabScreen(0));
  ASSERT_NE(hub, nullptr);
  EXPECT_TRUE(again.window().feedback().pulses.empty());
  EXPECT_FALSE(hasRunningAnimations(hub->castingButton));
  EXPECT_EQ(again.game()->state.tutorialPulse, 1);
}

// The save's folder removed while playing: the next action writes the save again at its place and
// says so once; nothing played is lost.
TEST(AppSessionTest, ASaveFolderRemovedWhilePlayingIsWrittenAgainAndSaid) {
  test::TempDirectory dir;
  const auto folder = dir / "save";
  SessionOptions options = optionsFor(dir);
  options.dataDirectory = folder;
  {
    TestGame earlier(KeyValueStore::open(folder / AppSession::kSaveFileName));
    earlier.game.set(&GameState::enterPlayerDetails, 1);
    earlier.game.set(&GameState::myName, std::string("Ava Stone"));
  }
  {
    AppSession session(options);
    ASSERT_NE(launch(session), nullptr);
    PhoneWindow& window = session.window();
    ScreenDriver driver(window);
    std::filesystem::remove_all(folder);
    window.runAction([&] { session.game()->set(&GameState::totalCashAvailable, 777.0); });
    ASSERT_NE(window.presentedAlert(), nullptr);
    EXPECT_EQ(window.presentedAlert()->title, kSaveWrittenAgainTitle);
    EXPECT_EQ(driver.answer("OK"), "");
    window.runAction([&] { session.game()->set(&GameState::totalCashAvailable, 778.0); });
    EXPECT_EQ(window.presentedAlert(), nullptr);
  }
  AppSession again(options);
  launch(again);
  EXPECT_EQ(again.game()->state.totalCashAvailable, 778.0);
}

// The save damaged behind the game's back while it plays (here its list of free pages, which a write
// that needs a page reads): the next action goes on in a fresh file, says so once, and loses nothing.
TEST(AppSessionTest, ASaveDamagedWhilePlayingGoesOnInAFreshFileAndIsSaid) {
  test::TempDirectory dir;
  const SessionOptions options = optionsFor(dir);
  const auto save = *options.dataDirectory / AppSession::kSaveFileName;
  {
    TestGame earlier(KeyValueStore::open(save));
    earlier.game.set(&GameState::enterPlayerDetails, 1);
    earlier.game.set(&GameState::myName, std::string("Ava Stone"));
    // Pages freed, too few for the close to write the file again without them.
    earlier.game.set(&GameState::aboutDescription, std::string(600'000, 'b'));
    earlier.game.set(&GameState::myName, std::string(200'000, 'n'));
    earlier.game.set(&GameState::myName, std::string("short"));
  }
  const std::uint32_t trunk = test::firstFreePage(save);
  ASSERT_GT(trunk, 0u);
  const std::string name(100'000, 'n');
  {
    AppSession session(options);
    ASSERT_NE(launch(session), nullptr);
    PhoneWindow& window = session.window();
    test::damageFreePage(save, trunk);
    window.runAction([&] { session.game()->set(&GameState::myName, name); });
    ASSERT_NE(window.presentedAlert(), nullptr);
    EXPECT_EQ(window.presentedAlert()->title, kSaveWrittenAgainTitle);
    EXPECT_NE(window.presentedAlert()->message.find("was found damaged while you played"), std::string::npos)
        << window.presentedAlert()->message;
    EXPECT_EQ(session.store().lastError(), "");
  }
  AppSession again(options);
  launch(again);
  EXPECT_EQ(again.game()->state.myName, name);
  EXPECT_FALSE(again.store().damage().any()) << saveDamageMessage(again.store().damage());
}

// The save damaged behind the game's back in pages it never writes again (here a page of its
// payments): the close finds it, while the game still holds everything, and writes the save afresh,
// so that the next launch finds every payment and no damage.
TEST(AppSessionTest, ASaveDamagedWhereTheGameNeverWritesIsMadeAfreshAtClose) {
  test::TempDirectory dir;
  const SessionOptions options = optionsFor(dir);
  const auto save = *options.dataDirectory / AppSession::kSaveFileName;
  std::vector<WeeklyEarnings> payments;
  {
    TestGame earlier(KeyValueStore::open(save));
    earlier.game.set(&GameState::enterPlayerDetails, 1);
    earlier.game.set(&GameState::myName, std::string("Ava Stone"));
    for (int i = 0; i < 600; ++i) {
      WeeklyEarnings paid;
      paid.filmTitle = "Title " + std::to_string(i) + std::string(150, '.');
      paid.sessionEarned = 100.0 + i;
      paid.yearNumber = 2025;
      paid.weekNumberForTracking = 1;
      earlier.game.allWeeklyEarnings.push_back(paid);
    }
    earlier.game.save(earlier.game.allWeeklyEarnings);
    payments = earlier.game.allWeeklyEarnings;
  }
  // A leaf page of the lists' elements in the middle of the file.
  std::int64_t page = 0;
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT pageno FROM dbstat WHERE name = 'list_element' AND pagetype = 'leaf' "
                       "ORDER BY pageno",
                       -1, &s, nullptr);
    std::vector<std::int64_t> leaves;
    while (sqlite3_step(s) == SQLITE_ROW) leaves.push_back(sqlite3_column_int64(s, 0));
    sqlite3_finalize(s);
    sqlite3_close(db);
    ASSERT_GT(leaves.size(), 4u);
    page = leaves[leaves.size() / 2];
  }
  {
    AppSession session(options);
    ASSERT_NE(launch(session), nullptr);
    std::fstream f(save, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(std::streamoff(page - 1) * 4096);
    f.write(std::string(4096, '\xAB').data(), 4096);
  }
  AppSession again(options);
  launch(again);
  EXPECT_FALSE(again.store().damage().any()) << saveDamageMessage(again.store().damage());
  EXPECT_TRUE(again.game()->allWeeklyEarnings == payments);
}

// A save the disk refuses (full, an I/O error, gone read-only) is said on screen at once, the
// week cannot end until it is written, and nothing played meanwhile is lost once the disk takes
// writes again: the first End Week tapped after that is taken.
TEST(AppSessionTest, ASaveTheDiskRefusesIsSaidAndHoldsTheWeekUntilItIsWritten) {
  for (const test::DiskFailure& c : test::kDiskFailures) {
    SCOPED_TRACE(c.name);
    test::TempDirectory dir;
    test::FailingDisk disk;
    {
      TestGame earlier(KeyValueStore::open(dir / AppSession::kSaveFileName));
      earlier.game.set(&GameState::enterPlayerDetails, 1);
      earlier.game.set(&GameState::myName, std::string("Ava Stone"));
    }
    std::int64_t week = 0;
    double cash = 0;
    {
      AppSession session(optionsFor(dir));
      ASSERT_NE(launch(session), nullptr);
      PhoneWindow& window = session.window();
      ScreenDriver driver(window);
      const std::int64_t before = session.game()->state.weekNumberForTracking;
      disk.fail(c.code, c.systemError);
      window.runAction([&] { session.game()->set(&GameState::totalCashAvailable, 777.0); });
      ASSERT_NE(window.presentedAlert(), nullptr);
      EXPECT_EQ(window.presentedAlert()->title, kSaveFailedTitle);
      EXPECT_NE(window.presentedAlert()->message.find(c.said), std::string::npos)
          << window.presentedAlert()->message;
      EXPECT_EQ(driver.answer("OK"), "");
      // Said once: another refused write does not stack alerts.
      window.runAction([&] { session.game()->set(&GameState::totalCashAvailable, 778.0); });
      EXPECT_EQ(window.presentedAlert(), nullptr);
      // End Week is refused, and says why.
      EXPECT_EQ(driver.tap("endWeekButton"), "");
      ASSERT_NE(window.presentedAlert(), nullptr);
      EXPECT_NE(window.presentedAlert()->message.find("The week can end once the game is saved again"),
                std::string::npos);
      EXPECT_EQ(session.game()->state.weekNumberForTracking, before);
      EXPECT_EQ(driver.answer("👍"), "");
      EXPECT_GT(disk.refusedWrites(), 0);
      // The disk takes writes again: the next tap of End Week saves everything and ends the week,
      // before the window's retry comes round.
      disk.recover();
      EXPECT_EQ(driver.tap("endWeekButton"), "");
      EXPECT_EQ(window.presentedAlert(), nullptr) << window.presentedAlert()->message;
      EXPECT_EQ(session.store().lastError(), "");
      week = session.game()->state.weekNumberForTracking;
      cash = session.game()->state.totalCashAvailable;
      EXPECT_EQ(week, before + 1);
    }
    AppSession again(optionsFor(dir));
    launch(again);
    EXPECT_EQ(again.game()->state.totalCashAvailable, cash);
    EXPECT_EQ(again.game()->state.weekNumberForTracking, week);
  }
}

// What the save holds damaged is said on screen: an absurd week counter at launch, a value that
// only its screen reads when that screen opens, each once.
TEST(AppSessionTest, DamageIsSaidOnScreenWhenItIsFound) {
  test::TempDirectory dir;
  {
    TestGame earlier(KeyValueStore::open(dir / AppSession::kSaveFileName));
    earlier.game.set(&GameState::enterPlayerDetails, 1);
    earlier.game.set(&GameState::myName, std::string("Ava Stone"));
    earlier.store->setInteger(std::int64_t{1} << 40, "weekNumberForTracking");
    earlier.store->setString("not a score", "existingFootageScore");
  }
  AppSession session(optionsFor(dir));
  launch(session);
  ScreenDriver driver(session.window());
  const AlertController* alert = session.window().presentedAlert();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->title, kSaveDamageTitle);
  EXPECT_NE(alert->message.find("weekNumberForTracking"), std::string::npos) << alert->message;
  EXPECT_EQ(alert->message.find("existingFootageScore"), std::string::npos) << alert->message;
  EXPECT_EQ(driver.answer("OK"), "");
  EXPECT_EQ(session.game()->state.weekNumberForTracking, 1);

  EXPECT_EQ(driver.show("ShowreelViewController"), "");
  alert = session.window().presentedAlert();
  ASSERT_NE(alert, nullptr);
  EXPECT_NE(alert->message.find("existingFootageScore"), std::string::npos) << alert->message;
  EXPECT_EQ(alert->message.find("weekNumberForTracking"), std::string::npos) << alert->message;
  EXPECT_EQ(driver.answer("OK"), "");
  EXPECT_EQ(driver.dismiss(), "");
  EXPECT_EQ(driver.show("ShowreelViewController"), "");
  EXPECT_EQ(session.window().presentedAlert(), nullptr);
}

// A restarted life may end a week from the home tab before the career tab asks for the new
// actor: no name, a week played. That is a healthy save: the next launch says nothing and the
// career tab still asks for the name.
TEST(AppSessionTest, ARestartedLifeEndingAWeekBeforeItsNameIsStillAskedForIt) {
  test::TempDirectory dir;
  {
    TestGame earlier(KeyValueStore::open(dir / AppSession::kSaveFileName));
    earlier.game.set(&GameState::enterPlayerDetails, 1);
    earlier.game.set(&GameState::myName, std::string("Old Star"));
  }
  {
    AppSession session(optionsFor(dir));
    ASSERT_EQ(launch(session)->className(), "HomeViewController");
    ScreenDriver driver(session.window());
    ASSERT_EQ(driver.selectTab("Settings"), "");
    ASSERT_EQ(driver.tap("restartButton"), "");
    ASSERT_EQ(driver.answer("Restart"), "");
    ASSERT_EQ(driver.selectTab("Home"), "");
    ASSERT_EQ(driver.tap("endWeekButton"), "");
    EXPECT_EQ(session.game()->state.enterPlayerDetails, 0);
    EXPECT_EQ(session.game()->state.weekNumberForTracking, 2);
    EXPECT_EQ(session.game()->state.myName, "");
  }
  AppSession again(optionsFor(dir));
  ViewController* first = launch(again);
  const AlertController* alert = again.window().presentedAlert();
  EXPECT_EQ(alert, nullptr) << alert->message;
  EXPECT_EQ(again.game()->state.enterPlayerDetails, 0);
  // The career tab opens first, on the new actor's form.
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->className(), "EnterPlayerDetailsViewController");
  EXPECT_EQ(again.window().selectedTab(), 0u);
}

// A named life whose name was lost opens on the career tab, and once the damage is told, the form
// asks for the name; the career is kept.
TEST(AppSessionTest, ALostNameIsAskedForOnceTheDamageIsTold) {
  test::TempDirectory dir;
  {
    TestGame earlier(KeyValueStore::open(dir / AppSession::kSaveFileName));
    earlier.game.set(&GameState::enterPlayerDetails, 1);
    earlier.game.set(&GameState::totalCashAvailable, 4321.5);
  }
  AppSession session(optionsFor(dir));
  launch(session);
  const AlertController* alert = session.window().presentedAlert();
  ASSERT_NE(alert, nullptr);
  EXPECT_NE(alert->message.find("\u201CmyName\u201D"), std::string::npos) << alert->message;
  ScreenDriver driver(session.window());
  ASSERT_EQ(driver.answer("OK"), "");
  driver.settle();
  ASSERT_NE(session.window().topScreen(), nullptr);
  EXPECT_EQ(session.window().topScreen()->className(), "EnterPlayerDetailsViewController");
  EXPECT_EQ(session.game()->state.totalCashAvailable, 4321.5);
}

// A value its screen found damaged in a run that ended before the alert showed is said at the
// next launch, and once shown, never again.
TEST(AppSessionTest, DamageAScreenFoundIsSaidAtTheNextLaunchUntilShown) {
  test::TempDirectory dir;
  {
    TestGame earlier(KeyValueStore::open(dir / AppSession::kSaveFileName));
    earlier.game.set(&GameState::enterPlayerDetails, 1);
    earlier.game.set(&GameState::myName, std::string("Ava Stone"));
    earlier.store->setString("not a score", "existingFootageScore");
  }
  {
    // The screen reads it, and the game ends at once.
    TestGame ended(KeyValueStore::open(dir / AppSession::kSaveFileName));
    EXPECT_FALSE(ended.game.load(&GameState::existingFootageScore));
  }
  {
    AppSession session(optionsFor(dir));
    launch(session);
    const AlertController* alert = session.window().presentedAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title, kSaveDamageTitle);
    EXPECT_NE(alert->message.find("existingFootageScore"), std::string::npos) << alert->message;
  }
  AppSession again(optionsFor(dir));
  launch(again);
  EXPECT_EQ(again.window().presentedAlert(), nullptr);
}

}  // namespace
}  // namespace lumora::testing
