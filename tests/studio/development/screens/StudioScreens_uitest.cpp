#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPainterPath>

#include "app/GameStoryboard.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/View.hpp"
#include "support/ui/LayoutAudit.hpp"
#include "support/ui/SymbolAudit.hpp"
#include "support/ui/UiHarness.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora::testing {
namespace {

class StudioScreensTest : public ::testing::Test {
 protected:
  StudioScreensTest() : ui(registerGameScreens) {
    setCurrentLocale("en_US");
    GameState& state = ui.state();
    state.enterPlayerDetails = 1;
    state.myName = "Ada Vance";
    state.totalCashAvailable = 8'000'000.0;
    state.weekNumberForTracking = 200;
    state.weekNumber = 44;
    state.yearNumber = 2029;
  }
  ~StudioScreensTest() override { setCurrentLocale(""); }

  int rows(const char* table) { return ui.find<TableView>(table)->numberOfRows(0); }
  // A first season of the studio's own, out in week `weekReleased` (0: in development).
  static Audition studioSeries(std::int64_t filmId, const std::string& name, std::int64_t weekReleased) {
    Audition title{};
    title.filmId = filmId;
    title.isPrincipal = 2;
    title.typeOfFilm = 1;
    title.seasonNumber = 1;
    title.parentSeriesFilmId = -1;
    title.title = name;
    title.genres = {"Drama"};
    title.directorName = "Ada Vance";
    title.description = "A story told once.";
    title.weekReleased = weekReleased;
    return title;
  }

  UiHarness ui;
};

TEST_F(StudioScreensTest, ARichActorFoundsLaunchesFindsAndRenewsATitle) {
  ui.show("MovieManagementViewController");
  ui.tap("button10");
  ASSERT_EQ(ui.top()->className(), "CreateMovieStudioViewController");
  EXPECT_EQ(ui.text("costToLaunchLabel"), "$5,000,000");
  ui.type("createStudioTextField", "  lantern pictures ");
  ui.type("createSloganTextField", "Made to last");
  ui.tap("logoButton2");
  ui.tap("createButton");
  EXPECT_EQ(ui.top()->className(), "MovieManagementViewController");
  EXPECT_EQ(ui.state().myStudioName, "Lantern Pictures");
  EXPECT_EQ(ui.state().myStudioLogo, "studioOption2.png");
  EXPECT_DOUBLE_EQ(ui.state().totalCashAvailable, 3'000'000.0);

  ui.tap("button10");
  ASSERT_EQ(ui.top()->className(), "MovieStudioHomeViewController");
  EXPECT_EQ(ui.text("headerLabel"), "Lantern Pictures");
  EXPECT_EQ(ui.text("equipmentCostLabel1"), "$25,000");
  EXPECT_TRUE(ui.find<Button>("chooseRenewalButton")->isHidden());

  // A bought screenplay: the first catalogue row, confirmed.
  ui.tap("chooseScreenplayButton");
  ASSERT_EQ(ui.top()->className(), "ChooseScreenplayViewController");
  EXPECT_EQ(rows("chooseScreenplayTableView"), 5);
  ui.tapRow("chooseScreenplayTableView", 0);
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "🎭 Purchase Screenplay? 🎭");
  ui.answer("Yes");
  EXPECT_EQ(ui.top()->className(), "MovieStudioHomeViewController");
  ASSERT_EQ(ui.game().allAuditionList.size(), 1u);
  EXPECT_LT(ui.state().totalCashAvailable, 3'000'000.0);
  // The home shows the cash and the title of the purchase it reappears after.
  EXPECT_EQ(ui.text("totalCashAvailableLabel"),
            "CASH AVAILABLE: " + kit::wholeCurrencyFormatter().format(ui.state().totalCashAvailable));
  EXPECT_EQ(ui.text("contentSubLabel"), "1 in development");

  ui.tap("button1");
  ASSERT_EQ(ui.top()->className(), "MovieStudioPortfolioViewController");
  EXPECT_EQ(rows("movieStudioPortfolioTableView"), 1);
  ui.dismiss();

