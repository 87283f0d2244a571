#pragma once

#include <memory>
#include <string>
#include <vector>

#include "actions/ActionAudit.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/KeyValueStore.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RandomSource.hpp"
#include "platform/services/Services.hpp"
#include "platform/uikit/Outlets.hpp"
#include "platform/uikit/PhoneWindow.hpp"
#include "platform/uikit/ScreenDriver.hpp"
#include "platform/uikit/Storyboard.hpp"
#include "platform/uikit/ViewController.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::testing {

// A fresh screen context for one test: a fresh game (in-memory save, manual clock, scripted
// random source, first-launch state; see TestGame), recording services, a console capture
// and an offscreen phone window whose screens are built with that game. Inputs go
// through the same driver as the scenario tool; each returns after the appearance calls
// that follow it have run. A failed input (unknown outlet, no alert...) fails the test.
class UiHarness {
 public:
  // `registerScreens` fills the storyboard (tests register their own screens, or the game's).
  // The screens get a game context built on the harness's store, random source and clock
  // (first-launch state; the default stars draw their ratings first). The second argument
  // is kept for older call sites: every harness has a game.
  explicit UiHarness(const std::function<void(Storyboard&)>& registerScreens = {}, bool withGame = true);
  // The same on a save of your own (a copy of a long career's), not yet loaded into the game.
  UiHarness(const std::function<void(Storyboard&)>& registerScreens, std::unique_ptr<KeyValueStore> store);
  ~UiHarness();

  Storyboard& storyboard() { return storyboard_; }
  PhoneWindow& window() { return *window_; }
  Game& game() { return test_.game; }
  GameState& state() { return test_.game.state; }
  KeyValueStore& store() { return *test_.store; }
  ManualClock& clock() { return test_.clock; }
  NotificationCenter& notifications() { return test_.notifications; }
  ScriptedRandom& random() { return test_.random; }
  Services& services() { return *services_; }
  ConsoleCapture& console() { return console_; }
  FeedbackLog& feedback() { return window_->feedback(); }

  // What the action audit found during an input, one line per input: the writes the screens made
  // outside any action of the catalogue, and the entries they ran that the catalogue does not
  // list ("ScreenViewController wrote KEY outside any action"); each also fails the test unless
  // expected.
  const std::vector<std::string>& auditFindings() const { return auditFindings_; }
  void expectAuditFindings(bool expect) { expectAuditFindings_ = expect; }

  // Storyboard failures (unknown segues); each also fails the test unless expected.
  const std::vector<std::string>& failures() const { return failures_; }
  void expectFailures(bool expect) { expectFailures_ = expect; }

  ViewController* show(const std::string& className);
  // The storyboard's tab bar as the root, with the tab of this title shown.
  ViewController* showTabs(const std::string& selectedTitle);
  ViewController* top() const { return window_->topScreen(); }
  template <class T>
  T* top() const {
    return dynamic_cast<T*>(window_->topScreen());
  }
  QWidget* find(const std::string& outlet) const;
  template <class T>
  T* find(const std::string& outlet) const {
    return dynamic_cast<T*>(find(outlet));
  }
  std::string text(const std::string& outlet) const;

  void tap(const std::string& outlet);
  void tapRow(const std::string& outlet, int row, int section = 0);
  void tapCell(const std::string& outlet, int row, const std::string& cellOutlet, int section = 0);
  // The row's picture as the player sees it (scrolled into view), to compare one row before and
  // after an input, though a page or alert covers its list; a null picture when there is no such
  // list or row.
  QImage rowLook(const std::string& outlet, int row, int section = 0);
  void type(const std::string& outlet, const std::string& text);
  void select(const std::string& outlet, int index);
  void swipe(SwipeGestureRecognizer::Direction direction);
  const AlertController* alert() const { return window_->presentedAlert(); }
  void answer(const std::string& actionTitle);
  void dismiss();
  void selectTab(const std::string& title);
  void advance(double seconds);
  void settle() { driver_->settle(); }
  const std::vector<std::string>& segues() const { return window_->segueLog(); }
  QImage screenshot() { return driver_->screenshot(); }

 private:
  void check(const std::string& what, const std::string& error);
  // Fails the test on what the audit found during the input `where` took place.
  void endAudit(const std::string& where);

  ConsoleCapture console_;
  TestGame test_;
  std::unique_ptr<Services> services_;
  Storyboard storyboard_;
  std::unique_ptr<PhoneWindow> window_;
  std::unique_ptr<ScreenDriver> driver_;
  std::vector<std::string> failures_;
  bool expectFailures_ = false;
  ActionAudit audit_{test_.game};
  std::string auditedScreen_;
  std::vector<std::string> auditFindings_;
  bool expectAuditFindings_ = false;
};

// The share of the pixels of two pictures of one view that differ (1 when their sizes do): how
// much of a row a selection's mark shades, for one.
double shareOfPixelsChanged(const QImage& before, const QImage& after);
// The contrast of two pixels, as legibility is measured (1 for the same colour, 21 at most).
double pixelContrast(QRgb a, QRgb b);

}  // namespace lumora::testing
