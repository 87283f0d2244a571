#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "scans/SourceTree.hpp"

namespace lumora::testing {
namespace {

namespace fs = std::filesystem;

fs::path includingSources() { return sourceTree(); }

// The layers of docs/design.md: which layers a folder's files may include. A folder is in the
// first row whose name it is or starts with, in "*/screens" when it ends with "/screens", in
// "*/state" when it ends with "/state" (a subsystem's rows of the state's tables), and otherwise
// in "rules" (a subsystem); "screens" in a row stands for every screens folder.
struct Layer {
  const char* folders;
  std::vector<const char*> mayUse;
};

const std::vector<Layer>& layers() {
  static const std::vector<Layer> table = {
      {"platform/foundation", {"platform/foundation"}},  // with the store's own folder
      {"*/state", {}},  // a subsystem's stored keys, lists and selection fields, gathered by the state
      {"theme", {"platform/foundation"}},  // the look by role, used by rules, platform and screens
      {"state", {"platform/foundation", "state", "*/state"}},  // with its content tables
      {"ui/common/screens",
       {"platform/foundation", "theme", "platform/uikit", "platform/services", "state", "text", "actions"}},
      {"text", {"platform/foundation", "theme", "state"}},
      {"platform/uikit", {"platform/foundation", "theme", "platform/services"}},
      {"platform/services", {"platform/foundation", "theme", "platform/uikit"}},
      // The action type and its runner, below every subsystem that declares actions.
      {"actions", {"platform/foundation", "state"}},
      // The week's calendar, step type and order, the summary and the runner, below the subsystems
      // that add their steps to it.
      {"week", {"platform/foundation", "theme", "state", "text", "actions"}},
      // Gathers every subsystem's actions and weekly steps.
      {"catalogue", {"platform/foundation", "state", "actions", "week", "rules"}},
      {"sim", {"platform/foundation", "state", "text", "actions", "week", "rules", "catalogue"}},
      {"*/screens",
       {"platform/foundation", "theme", "platform/uikit", "platform/services", "state", "text",
        "ui/common/screens", "actions", "week", "rules", "catalogue", "screens"}},
      {"app", {"*"}},
      // Everything else is a subsystem's rules.
      {"rules", {"platform/foundation", "theme", "state", "text", "actions", "week", "rules"}},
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
  if (folder.ends_with("/state")) return "*/state";
  for (const Layer& layer : layers()) {
    const std::string name = layer.folders;
    if (!name.starts_with("*/") && name != "rules" && (folder == name || startsWith(folder, name + "/")))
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

using FolderEdges = std::map<std::string, std::map<std::string, std::string>>;

// Folder to folder: every quoted include of a file under src/ that names another file under src/.
FolderEdges folderEdges() {
  FolderEdges edges;
  const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  for (const auto& entry : fs::recursive_directory_iterator(includingSources())) {
    const fs::path& path = entry.path();
    if (path.extension() != ".cpp" && path.extension() != ".hpp") continue;
    const std::string file = fs::relative(path, includingSources()).generic_string();
    const std::string from = fs::path(file).parent_path().generic_string();
    std::ifstream in(path);
    std::string line;
    std::smatch match;
    while (std::getline(in, line)) {
      if (!std::regex_search(line, match, include) || !fs::exists(includingSources() / match[1].str())) continue;
      const std::string to = fs::path(match[1].str()).parent_path().generic_string();
      if (to != from) edges[from].emplace(to, file + " includes " + match[1].str());
    }
  }
  return edges;
}

// Every cycle of folders that a depth-first walk meets, each as "a -> b -> a (why)": a folder
// reached again while it is still on the walk's path closes one.
std::vector<std::string> cyclesIn(const FolderEdges& edges) {
  std::map<std::string, int> state;  // 1 on the path, 2 done
  std::vector<std::string> path;
  std::vector<std::string> cycles;
  std::function<void(const std::string&)> visit = [&](const std::string& folder) {
    state[folder] = 1;
    path.push_back(folder);
    if (const auto found = edges.find(folder); found != edges.end()) {
      for (const auto& [to, why] : found->second) {
        if (state[to] == 1) {
          std::string cycle;
          for (auto at = std::find(path.begin(), path.end(), to); at != path.end(); ++at)
            cycle += *at + " -> ";
          cycles.push_back(cycle + to + " (" + why + ")");
        } else if (state[to] == 0) {
          visit(to);
        }
      }
    }
    path.pop_back();
    state[folder] = 2;
  };
  for (const auto& [folder, targets] : edges)
    if (state[folder] == 0) visit(folder);
  return cycles;
}

TEST(IncludeDirection, EveryFolderIncludesOnlyTheLayersItMayUse) {
  const auto edges = folderEdges();
  ASSERT_GT(edges.size(), 20u) << "the sources were not found under " << includingSources();
  for (const auto& [from, targets] : edges)
    for (const auto& [to, why] : targets)
      EXPECT_TRUE(allowed(from, to)) << from << " -> " << to << ": " << why;
}

// Two subsystems that include each other, or a longer ring, can each be allowed by the table
// (a rule may use another rule), so cycles are looked for on their own.
TEST(IncludeDirection, NoFolderDependsOnItself) {
  for (const std::string& cycle : cyclesIn(folderEdges())) ADD_FAILURE() << "cycle: " << cycle;
}

// The cycle search on small graphs: a ring of three and a two-way edge are found, a diamond
// (two paths to one folder) is not a cycle.
TEST(IncludeDirection, TheCycleSearchFindsRingsAndOnlyRings) {
  const FolderEdges ring = {{"a", {{"b", "a->b"}}}, {"b", {{"c", "b->c"}}}, {"c", {{"a", "c->a"}}}};
  EXPECT_EQ(cyclesIn(ring), std::vector<std::string>{"a -> b -> c -> a (c->a)"});
  const FolderEdges twoWay = {{"money", {{"week", "m"}}}, {"week", {{"money", "w"}}}, {"state", {}}};
  EXPECT_EQ(cyclesIn(twoWay), std::vector<std::string>{"money -> week -> money (w)"});
  const FolderEdges diamond = {
      {"app", {{"money", "1"}, {"week", "2"}}}, {"money", {{"state", "3"}}}, {"week", {{"state", "4"}}}};
  EXPECT_TRUE(cyclesIn(diamond).empty());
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
  EXPECT_FALSE(allowed("text", "money"));
  EXPECT_TRUE(allowed("money", "theme"));
  EXPECT_FALSE(allowed("actions", "money"));
  EXPECT_FALSE(allowed("week", "money"));
  EXPECT_FALSE(allowed("money", "catalogue"));
  EXPECT_TRUE(allowed("catalogue", "money"));
  EXPECT_FALSE(allowed("theme", "platform/uikit"));
  EXPECT_FALSE(allowed("theme", "state"));
  // A subsystem's rows sit below the state, which may gather them but not reach its rules.
  EXPECT_TRUE(allowed("state", "life/lifestyle/state"));
  EXPECT_TRUE(allowed("state", "week/state"));
  EXPECT_FALSE(allowed("state", "life/lifestyle"));
  EXPECT_FALSE(allowed("life/lifestyle/state", "state"));
  EXPECT_FALSE(allowed("week/state", "platform/foundation"));
  EXPECT_FALSE(allowed("life/lifestyle/state", "life/lifestyle"));
  EXPECT_FALSE(allowed("money", "money/state"));
}

}  // namespace
}  // namespace lumora::testing
