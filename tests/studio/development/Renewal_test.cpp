/*
 * Exercises renewing a released studio title as a new season or sequel. kRenewalSourceAction reads
 * selection.selectedRenewalFilmId and gathers the source's reviews, viewing or box office, equity
 * returns and accepted cast into a RenewalSource. kRenewStudioTitleAction then takes a typed title
 * and plot and creates the follow-up audition, a zero budget and fresh cast offers. The source
 * action must run before each renewal, which the fixture's renew helper does.
 */
#include "studio/development/Renewal.hpp"

#include <gmock/gmock.h>

#include "state/TalentScore.hpp"
#include "studio/development/StudioActions.hpp"
#include "support/core/Given.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::testing {
namespace {

class RenewalTest : public ::testing::Test {
 protected:
  // The tracked week is 400, so the release week 350 set by addTitle lies in the past; the film
  // counter starts at 90.
  void SetUp() override {
    state.myName = "Ada Vance";
    state.weekNumberForTracking = 400;
    state.weekNumber = 36;
    state.yearNumber = 2032;
    state.filmId = 90;
  }
  // Appends a released studio title with a matching Film row (year 2031, rating 7.4, metascore 66)
  // and returns a reference to the stored audition.
  Audition& addTitle(std::int64_t filmId, std::int64_t type, std::int64_t season, std::int64_t parent) {
    Audition a;
    a.filmId = filmId;
    a.isPrincipal = 2;
    a.typeOfFilm = type;
    a.seasonNumber = season;
    a.parentSeriesFilmId = parent;
    a.title = "Harbour";
    a.description = "The old plot";
    a.genres = {"Thriller"};
    a.writerName = "Theo Marsh";
    a.writerRating = 60;
    a.weekReleased = 350;
    a.budget = 2'000'000.0;
    game.allAuditionList.push_back(a);
    Film f;
    f.filmId = filmId;
    f.yearReleased = 2031;
    f.imbdRating = 7.4;
    f.imbdMetascore = 66;
    game.allFilmList.push_back(f);
    return game.allAuditionList.back();
  }
  // Selects a title, shows its renewal source and returns what that action produced.
  RenewalSource renew(std::int64_t filmId) {
    game.selection.selectedRenewalFilmId = filmId;
    const ActionOutcome shown = runAction(game, kRenewalSourceAction);
    return given<RenewalSource>(shown);
  }

  TestGame t;
  Game& game = t.game;
  GameState& state = t.game.state;
};

TEST_F(RenewalTest, FranchiseNumbers) {
  struct Case {
    const char* what;
    std::int64_t type, season, parent, filmId;
    std::int64_t newSeason, newParent, episodes;
  };
  // A first film counts as part one, so its follow-up is season 2. A series keeps its first
  // season's id (40) as parent, and a first season supplies it from its own filmId. Films get −1
  // episodes and series get eight.
  const Case cases[] = {
      {"season 1 of a series", 1, 1, -1, 40, 2, 40, 8},
      {"season 2 of a series", 1, 2, 40, 43, 3, 40, 8},
      {"a first film", 0, 0, -1, 50, 2, 50, -1},
      {"a sequel", 0, 2, 50, 53, 3, 50, -1},
  };
  for (const Case& c : cases) {
    game.allAuditionList.clear();
    game.allFilmList.clear();
    addTitle(c.filmId, c.type, c.season, c.parent);
    renew(c.filmId);
    const std::int64_t counter = state.filmId;
    const ActionOutcome made =
        runAction(game, kRenewStudioTitleAction, renewalChoice("Harbour", "A new plot"));
    ASSERT_TRUE(made.verdict) << c.what;
    const Audition& renewal = game.allAuditionList.back();
    // The renewal takes the counter plus one, and the counter moves on by three.
    EXPECT_EQ(renewal.filmId, counter + 1) << c.what;
    EXPECT_EQ(state.filmId, counter + 3) << c.what;
    EXPECT_EQ(renewal.seasonNumber, c.newSeason) << c.what;
    EXPECT_EQ(renewal.parentSeriesFilmId, c.newParent) << c.what;
    EXPECT_EQ(renewal.numberOfEpisodesTotal, c.episodes) << c.what;
    // The follow-up is flagged as continued, keeps the type and genres, and starts back at stage
    // 0.
    EXPECT_EQ(renewal.isContinued, 1) << c.what;
    EXPECT_EQ(renewal.typeOfFilm, c.type) << c.what;
    EXPECT_EQ(renewal.genres, std::vector<std::string>{"Thriller"}) << c.what;
    EXPECT_EQ(renewal.funnelStage, 0) << c.what;
  }
}

TEST_F(RenewalTest, TheNewTitleTakesTheTypedTextsAndChargesNothing) {
  addTitle(50, 0, 0, -1);
  const RenewalSource source = renew(50);
  // The review score averages the metascore with the rating scaled to 100: (66 + 74) / 2 = 70.
  EXPECT_EQ(source.reviewScore, (66 + 74) / 2);
  state.totalCashAvailable = 5.0;
  state.totalEnergyAvailable = 3;
  // Surrounding spaces, newlines and emoji are kept exactly as typed.
  const std::string title = "  Harbour 2: 🌊 Rising  ";
  const std::string plot = "\nIt returns.\n";
  ASSERT_TRUE(runAction(game, kRenewStudioTitleAction, renewalChoice(title, plot)).verdict);
  const Audition& renewal = game.allAuditionList.back();
  EXPECT_EQ(renewal.title, title);
  EXPECT_EQ(renewal.description, plot);
  EXPECT_EQ(renewal.writerName, "Theo Marsh");
  // Renewing costs no cash or energy, and the new budget starts at zero.
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, 5.0);
  EXPECT_EQ(state.totalEnergyAvailable, 3);
  ASSERT_EQ(game.allBudgets.size(), 1u);
  EXPECT_EQ(game.allBudgets[0].filmId, renewal.filmId);
  EXPECT_DOUBLE_EQ(game.allBudgets[0].screenplay, 0.0);
  EXPECT_DOUBLE_EQ(game.allBudgets[0].totalBudget, 0.0);
}

