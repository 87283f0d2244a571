/*
 * Checks the portfolio view of studio titles. studioPortfolio filters the audition list to studio
 * titles, orders them by descending filmId and tallies them by funnel stage. portfolioRow turns
 * one title and the current week into a row's label, number, tint and texts, and portfolioSegue
 * maps a stage to the screen a tap opens.
 */
#include "studio/development/Portfolio.hpp"

#include <gmock/gmock.h>

namespace lumora::testing {
namespace {

// Builds a Drama studio title (isPrincipal 2) at the given funnel stage.
Audition studioTitle(std::int64_t filmId, std::int64_t stage) {
  Audition a;
  a.filmId = filmId;
  a.isPrincipal = 2;
  a.funnelStage = stage;
  a.genres = {"Drama"};
  return a;
}

TEST(PortfolioTest, NewestFirstAndCountsByStage) {
  EXPECT_EQ(studioPortfolio({}).titles.size(), 0u);
  std::vector<Audition> list = {studioTitle(10, -1), studioTitle(40, 1), studioTitle(20, 0),
                                studioTitle(70, 2),  studioTitle(50, 3), studioTitle(60, 1)};
  list.push_back(studioTitle(90, 0));
  list.back().isPrincipal = 1;  // an acting role
  // The acting role is dropped. The tallies sum to eight over six titles, so a title can count
  // toward more than one stage.
  const StudioPortfolio portfolio = studioPortfolio(list);
  std::vector<std::int64_t> ids;
  for (const Audition& a : portfolio.titles) ids.push_back(a.filmId);
  EXPECT_THAT(ids, ::testing::ElementsAre(70, 60, 50, 40, 20, 10));
  EXPECT_EQ(portfolio.development, 4);  // -1, 0 and both budgeted titles
  EXPECT_EQ(portfolio.production, 2);
  EXPECT_EQ(portfolio.distribution, 1);
  EXPECT_EQ(portfolio.exhibition, 1);
}

TEST(PortfolioTest, RowsByStage) {
  constexpr std::int64_t now = 500;
  struct Case {
    std::int64_t stage, weekAudition, weekToWork, weekReleased;
    std::string stageName, number, subLabel;
    PortfolioTint tint;
  };
  // With now = 500, a title whose scheduled week has passed is labelled with the next stage and
  // tinted pink; a stage-1 title at week 499 shows Production with an X. The numbers are weeks
  // left, e.g. 512 − 500 = 12. A passed release week shows the work year, and an unknown stage 7
  // gives empty texts.
  const Case cases[] = {
      {-1, 0, 0, 0, "Abandoned", "-", "", PortfolioTint::White},
      {0, 510, 0, 0, "Planning", "-", "", PortfolioTint::White},
      {1, 500, 0, 0, "Development", "-", "", PortfolioTint::White},
      {1, 499, 0, 0, "Production", "X", "", PortfolioTint::Pink},
      {2, 0, 500, 0, "Production", "0", "weeks", PortfolioTint::Green},
      {2, 0, 512, 0, "Production", "12", "weeks", PortfolioTint::Green},
      {2, 0, 499, 0, "Distribution", "-", "", PortfolioTint::Pink},
      {3, 0, 0, 505, "Distribution", "5", "weeks", PortfolioTint::Blue},
      {3, 0, 0, 499, "Exhibition", "2031", "", PortfolioTint::Blue},
      {7, 0, 0, 0, "", "", "", PortfolioTint::White},
  };
  for (const Case& c : cases) {
    Audition a = studioTitle(1, c.stage);
    a.weekAudition = c.weekAudition;
    a.weekToWork = c.weekToWork;
    a.weekReleased = c.weekReleased;
    a.workYear = 2031;
    const PortfolioRow row = portfolioRow(a, now);
    EXPECT_EQ(row.stageName, c.stageName) << c.stage;
    EXPECT_EQ(row.number, c.number) << c.stage << " " << c.stageName;
    EXPECT_EQ(row.subLabel, c.subLabel) << c.stage;
    EXPECT_EQ(row.tint, c.tint) << c.stage;
  }
}

TEST(PortfolioTest, RowTexts) {
  Audition season = studioTitle(1, 2);
  season.typeOfFilm = kTelevisionSeries;
  season.seasonNumber = 3;
  season.weekToWork = 510;
  season.performanceRating = 64.9;
  season.writerRating = 12;
  season.performanceBoostCount = 9;
  // In production the rating and progress come from performanceRating 64.9, truncated to 64 and
  // shown as 0.649, not from writerRating. Nine boosts give no boost preview.
  PortfolioRow row = portfolioRow(season, 500);
  EXPECT_EQ(row.seasonText, " Season 3");
  EXPECT_EQ(row.kindText, "| TV-Series (Drama)");
  EXPECT_EQ(row.rating, 64);
  EXPECT_TRUE(row.showsProgress);
  EXPECT_DOUBLE_EQ(row.progress, 0.649);
  EXPECT_FALSE(row.showsBoostPreview);

  Audition film = studioTitle(2, 1);
  film.writerRating = 71;
  film.budget = 1'500'000.0;
  film.weekAudition = 600;
  // Before production the writer rating is shown and the budget is abbreviated, so 1,500,000
  // becomes $1.5M.
  row = portfolioRow(film, 500);
  EXPECT_EQ(row.seasonText, "");
  EXPECT_EQ(row.kindText, "| Screenplay (Drama)");
  EXPECT_EQ(row.rating, 71);
  EXPECT_EQ(row.budgetText, " • $1.5M");
}

TEST(PortfolioTest, TapsOpenTheStagesScreen) {
  // Only stages 0 to 4 open a screen, and stages 2 to 4 share the production detail.
  EXPECT_EQ(portfolioSegue(-1), std::nullopt);
  EXPECT_EQ(portfolioSegue(0), "goToMovieStudioDevelopment");
  EXPECT_EQ(portfolioSegue(1), "goToMovieStudioCasting");
  for (std::int64_t stage : {2, 3, 4}) EXPECT_EQ(portfolioSegue(stage), "goToProductionDetail");
  EXPECT_EQ(portfolioSegue(5), std::nullopt);
}

}  // namespace
}  // namespace lumora::testing
