#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/content/ContentTable.hpp"

// The studio's networks: names and pictures in one table, so a row's two halves cannot drift apart.

namespace lumora {

const TextTable& mediaNames();       // 7 networks, parallel to mediaImageNames
const TextTable& mediaImageNames();  // 7

// Every table above, with a call that parses it, for the game's one list of content.
const std::vector<ContentRegistration>& financeContentTables();

}  // namespace lumora
