/*
 * Pins the built-in game content to literal expectations: each accessor's row count, clean text
 * rows, the film idea catalogue's genres, runs, chosen entries and repeats, the box office,
 * bankable star and award tables, short lists in full, chosen rows of long lists, name pool
 * repeats and the endorsement catalogue. Accessors return lists by reference and are called afresh
 * in every test, and one test checks that repeated calls yield the same object. Nothing is
 * recomputed from game rules, so any edit to the content data needs the matching edit here.
 */
#include "state/content/GameContent.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "career/auditions/AuditionContent.hpp"
#include "career/database/DatabaseContent.hpp"
#include "career/representation/RepresentationContent.hpp"
#include "career/reviews_awards/ReviewsAwardsContent.hpp"
#include "life/family/FamilyContent.hpp"
#include "life/lifestyle/LifestyleContent.hpp"
#include "life/relationships/RelationshipContent.hpp"
#include "studio/finance/FinanceContent.hpp"

namespace lumora {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Wraps each accessor in a function so that tables read with an argument, such as a name or a
// review level, share one list with the rest; table labels a failing row.
struct SizeCase {
  const char* table;
  std::function<std::size_t()> size;
  std::size_t expected;
};

TEST(GameContent, EveryTableHasTheSizeTheRulesDrawFrom) {
  // Review line tables are counted per level 1 to 5 because levels differ in size, 25 critic lines
  // for levels 1 to 4 against 45 for level 5; tables that take a name are called with "Sam", and
  // the count must hold for that call.
  const SizeCase cases[] = {
      {"movieIdeaCatalogue", [] { return movieIdeaCatalogue().size(); }, 1181},
      {"boxOfficeCountries", [] { return boxOfficeCountries().size(); }, 52},
      {"topGrossingFilmsTable", [] { return topGrossingFilmsTable().size(); }, 200},
      {"bankableStarTable", [] { return bankableStarTable().size(); }, 100},
      {"awardOptionsTable", [] { return awardOptionsTable().size(); }, 14},
      {"ageRatingsMovie", [] { return ageRatingsMovie().size(); }, 3},
      {"ageRatingsTV", [] { return ageRatingsTV().size(); }, 3},
      {"commonFirstNames", [] { return commonFirstNames().size(); }, 92},
      {"commonSurnames", [] { return commonSurnames().size(); }, 109},
      {"maleFirstNames", [] { return maleFirstNames().size(); }, 79},
      {"femaleFirstNames", [] { return femaleFirstNames().size(); }, 86},
      {"largeMaleFirstNamePool", [] { return largeMaleFirstNamePool().size(); }, 188},
      {"largeFemaleFirstNamePool", [] { return largeFemaleFirstNamePool().size(); }, 134},
      {"agentSurnamePool", [] { return agentSurnamePool().size(); }, 65},
      {"rivalFilmTitlePool", [] { return rivalFilmTitlePool().size(); }, 148},
      {"releaseReviewsPoor", [] { return releaseReviewsPoor().size(); }, 59},
      {"releaseReviewsMixed", [] { return releaseReviewsMixed().size(); }, 63},
      {"releaseReviewsGood", [] { return releaseReviewsGood().size(); }, 69},
      {"productionScenes", [] { return productionScenes().size(); }, 40},
      {"actingClassNames", [] { return actingClassNames().size(); }, 15},
      {"actingClassLevelNames", [] { return actingClassLevelNames().size(); }, 3},
      {"negotiationLines", [] { return negotiationLines().size(); }, 11},
      {"responsesToAgree", [] { return responsesToAgree().size(); }, 8},
      {"reasonsToRefuse", [] { return reasonsToRefuse().size(); }, 16},
      {"castingTypesOfBackground", [] { return castingTypesOfBackground().size(); }, 4},
      {"castingTypesOfPrincipals", [] { return castingTypesOfPrincipals().size(); }, 2},
      {"castingTypesOfPrincipalForTV", [] { return castingTypesOfPrincipalForTV().size(); }, 2},
      {"agentTypesOfPrincipals", [] { return agentTypesOfPrincipals().size(); }, 3},
      {"agentTypesOfPrincipalForTV", [] { return agentTypesOfPrincipalForTV().size(); }, 2},
      {"companyEndorsementCatalogue", [] { return companyEndorsementCatalogue().size(); }, 25},
      {"mediaNames", [] { return mediaNames().size(); }, 7},
      {"mediaImageNames", [] { return mediaImageNames().size(); }, 7},
      {"improvGameTitles", [] { return improvGameTitles().size(); }, 18},
      {"improvGameDescriptions", [] { return improvGameDescriptions().size(); }, 18},
      {"charityList", [] { return charityList().size(); }, 11},
      {"typesOfStalkingEnergyLoss", [] { return typesOfStalkingEnergyLoss().size(); }, 18},
      {"typesOfBreakins", [] { return typesOfBreakins().size(); }, 11},
      {"typesOfFanHacks", [] { return typesOfFanHacks().size(); }, 7},
      {"typesOfFinancialHacks", [] { return typesOfFinancialHacks().size(); }, 7},
      {"typesOfBlackmail", [] { return typesOfBlackmail().size(); }, 5},
      {"activityTips", [] { return activityTips().size(); }, 12},
      {"randomJobList", [] { return randomJobList().size(); }, 5},
      {"partnerBreakupLines", [] { return partnerBreakupLines().size(); }, 90},
      {"partnerChirpTexts", [] { return partnerChirpTexts("Sam").size(); }, 73},
      {"manPictureNumbers", [] { return manPictureNumbers().size(); }, 19},
      {"womanPictureNumbers", [] { return womanPictureNumbers().size(); }, 64},
      {"criticReviewLines 1", [] { return criticReviewLines(1).size(); }, 25},
      {"criticReviewLines 2", [] { return criticReviewLines(2).size(); }, 25},
      {"criticReviewLines 3", [] { return criticReviewLines(3).size(); }, 25},
      {"criticReviewLines 4", [] { return criticReviewLines(4).size(); }, 25},
      {"criticReviewLines 5", [] { return criticReviewLines(5).size(); }, 45},
      {"audienceReviewLines 1", [] { return audienceReviewLines(1).size(); }, 42},
      {"audienceReviewLines 2", [] { return audienceReviewLines(2).size(); }, 42},
      {"audienceReviewLines 3", [] { return audienceReviewLines(3).size(); }, 42},
      {"audienceReviewLines 4", [] { return audienceReviewLines(4).size(); }, 40},
      {"audienceReviewLines 5", [] { return audienceReviewLines(5).size(); }, 40},
      {"criticOutlets", [] { return criticOutlets().size(); }, 27},
      {"negativeReviewHeadlines", [] { return negativeReviewHeadlines().size(); }, 80},
      {"mixedReviewHeadlines", [] { return mixedReviewHeadlines().size(); }, 75},
      {"positiveReviewHeadlines", [] { return positiveReviewHeadlines().size(); }, 110},
      {"interviewQuestions", [] { return interviewQuestions().size(); }, 51},
      {"talkShowHostNames", [] { return talkShowHostNames().size(); }, 12},
      {"datingOccupations", [] { return datingOccupations().size(); }, 44},
      {"favoriteFilms", [] { return favoriteFilms().size(); }, 176},
      {"matchInterests", [] { return matchInterests().size(); }, 78},
      {"femaleTagLines", [] { return femaleTagLines().size(); }, 54},
      {"maleTaglines", [] { return maleTaglines().size(); }, 44},
      {"pickupLines", [] { return pickupLines("Sam").size(); }, 110},
      {"firstMessageAcceptances", [] { return firstMessageAcceptances().size(); }, 12},
      {"firstMessageRejections", [] { return firstMessageRejections().size(); }, 12},
      {"datingBreakupLines", [] { return datingBreakupLines().size(); }, 25},
      {"askOutRefusals", [] { return askOutRefusals().size(); }, 11},
      {"relationshipChirps", [] { return relationshipChirps("Sam").size(); }, 7},
  };
  // EXPECT rather than ASSERT lets every wrong count show in a single run.
  for (const auto& c : cases) EXPECT_EQ(c.size(), c.expected) << c.table;
}

TEST(GameContent, TextRowsAreNeitherEmptyNorPaddedWithBlanks) {
  // Covers only text tables of names and sentences; each pointer refers to the stored list its
  // accessor returns.
  const std::pair<const char*, const TextTable*> tables[] = {
      {"commonFirstNames", &commonFirstNames()},
      {"commonSurnames", &commonSurnames()},
      {"maleFirstNames", &maleFirstNames()},
      {"femaleFirstNames", &femaleFirstNames()},
      {"largeMaleFirstNamePool", &largeMaleFirstNamePool()},
      {"largeFemaleFirstNamePool", &largeFemaleFirstNamePool()},
      {"agentSurnamePool", &agentSurnamePool()},
      {"rivalFilmTitlePool", &rivalFilmTitlePool()},
      {"releaseReviewsPoor", &releaseReviewsPoor()},
      {"releaseReviewsMixed", &releaseReviewsMixed()},
      {"releaseReviewsGood", &releaseReviewsGood()},
      {"partnerBreakupLines", &partnerBreakupLines()},
      {"mediaImageNames", &mediaImageNames()},
      {"criticOutlets", &criticOutlets()},
      {"negativeReviewHeadlines", &negativeReviewHeadlines()},
      {"mixedReviewHeadlines", &mixedReviewHeadlines()},
      {"positiveReviewHeadlines", &positiveReviewHeadlines()},
      {"interviewQuestions", &interviewQuestions()},
      {"talkShowHostNames", &talkShowHostNames()},
      {"matchInterests", &matchInterests()},
      {"maleTaglines", &maleTaglines()},
      {"datingBreakupLines", &datingBreakupLines()},
      {"askOutRefusals", &askOutRefusals()},
  };
  for (const auto& [name, table] : tables) {
    for (const auto& row : *table) {
      EXPECT_FALSE(row.empty()) << name;
      // find_first_not_of gives 0 only when the first character is neither a blank nor a tab.
      EXPECT_EQ(row.find_first_not_of(" \t"), 0u) << name << ": \"" << row << "\"";
      // The end of a row is checked for a space only.
      EXPECT_NE(row.back(), ' ') << name << ": \"" << row << "\"";
    }
  }
}

// ---- the film idea catalogue --------------------------------------------------------

std::map<std::string, int> parseCounts(const std::string& text) {  // "Comedy 58, Sci-Fi 31"
  // Splits "Genre N" pairs at commas, trims leading spaces and splits at the last space, so
  // "Romantic Comedy 19" maps "Romantic Comedy" to 19; std::stoi throws if a count is not a
  // number.
  std::map<std::string, int> out;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) {
    part.erase(0, part.find_first_not_of(' '));
    auto blank = part.rfind(' ');
    // blank + 1 skips the space itself; because operator[] assigns, a genre named twice in one
    // list keeps only its last count.
    out[part.substr(0, blank)] = std::stoi(part.substr(blank + 1));
  }
  return out;
}

