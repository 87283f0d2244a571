#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/content/ContentTable.hpp"

// The family's fixed tables: the partner's posts and break-up lines, and the picture numbers
// a newborn's picture set follows.

namespace lumora {

const TextTable& partnerBreakupLines();  // 90
// The partner's 73 posts; eight of them name the player, so the list is made for a name.
std::vector<std::string> partnerChirpTexts(std::string_view myName);
inline constexpr std::size_t kPartnerChirpTextCount = 73;
// Picture numbers (as decimal texts) whose partner pictures give a newborn picture set "b".
const TextTable& manPictureNumbers();    // 19
const TextTable& womanPictureNumbers();  // 64

// Every table above, with a call that parses it, for the game's one list of content.
const std::vector<ContentRegistration>& familyContentTables();

}  // namespace lumora
