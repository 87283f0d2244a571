#pragma once

#include <string>
#include <string_view>

namespace lumora {

// The picture name of a title or a person: lower case, letters and digits only (any script),
// then ".png". "Blue River: Part II" gives "blueriverpartii.png"; an empty text gives ".png".
std::string imageNameForTitle(std::string_view text);

}  // namespace lumora
