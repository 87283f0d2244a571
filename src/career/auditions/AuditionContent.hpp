#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/content/ContentTable.hpp"

// The auditions' fixed tables: the showreel's scenes and the casting network's background parts.

namespace lumora {

const TextTable& productionScenes();          // 40 produced showreel scenes
const TextTable& castingTypesOfBackground();  // 4

// Every table above, with a call that parses it, for the game's one list of content.
const std::vector<ContentRegistration>& auditionContentTables();

}  // namespace lumora
