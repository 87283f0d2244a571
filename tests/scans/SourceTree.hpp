#pragma once
// Where the scans of the sources find the tree they read: the checkout this program was built from.
#include <filesystem>

namespace lumora::testing {

inline std::filesystem::path sourceTree() { return std::filesystem::path(LUMORA_SOURCE_DIR) / "src"; }

}  // namespace lumora::testing