TEST(MovieIdeaCatalogue, HoldsTheGenresOfEachTypeInTheirCounts) {
  // The expected lists are broken over several literals that the compiler joins before parsing, so
  // "Teen " followed by "10, " reads as "Teen 10, ".
  const std::pair<std::int64_t, const char*> expected[] = {
      {0,
       "Comedy 58, Sci-Fi 31, Action 30, War 29, Fantasy 26, Drama 24, Romance 21, Thriller 21, Musical 19, "
       "Romantic Comedy 19, Adventure 18, Dystopian 12, Superhero 12, Documentary 11, Dark Comedy 10, Teen "
       "10, "
       "Teen Romance 10, Western 10, Mystery 7, Horror 5, Romantic Drama 5, Suspense 3"},
      {1,
       "Drama 174, Comedy 53, Romance 33, Sci-Fi 27, Crime 24, Mystery 22, Fantasy 18, Post-Apocalyptic 17, "
       "Thriller 15, Action 11, Psychological Thriller 11, Family 10, Teen Drama 10, Adventure 6, Survival "
       "6, "
       "Police Procedural 4, Romantic Comedy 4, Horror 3, Science Fiction 3, Teen Comedy 3, Historical 2, "
       "Supernatural 2, Action-Adventure 1, Police 1, Psychological Horror 1, Romantic Adventure 1, Sports "
       "1, "
       "Supernatural Horror 1, TV-Series 1"},
      {2, "Commercial 136"},
      {3,
       "Drama 19, Sports 10, Coming of Age 9, Teen 7, Adventure 6, Romance 4, Romantic Comedy 4, Romantic "
       "Drama 4, "
       "Comedy 1, Coming-of-age 1, Documentary 1, Dramedy 1, Horror 1, Music 1, Mystery 1, Sci-fi 1"},
      {4,
       "Drama 31, Action 20, Horror 12, Comedy 11, Documentary 10, Romance 10, Thriller 7, Suspense 6, "
       "Inspirational 4, Mystery 2, Crime 1, Dramedy 1, Family 1, Psychological thriller 1, Sports 1"},
  };
  // The totals sum to 1181, the catalogue size pinned above: 391 + 465 + 136 + 71 + 118.
  const std::map<std::int64_t, std::size_t> perType = {{0, 391}, {1, 465}, {2, 136}, {3, 71}, {4, 118}};
  for (const auto& [type, counts] : expected) {
    // Map keys compare exactly, so "Sci-Fi" and "Sci-fi", or "Coming of Age" and "Coming-of-age",
    // are separate genres that must each keep their count.
    std::map<std::string, int> actual;
    std::size_t total = 0;
    for (const auto& m : movieIdeaCatalogue()) {
      // The comma operator bumps both the genre tally and the type total for each matching entry.
      if (m.type == type) ++actual[m.genre], ++total;
    }
    EXPECT_EQ(actual, parseCounts(counts)) << "type " << type;
    // at throws if a listed type has no total in perType.
    EXPECT_EQ(total, perType.at(type)) << "type " << type;
  }
}