  // Once it is out, the home offers its renewal.
  Audition& title = ui.game().allAuditionList[0];
  title.funnelStage = 3;
  title.weekReleased = 190;
  Film film;
  film.filmId = title.filmId;
  ui.game().allFilmList.push_back(film);
  ui.dismiss();
  ui.tap("button10");
  ASSERT_FALSE(ui.find<Button>("chooseRenewalButton")->isHidden());
  ui.tap("chooseRenewalButton");
  ASSERT_EQ(rows("chooseScreenplayTableView"), 1);
  ui.tapRow("chooseScreenplayTableView", 0);
  ASSERT_EQ(ui.top()->className(), "EditRenewalViewController");
  ui.tap("createButton");
  EXPECT_EQ(ui.top()->className(), "ChooseScreenplayViewController");
  ASSERT_EQ(ui.game().allAuditionList.size(), 2u);
  EXPECT_EQ(ui.game().allAuditionList[1].isContinued, 1);
}

// A renewal's title keeps its tag whatever its length (titles are typed): it shrinks to a caption's
// size, wraps where the row has room and is cut only before " (In Development)" or its rating, which
// stay whole and read. The tag once shrank to 6 pixels, then was cut off.
TEST_F(StudioScreensTest, ALongTitleKeepsItsTag) {
  std::string typed;
  for (int i = 0; i < 300; ++i) typed += "Long Night ";
  const struct {
    const char* what;
    std::string title;
    bool released;
    const char* tag;
    bool cut;  // else read whole, wrapped where the row has room
  } cases[] = {
      {"the catalogue's longest", longestCatalogueTitle(), false, " (In Development)", false},
      {"typed, 40 words", typed.substr(0, 40 * 11), false, " (In Development)", true},
      {"typed, 600 words", typed + typed, false, " (In Development)", true},
      {"typed and released", typed.substr(0, 40 * 11), true, " (73)", true},
  };
  ui.show("MovieManagementViewController");  // each case's chooser is presented over it
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Audition title = studioSeries(7001, c.title, c.released ? 190 : 0);
    title.performanceRating = 73;
    ui.game().allAuditionList = {title};
    ui.game().selection.screenplayChooserMode = 1;
    ui.show("ChooseScreenplayViewController");
    ASSERT_EQ(rows("chooseScreenplayTableView"), 1);
    Label* label = nullptr;  // the row's
    for (Label* shown : ui.top()->findChildren<Label*>())
      if (shown->objectName() == "titleLabel") label = shown;
    ASSERT_NE(label, nullptr);
    const std::string drawn = label->drawnText();
    EXPECT_TRUE(drawn.ends_with(c.tag)) << drawn.substr(drawn.size() > 60 ? drawn.size() - 60 : 0);
    if (c.cut) {
      EXPECT_TRUE(drawn.ends_with("…" + std::string(c.tag))) << drawn.substr(0, 60);
    } else {
      EXPECT_EQ(drawn, label->text());
      EXPECT_TRUE(QRectF(label->rect()).adjusted(-1, -1, 1, 1).contains(label->textRect()));
    }
    EXPECT_GE(TextSize::Small * label->fittingScale(), TextSize::Caption - 0.01);
    ui.dismiss();
  }
}

// The renewal's summary draws its star as large as the capitals of its text, and the critics' sign
// where its M reads as an 11-point capital does: they were 8 pixels high, the M 5.
TEST_F(StudioScreensTest, TheRenewalSummarysSignsRead) {
  Audition title = studioSeries(7002, "Harbour Lights", 190);
  title.funnelStage = 3;
  ui.game().allAuditionList = {title};
  Film film;
  film.filmId = 7002;
  film.imbdRating = 7.4;
  film.imbdMetascore = 68;
  ui.game().allFilmList = {film};
  ui.game().selection.selectedRenewalFilmId = 7002;
  ui.show("EditRenewalViewController");
  auto* summary = ui.find<Label>("descriptionLabel");
  ASSERT_NE(summary, nullptr);
  const double capitals = QFontMetricsF(uiFont(kMedium, TextSize::Small)).capHeight();
  const double letter = QFontMetricsF(uiFont(kBold, TextSize::Caption)).capHeight();
  std::vector<std::string> signs;
  for (std::size_t i = 0; i < summary->attributedText().runs().size(); ++i) {
    const std::string& sign = summary->attributedText().runs()[i].symbolName;
    if (sign.empty()) continue;
    signs.push_back(sign);
    const SymbolInk ink = measureSymbolRun(*summary, i);
    EXPECT_GE(ink.extent + 0.5, capitals) << sign;
    if (sign == "m.square.fill") {
      EXPECT_GE(ink.enclosed + 0.5, letter);
    }
  }
  EXPECT_EQ(signs, (std::vector<std::string>{"star.fill", "m.square.fill"}));
}

