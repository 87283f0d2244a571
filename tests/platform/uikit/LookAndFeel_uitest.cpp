#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QScrollArea>
#include <QScroller>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "app/GameStoryboard.hpp"
#include "platform/uikit/AssetCatalog.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableView.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing {
namespace {

int colouredPixels(const QImage& image) {
  int coloured = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.hsvSaturation() > 120 && c.value() > 100) ++coloured;
    }
  return coloured;
}

TEST(EmojiTest, SpansCoverEmojiSequencesAndLeaveTextSymbolsAlone) {
  const struct {
    const char* text;
    std::vector<TextSpan> spans;
  } cases[] = {
      {"Energy 100", {}},
      {"⚡️ Energy", {{0, 2}}},          // a text-style sign made emoji by the selector
      {"✍️⚙️", {{0, 4}}},           // neighbours join into one span
      {"★ 4.5 ➜ ♂ Male", {}},               // signs without the selector stay text
      {"Go 🎬!", {{3, 2}}},                  // emoji by default
      {"👩🏽‍🎤 sings", {{0, 7}}},  // skin tone and a joined sequence
      {"🇫🇷🇮🇹", {{0, 8}}},                   // two flags, each a pair
      {"1️⃣ first", {{0, 3}}},          // a keycap
      {"☺︎ plain", {}},                 // the text selector keeps it text
  };
  for (const auto& c : cases) EXPECT_EQ(emojiSpans(QString::fromUtf8(c.text)), c.spans) << c.text;
}

// Emoji written with the selector draw in colour, about as wide as the text's size.
TEST(EmojiTest, SelectorEmojiDrawInColourAtTextSize) {
  Label label("⚡️✍️⚙️");
  label.setFont(uiFont("Avenir Next Medium", 17));
  label.layer().backgroundColor = QColor(Qt::white);
  label.resize(200, 40);
  EXPECT_GT(colouredPixels(label.grab().toImage()), 60);
  const double perEmoji = label.textRect().width() / 3;
  EXPECT_GT(perEmoji, 17 * 0.8);
  EXPECT_LT(perEmoji, 17 * 1.6);
}

TEST(AssetCatalogTest, EveryNameDrawsItsOwnStablePicture) {
  const std::vector<std::string> names = {"woman1.png",         "woman2.png",      "man7.png",
                                          "femalechildb2.png",  "malechildw5.png", "ring1.png",
                                          "ring7.png",          "transport1.png",  "transport21.png",
                                          "house1.png",         "house27.png",     "metflix.png",
                                          "hpomax.png",         "bisney.ong",      "tulu.png",
                                          "oskarAward.png",     "emmeAward.png",   "studioOption1.png",
                                          "studioOption4.png",  "castIcon.png",    "certifiedFreshBanana.png",
                                          "greyedPopcorn.png",  "verifiedHot.png", "boxOfficeGojo.png",
                                          "caspianholloway.png"};
  std::set<qint64> seen;
  for (const std::string& name : names) {
    const QImage picture = AssetCatalog::image(name);
    ASSERT_FALSE(picture.isNull()) << name;
    EXPECT_EQ(picture, AssetCatalog::image(name)) << name << " draws the same picture each time";
    EXPECT_TRUE(seen.insert(picture.cacheKey()).second) << name << " shares its picture with another name";
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 4)
      for (int x = 0; x < picture.width(); x += 4) colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 8u) << name << " is more than a flat tile";
  }
  // Greyed badges are grey; the others are in colour.
  EXPECT_EQ(colouredPixels(AssetCatalog::image("greyedBanana.png")), 0);
  EXPECT_GT(colouredPixels(AssetCatalog::image("bananaOnly.png")), 1000);
  // A name that is a path is never read from disk; it still gets a picture.
  EXPECT_FALSE(AssetCatalog::image("../etc/passwd").isNull());
}

