/*
 * Implements the screen base: navigation calls forward to the PhoneWindow the screen is attached
 * to and refuse, mostly with a log line, when it has none; timers are owned here and each firing
 * runs as a player action; services, clock and store come from the window's context.
 */
#include "platform/uikit/ViewController.hpp"

#include "platform/foundation/Console.hpp"
#include "platform/uikit/PhoneWindow.hpp"
#include "platform/uikit/TextField.hpp"
#include "platform/uikit/TextView.hpp"

namespace lumora {

ViewController::ViewController(QWidget* parent) : View(parent) {
  // Screens start opaque white, so pageColorBehind stops at the screen itself when walking up from
  // its widgets.
  setBackgroundColor(QColor(Qt::white));
}

ViewController::~ViewController() { invalidateTimers(); }

void ViewController::setClassName(const std::string& name) {
  className_ = name;
  setObjectName(QString::fromStdString(name));
}

void ViewController::loadViewIfNeeded() {
  // The flag is set before loadView so a nested loadViewIfNeeded call during loading returns at
  // once instead of loading twice.
  if (loaded_) return;
  loaded_ = true;
  loadView();
  viewDidLoad();
}

bool ViewController::performSegue(const std::string& identifier) {
  if (!window_) {
    consolePrint("performSegue \"" + identifier + "\" on " + className_ + ", which is not on screen");
    return false;
  }
  return window_->performSegue(*this, identifier);
}

bool ViewController::present(std::unique_ptr<ViewController> screen, PresentationStyle style) {
  if (!window_) {
    consolePrint("Attempt to present a screen on " + className_ + ", which is not on screen");
    return false;
  }
  return window_->present(*this, std::move(screen), style, SegueKind::Modal);
}

bool ViewController::present(AlertController alert) {
  if (!window_) {
    consolePrint("Attempt to present alert \"" + alert.title + "\" on " + className_ + ", which is not on screen");
    return false;
  }
  return window_->presentAlert(*this, std::move(alert));
}

bool ViewController::pushViewController(std::unique_ptr<ViewController> screen) {
  // Unlike the other transitions, a push without a window fails without logging.
  if (!window_) return false;
  return window_->present(*this, std::move(screen), PresentationStyle::FullScreen, SegueKind::Push);
}

void ViewController::dismiss() {
  if (window_) window_->dismiss(*this);
}

void ViewController::popViewController() {
  if (window_) window_->pop(*this);
}

ViewController* ViewController::presentingViewController() const {
  return window_ ? window_->presentingScreen(*this) : nullptr;
}

ViewController* ViewController::presentedViewController() const {
  return window_ ? window_->presentedScreen(*this) : nullptr;
}

void ViewController::endEditing() {
  for (auto* field : findChildren<TextField*>()) field->resignFirstResponder();
  for (auto* view : findChildren<TextView*>()) view->resignFirstResponder();
}

Timer* ViewController::scheduledTimer(double interval, bool repeats, std::function<void(Timer&)> block) {
  // A screen not attached to a window has no clock, so the timer is refused and nullptr returned;
  // callers must check the result.
  Clock* c = clock();
  if (!c) {
    consolePrint("Timer on " + className_ + " ignored: the screen is not on screen");
    return nullptr;
  }
  // Each firing runs through runAsAction with this screen, so timer blocks count as player
  // actions.
  timers_.push_back(std::make_unique<Timer>(*c, interval, repeats, std::move(block),
                                            [this](const std::function<void()>& run) { runAsAction(this, run); }));
  return timers_.back().get();
}

Timer* ViewController::after(double seconds, std::function<void()> block) {
  return scheduledTimer(seconds, false, [block = std::move(block)](Timer&) { block(); });
}

void ViewController::invalidateTimers() {
  // Stops each timer without removing it from timers_.
  for (auto& timer : timers_) timer->invalidate();
}

// Each accessor returns nullptr while the screen has no window.
Services* ViewController::services() const { return window_ ? window_->context().services : nullptr; }
Clock* ViewController::clock() const { return window_ ? window_->context().clock : nullptr; }
KeyValueStore* ViewController::store() const { return window_ ? window_->context().store : nullptr; }

}  // namespace lumora
