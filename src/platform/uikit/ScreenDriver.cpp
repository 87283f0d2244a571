/*
 * Drives the window's top screen by outlet name. Each public input resolves its outlet through
 * locate, acts on the widget according to its Qt type, then calls settle so posted events and
 * appearance calls run as after a real tap. Failures come back as text, and an empty string means
 * success. A Watched guard on each input counts nesting in inputDepth_, so the watcher hears true
 * once at the outermost start and false once after its settling. settleAnimations and screenshot
 * also bring animations to rest on the game clock.
 */
#include "platform/uikit/ScreenDriver.hpp"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QScrollBar>

#include "platform/foundation/Clock.hpp"
#include "platform/uikit/Animations.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/CellListView.hpp"
#include "platform/uikit/Outlets.hpp"
#include "platform/uikit/PhoneWindow.hpp"
#include "platform/uikit/PickerView.hpp"
#include "platform/uikit/SegmentedControl.hpp"
#include "platform/uikit/Stepper.hpp"
#include "platform/uikit/Switch.hpp"
#include "platform/uikit/TextField.hpp"
#include "platform/uikit/TextView.hpp"
#include "platform/uikit/ViewController.hpp"

namespace lumora {

// One input, told to the watcher once whatever it nests.
class ScreenDriver::Watched {
 public:
  // The post-increment tests the depth before this guard is counted, so only the outermost guard
  // reports a start; the guard inside settle, called from tap, nests at depth 1 and stays silent.
  explicit Watched(ScreenDriver& driver) : driver_(driver) {
    if (driver_.inputDepth_++ == 0 && driver_.watcher_) driver_.watcher_(true);
  }
  ~Watched() {
    // The last guard to leave reports the end, and by then the settle inside its scope has already
    // run.
    if (--driver_.inputDepth_ == 0 && driver_.watcher_) driver_.watcher_(false);
  }
  // A copy would decrement the depth a second time, so copying is refused.
  Watched(const Watched&) = delete;
  Watched& operator=(const Watched&) = delete;

