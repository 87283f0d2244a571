#include "app/AppSession.hpp"

#include <QAbstractEventDispatcher>
#include <chrono>
#include <exception>
#include <system_error>

#include "app/GameStoryboard.hpp"
#include "app/MovieManagementViewController.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/uikit/QtClock.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "state/SaveDamageReport.hpp"
#include "week/EndWeek.hpp"

namespace lumora {

namespace {
std::unique_ptr<KeyValueStore> openStore(const SessionOptions& options) {
  if (!options.dataDirectory) return KeyValueStore::openInMemory();
  std::error_code ec;
  std::filesystem::create_directories(*options.dataDirectory, ec);
  if (ec)
    throw StoreError("The save folder " + options.dataDirectory->string() + " cannot be created (" +
                     ec.message() + "). Choose another folder with --data-dir.");
  return KeyValueStore::open(*options.dataDirectory / AppSession::kSaveFileName);
}
}  // namespace

AppSession::AppSession(const SessionOptions& options)
    : launchHeap_(options.dataDirectory ? *options.dataDirectory / kSaveFileName : std::filesystem::path()),
      store_(openStore(options)),
      random_(options.seed ? SystemRandom(*options.seed) : SystemRandom()) {
  if (options.manualClock) {
    auto manual = std::make_unique<ManualClock>();
    manual_ = manual.get();
    clock_ = std::move(manual);
  } else {
    clock_ = std::make_unique<QtClock>();
  }
  game_ = std::make_unique<Game>(*store_, notifications_, random_, *clock_);
  services_ = std::make_unique<Services>(*store_);
  registerGameScreens(storyboard_);
  storyboard_.setFailureHandler([](const std::string& message) { consolePrint(message); });
  window_ = std::make_unique<PhoneWindow>(
      storyboard_,
      PlatformContext{game_.get(), store_.get(), clock_.get(), &notifications_, services_.get()});
}

AppSession::~AppSession() {
  // The window's screens go first: they hold observers and timers on what follows, and the
  // game on the save beneath it.
  window_.reset();
  // The save as the disk holds it, while the game still holds everything to write it again.
  if (launched_) {
    try {
      store_->checkBeforeClosing();
    } catch (const std::exception& e) {
      consolePrint(e.what());
    }
  }
  game_.reset();
}

void AppSession::launch() {
  appDelegate_.didFinishLaunching();
  appDelegate_.configurationForConnectingScene("Application");
  sceneDelegate_.setWindow(window_.get());
  sceneDelegate_.sceneWillConnect();
  // Start-up is one action: the whole state is in memory before any screen can act, so no
  // screen depends on which one happens to be shown first.
  window_->runAction([this] {
    const auto loading = std::chrono::steady_clock::now();
    loadSavedGame(*game_);
    loadMilliseconds_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loading).count();
    const std::vector<TabItem>& tabs = storyboard_.initialTabs();
    if (tabs.empty())
      window_->setRootScreen(storyboard_.initialScreen());
    else
      window_->setRootTabs(tabs, initialTabIndex(*game_, tabs));
  });
  launched_ = true;
  showSaveDamage();
  window_->setAfterSettle([this] { showSaveDamage(); });
  // The checkpoint a week's end asked for, once the summary is on screen and nothing waits.
  if (QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance()) {
    QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, window_.get(), [this] { idle(); });
  }
}

void AppSession::idle() {
  runIdleStep(*store_);
}

void AppSession::saveToDisk() {
  if (!store_->inAction()) store_->checkpoint();
}

// What the save was found to hold damaged, said once: at launch, and when a screen's loading
// finds more (a value read only when its screen opens), in the log and in an alert that waits for
// no answer. While another alert shows, it waits for the next chance.
void AppSession::showSaveDamage() {
  const SaveDamage& damage = store_->damage();
  const std::string message = saveDamageMessage(damageSince(damage, damageTold_));
  if (message.empty()) return;
  ViewController* top = window_->topScreen();
  if (top == nullptr || window_->presentedAlert() != nullptr) return;
  consolePrint(std::string(kSaveDamageTitle) + ": " + message);
  // The career hub asks an unnamed actor's name as it appears, which the alert kept away (a named
  // life's lost name among the damage): once the alert has gone, it asks.
  const auto askAgain = [this] {
    if (auto* hub = dynamic_cast<MovieManagementViewController*>(window_->topScreen())) hub->viewDidAppear();
  };
  if (window_->presentAlert(
          *top,
          AlertController(kSaveDamageTitle, message).addAction("OK", AlertActionStyle::Default, askAgain))) {
    damageTold_ = damageTold(damage);
    // Told: a later launch need not say it again.
    store_->damageTold();
  }
}

}  // namespace lumora
