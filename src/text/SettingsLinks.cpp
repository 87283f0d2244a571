/*
 * Loads and checks the settings screen's outside links from a tab-separated table built into the
 * game. parseSettingsLinks maps each allowed setting name to the field it fills and checks each
 * value as it fills it. settingsLinks parses the embedded file once and keeps the result.
 */
#include "text/SettingsLinks.hpp"

#include <map>

#include "platform/foundation/EmbeddedResources.hpp"
#include "state/content/ContentTable.hpp"

namespace lumora {

namespace {

constexpr std::string_view kFile = "config/settingsLinks.tsv";

bool isAddressCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
         c == '-';
}

}  // namespace

bool isPlainMailAddress(std::string_view address) {
  const auto at = address.find('@');
  if (at == std::string_view::npos || at == 0 || address.find('@', at + 1) != std::string_view::npos)
    return false;
  const std::string_view domain = address.substr(at + 1);
  if (domain.empty() || domain.find('.') == std::string_view::npos || domain.front() == '.' ||
      domain.back() == '.')
    return false;
  for (char c : address)
    if (c != '@' && !isAddressCharacter(c)) return false;
  return true;
}

bool isHttpsLink(std::string_view link) {
  constexpr std::string_view kScheme = "https://";
  if (link.substr(0, kScheme.size()) != kScheme || link.size() == kScheme.size()) return false;
  for (char c : link) {
    const auto u = static_cast<unsigned char>(c);
    // Rejects space and control bytes (0x20 and below), DEL and every non-ASCII byte (0x7F and
    // above), and the quote, angle-bracket and backslash characters.
    if (u <= 0x20 || u >= 0x7F || c == '"' || c == '<' || c == '>' || c == '\\') return false;
  }
  return true;
}

SettingsLinks parseSettingsLinks(std::string_view file, std::string_view bytes) {
  const ContentTable table(file, bytes, "setting\tvalue", 13);
  SettingsLinks links;
  std::map<std::string, std::string*> slots{{"feedbackAddress", &links.feedbackAddress},
                                            {"followPageAddress", &links.followPageAddress},
                                            {"storePageLink", &links.storePageLink}};
  // Adds tryGame1Title and tryGame1Link through tryGame5Title and tryGame5Link, one pair per entry
  // of games.
  for (std::size_t i = 0; i < links.games.size(); ++i) {
    const std::string name = "tryGame" + std::to_string(i + 1);
    slots[name + "Title"] = &links.games[i].title;
    slots[name + "Link"] = &links.games[i].address;
  }
  for (std::size_t row = 0; row < table.size(); ++row) {
    const std::string setting = table.text(row, 0);
    auto slot = slots.find(setting);
    if (slot == slots.end()) table.fail(row + 2, "unknown or repeated setting \"" + setting + "\"");
    *slot->second = table.text(row, 1);
    // Erasing the filled slot means a second row with the same name misses the map and fails.
    slots.erase(slot);
    if (setting == "feedbackAddress" && !isPlainMailAddress(links.feedbackAddress))
      table.fail(row + 2, "the feedback address is not a plain mail address");
    // Covers tryGameNLink and storePageLink; followPageAddress ends in "Address" and is not
    // checked here.
    if (setting.ends_with("Link") && !isHttpsLink(table.text(row, 1)))
      table.fail(row + 2, "the link is not an https address");
    if (setting.ends_with("Title") && table.text(row, 1).empty()) table.fail(row + 2, "the title is empty");
  }
  return links;
}

const SettingsLinks& settingsLinks() {
  // A function-local static is initialised once, even with several threads; if the parse throws,
  // the next call tries again.
  static const SettingsLinks links = [] {
    const auto bytes = embeddedResource(kFile);
    if (!bytes) throw ContentError(std::string(kFile) + ": not built into the game");
    return parseSettingsLinks(kFile, *bytes);
  }();
  return links;
}

}  // namespace lumora