TEST(MovieIdeaCatalogue, LiesInRunsOfOneTypeByPosition) {
  struct Run {
    std::size_t first, last;
    std::int64_t type;
  };
  // The runs cover positions 0 to 1180 with no gap and agree with the type totals: type 0 spans
  // 157 + 31 + 1 + 44 + 95 + 63 = 391 entries.
  const Run runs[] = {{0, 156, 0},   {157, 194, 1}, {195, 224, 2},  {225, 255, 0},
                      {256, 326, 3}, {327, 327, 0}, {328, 445, 4},  {446, 489, 0},
                      {490, 595, 2}, {596, 690, 0}, {691, 1117, 1}, {1118, 1180, 0}};
  const auto& all = movieIdeaCatalogue();
  for (const auto& r : runs) {
    // ASSERT stops at the first wrong position instead of reporting every entry after a shift.
    for (auto i = r.first; i <= r.last; ++i) ASSERT_EQ(all[i].type, r.type) << "position " << i;
  }
}

TEST(MovieIdeaCatalogue, HoldsTheTellingEntriesWordForWord) {
  struct Given {
    std::size_t position;
    Movie movie;
  };
  // Each entry is compared whole, so title, plot, type and genre, in that order, must match as
  // written; position 212 is a commercial and has an empty title.
  const Given given[] = {
      {0,
       {"The Last Human",
        "After a virus wipes out most of humanity, a young woman discovers she may be the last "
        "surviving human and must navigate a world controlled by evolved animals.",
        0, "Sci-Fi"}},
      {165,
       {"The Roommates",
        "A group of friends living in a shared apartment navigate the challenges of young "
        "adulthood and try to make a life for themselves in the city.",
        1, "Comedy"}},
      {212,
       {"",
        "A 15-second ad for a new phone game: Friends huddled around a phone laugh and cheer, showcasing the "
        "game's fun and addictive gameplay.",
        2, "Commercial"}},
      {260,
       {"The Cafe Connection",
        "A barista and a customer develop a connection over their shared love of coffee, "
        "but must overcome their differences to pursue a relationship.",
        3, "Romance"}},
      {330,
       {"Shadow Warriors",
        "A group of highly skilled individuals come together to stop a rogue government "
        "agency from obtaining a powerful weapon",
        4, "Action"}},
  };
  for (const auto& g : given)
    EXPECT_EQ(movieIdeaCatalogue()[g.position], g.movie) << "position " << g.position;
}

