#include "actions/ActionAudit.hpp"

#include <algorithm>

#include "actions/Action.hpp"

namespace lumora {

ActionAudit::ActionAudit(Game& game) : game_(game) {
  game_.store.setWriteObserver([this](const std::string& key) { note(key); });
  // A list saved inside an event is written only as the event's transaction commits: its save
  // is where it was changed.
  game_.observeWrites([this](std::string_view key) { note(key); });
}

ActionAudit::~ActionAudit() {
  game_.store.setWriteObserver(nullptr);
  game_.observeWrites(nullptr);
}

void ActionAudit::begin() {
  if (depth_++ == 0) stray_.clear();
}

std::vector<std::string> ActionAudit::end() {
  if (depth_ == 0 || --depth_ > 0) return {};
  return std::exchange(stray_, {});
}

void ActionAudit::note(std::string_view key) {
  if (depth_ == 0 || performingAnAction()) return;
  if (std::find(stray_.begin(), stray_.end(), key) == stray_.end()) stray_.emplace_back(key);
}

std::string strayWritesText(const std::vector<std::string>& keys) {
  if (keys.empty()) return {};
  std::string text = "wrote ";
  for (std::size_t i = 0; i < keys.size(); ++i) text += (i ? ", " : "") + keys[i];
  return text + " outside any action";
}

}  // namespace lumora
