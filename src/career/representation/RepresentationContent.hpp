#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/content/ContentTable.hpp"

// The representatives' fixed tables: agents' surnames, their bookings' part words and the
// acting classes' levels.

namespace lumora {

// Surnames of talent agents, a few standing twice.
const TextTable& agentSurnamePool();  // 65
// Part words of the signed agent's bookings (they differ from the casting network's).
const TextTable& agentTypesOfPrincipals();      // 3
const TextTable& agentTypesOfPrincipalForTV();  // 2
// The levels of the acting classes: a class's difficulty d is entry d.
const TextTable& actingClassLevelNames();  // 3

// Every table above, with a call that parses it, for the game's one list of content.
const std::vector<ContentRegistration>& representationContentTables();

}  // namespace lumora
