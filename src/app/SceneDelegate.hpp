#pragma once

namespace lumora {

class PhoneWindow;

// The window scene's delegate. The window and its first screen come from the storyboard;
// the scene's comings and goings need no work, as nothing is saved or reloaded on them.
class SceneDelegate {
 public:
  PhoneWindow* window() const { return window_; }
  void setWindow(PhoneWindow* window) { window_ = window; }

  void sceneWillConnect() {}
  void sceneDidDisconnect() {}
  void sceneDidBecomeActive() {}
  void sceneWillResignActive() {}
  void sceneWillEnterForeground() {}
  void sceneDidEnterBackground() {}

 private:
  PhoneWindow* window_ = nullptr;
};

}  // namespace lumora
