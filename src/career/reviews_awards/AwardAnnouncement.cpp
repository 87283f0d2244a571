/*
 * Turns this year's award records into one show's nominations page. A ShowPage constant supplies
 * the picture, the title, the base year for the edition number and two ranges of awardOptionId.
 * awardAnnouncement keeps the records of the current year and builds one block per category, in
 * the order the categories first appear. Acting categories take their rivals from the record's own
 * stored lists. Other categories take them from the other records of that category, found by
 * otherNomineesInCategory.
 */
#include "career/reviews_awards/AwardAnnouncement.hpp"

#include <set>
#include <utility>

#include "platform/foundation/TextTransforms.hpp"
#include "text/NumberText.hpp"

namespace lumora {

namespace {

// Both ends are inclusive: {0, 3} holds categories 0, 1, 2 and 3.
struct IdRange {
  std::int64_t first;
  std::int64_t last;
  bool holds(std::int64_t id) const { return id >= first && id <= last; }
};

struct ShowPage {
  const char* picture;
  const char* title;
  std::int64_t firstEditionYear;  // the year whose edition number would be 0
  const char* lineText;
  IdRange single;   // acting categories, shown with their own rivals
  IdRange grouped;  // the others, shown with the year's records of the category
};

// The edition is the year minus firstEditionYear, so in year 2028 the film show is edition 100 and
// in 2048 the television show is edition 100.
constexpr ShowPage kFilmShowPage{"oskarAward.png", "OSKARS", 1928, " OSKARS NOMINATIONS ANNOUNCED",
                                 {0, 3},           {4, 6}};
constexpr ShowPage kTelevisionShowPage{"emmeAward.png", "EMMES", 1948, " EMME NOMINATIONS ANNOUNCED",
                                       {10, 13},        {7, 9}};

AwardNominee nominee(const std::string& name, const std::string& title) {
  return {uppercasedText(name), title};
}

}  // namespace

// An index past the end gives an empty result. Comparing by id also excludes any other record that
// shares the chosen record's id.
std::vector<std::size_t> otherNomineesInCategory(const std::vector<Award>& list, std::size_t index) {
  std::vector<std::size_t> others;
  if (index >= list.size()) return others;
  const Award& chosen = list[index];
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].awardOptionId == chosen.awardOptionId && list[i].id != chosen.id) others.push_back(i);
  }
  return others;
}

AwardAnnouncement awardAnnouncement(const Game& game, bool television) {
  const ShowPage& show = television ? kTelevisionShowPage : kFilmShowPage;
  const std::int64_t year = game.state.yearNumber;
  const std::int64_t edition = year - show.firstEditionYear;

  AwardAnnouncement page;
  page.picture = show.picture;
  page.showTitle = show.title;
  page.editionLine = std::to_string(edition) + ordinalSuffix(edition) + show.lineText;

  std::vector<Award> thisYear;
  for (const Award& award : game.allMovieAwards) {
    if (award.yearAwarded == year) thisYear.push_back(award);
  }
  std::set<std::int64_t> shown;
  for (std::size_t i = 0; i < thisYear.size(); ++i) {
    const Award& award = thisYear[i];
    const bool single = show.single.holds(award.awardOptionId);
    if (!single && !show.grouped.holds(award.awardOptionId)) continue;
    // set::insert reports false for a category already seen, so only the first record of each
    // category opens a block and later ones are skipped here.
    if (!shown.insert(award.awardOptionId).second) continue;
    AwardCategoryBlock block;
    block.heading = uppercasedText(award.nameOfAward);
    block.nominees.push_back(nominee(award.name, award.filmTitle));
    if (single) {
      for (std::size_t r = 0; r < award.otherNomineeNames.size(); ++r) {
        // A damaged record may hold fewer titles than names: the rival keeps an empty title.
        const std::string title =
            r < award.otherNomineeFilm.size() ? award.otherNomineeFilm[r] : std::string();
        block.nominees.push_back(nominee(award.otherNomineeNames[r], title));
      }
    } else {
      // The positions refer to thisYear, not allMovieAwards, so they index the same filtered list.
      // Only the first kMostOtherNomineesShown of them are shown.
      const std::vector<std::size_t> others = otherNomineesInCategory(thisYear, i);
      for (std::size_t k = 0; k < others.size() && k < kMostOtherNomineesShown; ++k)
        block.nominees.push_back(nominee(thisYear[others[k]].name, thisYear[others[k]].filmTitle));
    }
    page.categories.push_back(std::move(block));
  }
  return page;
}

}  // namespace lumora
