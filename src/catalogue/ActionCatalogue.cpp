/*
 * Concatenates the action lists that each subsystem keeps into one catalogue, built once on the
 * first call and shared after, and looks entries up by name in it. The catalogue's order is the
 * order of the subsystem list below, with each subsystem's entries kept in their own order.
 * findAction walks that order, so a name held by two entries resolves to the earlier one.
 */
#include "catalogue/ActionCatalogue.hpp"

#include "actions/PlayerActions.hpp"
#include "career/auditions/AuditionActions.hpp"
#include "career/database/DatabaseActions.hpp"
#include "career/representation/ActingActions.hpp"
#include "career/representation/EndorsementActions.hpp"
#include "career/representation/RepresentationActions.hpp"
#include "career/reviews_awards/AwardsActions.hpp"
#include "career/reviews_awards/ReviewActions.hpp"
#include "life/family/FamilyActions.hpp"
#include "life/lifestyle/LifestyleActions.hpp"
#include "life/relationships/DatingActions.hpp"
#include "life/relationships/PartnerActions.hpp"
#include "life/relationships/SocialActions.hpp"
#include "money/MoneyActions.hpp"
#include "studio/development/ScreenplayActions.hpp"
#include "studio/development/StudioActions.hpp"
#include "studio/finance/RaiseCapitalActions.hpp"
#include "studio/finance/StudioFinancialActions.hpp"
#include "studio/production/BudgetActions.hpp"
#include "studio/production/CastActions.hpp"
#include "studio/production/CastingActions.hpp"
#include "week/WeekActions.hpp"

namespace lumora {

const std::vector<const ActionEntry*>& actionCatalogue() {
  // A function-local static: the lambda runs once, on the first call, and C++ makes concurrent
  // first calls wait for it. Later calls return the same vector, so pointers taken from it stay
  // valid.
  static const std::vector<const ActionEntry*> all = [] {
    std::vector<const ActionEntry*> entries;
    // One line per subsystem: its own file lists its actions.
    // clang-format off
    for (const auto* subsystem : {
             &playerActions(),
             &weekActions(),
             &auditionActions(),
             &databaseActions(),
             &representationActions(),
             &socialActions(),
             &moneyActions(),
             &endorsementActions(),
             &awardsActions(),
             &reviewActions(),
             &actingActions(),
             &datingActions(),
             &lifestyleActions(),
             &partnerActions(),
             &castAndReleaseActions(),
             &screenplayActions(),
             &familyActions(),
             &studioActions(),
             &studioBudgetActions(),
             &raiseCapitalActions(),
             &castingActions(),
             &studioFinanceActions(),
         })
      // clang-format on
      entries.insert(entries.end(), subsystem->begin(), subsystem->end());
    return entries;
  }();
  return all;
}

const ActionEntry* findAction(std::string_view name) {
  // A linear scan in catalogue order; the first entry whose name equals the given one is returned,
  // and nullptr when none does.
  for (const ActionEntry* entry : actionCatalogue())
    if (name == entry->name) return entry;
  return nullptr;
}

}  // namespace lumora
