/*
 * Names the four text tables the agents, bookings and acting classes read from content files, and
 * gives an accessor for each. Each accessor goes through textTable on its constant. The
 * registration list lets the game's content list parse every table.
 */
#include "career/representation/RepresentationContent.hpp"

namespace lumora {
namespace {

// Each constant gives the file path, the column read and a count, 65 here, matching the size noted
// beside its accessor.
constexpr ContentTableFile kAgentSurnamePool{"content/agentSurnamePool.tsv", "name", 65};
constexpr ContentTableFile kAgentTypesOfPrincipals{"content/agentTypesOfPrincipals.tsv", "role", 3};
constexpr ContentTableFile kAgentTypesOfPrincipalForTV{"content/agentTypesOfPrincipalForTV.tsv", "role", 2};
constexpr ContentTableFile kActingClassLevelNames{"content/actingClassLevelNames.tsv", "level", 3};

}  // namespace

const TextTable& agentSurnamePool() {
  return textTable<kAgentSurnamePool>();
}
const TextTable& agentTypesOfPrincipals() {
  return textTable<kAgentTypesOfPrincipals>();
}
const TextTable& agentTypesOfPrincipalForTV() {
  return textTable<kAgentTypesOfPrincipalForTV>();
}
const TextTable& actingClassLevelNames() {
  return textTable<kActingClassLevelNames>();
}

const std::vector<ContentRegistration>& representationContentTables() {
  // Each lambda calls the accessor only so the table gets parsed; the returned reference is
  // dropped.
  static const std::vector<ContentRegistration> all = {
      {&kAgentSurnamePool, [] { agentSurnamePool(); }},
      {&kAgentTypesOfPrincipals, [] { agentTypesOfPrincipals(); }},
      {&kAgentTypesOfPrincipalForTV, [] { agentTypesOfPrincipalForTV(); }},
      {&kActingClassLevelNames, [] { actingClassLevelNames(); }},
  };
  return all;
}

}  // namespace lumora
