#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "app/GameStoryboard.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/SegmentedControl.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/TextField.hpp"
#include "platform/uikit/TextView.hpp"
#include "platform/uikit/View.hpp"
#include "sim/ScreenSelections.hpp"
#include "state/Game.hpp"
#include "support/ui/LayoutAudit.hpp"
#include "support/ui/SymbolAudit.hpp"
#include "support/ui/UiHarness.hpp"
#include "support/ui/UnfilledTextAudit.hpp"

namespace lumora::testing {
namespace {

// Screens whose own layout or colours still fail the audit, with what is wrong; they are
// mended in the screen kit and theme. Each entry goes as soon as its screen passes.
const std::map<std::string, std::string> kScreensStillToFix = {};

// What the game itself pins and the audit would report, by screen: the problems that name one
// of these are the game's own look.
const std::map<std::string, std::vector<std::string>> kPinnedLooks = {
    // The Top 10's red week arrows on its dark blue.
    {"TopTenRatingsViewController", {" of previousWeekButton ", " of nextWeekButton "}},
};

// The problems of screen `name`, but for the looks the game pins.
std::vector<std::string> unpinned(const std::string& name, std::vector<std::string> problems) {
  const auto pinned = kPinnedLooks.find(name);
  if (pinned == kPinnedLooks.end()) return problems;
  std::erase_if(problems, [&](const std::string& problem) {
    return std::any_of(pinned->second.begin(), pinned->second.end(),
                       [&](const std::string& part) { return problem.find(part) != std::string::npos; });
  });
  return problems;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += "  " + line + "\n";
  return text;
}

// Every registered screen, shown with the longest texts the game has, fits and shows them.
TEST(ScreenLayoutTest, EveryScreenShowsLongTextsLegibly) {
  Storyboard board;
  registerGameScreens(board);
  for (const std::string& name : board.screenNames()) {
    UiHarness ui([](Storyboard& b) { registerGameScreens(b); });
    fillWithLongTexts(ui.game());
    ViewController* screen = ui.show(name);
    ASSERT_NE(screen, nullptr) << name;
    const std::vector<std::string> problems = unpinned(name, auditLayout(*screen, ui.window()));
    if (kScreensStillToFix.count(name)) {
      EXPECT_FALSE(problems.empty()) << name << " passes now: take it off the list of screens still to fix";
      continue;
    }
    EXPECT_TRUE(problems.empty()) << name << ":\n" << joined(problems);
  }
}

// Every registered screen, shown on a long career's save with every selection on content, a
// screen opened on records of its own kind on a record the game would open it on: where the save
// holds one, the screen shows it, and no screen leaves out a name or text the game fills in;
// where it holds none, no player opens that screen on this save. The save loads once; each screen is shown
// over a root screen and closed again.
TEST(ScreenLayoutTest, EveryScreenShowsALongCareerLegibly) {
  std::unique_ptr<UiHarness> ui;
  ViewController* root = nullptr;
  auto open = [&] {
    ui = std::make_unique<UiHarness>([](Storyboard& b) { registerGameScreens(b); }, richCareerSave());
    loadRichCareer(*ui);
    root = ui->show("SettingsViewController");
  };
  open();
  {
    // The career holds what the screens are to show.
    const Game& game = ui->game();
    EXPECT_EQ(game.state.isStudioLaunched, 1);
    EXPECT_TRUE(std::any_of(game.allMatchesList.begin(), game.allMatchesList.end(),
                            [](const Matches& m) { return m.relationshipState >= 1; }));
    EXPECT_GE(game.allChildList.size(), 2u);
    EXPECT_FALSE(game.allScreenplays.empty());
    EXPECT_FALSE(game.allEndorsements.empty());
  }
  for (const std::string& name : ui->storyboard().screenNames()) {
    const ScreenRecord record = pointSelectionsAtContent(ui->game(), name);
    // A screen no player opens on this save (no record of its own the game would open it on).
    if (!record.opens) continue;
    ViewController* screen = ui->show(name);
    ASSERT_NE(screen, nullptr) << name;
    const std::vector<std::string> problems = unpinned(name, auditLayout(*screen, ui->window()));
    EXPECT_TRUE(problems.empty()) << name << ":\n" << joined(problems);
    const std::vector<std::string> unfilled = auditUnfilledText(*screen, ui->window());
    EXPECT_TRUE(unfilled.empty()) << name << " leaves out what the game fills in:\n" << joined(unfilled);
    if (record.shown) {
      EXPECT_TRUE(showsText(*screen, ui->window(), *record.shown))
          << name << " is left empty: it never shows \"" << *record.shown << "\"";
    }
    ui->dismiss();
    // A screen that opened another or left an alert: start again from the save.
    if (ui->top() != root || ui->alert()) open();
  }
}

// The audit itself finds each kind of fault on a small hand-made screen.
TEST(ScreenLayoutTest, TheAuditFindsClippedOverlappingAndFaintText) {
  UiHarness ui;
  QWidget& window = ui.window();
  auto* screen = new QWidget(&window);
  screen->setGeometry(window.rect());
  screen->setAutoFillBackground(true);
  QPalette palette = screen->palette();
  palette.setColor(QPalette::Window, Qt::white);
  screen->setPalette(palette);
  auto label = [&](const std::string& name, const std::string& text, QRect frame) {
    auto* l = new Label(text, screen);
    l->setObjectName(QString::fromStdString(name));
    l->setFont(uiFont("Avenir Next Medium", 17));
    l->setGeometry(frame);
    l->show();
    return l;
  };
  screen->show();
  label("fine", "Fine", QRect(10, 10, 200, 30));
  EXPECT_EQ(auditLayout(*screen, window), std::vector<std::string>{});

  label("narrow", "A title far too long for its box", QRect(10, 60, 60, 30));
  label("under", "Under", QRect(10, 120, 200, 30));
  label("over", "Over", QRect(20, 125, 200, 30));
  label("faint", "Faint", QRect(10, 200, 200, 30))->setTextColor(QColor(200, 230, 210));
  const std::string report = joined(auditLayout(*screen, window));
  EXPECT_NE(report.find("does not fit: narrow"), std::string::npos) << report;
  EXPECT_NE(report.find("overlap: under \"Under\" and over \"Over\""), std::string::npos) << report;
  EXPECT_NE(report.find("contrast 1.3:1: faint"), std::string::npos) << report;
  EXPECT_EQ(report.find("fine"), std::string::npos) << report;
  // What the screen shows, in any case; a hidden label shows nothing.
  EXPECT_TRUE(showsText(*screen, window, "FINE"));
  label("hidden", "Season 2", QRect(10, 250, 200, 30))->hide();
  EXPECT_FALSE(showsText(*screen, window, "Season 2"));
  delete screen;
}

// Rows that each grow to a content of 60 pixels, whatever height their table asks.
class TallRows : public TableViewDataSource {
 public:
  int numberOfRowsInSection(TableView&, int) override { return 3; }
  TableViewCell* cellForRowAt(TableView& table, IndexPath path) override {
    TableViewCell* cell = table.dequeueReusableCell("tall", path);
    if (!cell->layout()) {
      auto* column = new QVBoxLayout(cell);
      column->setContentsMargins(0, 0, 0, 0);
      auto* block = new QWidget(cell);
      block->setFixedHeight(60);
      column->addWidget(block);
    }
    return cell;
  }
};

// The audit finds a text or a list cut short while what holds it has room: a label of many lines
// that shows the start of its text in a scrolling page (the activity history once ended mid-line
// in its card), and a table whose rows run past its bottom above a blank part of its page (the
// children's fourth row); a table as tall as its rows passes.
TEST(ScreenLayoutTest, TheAuditFindsTextsAndListsCutShortWithRoom) {
  UiHarness ui;
  QWidget& window = ui.window();
  auto* screen = new View(&window);
  screen->setGeometry(window.rect());
  screen->setBackgroundColor(QColor(255, 255, 255));
  auto* scroll = new QScrollArea(screen);
  scroll->setGeometry(0, 0, 390, 300);
  scroll->setWidgetResizable(true);
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  auto* feed = new Label(page);
  feed->setObjectName("feedLabel");
  feed->setNumberOfLines(0);
  feed->setFont(uiFont("Avenir Next Demi Bold", 11));
  feed->setTextColor(QColor(0, 0, 0));
  std::string history;
  while (history.size() < 4'000) history += "• You received a residual check for $1,644\n";
  feed->setText(history);
  column->addWidget(feed);
  scroll->setWidget(page);
  TallRows rows;
  auto table = [&](const char* name, int top) {
    auto* list = new TableView(screen);
    list->setObjectName(name);
    list->registerCell<TableViewCell>("tall");
    list->setDataSource(&rows);
    list->setRowHeight(40);
    list->setGeometry(0, top, 390, 120);
    list->reloadData();
    return list;
  };
  TableView* fitted = table("fittedTable", 320);
  fitted->setSizesToRows(true);
  table("cutTable", 600);
  screen->show();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  EXPECT_EQ(fitted->height(), 180);
  EXPECT_EQ(feed->drawnText(), history);  // a long list, shown whole
  std::string report = joined(auditLayout(*screen, window));
  EXPECT_NE(report.find("cut short with room: cutTable hides 60 px"), std::string::npos) << report;
  for (const char* whole : {"fittedTable", "feedLabel"})
    EXPECT_EQ(report.find(whole), std::string::npos) << report;

  feed->setText(history + std::string(40'000, 'x'));  // a typed text past what a label lays out
  report = joined(auditLayout(*screen, window));
  EXPECT_NE(report.find("cut short with room: feedLabel"), std::string::npos) << report;
  delete screen;
}

// The audit reads symbols in the colour they are drawn in, and text once a player has typed it.
TEST(ScreenLayoutTest, TheAuditFindsFaintSymbolsAndTypedText) {
  UiHarness ui;
  QWidget& window = ui.window();
  auto* screen = new View(&window);
  screen->setGeometry(window.rect());
  screen->setBackgroundColor(QColor(250, 220, 60));
  auto* sign = new Button("SIGN 25", screen);
  sign->setObjectName("signButton");
  sign->setTitleColor(QColor(20, 20, 20));
  sign->setSystemImage("bolt.fill");
  sign->setGeometry(10, 10, 200, 44);
  auto* name = new TextView(screen);
  name->setObjectName("nameBox");
  name->setGeometry(10, 80, 300, 40);
  screen->show();
  EXPECT_EQ(auditLayout(*screen, window), std::vector<std::string>{});
  EXPECT_EQ(name->textValue(), "Typed by the player");

  // A bolt tinted as its button, and a box whose text turns white on white once typed in.
  sign->setTintColor(QColor(255, 230, 80));
  auto* box = new TextView(screen);
  box->setObjectName("plotBox");
  box->setGeometry(10, 140, 300, 100);
  box->onDidBeginEditing = [box] { box->setTextColor(QColor(255, 255, 255)); };
  box->show();
  const std::string report = joined(auditLayout(*screen, window));
  EXPECT_NE(report.find("symbol \"bolt.fill\" of signButton"), std::string::npos) << report;
  EXPECT_NE(report.find("typed text of plotBox"), std::string::npos) << report;
  EXPECT_EQ(report.find("nameBox"), std::string::npos) << report;
  delete screen;
}

// The audit measures each symbol where it is drawn: its size against the capitals of its text
// (20 pixels for a whole button's), its strokes and its contrast on what lies under it. The
// symbols of the text faces the game once drew fail it.
TEST(ScreenLayoutTest, TheAuditMeasuresEverySymbol) {
  UiHarness ui;
  QWidget& window = ui.window();
  auto* screen = new View(&window);
  screen->setGeometry(window.rect());
  screen->setBackgroundColor(QColor(28, 28, 30));
  auto* star = new Button(screen);
  star->setObjectName("starButton");
  star->setSystemImage("star");
  star->setTintColor(QColor(142, 142, 147));
  star->setGeometry(10, 10, 36, 36);
  auto* sign = new Label(screen);
  sign->setObjectName("signLabel");
  sign->setTextColor(QColor(255, 255, 255));
  sign->setAttributedText(
      AttributedString("SIGN 25 ").appendSymbol("bolt.fill").appendSymbol("arrow.right.circle.fill"));
  sign->setGeometry(10, 60, 200, 30);
  auto* picture = new ImageView(screen);
  picture->setObjectName("pictureView");
  picture->setSystemImage("theatermasks.fill", QColor(255, 255, 255));
  picture->setGeometry(10, 100, 60, 60);
  screen->show();
  EXPECT_EQ(auditLayout(*screen, window), std::vector<std::string>{});

  {
    const WithoutIconFont textSigns;
    const std::string report = joined(auditLayout(*screen, window));
    EXPECT_NE(report.find("hairline: symbol \"star\" of starButton"), std::string::npos) << report;
    EXPECT_NE(report.find("hairline: symbol \"bolt.fill\" of signLabel"), std::string::npos) << report;
    EXPECT_NE(report.find("too small: symbol \"arrow.right.circle.fill\" of signLabel"), std::string::npos)
        << report;
  }
  // A faint tint, and a dark one on a dark page.
  star->setTintColor(QColor(70, 70, 76));
  picture->setSystemImage("theatermasks.fill", QColor(40, 40, 44));
  const std::string report = joined(auditLayout(*screen, window));
  EXPECT_NE(report.find(": symbol \"star\" of starButton #46464c on #1c1c1e"), std::string::npos) << report;
  EXPECT_NE(report.find(": symbol \"theatermasks.fill\" of pictureView"), std::string::npos) << report;
  EXPECT_EQ(report.find("signLabel"), std::string::npos) << report;
  delete screen;
}

// The audit reads every segment's title, the edge of every field a player types into, and the
// size every text is drawn at.
TEST(ScreenLayoutTest, TheAuditFindsFaintSegmentsHiddenFieldsAndSmallText) {
  UiHarness ui;
  QWidget& window = ui.window();
  auto* screen = new View(&window);
  screen->setGeometry(window.rect());
  screen->setBackgroundColor(QColor(28, 28, 30));
  auto* seeking = new SegmentedControl({"Women", "Men"}, screen);
  seeking->setObjectName("seekingControl");
  seeking->setGeometry(10, 10, 300, 32);
  seeking->setTitleAttributes(uiFont("Avenir Next Demi Bold", 13), Qt::white, false);
  seeking->setTitleAttributes(uiFont("Avenir Next Demi Bold", 13), Qt::black, true);
  auto* plot = new TextView(screen);
  plot->setObjectName("plotBox");
  plot->setGeometry(10, 60, 300, 100);
  plot->setBackgroundColor(QColor(28, 28, 30));
  plot->setTextColor(Qt::white);
  auto* title = new TextField(screen);
  title->setObjectName("titleField");
  title->setGeometry(10, 180, 300, 40);
  title->setTextColor(Qt::white);
  auto* caption = new Label("Caption", screen);
  caption->setObjectName("caption");
  caption->setFont(uiFont("Avenir Next Medium", 11));
  caption->setTextColor(Qt::white);
  caption->setGeometry(10, 240, 300, 20);
  screen->show();
  EXPECT_EQ(auditLayout(*screen, window), std::vector<std::string>{});

  // A selected title in its segment's own colour, a box that draws no edge of its own on its
  // page, and a text under a caption's size.
  seeking->setSelectedSegmentTintColor(Qt::black);
  auto* bare = new TextField(screen);
  bare->setObjectName("bareField");
  bare->setStyleSheet("QLineEdit { background: transparent; border: none; }");
  bare->setGeometry(10, 280, 300, 40);
  bare->show();
  auto* fine = new Label("Fine print", screen);
  fine->setObjectName("finePrint");
  fine->setFont(uiFont("Avenir Next Medium", 8));
  fine->setTextColor(Qt::white);
  fine->setGeometry(10, 340, 300, 20);
  fine->show();
  const std::string report = joined(auditLayout(*screen, window));
  EXPECT_NE(report.find("seekingControl \"Women\""), std::string::npos) << report;
  EXPECT_EQ(report.find("seekingControl \"Men\""), std::string::npos) << report;
  EXPECT_NE(report.find("no visible edge: bareField"), std::string::npos) << report;
  EXPECT_NE(report.find("text under 11.0 px: finePrint"), std::string::npos) << report;
  for (const char* good : {"plotBox", "titleField", "caption"})
    EXPECT_EQ(report.find(good), std::string::npos) << report;
  delete screen;
}

}  // namespace
}  // namespace lumora::testing
