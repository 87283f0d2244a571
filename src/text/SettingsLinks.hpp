#pragma once

#include <array>
#include <string>
#include <string_view>

// The addresses the settings screen reaches outside the game: the developer's feedback mail
// and the store pages of the maker's other games. They are settings, kept in the compiled-in
// file config/settingsLinks.tsv ("setting<TAB>value", one row each), not in code.

namespace lumora {

struct StoreLink {
  std::string title;    // the link button's caption
  std::string address;  // an https address
};

struct SettingsLinks {
  std::string feedbackAddress;
  // The maker's page on the in-game social network's real counterpart; checked where it is
  // opened, which says "Invalid Twitter URL" and opens nothing when it is not an address.
  std::string followPageAddress;
  std::array<StoreLink, 5> games;  // tryGame1 ... tryGame5
  std::string storePageLink;       // the game's own store page, in shared texts
};

// The game's own settings, read once. A broken file is a build mistake: ContentError.
const SettingsLinks& settingsLinks();

// Reads a settings file; throws ContentError ("file:line: reason") for a missing, repeated or
// unknown setting, a feedback address that is not a plain mail address, or a link that is not
// an https address without spaces.
SettingsLinks parseSettingsLinks(std::string_view file, std::string_view bytes);

// A plain mail address: letters, digits and ". _ -" on both sides of one "@", a dot in the
// domain. The address goes into mail links unencoded, so nothing else is allowed.
bool isPlainMailAddress(std::string_view address);

// An https address with something after the scheme and no blank, control or quoting character.
bool isHttpsLink(std::string_view link);

}  // namespace lumora
