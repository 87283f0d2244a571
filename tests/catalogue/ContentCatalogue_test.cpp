/*
 * Checks that the embedded resources under content/ are exactly the registered game content files,
 * each registered once, and that loading all of them throws nothing.
 */
#include "catalogue/ContentCatalogue.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "platform/foundation/EmbeddedResources.hpp"

namespace lumora {
namespace {

TEST(GameContent, EveryCompiledTableIsKnownAndParses) {
  std::set<std::string_view> compiled;
  for (auto name : embeddedResourceNames()) {
    if (name.rfind("content/", 0) == 0) compiled.insert(name);
  }
  std::set<std::string_view> known(gameContentFiles().begin(), gameContentFiles().end());
  EXPECT_EQ(compiled, known);
  // A set drops repeats, so a smaller set reveals a duplicate name.
  EXPECT_EQ(known.size(), gameContentFiles().size()) << "a table is registered twice";
  EXPECT_NO_THROW(loadAllGameContent());
}

}  // namespace
}  // namespace lumora
