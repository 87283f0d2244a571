#include "sim/ScreenSelections.hpp"

#include <gtest/gtest.h>

#include "support/core/TestGame.hpp"

namespace lumora {
namespace screen_selections_test {
namespace {

using testing::TestGame;

constexpr std::int64_t kNow = 500;

Audition title(std::int64_t filmId, const std::string& name, std::int64_t isPrincipal,
               std::int64_t typeOfFilm) {
  Audition a{};
  a.filmId = filmId;
  a.title = name;
  a.isPrincipal = isPrincipal;
  a.typeOfFilm = typeOfFilm;
  a.seasonNumber = typeOfFilm == kTelevisionSeries ? 1 : -1;
  a.parentSeriesFilmId = -1;
  return a;
}

Film film(std::int64_t filmId, const std::string& name, std::int64_t typeOfFilm) {
  Film f{};
  f.filmId = filmId;
  f.title = name;
  f.typeOfFilm = typeOfFilm;
  f.seasonNumber = typeOfFilm == kTelevisionSeries ? 2 : -1;
  f.weekReleased = kNow - 10;
  f.didAct = 1;
  return f;
}

// A career with, for each screen, a record the game opens it on and, listed after it (where the
// newest record would be taken), one it never opens it on.
struct Career : TestGame {
  Career() {
    game.state.weekNumberForTracking = kNow;
    game.state.yearNumber = 2040;
    game.allFilmList = {film(1, "Night Shift", kTelevisionSeries), film(2, "Iron Road", kFeatureFilm),
                        film(3, "Brand Spot", kCommercial)};

    Audition season = title(10, "Night Shift", 1, kTelevisionSeries);
    season.seasonNumber = 2;
    season.funnelStage = kStageBooked;
    season.weekToWork = kNow + 20;  // far enough ahead to negotiate
    Audition feature = title(11, "Iron Road", 1, kFeatureFilm);
    feature.funnelStage = kStageBooked;
    feature.weekToWork = kNow + 20;

    Audition series = title(20, "Harbour Lights", 2, kTelevisionSeries);  // wrapped, not yet marketed
    series.funnelStage = 3;
    series.weekReleased = kNow + 8;
    Audition soldSeries = series;  // a network bought it: no pitch
    soldSeries.filmId = 21;
    soldSeries.title = "Sold Season";
    Audition cinema = title(22, "Glass Harbour", 2, kFeatureFilm);
    cinema.funnelStage = 3;
    cinema.weekReleased = kNow + 8;
    Audition abandoned = title(23, "Abandoned", 2, kTelevisionSeries);  // planning, no budget

    Audition released = title(30, "Old Feature", 2, kFeatureFilm);
    released.weekReleased = kNow - 40;
    released.funnelStage = 4;
    Audition rejected = title(31, "My Rejected Audition", 1, kFeatureFilm);  // the player's own
    rejected.weekReleased = kNow - 5;
    rejected.funnelStage = 0;

    game.allAuditionList = {season, feature, series, soldSeries, cinema, abandoned, released, rejected};
    ContentSale sale{};
    sale.filmId = 21;
    game.allContentSales = {sale};

    Award nomination{};
    nomination.filmType = kTelevisionSeries;
    nomination.yearAwarded = 2040;
    nomination.filmTitle = "Night Shift";
    Award lastYear = nomination;
    lastYear.filmType = kFeatureFilm;
    lastYear.yearAwarded = 2039;
    lastYear.filmTitle = "Iron Road";
    game.allMovieAwards = {nomination, lastYear};
  }
};

TEST(ScreenSelections, EachScreenOpensOnARecordItsTapWouldOpen) {
  Career t;
  Selection& s = t.game.selection;
  struct Case {
    const char* screen;
    const char* shown;
    std::int64_t Selection::*field;
    std::int64_t filmId;
  };
  const Case cases[] = {
      {"ImbdEpisodeRatingsViewController", "Night Shift", &Selection::selectedFilmId, 1},
      {"ImbdBoxOfficeDetailViewController", "Iron Road", &Selection::selectedFilmId, 2},
      {"RenewalNegotiationViewController", "Night Shift", &Selection::selectedAuditionId, 10},
      {"StudioTVMarketingDetailViewController", "Sold Season", &Selection::selectedStudioFilmId, 21},
      {"NetworkBiddingViewController", "Harbour Lights", &Selection::selectedStudioFilmId, 20},
      {"StudioMarketingDetailViewController", "Glass Harbour", &Selection::selectedStudioFilmId, 22},
      {"EditRenewalViewController", "Old Feature", &Selection::selectedRenewalFilmId, 30},
  };
  for (const Case& c : cases) {
    const ScreenRecord record = pointSelectionsAtContent(t.game, c.screen);
    EXPECT_TRUE(record.opens) << c.screen;
    EXPECT_EQ(record.shown, std::optional<std::string>(c.shown)) << c.screen;
    EXPECT_EQ(s.*c.field, c.filmId) << c.screen;
  }

  // Only the television show has nominations this year: the award show is the Emmes.
  t.game.state.weeklyAwardIsEmme = 0;
  EXPECT_EQ(pointSelectionsAtContent(t.game, "MovieAwardViewController").shown,
            std::optional<std::string>("Night Shift"));
  EXPECT_EQ(t.game.state.weeklyAwardIsEmme, 1);
  // Screens that read no record of their own kind are left to the general pointing.
  const ScreenRecord settings = pointSelectionsAtContent(t.game, "SettingsViewController");
  EXPECT_TRUE(settings.opens);
  EXPECT_FALSE(settings.shown);
}

TEST(ScreenSelections, AScreenTheGameWouldNotOpenOnThisSaveGetsNoRecord) {
  Career t;
  // The season is negotiated already, the wrapped titles marketed, the nominations last year's.
  t.game.allAuditionList[0].didNegotiate = 1;
  for (Audition& a : t.game.allAuditionList) a.promoteHypeCount = a.isPrincipal == 2 ? 1 : 0;
  t.game.allMovieAwards.front().yearAwarded = 2039;
  // Each then opens on nothing rather than on a record the game would not open it on: no player
  // opens it on this save.
  Selection& s = t.game.selection;
  const std::pair<const char*, std::int64_t Selection::*> pointed[] = {
      {"RenewalNegotiationViewController", &Selection::selectedAuditionId},
      {"StudioTVMarketingDetailViewController", &Selection::selectedStudioFilmId},
      {"NetworkBiddingViewController", &Selection::selectedStudioFilmId},
      {"StudioMarketingDetailViewController", &Selection::selectedStudioFilmId}};
  for (const auto& [screen, field] : pointed) {
    EXPECT_FALSE(pointSelectionsAtContent(t.game, screen).opens) << screen;
    EXPECT_EQ(s.*field, 0) << screen;
  }
  EXPECT_FALSE(pointSelectionsAtContent(t.game, "MovieAwardViewController").opens);
  // The renewal never opens on the player's own audition, even the newest released one.
  t.game.allAuditionList.erase(t.game.allAuditionList.begin() + 6);  // the studio's released film
  EXPECT_FALSE(pointSelectionsAtContent(t.game, "EditRenewalViewController").opens);
  EXPECT_EQ(s.selectedRenewalFilmId, 0);
}

// A life of the dynasty opens on a row of its list, the match on the profile a like answers; with
// no life retired yet, no player opens the life's page.
TEST(ScreenSelections, ALifeOfTheDynastyAndAMatchOpenOnTheirRecords) {
  Career t;
  Selection& s = t.game.selection;
  EXPECT_FALSE(pointSelectionsAtContent(t.game, "DynastyDetailViewController").opens);
  Legacy founder{};
  founder.name = "Ada Quill";
  Legacy heir{};
  heir.name = "Ben Quill";
  t.game.allLegacyList = {founder, heir};
  const ScreenRecord life = pointSelectionsAtContent(t.game, "DynastyDetailViewController");
  EXPECT_TRUE(life.opens);
  EXPECT_EQ(life.shown, std::optional<std::string>("Ben Quill"));
  EXPECT_EQ(s.selectedDynastyRow, 1);

  Suitor shown{};
  shown.name = "Cleo Marsh";
  s.shown.show(shown);
  const ScreenRecord match = pointSelectionsAtContent(t.game, "RelationshipMatchViewController");
  EXPECT_TRUE(match.opens);
  EXPECT_EQ(match.shown, std::optional<std::string>("Cleo Marsh"));
  EXPECT_EQ(s.pendingMatchProfile.name, "Cleo Marsh");
}

}  // namespace
}  // namespace screen_selections_test
}  // namespace lumora
