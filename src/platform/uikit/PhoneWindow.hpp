#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/AlertController.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Storyboard.hpp"

namespace lumora {

class Clock;
class Game;
class KeyValueStore;
class NotificationCenter;
class Services;
class Label;
class View;
class ViewController;

// What the screens reach through their window. The game may be null for screens that
// need none (the platform's own sheets, test screens).
struct PlatformContext {
  Game* game = nullptr;
  KeyValueStore* store = nullptr;
  Clock* clock = nullptr;
  NotificationCenter* notifications = nullptr;
  Services* services = nullptr;
};

// What the feedback helpers did, for tests (a desktop has no haptic motor).
struct FeedbackLog {
  int hapticImpacts = 0;
  std::vector<std::string> bounces;  // objectName of each bounced view, in order
  std::vector<std::string> pulses;   // objectName of each view given a repeating pulse
  std::vector<std::pair<std::string, double>> strokeAnimations;  // view, target value
  int bounceCount(const std::string& name) const;
  void clear() { *this = FeedbackLog{}; }
};

// The phone-shaped window (390 x 844) and the presentation machinery: the stack of
// screens (presented or pushed), an optional tab bar of root screens, the one alert or
// menu at a time, and the appearance calls that wait for the event loop.
class PhoneWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kWidth = 390;
  static constexpr int kHeight = 844;
  static constexpr int kTabBarHeight = 64;

  PhoneWindow(const Storyboard& storyboard, PlatformContext context, QWidget* parent = nullptr);
  ~PhoneWindow() override;

  static PhoneWindow* forWidget(const QWidget* widget);

  const Storyboard& storyboard() const { return storyboard_; }
  const PlatformContext& context() const { return context_; }
  void setServices(Services* services) { context_.services = services; }

  // Replaces every screen with a new root screen built by the storyboard. Returns null
  // (and reports through the storyboard) when the class cannot be built.
  ViewController* setRootScreen(const std::string& className);
  ViewController* setRootScreen(std::unique_ptr<ViewController> screen);
  // Replaces every screen with a tab bar of root screens. Every tab is built now; the selected
  // one's view and those that load at launch (TabItem::loadsAtLaunch) are loaded now, in tab
  // order, each other tab's when it is first selected. Returns the selected screen, or null
  // (reported through the storyboard) when a tab cannot be built.
  ViewController* setRootTabs(const std::vector<TabItem>& tabs, std::size_t selected);
  // Shows another tab, as a tap on its button does. False when there is no such tab, or a
  // presented screen or an alert covers the tab bar.
  bool selectTab(std::size_t index);
  std::size_t tabCount() const { return tabs_.size(); }
  std::size_t selectedTab() const { return selectedTab_; }
  const std::string& tabTitle(std::size_t index) const { return tabs_.at(index).title; }
  ViewController* tabScreen(std::size_t index) const;
  // The root screen: the selected tab's screen when there is a tab bar.
  ViewController* rootScreen() const;
  ViewController* topScreen() const;
  std::vector<ViewController*> screens() const;
  std::unique_ptr<ViewController> instantiate(const std::string& className) const;

  bool performSegue(ViewController& source, const std::string& identifier);
  bool present(ViewController& presenter, std::unique_ptr<ViewController> screen, PresentationStyle style,
               SegueKind kind);
  void dismiss(ViewController& screen);
  void pop(ViewController& screen);
  ViewController* presentingScreen(const ViewController& screen) const;
  ViewController* presentedScreen(const ViewController& screen) const;

  // One alert (or menu) at a time; presenting over anything is ignored and logged.
  bool presentAlert(ViewController& presenter, AlertController alert);
  bool presentMenu(QWidget* anchor, const Menu& menu);
  const AlertController* presentedAlert() const;
  // Taps the action with this title: the alert goes, then the handler runs as one action.
  bool answerAlert(const std::string& actionTitle);
  void dismissAlert();

  // Runs the appearance calls that wait for the event loop (the event loop does this by
  // itself; tests call it after each simulated event).
  void settle();
  bool hasPendingTransitions() const { return !pending_.empty(); }
  // Runs after each settle, once the screens have loaded and appeared (the session tells there
  // what a screen's loading found damaged).
  void setAfterSettle(std::function<void()> hook) { afterSettle_ = std::move(hook); }

  // Runs `block` as one player action: one store transaction. A save the disk refuses is said
  // in an alert (once for each reason) and retried every few seconds until it is written.
  void runAction(const std::function<void()>& block);
  static constexpr int kSaveRetryMs = 3000;

  FeedbackLog& feedback() { return feedback_; }
  // "Source -identifier-> Destination" for every segue performed.
  const std::vector<std::string>& segueLog() const { return segueLog_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Entry {
    QPointer<ViewController> screen;
    SegueKind kind;
    PresentationStyle style;
  };
  class AlertOverlay;
  struct Tab {
    QPointer<ViewController> screen;
    std::string title;
    Button* button = nullptr;
    Label* caption = nullptr;  // the title under the icon
  };

  int indexOf(const ViewController& screen) const;
  bool canPresentFrom(const ViewController& presenter, const std::string& what);
  void attach(ViewController& screen);
  void layoutScreens();
  void removeFrom(int index);
  void enqueue(std::function<void()> step);
  void retire(ViewController* screen);
  void clearTabs();
  void clearScreens();
  void sayIfNotSaved();
  void retrySave();
  ViewController* appearAsRoot(ViewController* root);

  const Storyboard& storyboard_;
  PlatformContext context_;
  std::vector<Entry> stack_;
  std::optional<AlertController> alert_;
  QPointer<ViewController> alertPresenter_;
  AlertOverlay* overlay_ = nullptr;
  Button* backButton_ = nullptr;
  std::vector<Tab> tabs_;
  std::size_t selectedTab_ = 0;
  View* tabBar_ = nullptr;
  std::deque<std::function<void()>> pending_;
  bool flushQueued_ = false;
  bool settling_ = false;
  std::function<void()> afterSettle_;
  FeedbackLog feedback_;
  std::vector<std::string> segueLog_;
  std::string saidSaveFailure_;  // the failure last said, so that each is said once
  QTimer* saveRetry_ = nullptr;
};

// Runs `block` as one player action of the window that holds `origin` (directly when the
// widget is in no window).
void runAsAction(const QWidget* origin, const std::function<void()>& block);

}  // namespace lumora
