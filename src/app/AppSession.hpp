#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/AppDelegate.hpp"
#include "app/LaunchHeap.hpp"
#include "app/SceneDelegate.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/KeyValueStore.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RandomSource.hpp"
#include "platform/services/Services.hpp"
#include "platform/uikit/PhoneWindow.hpp"
#include "platform/uikit/Storyboard.hpp"
#include "state/SaveDamageReport.hpp"
#include "state/SavedGame.hpp"

namespace lumora {

class Game;

struct SessionOptions {
  // Where the save lives; none: an in-memory save (the scenario driver's default).
  std::optional<std::filesystem::path> dataDirectory;
  std::optional<std::uint64_t> seed;
  // A clock that moves only when advanced (the scenario driver); else real time.
  bool manualClock = false;
};

// Everything one run of the game holds: the save, the notification centre, the clock,
// the random source, the game, the services, the storyboard and the window. The app and
// the scenario driver each make one.
class AppSession {
 public:
  static constexpr const char* kSaveFileName = "lumora.sqlite";
  // The game's console lines, beside the save (see logConsoleToFile).
  static constexpr const char* kLogFileName = "lumora.log";

  // Opens the save; throws StoreError (with a message for the player) when it cannot.
  explicit AppSession(const SessionOptions& options);
  ~AppSession();
  AppSession(const AppSession&) = delete;
  AppSession& operator=(const AppSession&) = delete;

  // Launches as the phone does: the delegates, then the whole save loaded (one action),
  // then the storyboard's first screen.
  void launch();
  bool launched() const { return launched_; }
  // The game's idle step (runIdleStep), run as the event loop is about to block; the scenario
  // driver, which never waits on the loop, runs it between its lines.
  void idle();
  // How long the launch's load of the save took (milliseconds; 0 before the launch).
  double loadMilliseconds() const { return loadMilliseconds_; }
  // Everything played so far onto the disk, safe from a power cut: when the window is hidden
  // or the game quits (a week's end asks for the same at the next idle moment).
  void saveToDisk();

  KeyValueStore& store() { return *store_; }
  NotificationCenter& notifications() { return notifications_; }
  Clock& clock() { return *clock_; }
  ManualClock* manualClock() { return manual_; }
  SystemRandom& random() { return random_; }
  void reseed(std::uint64_t seed) { random_ = SystemRandom(seed); }
  Services& services() { return *services_; }
  Storyboard& storyboard() { return storyboard_; }
  PhoneWindow& window() { return *window_; }
  Game* game() { return game_.get(); }
  AppDelegate& appDelegate() { return appDelegate_; }
  SceneDelegate& sceneDelegate() { return sceneDelegate_; }

 private:
  void showSaveDamage();

  // Made ready before the save opens, for what its load decodes.
  LaunchHeap launchHeap_;
  std::unique_ptr<KeyValueStore> store_;
  NotificationCenter notifications_;
  std::unique_ptr<Clock> clock_;
  ManualClock* manual_ = nullptr;
  SystemRandom random_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<Game> game_;
  Storyboard storyboard_;
  AppDelegate appDelegate_;
  SceneDelegate sceneDelegate_;
  std::unique_ptr<PhoneWindow> window_;
  bool launched_ = false;
  double loadMilliseconds_ = 0;
  DamageTold damageTold_;
};

}  // namespace lumora
