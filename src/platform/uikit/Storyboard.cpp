/*
 * Keeps screen factories by class name and segue routes by source class and identifier.
 * Registering a name again replaces the earlier entry. instantiate chooses the factory that takes
 * the game or the plain one, then stamps the class name on the screen.
 */
#include "platform/uikit/Storyboard.hpp"

#include "platform/foundation/Console.hpp"
#include "platform/uikit/ViewController.hpp"

namespace lumora {

void Storyboard::registerScreen(const std::string& className, GameFactory factory) {
  // Each Factory fills exactly one of its members; needsGame and instantiate tell the two kinds
  // apart by whether withGame is set.
  factories_[className] = Factory{std::move(factory), {}};
}

void Storyboard::registerScreen(const std::string& className, PlainFactory factory) {
  factories_[className] = Factory{{}, std::move(factory)};
}

void Storyboard::registerSegue(const std::string& sourceClass, const std::string& identifier,
                               const std::string& destinationClass, SegueKind kind, PresentationStyle style) {
  segues_[{sourceClass, identifier}] = SegueRoute{destinationClass, kind, style};
}

bool Storyboard::hasScreen(const std::string& className) const {
  return factories_.count(className) > 0;
}

bool Storyboard::needsGame(const std::string& className) const {
  auto it = factories_.find(className);
  return it != factories_.end() && bool(it->second.withGame);
}

const SegueRoute* Storyboard::route(const std::string& sourceClass, const std::string& identifier) const {
  auto it = segues_.find({sourceClass, identifier});
  return it == segues_.end() ? nullptr : &it->second;
}

std::vector<std::string> Storyboard::screenNames() const {
  std::vector<std::string> names;
  for (const auto& [name, factory] : factories_) names.push_back(name);
  return names;
}

std::unique_ptr<ViewController> Storyboard::instantiate(const std::string& className, Game* game) const {
  auto it = factories_.find(className);
  if (it == factories_.end()) return nullptr;
  std::unique_ptr<ViewController> screen;
  if (it->second.withGame) {
    // A screen that needs the game is not built without one, and the caller gets nullptr.
    if (!game) return nullptr;
    screen = it->second.withGame(*game);
  } else {
    screen = it->second.plain();
  }
  // A factory may return null, and the name is then set on nothing.
  if (screen) screen->setClassName(className);
  return screen;
}

void Storyboard::fail(const std::string& message) const {
  // Without a handler, the message is only printed to the console.
  if (failure_) failure_(message);
  else consolePrint(message);
}

}  // namespace lumora
