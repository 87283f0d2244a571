/*
 * Exercises awardAnnouncement, which builds the nominations page for the current year from the
 * game's award records, for either the film show or the television show. Each call returns an
 * edition line, a show picture and title, and one block of nominees per category. The award helper
 * makes winning records whose category name follows the option id. The names helper flattens a
 * block into "NAME / title" strings so that whole nominee lists compare at once. Each test sets
 * yearNumber on the TestGame state before the call, because the page filters records by that year;
 * the last test goes through runAction instead.
 */
#include "career/reviews_awards/AwardAnnouncement.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/Action.hpp"
#include "career/reviews_awards/AwardsActions.hpp"
#include "support/core/Given.hpp"
#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using testing::TestGame;

// Every record built here is a winner (isWinner 1). Ids 0, 5, 7 and 10 get the category names the
// page's headings are checked against; any other id gets a placeholder, so 14 becomes "Category
// 14". Rivals and their titles are moved in as two parallel lists.
Award award(std::int64_t id, std::int64_t category, const std::string& name, const std::string& title,
            std::int64_t year, std::vector<std::string> rivals = {},
            std::vector<std::string> rivalTitles = {}) {
  Award a{};
  a.id = id;
  a.awardOptionId = category;
  a.nameOfAward = category == 0    ? "Actor in a Leading Role"
                  : category == 5  ? "Best Picture"
                  : category == 7  ? "Outstanding Drama Series"
                  : category == 10 ? "Outstanding Lead Actor In A Drama Series"
                                   : "Category " + std::to_string(category);
  a.name = name;
  a.filmTitle = title;
  a.yearAwarded = year;
  a.isWinner = 1;
  a.otherNomineeNames = std::move(rivals);
  a.otherNomineeFilm = std::move(rivalTitles);
  return a;
}

// Joins name and title with " / " so one string shows both that names are upper-cased and that
// titles keep their case, e.g. "JO LANE / Night Shift".
std::vector<std::string> names(const AwardCategoryBlock& block) {
  std::vector<std::string> out;
  for (const AwardNominee& n : block.nominees) out.push_back(n.name + " / " + n.title);
  return out;
}

TEST(AwardAnnouncement, EditionLineCountsTheShowsYears) {
  struct Case {
    std::int64_t year;
    bool television;
    const char* line;
  };
  // The film cases give 97th in 2025 and 100th in 2028, so the edition is the year minus 1928;
  // television gives 77th in 2025 and 111th in 2059, the year minus 1948. The suffix cases pin 101
  // and 121 to "ST" while 111, 112 and 113 keep "TH".
  const Case cases[] = {
      {2025, false, "97TH OSKARS NOMINATIONS ANNOUNCED"},
      {2028, false, "100TH OSKARS NOMINATIONS ANNOUNCED"},
      {2029, false, "101ST OSKARS NOMINATIONS ANNOUNCED"},
      {2039, false, "111TH OSKARS NOMINATIONS ANNOUNCED"},
      {2040, false, "112TH OSKARS NOMINATIONS ANNOUNCED"},
      {2041, false, "113TH OSKARS NOMINATIONS ANNOUNCED"},
      {2049, false, "121ST OSKARS NOMINATIONS ANNOUNCED"},
      {2025, true, "77TH EMME NOMINATIONS ANNOUNCED"},
      {2059, true, "111TH EMME NOMINATIONS ANNOUNCED"},
  };
  for (const Case& c : cases) {
    // A fresh game for each case keeps one year's state from leaking into the next.
    TestGame t;
    t.state().yearNumber = c.year;
    EXPECT_EQ(awardAnnouncement(t.game, c.television).editionLine, c.line) << c.year;
  }
}

TEST(AwardAnnouncement, AYearWithoutRecordsShowsTheShowAndNoCategories) {
  TestGame t;
  t.state().yearNumber = 2030;
  // The only record is from the year before, so both shows must still set their picture and title
  // while listing no category.
  t.game.allMovieAwards = {award(1, 0, "Old Star", "Old Film", 2029)};
  const AwardAnnouncement film = awardAnnouncement(t.game, false);
  EXPECT_EQ(film.picture, "oskarAward.png");
  EXPECT_EQ(film.showTitle, "OSKARS");
  EXPECT_TRUE(film.categories.empty());
  const AwardAnnouncement tv = awardAnnouncement(t.game, true);
  EXPECT_EQ(tv.picture, "emmeAward.png");
  EXPECT_EQ(tv.showTitle, "EMMES");
  EXPECT_TRUE(tv.categories.empty());
}

