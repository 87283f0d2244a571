#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lumora {

enum class AlertStyle { Alert, ActionSheet, Menu };
enum class AlertActionStyle { Default, Cancel, Destructive };

struct AlertAction {
  std::string title;
  AlertActionStyle style = AlertActionStyle::Default;
  std::function<void()> handler;  // runs after the alert has gone
  std::string systemImage;        // menus only
};

// An alert or action sheet: title, message and actions. It never blocks: presenting it
// returns at once, and the chosen action's handler runs later as its own player action.
struct AlertController {
  std::string title;
  std::string message;
  AlertStyle style = AlertStyle::Alert;
  std::vector<AlertAction> actions;
  // An alert that asks for a text shows one field: the text typed in it is kept here as typed,
  // where the actions' handlers (which run once the alert is gone) read it.
  std::shared_ptr<std::string> typedText;
  std::string textPlaceholder;

  AlertController() = default;
  AlertController(std::string alertTitle, std::string alertMessage, AlertStyle alertStyle = AlertStyle::Alert)
      : title(std::move(alertTitle)), message(std::move(alertMessage)), style(alertStyle) {}

  AlertController& addAction(std::string actionTitle,
                             AlertActionStyle actionStyle = AlertActionStyle::Default,
                             std::function<void()> handler = {}) {
    actions.push_back(AlertAction{std::move(actionTitle), actionStyle, std::move(handler), {}});
    return *this;
  }
  const AlertAction* action(const std::string& actionTitle) const {
    for (const auto& a : actions)
      if (a.title == actionTitle) return &a;
    return nullptr;
  }
};

}  // namespace lumora
