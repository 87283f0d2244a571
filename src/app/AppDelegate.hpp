#pragma once

#include <string>

namespace lumora {

// What a connecting scene is built from: the configuration's name picks the storyboard.
struct SceneConfiguration {
  std::string name;
  std::string role;
};

// The application's delegate. It does no game work: the state is written through as it
// changes, so there is nothing to prepare at launch and nothing to save on the way out.
class AppDelegate {
 public:
  static constexpr const char* kDefaultConfiguration = "Default Configuration";

  bool didFinishLaunching() { return true; }
  SceneConfiguration configurationForConnectingScene(const std::string& role) {
    return SceneConfiguration{kDefaultConfiguration, role};
  }
  void didDiscardSceneSessions() {}
};

}  // namespace lumora