TEST(MovieIdeaCatalogue, CommercialsAloneHaveNoTitleAndTheCommercialGenre) {
  std::size_t commercials = 0, outsideTheUnion = 0;
  for (const auto& m : movieIdeaCatalogue()) {
    // An entry has an empty title exactly when its type is 2, so a titled commercial and an
    // untitled non-commercial both fail.
    EXPECT_EQ(m.title.empty(), m.type == 2) << m.plot;
    if (m.type == 2) {
      ++commercials;
      EXPECT_EQ(m.genre, "Commercial");
    }
    if (m.type > 1) ++outsideTheUnion;
  }
  EXPECT_EQ(commercials, 136u);
  // Entries of type above 1 are the 136 commercials plus 71 of type 3 and 118 of type 4, giving
  // 325.
  EXPECT_EQ(outsideTheUnion, 325u);
}

TEST(MovieIdeaCatalogue, RepeatsTitlesAndWholeEntriesAsStated) {
  const auto& all = movieIdeaCatalogue();
  std::map<std::string, int> titles;
  for (const auto& m : all) {
    // Untitled entries are left out, since the commercials would otherwise all count as one
    // repeated title.
    if (!m.title.empty()) ++titles[m.title];
  }
  int repeated = 0;
  for (const auto& [title, n] : titles) repeated += n > 1;
  EXPECT_EQ(repeated, 58);
  EXPECT_EQ(titles["The Last Stand"], 5);
  EXPECT_EQ(titles["Second Chances"], 4);

  int exactRepeats = 0;
  for (std::size_t j = 0; j < all.size(); ++j) {
    // An entry counts once if any earlier entry equals it in every field, so three identical
    // entries add two; the scan is quadratic over 1181 rows.
    exactRepeats += std::any_of(all.begin(), all.begin() + j, [&](const Movie& m) { return m == all[j]; });
  }
  EXPECT_EQ(exactRepeats, 6);
}

TEST(MovieIdeaCatalogue, PlotsRunFrom52To338Characters) {
  std::size_t shortest = SIZE_MAX, longest = 0;
  for (const auto& m : movieIdeaCatalogue()) {
    // size counts bytes, so a character outside ASCII adds more than one to these bounds.
    shortest = std::min(shortest, m.plot.size());
    longest = std::max(longest, m.plot.size());
  }
  EXPECT_EQ(shortest, 52u);
  EXPECT_EQ(longest, 338u);
}

TEST(MovieIdeaCatalogue, EveryAccessGivesTheSameList) {
  // Equal addresses show that the accessor hands back one stored list rather than building a new
  // one on each call.
  EXPECT_EQ(&movieIdeaCatalogue(), &movieIdeaCatalogue());
  EXPECT_EQ(&commonFirstNames(), &commonFirstNames());
}

// ---- the film database tables -------------------------------------------------------

