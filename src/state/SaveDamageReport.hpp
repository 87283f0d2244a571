#pragma once

#include <string>
#include <string_view>

#include "platform/foundation/KeyValueStore.hpp"

namespace lumora {

// The one message that tells the player, at launch, what opening the save found damaged: what
// was set aside (by key, with how many records), what was mended, and where the copy of a
// damaged file is; a save whose parts merely did not agree is said so, not as damaged. Empty
// when nothing was found. Always valid UTF-8 without control characters
// but its line breaks: bytes that are not valid, and control characters, are shown escaped (\xNN).
inline constexpr const char* kSaveDamageTitle = "Your save was mended";
std::string saveDamageMessage(const SaveDamage& damage);

// How much of the save's damage the player has been told; what the store finds later (a value
// read only when its screen opens) is told then.
struct DamageTold {
  bool opening = false;  // what opening the file found (the damaged copy, a log set aside ...)
  std::size_t recordsMissing = 0;
  std::size_t mended = 0;
  std::size_t disagreed = 0;
  std::size_t setAside = 0;
  std::size_t failures = 0;
};
DamageTold damageTold(const SaveDamage& damage);
// The part of `damage` found after `told`.
SaveDamage damageSince(const SaveDamage& damage, const DamageTold& told);

// `text` as valid UTF-8 without control characters, each byte that is not part of a valid
// sequence, and each control character, shown as \xNN.
std::string escapedUtf8(std::string_view text);

}  // namespace lumora
