#pragma once

#include <string>
#include <string_view>

#include "platform/foundation/KeyValueStore.hpp"

namespace lumora {

// The one message that tells the player, at launch, what opening the save found damaged: what
// was set aside (by key, with how many records), what was mended, and where the copy of a
// damaged file is. Empty when nothing was found. Always valid UTF-8 without control characters
// but its line breaks: bytes that are not valid, and control characters, are shown escaped (\xNN).
inline constexpr const char* kSaveDamageTitle = "Your save was mended";
std::string saveDamageMessage(const SaveDamage& damage);

// `text` as valid UTF-8 without control characters, each byte that is not part of a valid
// sequence, and each control character, shown as \xNN.
std::string escapedUtf8(std::string_view text);

}  // namespace lumora