TEST_F(RenewalTest, EmptyTextsAreRefusedPlotFirst) {
  addTitle(50, 0, 0, -1);
  renew(50);
  struct Case {
    std::string title, plot, alert;
  };
  // The plot is checked before the title, so when both are empty the plot alert is shown. No case
  // adds a title.
  const Case cases[] = {
      {"", "", "🎭 Plot Missing 🎭"}, {"T", "", "🎭 Plot Missing 🎭"}, {"", "P", "🎭 Title Missing 🎭"}};
  for (const Case& c : cases) {
    EXPECT_EQ(runAction(game, kRenewStudioTitleAction, renewalChoice(c.title, c.plot)).verdict.title,
              c.alert);
    EXPECT_EQ(game.allAuditionList.size(), 1u);
  }
  // A title that has gone since the screen opened is not renewed.
  game.selection.selectedRenewalFilmId = 999;
  runAction(game, kRenewalSourceAction);
  EXPECT_FALSE(runAction(game, kRenewStudioTitleAction, renewalChoice("T", "P")).verdict);
  EXPECT_EQ(game.allAuditionList.size(), 1u);
}

TEST_F(RenewalTest, TheAcceptedCastComesBackAsOffers) {
  addTitle(40, 1, 1, -1);
  const auto member = [](std::int64_t castId, const std::string& name, std::int64_t response) {
    CastMember m;
    m.filmId = 40;
    m.castId = castId;
    m.name = name;
    m.rating = 33;
    m.isLead = 1;
    m.cashOffer = 100'000.0;
    m.royaltyPercentage = 0;
    m.typeOfResponse = response;
    m.chanceOfAccepting = 70;
    return m;
  };
  // Only members with response 2 come back, so Max (3) and Ivy (0) are dropped. Star 5 sits at
  // index 4 of the bankable list, and its rating of 88 replaces the stored 33.
  game.allCastMembers = {member(5, "Zoe", 2), member(999, "Ada Vance", 2), member(6, "Max", 3),
                         member(7, "Ivy", 0)};
  game.listOfBankableStars.at(4).rating = 88;  // star 5
  const RenewalSource source = renew(40);
  ASSERT_EQ(source.cast.size(), 2u);
  EXPECT_EQ(source.cast[0].name, "Ada Vance");  // by name
  for (const auto& [raise, royalty] : {std::pair{1.05, 0}, std::pair{1.75, 3}}) {
    // Cutting back to the four stored members undoes the previous run's two offers.
    game.allCastMembers.resize(4);
    // Each run queues two reals and five ints. Between the runs only the first real and one int
    // differ, and the player's revised offer follows that first real.
    t.random.reals({raise, 1.4}).ints({0, 0, 10, royalty, 2});  // the schedule, the roll, then per member
    ASSERT_TRUE(runAction(game, kRenewStudioTitleAction, renewalChoice("Harbour", "More")).verdict);
    ASSERT_EQ(game.allCastMembers.size(), 6u);
    // The player keeps the accepted response, is offered nothing up front, and is rated by the
    // current talent score.
    const CastMember& player = game.allCastMembers[4];
    EXPECT_EQ(player.castId, 999);
    EXPECT_EQ(player.typeOfResponse, 2);
    EXPECT_DOUBLE_EQ(player.cashOffer, 0.0);
    EXPECT_DOUBLE_EQ(player.revisedCashOffer, 100'000.0 * raise);
    EXPECT_DOUBLE_EQ(player.rating, double(overallTalentScore(state)));
    // The star returns as an open offer (response 1, weeksRemaining −1) at its old cash, with a
    // revised offer of 1.4 times that and a 2% royalty, attached to the new title.
    const CastMember& star = game.allCastMembers[5];
    EXPECT_EQ(star.castId, 5);
    EXPECT_EQ(star.typeOfResponse, 1);
    EXPECT_EQ(star.weeksRemaining, -1);
    EXPECT_DOUBLE_EQ(star.rating, 88.0);
    EXPECT_DOUBLE_EQ(star.cashOffer, 100'000.0);
    EXPECT_DOUBLE_EQ(star.revisedCashOffer, 100'000.0 * 1.4);
    EXPECT_DOUBLE_EQ(star.royaltyPercentage, 0.0);
    EXPECT_DOUBLE_EQ(star.revisedRoyaltyPercentage, 2.0);
    EXPECT_EQ(star.filmId, game.allAuditionList.back().filmId);
  }
}

TEST_F(RenewalTest, SeasonSummaryWithAndWithoutViewing) {
  // Season 2 of a series whose first season is film 30.
  addTitle(40, 1, 2, 30);
  struct Case {
    std::vector<double> views;
    bool hasRecord;
    std::string change;
  };
  // The change compares the finale with the premiere: (1,250,000 − 1,000,000) / 1,000,000 is a 25%
  // increase and (1,500,000 − 2,000,000) / 2,000,000 a 25% decrease. Missing views or a missing
  // ratings record count as zero viewers and an increase of 0%.
  const Case cases[] = {
      {{1'000'000.0, 1'250'000.0}, true, "an increase of 25%"},
      {{2'000'000.0, 1'500'000.0}, true, "a decrease of 25%"},
      {{}, true, "an increase of 0%"},
      {{}, false, "an increase of 0%"},
  };
  for (const Case& c : cases) {
    // Ratings are cleared on each pass so a record from an earlier case cannot carry over.
    game.allRatings.clear();
    if (c.hasRecord) {
      Ratings r;
      r.filmId = 40;
      r.premiereViews = c.views;
      game.allRatings.push_back(r);
    }
    const RenewalSource source = renew(40);
    const std::string premiere = c.views.empty() ? "0" : c.views.front() == 1e6 ? "1,000,000" : "2,000,000";
    const std::string finale = c.views.empty() ? "0" : c.views.back() == 1.25e6 ? "1,250,000" : "1,500,000";
    EXPECT_EQ(renewalSummaryLead(source),
              "Season 2 of Harbour was released in 2031. The premiere debuted to " + premiere +
                  " viewers while " + finale + " viewers tuned into the finale, " + c.change +
                  ". Audience reviews settled at ");
  }
  // A zero premiere gives 0% rather than dividing by zero.
  EXPECT_EQ(viewerChangeText(0.0, 500.0), "an increase of 0%");
  EXPECT_EQ(renewalEditPrompt(renew(40)), "Edit the plot from season 2 for the new season of Harbour.");
}

TEST_F(RenewalTest, FilmSummaryAndReturn) {
  Audition& film = addTitle(50, 0, 0, -1);
  // Builds one box-office row for film 50 in the given country.
  const auto row = [](std::int64_t country, double opening, double gross) {
    BoxOffice b;
    b.filmId = 50;
    b.countryId = country;
    b.openingWeekend = opening;
    b.totalGross = gross;
    return b;
  };
  // The opening weekend reported as US is the country-4 row's 4,000,000. The worldwide gross sums
  // film 50's rows, 9,000,000 + 2,000,000, and the row moved to film 51 is ignored.
  game.allBoxOfficeList = {row(0, 3'000'000.0, 9'000'000.0), row(4, 4'000'000.0, 2'000'000.0),
                           row(0, 1.0, 1.0)};
  game.allBoxOfficeList.back().filmId = 51;
  EquityPayout syndication;
  syndication.filmId = 50;
  syndication.typeOfPayment = 4;
  syndication.payOut = 250'000.0;
  EquityPayout boxOffice = syndication;
  boxOffice.typeOfPayment = 3;
  // Only the type-4 payout is added to the return, giving 11,000,000 + 250,000; the type-3 payout
  // is not.
  game.allEquityPayouts = {syndication, boxOffice};
  RenewalSource source = renew(50);
  EXPECT_EQ(
      renewalSummaryLead(source),
      "Harbour was released in 2031. The film grossed $4,000,000 (US) in its opening weekend and finished "
      "it's worldwide box office run with $11,000,000. Audience reviews settled at ");
  EXPECT_DOUBLE_EQ(source.totalReturn, 11'250'000.0);
  EXPECT_EQ(equityPayoutsOfType4ForFilm(game.allEquityPayouts, film).size(), 1u);

  // A release week after the current week 400 zeroes the box-office figures while the payout still
  // counts.
  game.allAuditionList[0].weekReleased = 401;  // not out yet
  source = renew(50);
  EXPECT_DOUBLE_EQ(source.openingWeekend, 0.0);
  EXPECT_DOUBLE_EQ(source.gross, 0.0);
  EXPECT_DOUBLE_EQ(source.totalReturn, 250'000.0);
}

}  // namespace
}  // namespace lumora::testing
