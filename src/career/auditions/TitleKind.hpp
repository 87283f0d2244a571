#pragma once

#include <cstdint>
#include <string>

namespace lumora {

// The words screens show for a kind of title: "Feature Film", "TV-Series", "Commercial",
// "Student Film", "Short Film"; empty for any other code.
std::string titleKindWords(std::int64_t typeOfFilm);

}  // namespace lumora
