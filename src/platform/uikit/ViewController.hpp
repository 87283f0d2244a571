#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/AlertController.hpp"
#include "platform/uikit/Storyboard.hpp"
#include "platform/uikit/Timer.hpp"
#include "platform/uikit/View.hpp"

namespace lumora {

class Clock;
class KeyValueStore;
class PhoneWindow;
class Services;
class ViewController;

struct Segue {
  std::string identifier;
  ViewController* source = nullptr;
  ViewController* destination = nullptr;
};

// The base of every screen. A screen builds its widgets in loadView() (each outlet a member
// whose objectName is the outlet's name) and fills them in viewDidLoad(). Transitions:
// a segue or presentation builds the destination and runs its loadView/viewDidLoad at once,
// inside the call; viewWillAppear runs inside the call too, viewDidAppear only after the
// current player action has returned to the event loop.
class ViewController : public View {
  Q_OBJECT
 public:
  explicit ViewController(QWidget* parent = nullptr);
  ~ViewController() override;

  // The storyboard class name ("WeeklySummaryViewController").
  const std::string& className() const { return className_; }
  void setClassName(const std::string& name);

  // Life cycle, as on the phone.
  virtual void loadView() {}
  virtual void viewDidLoad() {}
  virtual void viewWillAppear() {}
  virtual void viewDidAppear() {}
  virtual void viewWillDisappear() {}
  virtual void viewDidDisappear() {}
  // Called on the source before the destination's view loads.
  virtual void prepareForSegue(const Segue& segue) { (void)segue; }

  void loadViewIfNeeded();
  bool isViewLoaded() const { return loaded_; }

  // Navigation. Each returns false (and logs) when the transition was refused.
  bool performSegue(const std::string& identifier);
  template <class Source, class Destination>
  bool performSegue(const Route<Source, Destination>& route) {
    return performSegue(std::string(route.identifier));
  }
  bool present(std::unique_ptr<ViewController> screen, PresentationStyle style = PresentationStyle::FullScreen);
  bool present(AlertController alert);
  bool pushViewController(std::unique_ptr<ViewController> screen);
  // Dismisses what this screen presents, or else this screen (and the screens pushed on it).
  void dismiss();
  void popViewController();
  ViewController* presentingViewController() const;
  ViewController* presentedViewController() const;

  // Ends editing of every text field and text view of the screen (hides the keyboard).
  void endEditing();

  // Timers and delayed blocks on the game's clock; each firing is one player action.
  // They stop when the screen is dismissed or destroyed.
  Timer* scheduledTimer(double interval, bool repeats, std::function<void(Timer&)> block);
  Timer* after(double seconds, std::function<void()> block);
  void invalidateTimers();

  PhoneWindow* window() const { return window_; }
  Services* services() const;
  Clock* clock() const;
  KeyValueStore* store() const;

  // Names a widget as an outlet (objectName) and hands it back, for builder-style layouts.
  template <class W>
  W* outlet(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
  }

 private:
  friend class PhoneWindow;
  std::string className_;
  bool loaded_ = false;
  PhoneWindow* window_ = nullptr;
  std::vector<std::unique_ptr<Timer>> timers_;
};

}  // namespace lumora