TEST(BoxOfficeCountries, IdsArePositionsFromDomesticToBulgaria) {
  // Ids equal positions 0 to 51, with Domestic first at a share of 1.0, so the other 51 shares sum
  // to 1.163.
  const auto& all = boxOfficeCountries();
  ASSERT_EQ(all.size(), 52u);
  double weights = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i].id, static_cast<std::int64_t>(i));
    weights += all[i].percentage;
  }
  EXPECT_EQ(all.front().name, "Domestic");
  EXPECT_DOUBLE_EQ(all.front().percentage, 1.0);
  EXPECT_EQ(all.back().name, "Bulgaria");
  // EXPECT_NEAR allows for rounding in a sum of 52 doubles.
  EXPECT_NEAR(weights, 2.163, 1e-9);
  // Two rows share the name Indonesia with different shares, and both are pinned by position.
  EXPECT_EQ(all[14].name, "Indonesia");
  EXPECT_DOUBLE_EQ(all[14].percentage, 0.024);
  EXPECT_EQ(all[25].name, "Indonesia");
  EXPECT_DOUBLE_EQ(all[25].percentage, 0.014);
  EXPECT_EQ(all[38].name, "Coloumbia");
}

TEST(BankableStarTable, HoldsTheGivenRowsInDescendingGross) {
  struct Given {
    std::int64_t id;
    double gross;
    std::int64_t movies;
    double average;
  };
  const Given given[] = {
      {1, 5718504196, 64, 89351628},  {2, 5474166329, 43, 127306194},    {10, 4089027125, 29, 141000935},
      {25, 2917497183, 88, 33153377}, {32, 2778465061, 88, 31573467},    {36, 2691067800, 5, 538213560},
      {50, 2466609332, 28, 88093190}, {75, 2146426556, 52, 41277434.92}, {100, 1693798558, 36, 47049960}};
  const auto& all = bankableStarTable();
  for (const auto& g : given) {
    // Rows are found at id - 1 because ids run from 1, which the loop below checks for every row.
    const auto& row = all[g.id - 1];
    EXPECT_EQ(row.id, g.id);
    EXPECT_DOUBLE_EQ(row.totalGross, g.gross) << g.id;
    EXPECT_EQ(row.totalMovies, g.movies) << g.id;
    EXPECT_DOUBLE_EQ(row.average, g.average) << g.id;
  }
  std::int64_t films = 0;
  std::set<std::string> names;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const auto& row = all[i];
    EXPECT_EQ(row.id, static_cast<std::int64_t>(i + 1));
    if (i > 0) {
      // Gross falls strictly from row to row, so no two rows may tie.
      EXPECT_LT(row.totalGross, all[i - 1].totalGross) << row.id;
    }
    EXPECT_GE(row.totalMovies, 5);
    EXPECT_LE(row.totalMovies, 88);
    // The tolerance admits stored averages that differ slightly from gross / movies: id 75 holds
    // 41277434.92, while 2146426556 / 52 is about 41277433.77, a gap of about 1.15.
    EXPECT_NEAR(row.average, row.totalGross / static_cast<double>(row.totalMovies), 1.26) << row.id;
    // The bounds are the averages of ids 32 and 36, so those stay the lowest and highest:
    // 2691067800 / 5 = 538213560.
    EXPECT_GE(row.average, 31573467) << row.id;
    EXPECT_LE(row.average, 538213560) << row.id;
    if (row.average != std::floor(row.average)) {
      // Only ids 61 to 80 may hold a fractional average.
      EXPECT_TRUE(row.id >= 61 && row.id <= 80) << "cents in row " << row.id;
    }
    films += row.totalMovies;
    names.insert(row.name);
  }
  EXPECT_EQ(films, 3169);
  EXPECT_EQ(names.size(), 100u);
}

TEST(AwardOptionsTable, HoldsTheFourteenCategoriesInIdOrder) {
  struct Row {
    std::int64_t typeOfFilm;
    const char* show;
    const char* name;
    std::int64_t gender;
    const char* roleType;
  };
  // Rows are in id order; typeOfFilm is 0 for the seven film awards and 1 for the seven series
  // awards, and gender -1 marks categories such as Directing that name no performer.
  const Row rows[] = {
      {0, "Cademy Awards", "Actor in a Leading Role", 0, "Lead"},
      {0, "Cademy Awards", "Actor in a Supporting Role", 0, "Support"},
      {0, "Cademy Awards", "Actress in a Leading Role", 1, "Lead"},
      {0, "Cademy Awards", "Actress in a Supporting Role", 1, "Support"},
      {0, "Cademy Awards", "Directing", -1, "Movie"},
      {0, "Cademy Awards", "Best Picture", -1, "Movie"},
      {0, "Cademy Awards", "Writing (Original Screenplay)", -1, "Movie"},
      {1, "Emme Awards", "Outstanding Drama Series", -1, "TV"},
      {1, "Emme Awards", "Outstanding Directing For A Drama Series", -1, "TV"},
      {1, "Emme Awards", "Outstanding Writing For A Drama Series", -1, "TV"},
      {1, "Emme Awards", "Outstanding Lead Actor In A Drama Series", 0, "Lead"},
      {1, "Emme Awards", "Outstanding Lead Actress In A Drama Series", 1, "Lead"},
      {1, "Emme Awards", "Outstanding Supporting Actor In A Drama Series", 0, "Support"},
      {1, "Emme Awards", "Outstanding Supporting Actress In A Drama Series", 1, "Support"},
  };
  const auto& all = awardOptionsTable();
  // The size ASSERT guards the index into rows in the loop below.
  ASSERT_EQ(all.size(), std::size(rows));
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i].id, static_cast<std::int64_t>(i));
    EXPECT_EQ(all[i].typeOfFilm, rows[i].typeOfFilm) << i;
    EXPECT_EQ(all[i].awardShow, rows[i].show) << i;
    EXPECT_EQ(all[i].awardName, rows[i].name) << i;
    EXPECT_EQ(all[i].gender, rows[i].gender) << i;
    EXPECT_EQ(all[i].roleType, rows[i].roleType) << i;
  }
}