// The largest step between neighbouring pixels along the border of `image`: a plain background
// changes by a little, a drawing cut by the border by a lot.
int borderStep(const QImage& image) {
  int most = 0;
  auto step = [&](QPoint a, QPoint b) {
    const QColor p = image.pixelColor(a), q = image.pixelColor(b);
    most = std::max(
        {most, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
  };
  const int w = image.width(), h = image.height();
  for (int inset = 0; inset < 3; ++inset) {
    for (int x = 0; x + 1 < w; ++x) {
      step({x, inset}, {x + 1, inset});
      step({x, h - 1 - inset}, {x + 1, h - 1 - inset});
    }
    for (int y = 0; y + 1 < h; ++y) {
      step({inset, y}, {inset, y + 1});
      step({w - 1 - inset, y}, {w - 1 - inset, y + 1});
    }
  }
  return most;
}

// Each vehicle's picture fits the row that shows it (the dealer's, its picture filling a box a
// little less than twice as wide as it is high), nothing of it cut by the box; the fast cars each
// have their own.
TEST(AssetCatalogTest, EveryVehicleFitsItsRowAndTheFastCarsDiffer) {
  UiHarness ui(registerGameScreens);
  ui.show("TransportationOptionsViewController");
  const auto* dealerPicture = ui.top()->findChild<ImageView*>(QStringLiteral("transportImageView"));
  ASSERT_NE(dealerPicture, nullptr);
  const QSize box = dealerPicture->size();
  ASSERT_GT(box.height(), 0);
  std::vector<QImage> pictures;
  for (int n = 1; n <= 21; ++n) {
    const std::string name = "transport" + std::to_string(n) + ".png";
    ImageView row;
    row.resize(box);
    row.setContentMode(ImageView::ContentMode::ScaleAspectFill);
    row.setImageNamed(name);
    QImage shown(row.size(), QImage::Format_ARGB32);
    row.render(&shown);
    EXPECT_LT(borderStep(shown), 16) << name << " is cut by its row";
    pictures.push_back(AssetCatalog::image(name));
  }
  for (int car : {6, 8, 10, 11, 13}) {
    for (std::size_t other = 0; other < pictures.size(); ++other) {
      if (int(other) + 1 != car) {
        EXPECT_NE(pictures[std::size_t(car - 1)], pictures[other])
            << "transport" << car << " looks like transport" << other + 1;
      }
    }
  }
}

TEST(AlertLookTest, TitleSitsOnItsMessageAndDestructiveIsRed) {
  UiHarness ui;
  auto* screen = new ViewController;
  screen->setClassName("Probe");
  ui.window().setRootScreen(std::unique_ptr<ViewController>(screen));
  screen->present(AlertController("Restart?", "\nAll progress will be reset.\n\nUpgrades carry over.")
                      .addAction("Close")
                      .addAction("Delete", AlertActionStyle::Destructive));
  auto* title = ui.window().findChild<Label*>(QStringLiteral("qt_alertTitle"));
  auto* message = ui.window().findChild<Label*>(QStringLiteral("qt_alertMessage"));
  ASSERT_TRUE(title && message);
  EXPECT_LE(message->geometry().top() - title->geometry().bottom(), 10);
  EXPECT_EQ(message->text(), "All progress will be reset.\n\nUpgrades carry over.");
  EXPECT_EQ(ui.alert()->message, "\nAll progress will be reset.\n\nUpgrades carry over.")
      << "the data is unchanged";
  auto* destructive = ui.window().findChild<Button*>(QStringLiteral("qt_alertAction:Delete"));
  auto* plain = ui.window().findChild<Button*>(QStringLiteral("qt_alertAction:Close"));
  ASSERT_TRUE(destructive && plain);
  EXPECT_GT(destructive->titleColor().red(), 200);
  EXPECT_LT(destructive->titleColor().green(), 100);
  EXPECT_LT(plain->titleColor().red(), 100);
  ui.answer("Close");
}

// A cell as tall as its content, whatever row height the table asks for.
class TallCell : public TableViewCell {
 public:
  TallCell() {
    title = new Label("Last Summer at the Lake, a story of three friends and one long goodbye", this);
    title->setNumberOfLines(0);
    pay = new Label("$123,456,789", this);
    auto* column = new QVBoxLayout(this);
    column->addWidget(title);
    column->addWidget(pay);
  }
  Label* title;
  Label* pay;
};

class OneRow : public TableViewDataSource {
 public:
  int numberOfRowsInSection(TableView&, int) override { return 2; }
  TableViewCell* cellForRowAt(TableView& table, IndexPath path) override {
    return table.dequeueReusableCell("tall", path);
  }
};

TEST(ListLookTest, CellsGrowToTheirContent) {
  UiHarness ui;
  TableView table(&ui.window());
  OneRow source;
  table.registerCell<TallCell>("tall");
  table.setDataSource(&source);
  table.setRowHeight(30);
  table.setGeometry(0, 0, 200, 600);
  table.show();
  table.reloadData();
  auto* cell = dynamic_cast<TallCell*>(table.cellForRow({0, 0}));
  ASSERT_NE(cell, nullptr);
  cell->layout()->activate();
  EXPECT_GE(cell->height(), cell->layout()->totalHeightForWidth(cell->width()));
  EXPECT_GT(cell->pay->geometry().bottom(), cell->title->geometry().bottom());
  EXPECT_LE(cell->pay->geometry().bottom(), cell->height());
  EXPECT_EQ(table.cellForRow({0, 1})->geometry().top(), cell->geometry().bottom() + 1)
      << "the next row follows";
}

// Lists scroll by dragging, and their bars are thin overlays: the content keeps the full width.
TEST(ListLookTest, ScrollAreasDragAndOverlayTheirBars) {
  UiHarness ui;
  QScrollArea area(&ui.window());
  auto* content = new QWidget;
  content->resize(300, 2000);
  area.setWidget(content);
  area.setGeometry(0, 0, 300, 400);
  area.show();
  QCoreApplication::sendPostedEvents();
  EXPECT_TRUE(QScroller::hasScroller(area.viewport()));
  EXPECT_NE(QScroller::grabbedGesture(area.viewport()), Qt::GestureType(0));
  EXPECT_TRUE(area.style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, &area));
  EXPECT_EQ(area.viewport()->width(), area.contentsRect().width()) << "no margin kept for a bar";
}

}  // namespace
}  // namespace lumora::testing
