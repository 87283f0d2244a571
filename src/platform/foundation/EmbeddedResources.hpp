#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace lumora {

// Files under resources/ are compiled into the binary; callers name them by their
// path below resources/ ("content/commonFirstNames.tsv"), never by a file path.
std::optional<std::string_view> embeddedResource(std::string_view name);
std::vector<std::string_view> embeddedResourceNames();

}  // namespace lumora