// ---- short fixed lists, exactly ----------------------------------------------------

TEST(GameContent, ShortFixedListsHoldTheirRowsInOrder) {
  // ElementsAre checks both count and order, so reordering a list fails even when no entry
  // changes.
  EXPECT_THAT(actingClassNames(),
              ElementsAre("Audition Technique", "Film/TV", "Improv", "Monologues", "Movement", "Networking",
                          "On Camera Acting", "Scene Study", "Script Analysis", "Self-Tape Workshop",
                          "Sketch Comedy", "Speech", "The Basics", "Theatre Performance", "Voice"));
  EXPECT_THAT(actingClassLevelNames(), ElementsAre("Beginner", "Intermediate", "Advanced"));
  EXPECT_THAT(ageRatingsMovie(), ElementsAre("PG", "PG-13", "R"));
  EXPECT_THAT(ageRatingsTV(), ElementsAre("TV-PG", "TV-14", "TV-MA"));
  EXPECT_THAT(castingTypesOfBackground(), ElementsAre("Extra", "Stand-In", "Double", "Background"));
  EXPECT_THAT(castingTypesOfPrincipals(), ElementsAre("Support", "Lead"));
  EXPECT_THAT(castingTypesOfPrincipalForTV(), ElementsAre("Co-Star", "Recurring"));
  EXPECT_THAT(agentTypesOfPrincipals(), ElementsAre("Support", "Star", "Lead"));
  EXPECT_THAT(agentTypesOfPrincipalForTV(), ElementsAre("Recurring", "Series Regular"));
  EXPECT_THAT(mediaNames(), ElementsAre("Metflix", "HPO Max", "Bisney Plus", "Tulu", "Pryme Video",
                                        "Pizza TV Plus", "YouView Premium"));
  EXPECT_THAT(mediaImageNames(), ElementsAre("metflix.png", "hpomax.png", "bisney.ong", "tulu.png",
                                             "prymevideo.png", "pizzatv.png", "youvideo.png"));
  EXPECT_THAT(manPictureNumbers(), ElementsAre("7", "8", "9", "10", "11", "27", "29", "30", "33", "37", "39",
                                               "40", "41", "42", "51", "54", "57", "63", "64"));
  // Picture numbers are strings and unsorted, as "21", "22", "20" shows, so their order is pinned
  // exactly as given.
  EXPECT_THAT(womanPictureNumbers(),
              ElementsAreArray({"21",  "22",  "20",  "37",  "47",  "48",  "49",  "54",  "56",  "57",  "58",
                                "61",  "63",  "71",  "72",  "74",  "88",  "92",  "95",  "97",  "98",  "99",
                                "100", "103", "112", "118", "128", "132", "141", "142", "143", "145", "154",
                                "157", "171", "177", "179", "185", "190", "191", "196", "201", "216", "219",
                                "223", "242", "243", "244", "257", "264", "265", "266", "272", "273", "274",
                                "280", "293", "307", "308", "314", "317", "319", "325", "329"}));
  const auto& jobs = randomJobList();
  // Each job is a title, an energy cost and a pay, in the list's order.
  const std::tuple<const char*, std::int64_t, double> expectedJobs[] = {{"BARISTA", 12, 320},
                                                                        {"LANDSCAPER", 14, 350},
                                                                        {"RETAIL ASSOCIATE", 10, 300},
                                                                        {"DOG WALKER", 17, 400},
                                                                        {"BABYSITTER", 15, 375}};
  // The size ASSERT guards the index into expectedJobs below.
  ASSERT_EQ(jobs.size(), std::size(expectedJobs));
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    EXPECT_EQ(jobs[i].jobTitle, std::get<0>(expectedJobs[i]));
    EXPECT_EQ(jobs[i].energyCost, std::get<1>(expectedJobs[i]));
    EXPECT_DOUBLE_EQ(jobs[i].jobPay, std::get<2>(expectedJobs[i]));
  }
}

