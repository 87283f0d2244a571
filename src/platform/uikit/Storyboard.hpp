#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace lumora {

class Game;
class ViewController;

enum class SegueKind { Modal, Push };
// Full screen: the screen underneath disappears (and reappears on dismissal).
// Sheet: the screen underneath stays and gets no appearance calls.
enum class PresentationStyle { FullScreen, Sheet };

// One tab of the first screen's tab bar: the screen's class and the tab's caption.
struct TabItem {
  std::string className;
  std::string title;  // "Home"; what the driver selects it by
  std::string icon;   // an emoji shown before the title
  // A tab's view loads when it is first shown, as on the phone, unless its screen must observe
  // from the launch on (the week's home, whose redraws roll the year over).
  bool loadsAtLaunch = false;
};

namespace detail {
// The unqualified name of T, read from the compiler's name of this function.
template <class T>
constexpr std::string_view unqualifiedTypeName() {
  std::string_view name = __PRETTY_FUNCTION__;
  const std::size_t start = name.find("T = ") + 4;
  name = name.substr(start, name.find_first_of(";]", start) - start);
  const std::size_t colons = name.rfind("::");
  return colons == std::string_view::npos ? name : name.substr(colons + 2);
}
}  // namespace detail

// A screen's storyboard name is its class's name ("HomeViewController"), so routes name
// screens by type and no name is written twice.
template <class T>
std::string storyboardName() {
  return std::string(detail::unqualifiedTypeName<T>());
}

// A segue, declared once as a constant: the screen it leaves, the identifier, the screen it opens
// and how. The routes register the constant and the screen it leaves performs it, so the two
// cannot drift apart; the classes need only be declared.
template <class Source, class Destination>
struct Route {
  std::string_view identifier;
  PresentationStyle style = PresentationStyle::FullScreen;
  SegueKind kind = SegueKind::Modal;
};

struct SegueRoute {
  std::string destination;
  SegueKind kind = SegueKind::Modal;
  PresentationStyle style = PresentationStyle::FullScreen;
};

// The storyboard, in code: screen factories by class name, and for each (screen, segue
// identifier) the destination class and the kind of transition.
class Storyboard {
 public:
  using GameFactory = std::function<std::unique_ptr<ViewController>(Game&)>;
  using PlainFactory = std::function<std::unique_ptr<ViewController>()>;
  using FailureHandler = std::function<void(const std::string&)>;

  void registerScreen(const std::string& className, GameFactory factory);
  void registerScreen(const std::string& className, PlainFactory factory);
  // T is built from a Game& when it takes one, else default-constructed; it is registered
  // under its class's name.
  template <class T>
  void registerScreen() {
    registerScreen<T>(storyboardName<T>());
  }
  template <class T>
  void registerScreen(const std::string& className) {
    if constexpr (std::is_constructible_v<T, Game&>)
      registerScreen(className,
                     GameFactory([](Game& game) { return std::unique_ptr<ViewController>(new T(game)); }));
    else
      registerScreen(className, PlainFactory([] { return std::unique_ptr<ViewController>(new T()); }));
  }

  // The destination is looked up by name when the segue fires, so a segue may name a screen
  // registered later.
  void registerSegue(const std::string& sourceClass, const std::string& identifier,
                     const std::string& destinationClass, SegueKind kind = SegueKind::Modal,
                     PresentationStyle style = PresentationStyle::FullScreen);
  template <class Source, class Destination>
  void registerSegue(const Route<Source, Destination>& route) {
    registerSegue(storyboardName<Source>(), std::string(route.identifier), storyboardName<Destination>(),
                  route.kind, route.style);
  }

  bool hasScreen(const std::string& className) const;
  bool needsGame(const std::string& className) const;
  const SegueRoute* route(const std::string& sourceClass, const std::string& identifier) const;
  std::vector<std::string> screenNames() const;
  const std::map<std::pair<std::string, std::string>, SegueRoute>& segues() const { return segues_; }

  // Builds a screen and gives it its class name; nullptr when the class has no factory,
  // or when it needs the game and `game` is null.
  std::unique_ptr<ViewController> instantiate(const std::string& className, Game* game) const;

  void setInitialScreen(const std::string& className) { initial_ = className; }
  const std::string& initialScreen() const { return initial_; }
  // A tab bar of root screens in place of the one initial screen (left to right).
  void setInitialTabs(std::vector<TabItem> tabs) { tabs_ = std::move(tabs); }
  const std::vector<TabItem>& initialTabs() const { return tabs_; }

  // A programming error (an unknown segue identifier): tests fail on it, the app logs it.
  void setFailureHandler(FailureHandler handler) { failure_ = std::move(handler); }
  void fail(const std::string& message) const;

 private:
  struct Factory {
    GameFactory withGame;
    PlainFactory plain;
  };
  std::map<std::string, Factory> factories_;
  std::map<std::pair<std::string, std::string>, SegueRoute> segues_;
  std::string initial_;
  std::vector<TabItem> tabs_;
  FailureHandler failure_;
};

}  // namespace lumora