 private:
  ScreenDriver& driver_;
};

// Posted events run first, then the window's own settling. Deferred deletes are flushed last, so
// objects given to deleteLater during those steps are gone before the input returns.
void ScreenDriver::settle() {
  Watched input(*this);
  QCoreApplication::sendPostedEvents();
  window_.settle();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Settling first lets work started by appearance calls exist before animations are finished.
// Settling again runs whatever their completion posts. Without a clock, time 0 is passed.
void ScreenDriver::settleAnimations() {
  Watched input(*this);
  settle();
  const Clock* clock = window_.context().clock;
  finishAnimations(&window_, clock ? clock->now() : 0.0);
  settle();
}

QImage ScreenDriver::screenshot() {
  settleAnimations();
  return window_.grab().toImage();
}

// dy is added to the vertical bar's value, and the scroll bar keeps the result inside its range:
// at value 100, dy -300 stops at the minimum.
std::string ScreenDriver::scroll(const std::string& outlet, int dy) {
  Watched input(*this);
  QWidget* widget = nullptr;
  if (auto error = locate(outlet, widget); !error.empty()) return error;
  auto* area = qobject_cast<QAbstractScrollArea*>(widget);
  if (!area) return "outlet " + outlet + " (" + outletKind(widget) + ") does not scroll";
  QScrollBar* bar = area->verticalScrollBar();
  bar->setValue(bar->value() + dy);
  settle();
  return {};
}

// On success, widget is set and "" is returned. While an alert is up, only qt_alertTextField can
// be found, searched by object name across the whole window and only when the alert takes typed
// text. Any other outlet gets a message naming the alert.
std::string ScreenDriver::locate(const std::string& outlet, QWidget*& widget) {
  ViewController* top = window_.topScreen();
  if (!top) return "no screen is shown";
  if (const AlertController* alert = window_.presentedAlert()) {
    // Only the alert's own field can be typed in while it is up.
    widget = nullptr;
    if (alert->typedText && outlet == "qt_alertTextField")
      widget = window_.findChild<TextField*>(QString::fromStdString(outlet));
    return widget ? "" : "an alert is up (\"" + alert->title + "\"); answer it first";
  }
  // The outlet is looked up on the top screen only; screens underneath cannot be reached.
  widget = findOutlet(*top, outlet);
  if (!widget) return "no outlet " + outlet + " on " + top->className();
  if (outletHidden(widget, *top)) return "outlet " + outlet + " is hidden";
  return {};
}

std::string ScreenDriver::tap(const std::string& outlet) {
  Watched input(*this);
  QWidget* widget = nullptr;
  if (auto error = locate(outlet, widget); !error.empty()) return error;
  return press(widget, outlet);
}

// The row is range-checked before anything scrolls, so a bad row or section is reported instead of
// being passed to scrollToItem.
std::string ScreenDriver::tapCell(const std::string& outlet, int row, const std::string& cellOutlet,
                                  int section) {
  Watched input(*this);
  QWidget* widget = nullptr;
  if (auto error = locate(outlet, widget); !error.empty()) return error;
  auto* list = qobject_cast<CellListView*>(widget);
  if (!list) return "outlet " + outlet + " is not a table or collection";
  const IndexPath path{section, row};
  if (section < 0 || section >= list->sectionCount() || row < 0 || row >= list->itemCount(section))
    return "outlet " + outlet + " has no row " + std::to_string(row) + " in section " +
           std::to_string(section);
  ReusableCell* cell = list->scrollToItem(path);
  if (!cell) return "outlet " + outlet + " built no cell for row " + std::to_string(row);
  QWidget* inside = nullptr;
  // A visible match replaces whatever was found before, so the last visible child wins; with none
  // visible, the first match is kept. For the children hidden A, visible B and visible C, the
  // result is C.
  for (QWidget* child : cell->findChildren<QWidget*>(QString::fromStdString(cellOutlet)))
    if (!inside || child->isVisibleTo(cell)) inside = child;
  const std::string where = "row " + std::to_string(row) + " of " + outlet;
  if (!inside) return where + " has no outlet " + cellOutlet;
  if (!inside->isVisibleTo(cell)) return "outlet " + cellOutlet + " of " + where + " is hidden";
  return press(inside, cellOutlet);
}

// The widget types are tried in order, and the first that matches takes the tap. A disabled button
// does nothing but still counts as success. A stepper steps up by one. A text field or text view
// takes focus as a player action. Otherwise a direct child tap recognizer is triggered.
std::string ScreenDriver::press(QWidget* widget, const std::string& outlet) {
  if (auto* button = qobject_cast<Button*>(widget)) {
    if (button->isEnabled()) button->click();
  } else if (auto* toggle = qobject_cast<Switch*>(widget)) {
    toggle->toggle();
  } else if (auto* stepper = qobject_cast<Stepper*>(widget)) {
    stepper->step(+1);
  } else if (auto* field = qobject_cast<TextField*>(widget)) {
    runAsAction(field, [field] { field->becomeFirstResponder(); });
  } else if (auto* text = qobject_cast<TextView*>(widget)) {
    runAsAction(text, [text] { text->becomeFirstResponder(); });
  } else if (auto* recognizer = widget->findChild<TapGestureRecognizer*>(QString(), Qt::FindDirectChildrenOnly)) {
    recognizer->trigger();
  } else {
    return "outlet " + outlet + " (" + outletKind(widget) + ") does not respond to taps";
  }
  settle();
  return {};
}

// A row that cannot be scrolled to and one whose tap is refused give the same "no row" message.
std::string ScreenDriver::tapRow(const std::string& outlet, int row, int section) {
  Watched input(*this);
  QWidget* widget = nullptr;
  if (auto error = locate(outlet, widget); !error.empty()) return error;
  auto* list = qobject_cast<CellListView*>(widget);
  if (!list) return "outlet " + outlet + " is not a table or collection";
  // A player scrolls a row into view before tapping it.
  if (!list->scrollToItem(IndexPath{section, row}) || !list->tapItem(IndexPath{section, row}))
    return "outlet " + outlet + " has no row " + std::to_string(row) + " in section " + std::to_string(section);
  settle();
  return {};
}

// The texts are read only after settle, so work posted by the scroll has run; on any error, texts
// is left as it was.
std::string ScreenDriver::readRow(const std::string& outlet, int row, int section,
                                  std::vector<std::string>& texts) {
  QWidget* widget = nullptr;
  if (auto error = locate(outlet, widget); !error.empty()) return error;
  auto* list = qobject_cast<CellListView*>(widget);
  if (!list) return "outlet " + outlet + " is not a table or collection";
  ReusableCell* cell = list->scrollToItem(IndexPath{section, row});
  if (!cell)
    return "outlet " + outlet + " has no row " + std::to_string(row) + " in section " +
           std::to_string(section);
  settle();
  texts = cell->visibleTexts();
  return {};
}

std::string ScreenDriver::type(const std::string& outlet, const std::string& text) {
  Watched input(*this);
  QWidget* widget = nullptr;
  if (auto error = locate(outlet, widget); !error.empty()) return error;
  auto* field = qobject_cast<TextField*>(widget);
  auto* view = qobject_cast<TextView*>(widget);
  if (!field && !view) return "outlet " + outlet + " is not a text field or text view";
  // The player cannot write where the screen only shows.
  if ((field && field->isReadOnly()) || (view && view->isReadOnly()) || !widget->isEnabled())
    return "outlet " + outlet + " is read-only";
  if (field)
    field->typeText(text);
  else
    view->typeText(text);
  settle();
  return {};
}

// The meaning of index depends on the control: a segment index, a row in the picker's first
// component, the stepper's exact new value, or for a switch on when nonzero.
std::string ScreenDriver::select(const std::string& outlet, int index) {
  Watched input(*this);
  QWidget* widget = nullptr;
  if (auto error = locate(outlet, widget); !error.empty()) return error;
  if (auto* segments = qobject_cast<SegmentedControl*>(widget)) {
    if (index < 0 || index >= segments->numberOfSegments())
      return "outlet " + outlet + " has no segment " + std::to_string(index);
    segments->tapSegment(index);
  } else if (auto* picker = qobject_cast<PickerView*>(widget)) {
    if (!picker->chooseRow(index, 0)) return "outlet " + outlet + " has no row " + std::to_string(index);
  } else if (auto* stepper = qobject_cast<Stepper*>(widget)) {
    stepper->changeTo(index);
  } else if (auto* toggle = qobject_cast<Switch*>(widget)) {
    // The switch toggles only when its state differs from the one asked for: off with index 2
    // turns on, while on with index 1 stays as it is.
    if (toggle->isOn() != (index != 0)) toggle->toggle();
  } else {
    return "outlet " + outlet + " (" + outletKind(widget) + ") has nothing to select";
  }
  settle();
  return {};
}

// The first swipe recognizer anywhere under the top screen with this direction is triggered; an
// alert blocks every swipe.
std::string ScreenDriver::swipe(SwipeGestureRecognizer::Direction direction) {
  Watched input(*this);
  ViewController* top = window_.topScreen();
  if (!top) return "no screen is shown";
  if (window_.presentedAlert()) return "an alert is up; answer it first";
  for (auto* recognizer : top->findChildren<SwipeGestureRecognizer*>())
    if (recognizer->direction() == direction) {
      recognizer->trigger();
      settle();
      return {};
    }
  return top->className() + " does not respond to that swipe";
}

std::string ScreenDriver::answer(const std::string& actionTitle) {
  Watched input(*this);
  const AlertController* alert = window_.presentedAlert();
  if (!alert) return "no alert is up";
  // The action title is checked first, so an unknown title returns a message instead of reaching
  // answerAlert.
  if (!alert->action(actionTitle)) return "the alert \"" + alert->title + "\" has no action \"" + actionTitle + "\"";
  window_.answerAlert(actionTitle);
  settle();
  return {};
}

// An alert is dismissed before any screen. The root screen is never dismissed.
std::string ScreenDriver::dismiss() {
  Watched input(*this);
  if (window_.presentedAlert()) {
    window_.dismissAlert();
    settle();
    return {};
  }
  ViewController* top = window_.topScreen();
  if (!top || top == window_.rootScreen()) return "nothing to dismiss";
  window_.runAction([&] {
    window_.pop(*top);  // a pushed screen goes back; a presented one is dismissed
    // If popping left this screen on top, it was presented rather than pushed, so it is dismissed
    // instead.
    if (window_.topScreen() == top) top->dismiss();
  });
  settle();
  return {};
}

std::string ScreenDriver::selectTab(const std::string& title) {
  Watched input(*this);
  std::string titles;
  // The titles of tabs that do not match are gathered for the error message, so tabs Home and Shop
  // asked for Map give "no tab Map (tabs: Home, Shop)". An empty list at the end means the window
  // has no tabs.
  for (std::size_t i = 0; i < window_.tabCount(); ++i) {
    if (window_.tabTitle(i) != title) {
      titles += (titles.empty() ? "" : ", ") + window_.tabTitle(i);
      continue;
    }
    if (window_.presentedAlert()) return "an alert is up (\"" + window_.presentedAlert()->title + "\"); answer it first";
    // A tab can only be chosen while the root screen is on top; a pushed or presented screen must
    // go first.
    if (window_.topScreen() != window_.rootScreen())
      return window_.topScreen()->className() + " covers the tab bar; dismiss it first";
    window_.runAction([&] { window_.selectTab(i); });
    settle();
    return {};
  }
  if (titles.empty()) return "there is no tab bar";
  return "no tab " + title + " (tabs: " + titles + ")";
}

// With no screen shown, the new screen becomes the root. Otherwise it is presented full screen and
// modally over the top screen.
std::string ScreenDriver::show(const std::string& className) {
  Watched input(*this);
  if (!window_.storyboard().hasScreen(className)) return "unknown screen class " + className;
  ViewController* shown = nullptr;
  window_.runAction([&] {
    ViewController* top = window_.topScreen();
    auto screen = window_.instantiate(className);
    if (!screen) return;
    if (!top) {
      shown = window_.setRootScreen(std::move(screen));
      return;
    }
    ViewController* raw = screen.get();
    if (window_.present(*top, std::move(screen), PresentationStyle::FullScreen, SegueKind::Modal)) shown = raw;
  });
  // shown stays null when instantiate returns nothing or present refuses.
  if (!shown) return "screen " + className + " could not be shown (an alert is up, or it needs the game)";
  settle();
  return {};
}

}  // namespace lumora