// Long given lists: their edges and the rows whose characters are easy to lose.
TEST(GameContent, LongGivenListsKeepTheirTextsExactly) {
  struct Row {
    const char* table;
    // Holds a reference, which stays valid because each accessor returns a stored list.
    const TextTable& rows;
    std::size_t index;
    const char* text;
  };
  const Row rows[] = {
      {"productionScenes", productionScenes(), 0,
       "You had a scene produced where you displayed your impeccable comedic timing."},
      {"productionScenes", productionScenes(), 39,
       "You had a scene produced where you were a professional athlete and had to compete in a major "
       "tournament "
       "with a broken arm."},
      {"negotiationLines", negotiationLines(), 0,
       "has been a vital part of the show's success and has helped boost its ratings, we believe a pay "
       "increase is "
       "justified."},
      {"negotiationLines", negotiationLines(), 10,
       "has been a major driving force behind its continued success."},
      {"responsesToAgree", responsesToAgree(), 7,
       "We're aware that your pay rate was sufficient. We're willing to adjust it to ensure that your "
       "contribution "
       "is fairly compensated and to maintain a good working relationship."},
      {"reasonsToRefuse", reasonsToRefuse(), 11, "No, that's not possible."},
      {"reasonsToRefuse", reasonsToRefuse(), 15, "We need to stick to the budget."},
      {"improvGameTitles", improvGameTitles(), 0, "Yes, and..."},
      {"improvGameDescriptions", improvGameDescriptions(), 1,
       "In this game, two people start a scene, and at any point, someone else can yell \"Freeze!\" and tag "
       "one of "
       "the actors out. The new actor then takes the same physical position and starts a new scene."},
      {"improvGameTitles", improvGameTitles(), 17, "Book Club"},
      {"charityList", charityList(), 7, "eradicting homelessness"},
      {"charityList", charityList(), 10, "supporting after school drama programs"},
      {"typesOfStalkingEnergyLoss", typesOfStalkingEnergyLoss(), 0,
       "You were harassed consistently by a fan this week."},
      {"typesOfStalkingEnergyLoss", typesOfStalkingEnergyLoss(), 17,
       "A fan showed up on set and made a scene."},
      {"typesOfBreakins", typesOfBreakins(), 10,
       "Someone broke into your car and stole some money you left in the console."},
      {"typesOfFanHacks", typesOfFanHacks(), 6,
       "Someone used your social media accounts to spread extremist propaganda, leading to public backlash "
       "and "
       "condemnation."},
      {"typesOfFinancialHacks", typesOfFinancialHacks(), 0,
       "Someone hacked into your financial accounts and stole money or personal information."},
      {"typesOfBlackmail", typesOfBlackmail(), 4,
       "You received a threat that nudes would be released unless you paid them a ransom."},
      {"activityTips", activityTips(), 0,
       "💡 Update your showreel and headshot as your career grows to increase your chances of casting calls"},
      {"activityTips", activityTips(), 11,
       "💡 Taking acting classes will increase your chances when you audition for roles"},
      {"releaseReviewsPoor", releaseReviewsPoor(), 0,
       "This film was a complete disaster, with a terrible cast and a nonsensical plot."},
      {"releaseReviewsPoor", releaseReviewsPoor(), 2,
       "A train wreck of a film with a terrible cast and a poorly written plot."},
      {"releaseReviewsMixed", releaseReviewsMixed(), 0,
       "This film was just okay, with a predictable plot and mediocre performances."},
      {"releaseReviewsMixed", releaseReviewsMixed(), 2,
       "A passable film with some decent performances, but ultimately forgettable."},
      {"releaseReviewsGood", releaseReviewsGood(), 0,
       "A must-see masterpiece with excellent performances and a gripping plot."},
      {"releaseReviewsGood", releaseReviewsGood(), 2,
       "An absolute thrill ride from start to finish, this film will blow you away."},
      {"partnerBreakupLines", partnerBreakupLines(), 0,
       "They say one man's trash is another man's treasure. I hope you find someone who treasures you"},
      {"partnerBreakupLines", partnerBreakupLines(), 1,
       "I think is time we take our relationship to the previous level"},
      {"partnerBreakupLines", partnerBreakupLines(), 2, "If you take the 'L' out of LOVER. Its OVER"},
  };
  // at throws on an index past the end, so a shortened table fails as an exception instead of
  // reading beyond the list.
  for (const auto& r : rows) EXPECT_EQ(r.rows.at(r.index), r.text) << r.table << "[" << r.index << "]";
}

// ---- name pools --------------------------------------------------------------------

