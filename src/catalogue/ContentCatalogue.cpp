/*
 * Gathers every subsystem's content registrations into one list, built once, derives the list of
 * their resource names from it, and loads them all in that list's order.
 */
#include "catalogue/ContentCatalogue.hpp"

#include "career/auditions/AuditionContent.hpp"
#include "career/database/DatabaseContent.hpp"
#include "career/representation/RepresentationContent.hpp"
#include "career/reviews_awards/ReviewsAwardsContent.hpp"
#include "life/family/FamilyContent.hpp"
#include "life/lifestyle/LifestyleContent.hpp"
#include "life/relationships/RelationshipContent.hpp"
#include "state/content/GameContent.hpp"
#include "studio/finance/FinanceContent.hpp"
#include "studio/production/ProductionContent.hpp"

namespace lumora {

const std::vector<ContentRegistration>& gameContentTables() {
  static const std::vector<ContentRegistration> all = [] {
    std::vector<ContentRegistration> tables;
    // Shared tables come first; the order here is also the order of gameContentFiles and of
    // loading.
    for (const auto* list : {&sharedContentTables(), &auditionContentTables(), &databaseContentTables(),
                             &representationContentTables(), &reviewsAwardsContentTables(),
                             &familyContentTables(), &lifestyleContentTables(), &relationshipContentTables(),
                             &financeContentTables(), &productionContentTables()})
      tables.insert(tables.end(), list->begin(), list->end());
    return tables;
  }();
  return all;
}

const std::vector<std::string_view>& gameContentFiles() {
  static const std::vector<std::string_view> files = [] {
    std::vector<std::string_view> out;
    // One name per table, index for index with gameContentTables, so a name's position matches its
    // table's.
    for (const ContentRegistration& table : gameContentTables()) out.push_back(table.file->resource);
    return out;
  }();
  return files;
}

void loadAllGameContent() {
  // Loads in list order and stops at the first table whose load throws, so the tables after it
  // stay unloaded.
  for (const ContentRegistration& table : gameContentTables()) table.load();
}

}  // namespace lumora
