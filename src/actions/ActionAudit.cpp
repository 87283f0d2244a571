/*
 * Watches one game during an input: store writes, the game's list saves and its refused
 * uncatalogued entries all reach one audit, which keeps them only between begin and end, and keeps
 * writes only while no action is performing. The destructor unsets all three observers.
 */
#include "actions/ActionAudit.hpp"

#include <algorithm>

#include "actions/Action.hpp"

namespace lumora {

namespace {

void noteOnce(std::vector<std::string>& found, std::string_view name) {
  if (std::find(found.begin(), found.end(), name) == found.end()) found.emplace_back(name);
}

std::string listed(const std::vector<std::string>& names, const char* quote) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) text += (i ? ", " : "") + (quote + names[i] + quote);
  return text;
}

}  // namespace

ActionAudit::ActionAudit(Game& game) : game_(game) {
  game_.store.setWriteObserver([this](const std::string& key) { note(key); });
  // A list saved inside an event is written only as the event's transaction commits: its save
  // is where it was changed.
  game_.observeWrites([this](std::string_view key) { note(key); });
  observeRogueActions(game_, [this](const ActionEntry& entry) {
    if (depth_ > 0) noteOnce(found_.rogueActions, entry.name);
  });
}

ActionAudit::~ActionAudit() {
  game_.store.setWriteObserver(nullptr);
  game_.observeWrites(nullptr);
  observeRogueActions(game_, nullptr);
}

void ActionAudit::begin() {
  // Only the outermost begin clears the findings, so nested inputs add to one report.
  if (depth_++ == 0) found_ = {};
}

AuditFindings ActionAudit::end() {
  // An end without a begin, or an inner end, returns nothing and keeps the findings.
  if (depth_ == 0 || --depth_ > 0) return {};
  return std::exchange(found_, {});
}

void ActionAudit::note(std::string_view key) {
  if (depth_ == 0 || performingAnAction()) return;
  noteOnce(found_.strayWrites, key);
}

std::string findingsText(const AuditFindings& findings) {
  std::string text;
  if (!findings.strayWrites.empty())
    text = "wrote " + listed(findings.strayWrites, "") + " outside any action";
  if (!findings.rogueActions.empty())
    text += (text.empty() ? "ran " : "; ran ") + listed(findings.rogueActions, "\"") +
            (findings.rogueActions.size() == 1 ? ", which is" : ", which are") +
            " no action of the catalogue";
  return text;
}

}  // namespace lumora
