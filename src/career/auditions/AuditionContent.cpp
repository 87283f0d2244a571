/*
 * Declares the two audition text tables by file and a column name with a row count, exposes each
 * through textTable, and lists both for registration. Each entry pairs a table with a lambda that
 * calls its accessor.
 */
#include "career/auditions/AuditionContent.hpp"

namespace lumora {
namespace {

// The last field of each table matches the count the header gives for it, 40 and 4.
constexpr ContentTableFile kProductionScenes{"content/productionScenes.tsv", "description", 40};
constexpr ContentTableFile kCastingTypesOfBackground{"content/castingTypesOfBackground.tsv", "role", 4};

}  // namespace

const TextTable& productionScenes() {
  return textTable<kProductionScenes>();
}
const TextTable& castingTypesOfBackground() {
  return textTable<kCastingTypesOfBackground>();
}

const std::vector<ContentRegistration>& auditionContentTables() {
  // Each lambda discards the table it obtains; calling the accessor is what parses it.
  static const std::vector<ContentRegistration> all = {
      {&kProductionScenes, [] { productionScenes(); }},
      {&kCastingTypesOfBackground, [] { castingTypesOfBackground(); }},
  };
  return all;
}

}  // namespace lumora
