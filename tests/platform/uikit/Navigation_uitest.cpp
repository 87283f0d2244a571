/*
 * Drives the UI harness through segues, dismissals, pushes, alerts, store actions and timers, and
 * checks what the screens record and what the harness shows afterwards. The fixture registers four
 * probe screens that all append their lifecycle events to one shared journal. It also registers
 * segues among them, plus one to a destination that is never registered. Tests get Home through
 * home(), set a closure on a screen's onAction and tap actionButton. They then compare the
 * journal's order, the top screen, console lines, failures and the clock.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/ui/ProbeScreens.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing {
namespace {

class NavigationTest : public ::testing::Test {
 protected:
  // The storyboard lambda runs while ui is constructed; each factory captures this so every probe
  // writes into the fixture's journal.
  NavigationTest()
      : ui([this](Storyboard& board) {
          for (const char* name : {"Home", "Summary", "Form", "Detail"})
            board.registerScreen(name, Storyboard::PlainFactory([this] {
                                   return std::unique_ptr<ViewController>(new ProbeViewController(journal));
                                 }));
          board.registerSegue("Home", "goToSummary", "Summary");
          // Form opens as a modal sheet, which the dismissal test uses to show that a sheet's
          // presenter gets no appearance calls back.
          board.registerSegue("Home", "goToForm", "Form", SegueKind::Modal, PresentationStyle::Sheet);
          // Detail is pushed, so one dismiss pops it and leaves Home as the only screen.
          board.registerSegue("Home", "goToDetail", "Detail", SegueKind::Push);
          board.registerSegue("Detail", "goToSummary", "Summary");
          // This destination name is never registered as a screen, so performing the segue logs a
          // missing destination rather than adding a failure.
          board.registerSegue("Home", "goToStudio", "MovieStudioHomeViewController");
        }) {}

  ProbeViewController* home() {
    // dynamic_cast would give null for a screen that is not a probe; every registered factory
    // makes a ProbeViewController.
    auto* screen = dynamic_cast<ProbeViewController*>(ui.show("Home"));
    // Clearing here drops Home's own load and appearance events, so each expected journal starts
    // at the test's action.
    journal.clear();
    return screen;
  }
  // Index of the first matching entry, or -1 when absent; with journal {"a", "b"}, position("b")
  // is 1.
  long position(const std::string& entry) const {
    auto it = std::find(journal.begin(), journal.end(), entry);
    return it == journal.end() ? -1 : long(it - journal.begin());
  }

  // Declared before ui, so it is built before ui's constructor runs the registration lambda and it
  // outlives ui when the fixture is destroyed.
  std::vector<std::string> journal;
  UiHarness ui;
};

TEST_F(NavigationTest, SegueLoadsTheDestinationInsideTheCallAndShowsItAfterTheEventLoop) {
  // The week's end depends on this order: the summary loads during the segue, the post that
  // follows sees it loaded, and only then does the summary appear.
  home()->onAction = [this](ProbeViewController& self) {
    EXPECT_TRUE(self.performSegue("goToSummary"));
    journal.push_back("posted");
  };
  ui.tap("actionButton");
  // The destination's viewDidLoad and both will-callbacks happen inside performSegue, while the
  // did-callbacks come only after the handler returns.
  const std::vector<std::string> expected{
      "Home.prepareForSegue:goToSummary:unloaded", "Summary.viewDidLoad", "Home.viewWillDisappear",
      "Summary.viewWillAppear", "posted", "Summary.viewDidAppear", "Home.viewDidDisappear"};
  EXPECT_EQ(journal, expected);
  EXPECT_EQ(ui.top()->className(), "Summary");
  EXPECT_EQ(ui.segues(), std::vector<std::string>{"Home -goToSummary-> Summary"});
}

TEST_F(NavigationTest, DismissingAFullScreenReappearsThePresenterButASheetDoesNot) {
  home()->onAction = [](ProbeViewController& self) { self.performSegue("goToSummary"); };
  ui.tap("actionButton");
  // Drops the presentation's events so only the dismissal's are compared.
  journal.clear();
  ui.dismiss();
  EXPECT_EQ(journal, (std::vector<std::string>{"Summary.viewWillDisappear", "Home.viewWillAppear",
                                               "Summary.viewDidDisappear", "Home.viewDidAppear"}));
  EXPECT_EQ(ui.top()->className(), "Home");

  dynamic_cast<ProbeViewController*>(ui.top())->onAction = [](ProbeViewController& self) { self.performSegue("goToForm"); };
  ui.tap("actionButton");
  journal.clear();
  ui.dismiss();
  // The sheet's dismissal gives Home no will- or did-appear callbacks.
  EXPECT_EQ(journal, (std::vector<std::string>{"Form.viewWillDisappear", "Form.viewDidDisappear"}));
}

TEST_F(NavigationTest, PushedScreensPopBackAndDismissTakesTheWholeChain) {
  home()->onAction = [](ProbeViewController& self) { self.performSegue("goToDetail"); };
  ui.tap("actionButton");
  ASSERT_EQ(ui.top()->className(), "Detail");
  EXPECT_EQ(ui.top()->presentingViewController()->className(), "Home");
  ui.dismiss();
  EXPECT_EQ(ui.top()->className(), "Home");
  EXPECT_EQ(ui.window().screens().size(), 1u);
}

TEST_F(NavigationTest, UnknownIdentifierFailsLoudlyAndMissingDestinationOnlyLogs) {
  // Failures are gathered in ui.failures() so the test can count them.
  ui.expectFailures(true);
  ProbeViewController* screen = home();
  bool performed = true;
  screen->onAction = [&](ProbeViewController& self) { performed = self.performSegue("goToNowhere"); };
  ui.tap("actionButton");
  EXPECT_FALSE(performed);
  ASSERT_EQ(ui.failures().size(), 1u);
  EXPECT_NE(ui.failures()[0].find("goToNowhere"), std::string::npos);

  screen->onAction = [&](ProbeViewController& self) { performed = self.performSegue("goToStudio"); };
  ui.tap("actionButton");
  EXPECT_FALSE(performed);
  EXPECT_EQ(ui.failures().size(), 1u);  // registered: not a programming error
  EXPECT_TRUE(ui.console().contains(
      "missing destination MovieStudioHomeViewController for segue \"goToStudio\" from Home"));
  EXPECT_EQ(ui.top(), screen);
}

TEST_F(NavigationTest, OnlyOneAlertAtATimeAndHandlersRunAfterItHasGone) {
  ProbeViewController* screen = home();
  std::string seenInHandler;
  screen->onAction = [&](ProbeViewController& self) {
    AlertController first("⚡️ Not Enough Energy! ⚡️", "\nYou don't have the energy.");
    first.addAction("👍", AlertActionStyle::Default, [&] {
      seenInHandler = ui.alert() ? "alert still up" : "alert gone";
      self.present(AlertController("Second", "").addAction("OK"));
    });
    EXPECT_TRUE(self.present(std::move(first)));
    // While the first alert is up, both this present and the segue below are refused, and each
    // logs one "already presenting" line, counted later.
    EXPECT_FALSE(self.present(AlertController("Ignored", "").addAction("OK")));
    EXPECT_FALSE(self.performSegue("goToSummary"));
  };
  ui.tap("actionButton");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "⚡️ Not Enough Energy! ⚡️");
  EXPECT_EQ(ui.alert()->message, "\nYou don't have the energy.");
  EXPECT_EQ(std::count_if(ui.console().lines().begin(), ui.console().lines().end(),
                          [](const std::string& l) { return l.find("already presenting") != std::string::npos; }),
            2);
  EXPECT_EQ(ui.top()->className(), "Home");

  ui.answer("👍");
  // The handler runs only after its alert has been removed, which is why it can present the second
  // alert.
  EXPECT_EQ(seenInHandler, "alert gone");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "Second");
  ui.answer("OK");
  EXPECT_EQ(ui.alert(), nullptr);
  EXPECT_TRUE(journal.end() == std::find(journal.begin(), journal.end(), "Home.viewDidAppear"))
      << "an alert's dismissal is not a reappearance";
}

// A test answers with the alert's own title, which the answer destroys with the alert (the
// sanitizers see a read of freed memory if the harness reads the title after answering).
TEST_F(NavigationTest, AnAlertIsAnsweredByItsOwnActionsTitle) {
  bool answered = false;
  home()->onAction = [&](ProbeViewController& self) {
    self.present(AlertController("A title long enough to live on the heap", "")
                     .addAction("An action title long enough to live on the heap", AlertActionStyle::Default,
                                [&] { answered = true; }));
  };
  ui.tap("actionButton");
  ASSERT_NE(ui.alert(), nullptr);
  // The title is passed by reference into the very alert it answers.
  ui.answer(ui.alert()->actions.front().title);
  EXPECT_TRUE(answered);
  EXPECT_EQ(ui.alert(), nullptr);
}

TEST_F(NavigationTest, EveryTapTimerAndAppearanceIsOneStoreAction) {
  ProbeViewController* screen = home();
  std::vector<bool> inAction;
  screen->onAction = [&](ProbeViewController& self) {
    inAction.push_back(ui.store().inAction());
    self.after(1.0, [&] { inAction.push_back(ui.store().inAction()); });
  };
  ui.tap("actionButton");
  ui.advance(1.0);
  EXPECT_EQ(inAction, (std::vector<bool>{true, true}));
  // No action stays open once the tap and the timer callback have returned.
  EXPECT_FALSE(ui.store().inAction());
}

TEST_F(NavigationTest, TimersRunOnTheClockAndStopWhenTheirScreenGoes) {
  home()->onAction = [](ProbeViewController& self) { self.performSegue("goToSummary"); };
  ui.tap("actionButton");
  auto* summary = ui.top<ProbeViewController>();
  int ticks = 0, delayed = 0;
  Timer* timer = summary->scheduledTimer(1.5, true, [&](Timer&) { ++ticks; });
  summary->after(4.0, [&] { ++delayed; });
  ui.advance(1.4);
  EXPECT_EQ(ticks, 0);
  ui.advance(3.1);  // t = 4.5
  // The repeating timer fired at 1.5, 3.0 and 4.5, and the 4.0 delay fired once.
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(delayed, 1);
  EXPECT_TRUE(timer->isValid());
  ui.dismiss();
  ui.advance(10);
  EXPECT_EQ(ticks, 3);
  // Dismissing Summary removed both of its timers, and Home scheduled none, so the clock holds
  // nothing.
  EXPECT_EQ(ui.clock().pendingCount(), 0u);
}

TEST_F(NavigationTest, ATimerCanStopItselfFromItsOwnBlock) {
  ProbeViewController* screen = home();
  int ticks = 0;
  screen->scheduledTimer(0.001, true, [&](Timer& t) {
    // Without this, a repeating 0.001 s timer would fire about a thousand times over the
    // one-second advance.
    if (++ticks == 5) t.invalidate();
  });
  ui.advance(1.0);
  EXPECT_EQ(ticks, 5);
}

}  // namespace
}  // namespace lumora::testing
