#pragma once

#include <string_view>
#include <vector>

#include "actions/Action.hpp"

namespace lumora {

// Every player action of the game, subsystem by subsystem, each once.
const std::vector<const ActionEntry*>& actionCatalogue();

// The entry of that name, or none.
const ActionEntry* findAction(std::string_view name);

}  // namespace lumora
