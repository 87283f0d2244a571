/*
 * Runs UI tests against a real phone window built from a storyboard, an in-memory store and a
 * screen driver, turning each driver error into a gtest failure named after the action. The
 * driver's input watcher starts a symbol and legibility audit when an input begins and ends it
 * when the input finishes. Its findings are kept in auditFindings_ and fail the test unless
 * expectAuditFindings_ is set. Storyboard failures are likewise kept in failures_ and fail the
 * test unless expectFailures_ is set. Two free helpers compare captured images pixel by pixel.
 */
#include "support/ui/UiHarness.hpp"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <cstdint>

#include "platform/uikit/CellListView.hpp"
#include "theme/Theme.hpp"

namespace lumora::testing {

// The second argument is ignored; the harness always runs on a fresh in-memory store.
UiHarness::UiHarness(const std::function<void(Storyboard&)>& registerScreens, bool /*withGame*/)
    : UiHarness(registerScreens, KeyValueStore::openInMemory()) {}

UiHarness::UiHarness(const std::function<void(Storyboard&)>& registerScreens,
                     std::unique_ptr<KeyValueStore> store)
    : test_(std::move(store)), services_(std::make_unique<Services>(*test_.store)) {
  // URLs are not opened and photos are not picked through a file dialog, so a test never leaves
  // the window or waits on a dialog.
  services_->urls.setLaunchesForReal(false);
  services_->photos.setUsesFileDialog(false);
  // Screens must be registered before the window is built, since the window reads the storyboard
  // it is given.
  if (registerScreens) registerScreens(storyboard_);
  // Every message is recorded so a test can inspect it, but it only fails the test when failures
  // are not expected.
  storyboard_.setFailureHandler([this](const std::string& message) {
    failures_.push_back(message);
    if (!expectFailures_) ADD_FAILURE() << "storyboard: " << message;
  });
  window_ = std::make_unique<PhoneWindow>(
      storyboard_,
      PlatformContext{&test_.game, test_.store.get(), &test_.clock, &test_.notifications, services_.get()});
  window_->show();
  driver_ = std::make_unique<ScreenDriver>(*window_);
  driver_->watchInputs([this](bool started) {
    if (started) {
      // The screen is named when the input starts, because the input may replace the top screen
      // before the audit ends.
      auditedScreen_ = top() ? top()->className() : std::string("no screen");
      audit_.begin();
      return;
    }
    endAudit(auditedScreen_);
  });
}

UiHarness::~UiHarness() {
  window_.reset();
  // Widgets the window queued with deleteLater are destroyed here, while the store and services
  // they may use still live.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void UiHarness::check(const std::string& what, const std::string& error) {
  if (!error.empty()) ADD_FAILURE() << what << ": " << error;
}

ViewController* UiHarness::show(const std::string& className) {
  check("show " + className, driver_->show(className));
  return top();
}

ViewController* UiHarness::showTabs(const std::string& selectedTitle) {
  const std::vector<TabItem>& tabs = storyboard_.initialTabs();
  // tabs.size() stands for "not found"; if two tabs share the title, the later one is chosen.
  std::size_t selected = tabs.size();
  for (std::size_t i = 0; i < tabs.size(); ++i)
    if (tabs[i].title == selectedTitle) selected = i;
  if (selected == tabs.size()) {
    ADD_FAILURE() << "no tab " << selectedTitle;
    return nullptr;
  }
  // The audit spans installing the tabs and settling, so anything drawn by the initial tab bar is
  // checked.
  audit_.begin();
  window_->runAction([&] { window_->setRootTabs(tabs, selected); });
  driver_->settle();
  endAudit("the tab bar");
  return top();
}

void UiHarness::endAudit(const std::string& where) {
  // An empty findings text means the audit found nothing.
  if (const std::string found = findingsText(audit_.end()); !found.empty()) {
    auditFindings_.push_back(where + " " + found);
    if (!expectAuditFindings_) ADD_FAILURE() << auditFindings_.back();
  }
}

QWidget* UiHarness::find(const std::string& outlet) const {
  ViewController* screen = top();
  QWidget* widget = screen ? findOutlet(*screen, outlet) : nullptr;
  if (!widget)
    ADD_FAILURE() << "no outlet " << outlet << " on " << (screen ? screen->className() : "(no screen)");
  return widget;
}

std::string UiHarness::text(const std::string& outlet) const {
  QWidget* widget = find(outlet);
  return widget ? outletText(widget) : std::string();
}

void UiHarness::tap(const std::string& outlet) {
  check("tap " + outlet, driver_->tap(outlet));
}
void UiHarness::tapRow(const std::string& outlet, int row, int section) {
  check("tap-row " + outlet, driver_->tapRow(outlet, row, section));
}
void UiHarness::tapCell(const std::string& outlet, int row, const std::string& cellOutlet, int section) {
  check("tap-cell " + outlet, driver_->tapCell(outlet, row, cellOutlet, section));
}
QImage UiHarness::rowLook(const std::string& outlet, int row, int section) {
  // The list may lie under the page its row opened: the topmost screen that has it.
  const std::vector<ViewController*> screens = window_->screens();
  // The search runs from the topmost screen down, so the list under a pushed page is still found.
  for (auto it = screens.rbegin(); it != screens.rend(); ++it)
    if (auto* table = qobject_cast<CellListView*>(findOutlet(**it, outlet))) {
      ReusableCell* cell = table->scrollToItem({section, row});
      return cell ? cell->grab().toImage() : QImage();
    }
  ADD_FAILURE() << "no list " << outlet << " on any screen";
  return QImage();
}
void UiHarness::type(const std::string& outlet, const std::string& text) {
  check("type " + outlet, driver_->type(outlet, text));
}
void UiHarness::select(const std::string& outlet, int index) {
  check("select " + outlet, driver_->select(outlet, index));
}
void UiHarness::swipe(SwipeGestureRecognizer::Direction direction) {
  check("swipe", driver_->swipe(direction));
}
void UiHarness::answer(const std::string& actionTitle) {
  // The title may be the alert's own, and answering destroys the alert: copy it first.
  const std::string title = actionTitle;
  const std::string error = driver_->answer(title);
  check("answer " + title, error);
}
void UiHarness::selectTab(const std::string& title) {
  check("tab " + title, driver_->selectTab(title));
}
void UiHarness::dismiss() {
  check("dismiss", driver_->dismiss());
}

void UiHarness::advance(double seconds) {
  // Settling after moving the clock lets timers and animations that are now due run before the
  // test looks.
  test_.clock.advance(seconds);
  driver_->settle();
}

double shareOfPixelsChanged(const QImage& before, const QImage& after) {
  // A size mismatch or a null image counts as everything changed, giving 1.
  if (before.size() != after.size() || before.isNull()) return 1;
  std::int64_t changed = 0;
  for (int y = 0; y < before.height(); ++y)
    for (int x = 0; x < before.width(); ++x) changed += before.pixel(x, y) != after.pixel(x, y);
  // For example, 2 differing pixels in a 10×10 image give 2 / 100 = 0.02.
  return double(changed) / (double(before.width()) * before.height());
}

double pixelContrast(QRgb a, QRgb b) {
  // Alpha is dropped, so the pixels are compared as opaque colours.
  const auto colour = [](QRgb p) { return Color{qRed(p) / 255.0, qGreen(p) / 255.0, qBlue(p) / 255.0, 1.0}; };
  return palette::contrast(colour(a), colour(b));
}

}  // namespace lumora::testing