int namesStandingTwice(const TextTable& names) {
  // Counts each name's occurrences, fails any name that stands more than twice and returns how
  // many stand exactly twice.
  std::map<std::string, int> counts;
  for (const auto& n : names) ++counts[n];
  int twice = 0;
  for (const auto& [name, n] : counts) {
    // A failure inside this helper is still recorded against the test that called it.
    EXPECT_LE(n, 2) << name;
    twice += n == 2;
  }
  return twice;
}

TEST(NamePools, RepeatOnlyWhereTheRulesSaySo) {
  // commonFirstNames must have exactly four doubled names, the two gendered lists none, and the
  // remaining pools at least one each.
  EXPECT_EQ(namesStandingTwice(commonFirstNames()), 4);
  EXPECT_GT(namesStandingTwice(commonSurnames()), 0);
  EXPECT_EQ(namesStandingTwice(maleFirstNames()), 0);
  EXPECT_EQ(namesStandingTwice(femaleFirstNames()), 0);
  EXPECT_GT(namesStandingTwice(largeMaleFirstNamePool()), 0);
  EXPECT_GT(namesStandingTwice(largeFemaleFirstNamePool()), 0);
  EXPECT_THAT(
      std::vector<std::string>(largeMaleFirstNamePool().begin(), largeMaleFirstNamePool().begin() + 3),
      ElementsAre("Liam", "Noah", "Oliver"));
}

TEST(CompanyEndorsementCatalogue, TwentyFiveBrandsInSixIndustriesWithoutId8) {
  // Maps each category to its industry name and to the exact set of business ids it must hold.
  const std::map<std::int64_t, std::pair<std::string, std::set<std::int64_t>>> industries = {
      {0, {"Food and Drink", {0, 1, 3, 4, 21, 22}}},
      {1, {"Fragrance", {23, 24, 25}}},
      {2, {"Skincare", {2, 19}}},
      {3, {"Fashion", {5, 7, 9, 10, 11, 12, 18}}},
      {4, {"Fitness", {6, 15, 16, 17}}},
      {5, {"Travel", {13, 14, 20}}}};
  const auto& all = companyEndorsementCatalogue();
  ASSERT_EQ(all.size(), 25u);
  std::map<std::int64_t, std::set<std::int64_t>> idsByCategory;
  std::set<std::string> names;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const CompanyEndorsement& row = all[i];
    // Positions 0 to 7 hold ids 0 to 7, the rest ids 9 to 25: no brand has id 8.
    EXPECT_EQ(row.businessId, static_cast<std::int64_t>(i < 8 ? i : i + 1)) << i;
    // ASSERT stops at an unknown category before at would throw on it.
    ASSERT_TRUE(industries.count(row.category)) << row.name;
    EXPECT_EQ(row.industry, industries.at(row.category).first) << row.name;
    idsByCategory[row.category].insert(row.businessId);
    // The insert's second member is false when the name is already present.
    EXPECT_TRUE(names.insert(row.name).second) << row.name << " stands twice";
    // Words are counted as spaces plus one, so a double space counts an extra word.
    const auto words = std::count(row.name.begin(), row.name.end(), ' ') + 1;
    EXPECT_TRUE(words >= 1 && words <= 3) << row.name;
    // rfind at position 0 is a starts-with test, so each description opens with "A " or "An ".
    EXPECT_TRUE(row.description.rfind("A ", 0) == 0 || row.description.rfind("An ", 0) == 0)
        << row.description;
    // One sentence: the page adds the full stop.
    EXPECT_EQ(row.description.find('.'), std::string::npos) << row.description;
  }
  // Compares whole id sets per category, so a brand moved between industries fails even when the
  // counts still hold.
  for (const auto& [category, industry] : industries) EXPECT_EQ(idsByCategory[category], industry.second);
}

TEST(CompanyEndorsementCatalogue, KeepsTheThreeGivenBrandsWordForWord) {
  const auto& all = companyEndorsementCatalogue();
  // Finds a row by business id, since from position 8 on the id is one more than the position.
  auto byId = [&](std::int64_t id) {
    return *std::find_if(all.begin(), all.end(),
                         [id](const CompanyEndorsement& c) { return c.businessId == id; });
  };
  // The fields in order are business id, name, category, description and industry.
  EXPECT_EQ(byId(1), (CompanyEndorsement{1, "Artisan Blend", 0,
                                         "A coffee roastery that sources high-quality beans from small farms "
                                         "around the world",
                                         "Food and Drink"}));
  EXPECT_EQ(byId(9),
            (CompanyEndorsement{9, "Denim Dreams", 3,
                                "A denim brand that provides comfortable and stylish jeans for all body "
                                "types and occasions",
                                "Fashion"}));
  EXPECT_EQ(byId(24),
            (CompanyEndorsement{24, "Mystical Mists", 1,
                                "A fragrance brand that offers scents that evoke a mystical and magical "
                                "essence, creating a sense of mystery and wonder",
                                "Fragrance"}));
}

}  // namespace
}  // namespace lumora
