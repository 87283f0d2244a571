/*
 * Names the five incident text tables used by the security check. Each is a TSV file under
 * content/ with an "incident" column and a count (18, 11, 7, 7 and 5). Each accessor returns
 * textTable's parsed result for its file. lifestyleContentTables pairs each file with a call to
 * its accessor, so every table can be parsed up front.
 */
#include "life/lifestyle/LifestyleContent.hpp"

namespace lumora {
namespace {

constexpr ContentTableFile kTypesOfStalkingEnergyLoss{"content/typesOfStalkingEnergyLoss.tsv", "incident",
                                                      18};
constexpr ContentTableFile kTypesOfBreakins{"content/typesOfBreakins.tsv", "incident", 11};
constexpr ContentTableFile kTypesOfFanHacks{"content/typesOfFanHacks.tsv", "incident", 7};
constexpr ContentTableFile kTypesOfFinancialHacks{"content/typesOfFinancialHacks.tsv", "incident", 7};
constexpr ContentTableFile kTypesOfBlackmail{"content/typesOfBlackmail.tsv", "incident", 5};

}  // namespace

const TextTable& typesOfStalkingEnergyLoss() {
  return textTable<kTypesOfStalkingEnergyLoss>();
}
const TextTable& typesOfBreakins() {
  return textTable<kTypesOfBreakins>();
}
const TextTable& typesOfFanHacks() {
  return textTable<kTypesOfFanHacks>();
}
const TextTable& typesOfFinancialHacks() {
  return textTable<kTypesOfFinancialHacks>();
}
const TextTable& typesOfBlackmail() {
  return textTable<kTypesOfBlackmail>();
}

const std::vector<ContentRegistration>& lifestyleContentTables() {
  // Each lambda discards the table; the call only makes it parse when the registration runs.
  static const std::vector<ContentRegistration> all = {
      {&kTypesOfStalkingEnergyLoss, [] { typesOfStalkingEnergyLoss(); }},
      {&kTypesOfBreakins, [] { typesOfBreakins(); }},
      {&kTypesOfFanHacks, [] { typesOfFanHacks(); }},
      {&kTypesOfFinancialHacks, [] { typesOfFinancialHacks(); }},
      {&kTypesOfBlackmail, [] { typesOfBlackmail(); }},
  };
  return all;
}

}  // namespace lumora
