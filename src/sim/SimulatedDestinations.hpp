#pragma once

#include <string>
#include <vector>

// The screens the simulated player can reach behind the actions that open one: the app asks its
// storyboard, the simulator has none, so it answers from this list (a UI test keeps the two in
// step).

namespace lumora {

const std::vector<std::string>& simulatedDestinations();
bool simulatorReaches(const std::string& segue);

}  // namespace lumora
