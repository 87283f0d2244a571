#pragma once

#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "platform/uikit/GestureRecognizer.hpp"

namespace lumora {

class PhoneWindow;
class ViewController;

// Plays a player's input on the window's top screen by outlet name, as the test harness
// and the scenario driver do. Each call returns "" on success, else what went wrong (an
// unknown outlet, a hidden one, a missing row...). After each input the appearance calls
// that wait for the event loop run, as they would after a real tap.
class ScreenDriver {
 public:
  explicit ScreenDriver(PhoneWindow& window) : window_(window) {}

  std::string tap(const std::string& outlet);
  std::string tapRow(const std::string& outlet, int row, int section = 0);
  // Scrolls a table's or collection's row into view and reads its texts into `texts`.
  std::string readRow(const std::string& outlet, int row, int section, std::vector<std::string>& texts);
  // Presses the outlet named `cellOutlet` inside a row of a table or collection (a cell's own
  // button), the row scrolled into view first.
  std::string tapCell(const std::string& outlet, int row, const std::string& cellOutlet, int section = 0);
  std::string type(const std::string& outlet, const std::string& text);
  std::string select(const std::string& outlet, int index);
  std::string swipe(SwipeGestureRecognizer::Direction direction);
  std::string answer(const std::string& actionTitle);
  std::string dismiss();
  std::string show(const std::string& className);
  // Taps the tab bar's tab with this title ("Home").
  std::string selectTab(const std::string& title);
  // Scrolls a table, collection or other scrolling outlet by `dy` points (down when positive).
  std::string scroll(const std::string& outlet, int dy);

  // Runs what waits for the event loop: appearance calls and the deletion of dismissed screens.
  void settle();
  // settle(), then every animation brought to rest on the game clock (see finishAnimations):
  // what a look at the screen sees does not depend on how fast it was taken.
  void settleAnimations();
  // The window after settleAnimations().
  QImage screenshot();

  // Told as each input starts (true) and once it has settled (false), the screens' reactions
  // included; the settling inside an input is not told again. The harness and the scenarios
  // audit the screens' writes this way.
  void watchInputs(std::function<void(bool started)> watcher) { watcher_ = std::move(watcher); }

 private:
  class Watched;
  std::string locate(const std::string& outlet, QWidget*& widget);
  std::string press(QWidget* widget, const std::string& outlet);
  PhoneWindow& window_;
  std::function<void(bool started)> watcher_;
  int inputDepth_ = 0;
};

}  // namespace lumora
