#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace lumora::testing {
namespace {

namespace fs = std::filesystem;

fs::path sourceRoot() {
  return fs::path(__FILE__).parent_path().parent_path().parent_path() / "src";
}

// The layers of docs/design.md: which layers a folder's files may include. A folder is in the
// first row whose name it is or starts with, in "*/screens" when it ends with "/screens", and
// otherwise in "rules" (a subsystem); "screens" in a row stands for every screens folder.
struct Layer {
  const char* folders;
  std::vector<const char*> mayUse;
};

const std::vector<Layer>& layers() {
  static const std::vector<Layer> table = {
      {"platform/foundation", {}},
      {"theme", {"platform/foundation"}},           // the look by role, used by rules, platform and screens
      {"state", {"platform/foundation", "state"}},  // with its content tables
      {"ui/common/screens",
       {"platform/foundation", "theme", "platform/uikit", "platform/services", "state", "ui/common",
        "actions"}},
      {"ui/common", {"platform/foundation", "theme", "state"}},
      {"platform/uikit", {"platform/foundation", "theme", "platform/services"}},
      {"platform/services", {"platform/foundation", "theme", "platform/uikit"}},
      {"actions", {"platform/foundation", "state", "rules"}},
      {"sim", {"platform/foundation", "state", "ui/common", "actions", "rules"}},
      {"*/screens",
       {"platform/foundation", "theme", "platform/uikit", "platform/services", "state", "ui/common",
        "ui/common/screens", "actions", "rules", "screens"}},
      {"app", {"*"}},
      // Everything else is a subsystem's rules.
      {"rules", {"platform/foundation", "theme", "state", "ui/common", "actions", "rules"}},
  };
  return table;
}

bool startsWith(const std::string& text, const std::string& prefix) {
  return text.rfind(prefix, 0) == 0;
}

// The table's name for a folder: "rules" for a subsystem, "screens" for any screens folder.
std::string layerOf(const std::string& folder) {
  if (folder == "ui/common/screens") return folder;
  if (folder.size() >= 8 && folder.ends_with("/screens")) return "*/screens";
  for (const Layer& layer : layers()) {
    const std::string name = layer.folders;
    if (name != "rules" && name != "*/screens" && (folder == name || startsWith(folder, name + "/")))
      return name;
  }
  return "rules";
}

bool allowed(const std::string& from, const std::string& to) {
  const std::string source = layerOf(from);
  std::string target = layerOf(to);
  if (target == "*/screens") target = "screens";
  for (const Layer& layer : layers()) {
    if (layer.folders != source) continue;
    return std::any_of(layer.mayUse.begin(), layer.mayUse.end(), [&](const char* use) {
      return std::string(use) == "*" || use == target ||
             (std::string(use) == "screens" && target == "screens");
    });
  }
  return false;
}

// Folder to folder: every quoted include of a file under src/ that names another file under src/.
std::map<std::string, std::map<std::string, std::string>> folderEdges() {
  std::map<std::string, std::map<std::string, std::string>> edges;
  const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  for (const auto& entry : fs::recursive_directory_iterator(sourceRoot())) {
    const fs::path& path = entry.path();
    if (path.extension() != ".cpp" && path.extension() != ".hpp") continue;
    const std::string file = fs::relative(path, sourceRoot()).generic_string();
    const std::string from = fs::path(file).parent_path().generic_string();
    std::ifstream in(path);
    std::string line;
    std::smatch match;
    while (std::getline(in, line)) {
      if (!std::regex_search(line, match, include) || !fs::exists(sourceRoot() / match[1].str())) continue;
      const std::string to = fs::path(match[1].str()).parent_path().generic_string();
      if (to != from) edges[from].emplace(to, file + " includes " + match[1].str());
    }
  }
  return edges;
}

TEST(IncludeDirection, EveryFolderIncludesOnlyTheLayersItMayUse) {
  const auto edges = folderEdges();
  ASSERT_GT(edges.size(), 20u) << "the sources were not found under " << sourceRoot();
  for (const auto& [from, targets] : edges)
    for (const auto& [to, why] : targets)
      EXPECT_TRUE(allowed(from, to)) << from << " -> " << to << ": " << why;
}

// The checks themselves: a rule reaching into a screen or the app, or the state into a rule, is refused.
TEST(IncludeDirection, TheTableRefusesUpwardEdges) {
  EXPECT_TRUE(allowed("money", "week"));
  EXPECT_TRUE(allowed("money/screens", "platform/uikit"));
  EXPECT_TRUE(allowed("app", "money/screens"));
  EXPECT_FALSE(allowed("state", "actions"));
  EXPECT_FALSE(allowed("state", "money"));
  EXPECT_FALSE(allowed("money", "money/screens"));
  EXPECT_FALSE(allowed("money", "platform/uikit"));
  EXPECT_FALSE(allowed("platform/foundation", "state"));
  EXPECT_FALSE(allowed("sim", "app"));
  EXPECT_FALSE(allowed("ui/common", "money"));
  EXPECT_TRUE(allowed("money", "theme"));
  EXPECT_FALSE(allowed("theme", "platform/uikit"));
  EXPECT_FALSE(allowed("theme", "state"));
}

}  // namespace
}  // namespace lumora::testing
