/*
 * Reads both network columns from one table, parsing each on first use and keeping it in a
 * function-local static. The registration pairs the table with a call that forces both columns.
 */
#include "studio/finance/FinanceContent.hpp"

namespace lumora {
namespace {

constexpr ContentTableFile kMediaNetworks{"content/mediaNetworks.tsv", "mediaName\tmediaImageName", 7};

}  // namespace

const TextTable& mediaNames() {
  static const TextTable table = openTable(kMediaNetworks).column(0);
  return table;
}
const TextTable& mediaImageNames() {
  static const TextTable table = openTable(kMediaNetworks).column(1);
  return table;
}

const std::vector<ContentRegistration>& financeContentTables() {
  static const std::vector<ContentRegistration> all = {
      {&kMediaNetworks, [] { mediaNames(), mediaImageNames(); }},
  };
  return all;
}

}  // namespace lumora