TEST(AwardAnnouncement, AnActingCategoryShowsItsFirstRecordWithThatRecordsRivals) {
  TestGame t;
  t.state().yearNumber = 2031;
  // Both records are category 0 in the same year; only the first may appear, with its own rivals,
  // so "Other Rival" from the second must be absent. The non-ASCII "Ö" is expected upper-cased
  // too, while "rival two" keeps its lower case.
  t.game.allMovieAwards = {
      award(1, 0, "Jo Lane", "Night Shift", 2031, {"Ann Bell", "Ezra Ölm"}, {"Rival One", "rival two"}),
      award(2, 0, "Jo Lane", "Second Film", 2031, {"Other Rival"}, {"Other Film"}),
  };
  const AwardAnnouncement page = awardAnnouncement(t.game, false);
  ASSERT_EQ(page.categories.size(), 1u);
  EXPECT_EQ(page.categories[0].heading, "ACTOR IN A LEADING ROLE");
  EXPECT_EQ(
      names(page.categories[0]),
      (std::vector<std::string>{"JO LANE / Night Shift", "ANN BELL / Rival One", "EZRA ÖLM / rival two"}));
}

TEST(AwardAnnouncement, AGroupedCategoryShowsAtMostFourOfTheYearsRecords) {
  TestGame t;
  t.state().yearNumber = 2032;
  // Five records of category 5 in 2032 with ids 2, 4, 6, 8 and 10, plus one from 2031; the page is
  // expected to take the first four of the year in list order and drop the fifth and last year's.
  for (std::int64_t i = 1; i <= 5; ++i)
    t.game.allMovieAwards.push_back(
        award(i * 2, 5, "Director " + std::to_string(i), "Film " + std::to_string(i), 2032));
  t.game.allMovieAwards.push_back(award(40, 5, "Last Year", "Old", 2031));
  const AwardAnnouncement page = awardAnnouncement(t.game, false);
  ASSERT_EQ(page.categories.size(), 1u);
  EXPECT_EQ(page.categories[0].heading, "BEST PICTURE");
  EXPECT_EQ(names(page.categories[0]),
            (std::vector<std::string>{"DIRECTOR 1 / Film 1", "DIRECTOR 2 / Film 2", "DIRECTOR 3 / Film 3",
                                      "DIRECTOR 4 / Film 4"}));
}

TEST(AwardAnnouncement, EachShowSkipsTheOtherShowsAndUnknownCategories) {
  TestGame t;
  t.state().yearNumber = 2033;
  // Category 5 belongs to the film show, 7 and 10 to television, and 14 and -1 to neither. The
  // record for 10 has a rival but no rival title, which must show as an empty title after the
  // separator.
  t.game.allMovieAwards = {
      award(1, 5, "Film Director", "A Film", 2033),
      award(2, 7, "Series Director", "A Series", 2033),
      award(3, 10, "Jo Lane", "A Series", 2033, {"Rival"}, {}),  // a rival without its title
      award(4, 14, "Nobody", "Nowhere", 2033),
      award(5, -1, "Nobody", "Nowhere", 2033),
  };
  const AwardAnnouncement film = awardAnnouncement(t.game, false);
  ASSERT_EQ(film.categories.size(), 1u);
  EXPECT_EQ(film.categories[0].heading, "BEST PICTURE");
  const AwardAnnouncement tv = awardAnnouncement(t.game, true);
  ASSERT_EQ(tv.categories.size(), 2u);
  EXPECT_EQ(tv.categories[0].heading, "OUTSTANDING DRAMA SERIES");
  EXPECT_EQ(names(tv.categories[1]), (std::vector<std::string>{"JO LANE / A Series", "RIVAL / "}));
}

TEST(AwardAnnouncement, OtherNomineesAreTheCategorysOtherRecordsInListOrder) {
  // For index 0 (id 1, category 4) the result is 2 and 4: index 1 is another category, and index 3
  // shares id 1, so it counts as the same record. Index 1 has no partner in category 5, and the
  // out-of-range index 9 gives an empty list rather than failing.
  const std::vector<Award> list = {award(1, 4, "a", "", 2030), award(2, 5, "b", "", 2030),
                                   award(3, 4, "c", "", 2030), award(1, 4, "same id", "", 2030),
                                   award(5, 4, "e", "", 2030)};
  EXPECT_EQ(otherNomineesInCategory(list, 0), (std::vector<std::size_t>{2, 4}));
  EXPECT_EQ(otherNomineesInCategory(list, 1), (std::vector<std::size_t>{}));
  EXPECT_EQ(otherNomineesInCategory(list, 9), (std::vector<std::size_t>{}));
}

TEST(AwardAnnouncement, OpeningThePageStoresTheAwardCounter) {
  TestGame t;
  // weeklyAwardIsEmme 1 picks the television show, so 2059 gives the 111th Emme; opening the page
  // is expected to write the counter 57 to the store under "awardId".
  t.state().awardId = 57;
  t.state().weeklyAwardIsEmme = 1;
  t.state().yearNumber = 2059;
  const ActionOutcome outcome = runAction(t.game, kAwardNominationsAction);
  // The action's outcome must carry an AwardAnnouncement before given<> unwraps it.
  ASSERT_TRUE(outcome.holds<AwardAnnouncement>());
  EXPECT_EQ(given<AwardAnnouncement>(outcome).editionLine, "111TH EMME NOMINATIONS ANNOUNCED");
  EXPECT_EQ(t.store->integerForKey("awardId"), 57);
}

}  // namespace
}  // namespace lumora
