#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/content/ContentTable.hpp"

// The security check's fixed tables: the incidents a plan meets, by kind.

namespace lumora {

const TextTable& typesOfStalkingEnergyLoss();  // 18
const TextTable& typesOfBreakins();            // 11
const TextTable& typesOfFanHacks();            // 7
const TextTable& typesOfFinancialHacks();      // 7
const TextTable& typesOfBlackmail();           // 5

// Every table above, with a call that parses it, for the game's one list of content.
const std::vector<ContentRegistration>& lifestyleContentTables();

}  // namespace lumora