// Each stage word of the portfolio is drawn whole inside its pill, its ink clear of the pill's
// rounded ends: "Development", the longest, once filled the pill from edge to edge and the
// corners cut its D and its t.
TEST_F(StudioScreensTest, EachStageWordsInkIsInsideItsPill) {
  const struct {
    const char* word;
    std::int64_t stage;
    std::int64_t Audition::*week;  // the week that places it (200 is now)
    std::int64_t when;
  } stages[] = {
      {"Abandoned", -1, &Audition::weekReleased, 0},       {"Planning", 0, &Audition::weekReleased, 0},
      {"Development", 1, &Audition::weekAudition, 210},    {"Production", 2, &Audition::weekToWork, 210},
      {"Distribution", 3, &Audition::weekReleased, 210},   {"Exhibition", 3, &Audition::weekReleased, 150},
  };
  for (const auto& s : stages) {
    SCOPED_TRACE(s.word);
    Audition title = studioSeries(7100, "Harbour Lights", 0);
    title.funnelStage = s.stage;
    title.*s.week = s.when;
    ui.game().allAuditionList = {title};
    ui.show("MovieStudioPortfolioViewController");
    auto* cell = ui.find<TableView>("movieStudioPortfolioTableView")->cellForRow({0, 0});
    ASSERT_NE(cell, nullptr);
    auto* label = cell->findChild<Label*>("stageLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->drawnText(), s.word);
    // The pill: the nearest rounded view from the word out.
    QWidget* pill = label;
    while (pill && !(layerStyleOf(pill) && layerStyleOf(pill)->cornerRadius > 0)) pill = pill->parentWidget();
    ASSERT_NE(pill, nullptr);
    const double radius = layerStyleOf(pill)->cornerRadius;

    QWidget& window = ui.window();
    label->setDrawsText(false);
    const QImage bare = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    label->setDrawsText(true);
    const QImage drawn = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const double scale = drawn.width() / double(window.width());
    const QRectF area(QPointF(pill->mapTo(&window, QPoint(0, 0))) * scale, QSizeF(pill->size()) * scale);
    // Clear of the ends by a pixel and a half: a letter at the very edge is cut by the curve.
    QPainterPath inside;
    inside.addRoundedRect(area.adjusted(1.5 * scale, 0, -1.5 * scale, 0), radius * scale, radius * scale);
    int ink = 0, outside = 0;
    for (int y = int(area.top()); y < int(std::ceil(area.bottom())); ++y)
      for (int x = int(area.left()) - 2; x < int(std::ceil(area.right())) + 2; ++x) {
        const QRgb p = bare.pixel(x, y), q = drawn.pixel(x, y);
        if (std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))}) < 96)
          continue;
        ++ink;
        outside += !inside.contains(QPointF(x + 0.5, y + 0.5));
      }
    EXPECT_GT(ink, 40);
    EXPECT_EQ(outside, 0) << "of " << ink << " pixels of ink";
  }
}

TEST_F(StudioScreensTest, TheTopLevelHidesItsButtonAtOnceAndAnAbandonedTitleOpensNothing) {
  ui.state().isStudioLaunched = 1;
  ui.state().studioCamera = 19;
  ui.show("MovieStudioHomeViewController");
  ui.tap("button3");
  EXPECT_EQ(ui.state().studioCamera, 20);
  EXPECT_TRUE(ui.find<Button>("button3")->isHidden());
  EXPECT_EQ(ui.alert(), nullptr);

  Audition abandoned;
  abandoned.isPrincipal = 2;
  abandoned.funnelStage = -1;
  abandoned.genres = {"Drama"};
  ui.game().allAuditionList.push_back(abandoned);
  ui.show("MovieStudioPortfolioViewController");
  ui.tapRow("movieStudioPortfolioTableView", 0);
  EXPECT_EQ(ui.top()->className(), "MovieStudioPortfolioViewController");
}

}  // namespace
}  // namespace lumora::testing
