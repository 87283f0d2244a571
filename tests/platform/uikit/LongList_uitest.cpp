/*
 * Checks that a table of ten thousand rows, and a collection of ten thousand items, build only the
 * cells near what shows and reuse them while scrolling. LongListScreen is both data source and
 * delegate: it counts each fill and records each tapped row. LongListTest opens it through
 * UiHarness and offers two helpers: mostCells, a bound on how many cells may exist, and
 * rowsInView, which walks the table's cells, checks that they tile without gaps and returns the
 * rows that intersect the view. The tests tap, scroll and read rows far from the view, and one
 * switches to automatic row heights.
 */
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/uikit/CollectionView.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableView.hpp"
#include "support/ui/LayoutAudit.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing {
namespace {

// Shared by the table and the collection; building every row would overrun mostCells many times
// over.
constexpr int kRows = 10'000;

// A row whose title wraps: every seventh row's is long enough to need more than the table's
// row height, which the table learns only once the row is built.
class LongRowCell : public TableViewCell {
 public:
  // A static count of every construction; the fixture resets it so that each test counts only its
  // own cells.
  LongRowCell() {
    ++made;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 4, 16, 4);
    title = new Label(this);
    title->setObjectName("titleLabel");
    // The first test's height check on row 0 relies on the long titles growing their row past 44.
    title->setNumberOfLines(0);
    column->addWidget(title);
  }
  Label* title;
  static inline int made = 0;
};

std::string rowTitle(int row) {
  std::string title = "Row " + std::to_string(row);
  // Rows 0, 7, 14 and on to 9996 get the long text; row 1 is just "Row 1".
  if (row % 7 == 0) title += " of a chart whose titles run long enough to wrap onto a third line of the row";
  return title;
}

class LongListScreen : public ViewController, public TableViewDataSource, public TableViewDelegate {
 public:
  void loadView() override {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    table = outlet(new TableView(this), "chartTableView");
    // The 44 here is the 44 that mostCells divides by.
    table->setRowHeight(44);
    table->registerCell<LongRowCell>("row");
    table->setDataSource(this);
    table->setDelegate(this);
    layout->addWidget(table);
  }
  void viewDidLoad() override { table->reloadData(); }
  int numberOfRowsInSection(TableView&, int) override { return kRows; }
  TableViewCell* cellForRowAt(TableView& t, IndexPath path) override {
    // Counts every fill, including refills of reused cells, so it can exceed made; the first test
    // allows four times mostCells.
    ++filled;
    auto* cell = t.dequeueReusableCell<LongRowCell>("row", path);
    cell->title->setText(rowTitle(path.row));
    return cell;
  }
  // Records taps in order; the second test expects exactly one entry.
  void didSelectRowAt(TableView&, IndexPath path) override { journal.push_back(path.row); }

  TableView* table = nullptr;
  int filled = 0;
  std::vector<int> journal;
};

class LongListTest : public ::testing::Test {
 protected:
  LongListTest() : ui([](Storyboard& board) { board.registerScreen<LongListScreen>("LongListScreen"); }) {
    LongRowCell::made = 0;
    // The reset must come before show, because loading the view reloads the table and builds the
    // first cells.
    screen = dynamic_cast<LongListScreen*>(ui.show("LongListScreen"));
  }
  TableView& table() { return *screen->table; }
  // The most cells a list of 44-point rows needs: the view and a margin each way.
  int mostCells() {
    const int view = table().viewport()->height();
    // For example, a 600-point view gives a margin of max(100, 150) = 150, so (600 + 300) / 44 + 3
    // = 23 cells.
    return (view + 2 * std::max(100, view / 4)) / 44 + 3;
  }
  // The rows a player sees, checked to follow one another without gap or overlap.
  std::vector<int> rowsInView() {
    std::vector<int> rows;
    const int top = table().verticalScrollBar()->value();
    const QRect view(0, top, table().viewport()->width(), table().viewport()->height());
    // -1 means no cell has been seen yet. After that, each cell's top must be the previous bottom
    // + 1, because QRect's bottom is inclusive. This check assumes cells() lists rows in order.
    int lastBottom = -1;
    for (ReusableCell* cell : table().cells()) {
      EXPECT_TRUE(cell->isVisible());
      if (lastBottom >= 0) {
        EXPECT_EQ(cell->geometry().top(), lastBottom + 1) << "row " << cell->indexPath().row;
      }
      lastBottom = cell->geometry().bottom();
      // The view rect is in content coordinates, offset by the scroll value. Cells in the margin
      // are checked for tiling but not returned.
      if (cell->geometry().intersects(view)) rows.push_back(cell->indexPath().row);
    }
    return rows;
  }

  UiHarness ui;
  LongListScreen* screen = nullptr;
};

TEST_F(LongListTest, OnlyTheRowsInViewAreBuiltAndFilled) {
  ASSERT_EQ(table().numberOfRows(0), kRows);
  const int viewHeight = table().viewport()->height();
  ASSERT_GT(viewHeight, 300);
  // The view and a margin of a few rows each way, not ten thousand.
  EXPECT_LE(int(table().cells().size()), mostCells());
  EXPECT_LE(LongRowCell::made, mostCells());
  EXPECT_LE(screen->filled, 4 * mostCells());
  const std::vector<int> shown = rowsInView();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), 0);
  // A row this far from the view has no cell.
  EXPECT_EQ(table().cellForRow({0, 5000}), nullptr);
  // The long first row has grown to its text, and the next row follows it.
  EXPECT_GT(table().cellForRow({0, 0})->height(), 44);
}

TEST_F(LongListTest, TheLastRowIsReachedTappedAndLaidOut) {
  ui.tapRow("chartTableView", kRows - 1);
  EXPECT_EQ(screen->journal, std::vector<int>{kRows - 1});
  auto* last = dynamic_cast<LongRowCell*>(table().cellForRow({0, kRows - 1}));
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->title->text(), rowTitle(kRows - 1));
  EXPECT_TRUE(last->isSelected());
  EXPECT_EQ(rowsInView().back(), kRows - 1);
  // QRect bottom is top + height - 1, so bottom + 1 is where the last row ends, and that must
  // equal the content height.
  EXPECT_EQ(last->geometry().bottom() + 1, table().widget()->height()) << "the last row ends the list";
  // A long row near the end (9996 is a multiple of 7) fits its text too.
  EXPECT_EQ(auditLayout(*screen, ui.window()), std::vector<std::string>{});
  EXPECT_LE(LongRowCell::made, mostCells()) << "cells were reused on the way";
}

TEST_F(LongListTest, ScrollingThroughReusesCellsAndKeepsTheSelection) {
  ui.tapRow("chartTableView", 3);
  QScrollBar* bar = table().verticalScrollBar();
  int steps = 0;
  // Each step jumps twenty viewports until the bar reaches its maximum. The first row in view must
  // rise strictly each time, so no jump lands back on earlier rows.
  for (int previousFirst = -1; bar->value() < bar->maximum(); ++steps) {
    bar->setValue(bar->value() + table().viewport()->height() * 20);
    const std::vector<int> shown = rowsInView();
    ASSERT_FALSE(shown.empty());
    EXPECT_GT(shown.front(), previousFirst);
    previousFirst = shown.front();
  }
  EXPECT_GT(steps, 10);
  EXPECT_EQ(rowsInView().back(), kRows - 1);
  EXPECT_LE(LongRowCell::made, mostCells()) << "scrolling reuses the cells";
  // Row 3's cell was reused while scrolling, so its selection must come back with the row, not
  // stay with the cell.
  bar->setValue(0);
  ASSERT_NE(table().cellForRow({0, 3}), nullptr);
  EXPECT_TRUE(table().cellForRow({0, 3})->isSelected());
  EXPECT_FALSE(table().cellForRow({0, 4})->isSelected());
}

TEST_F(LongListTest, TheDriverReadsAnyRow) {
  // A row out of view reads through a spare cell and stays out of view.
  EXPECT_EQ(table().itemTexts({0, 7000}), std::vector<std::string>{rowTitle(7000)});
  EXPECT_EQ(table().cellForRow({0, 7000}), nullptr);
  EXPECT_EQ(table().verticalScrollBar()->value(), 0);
  const std::vector<std::string> inView = outletRowsInView(ui.find("chartTableView"));
  ASSERT_FALSE(inView.empty());
  EXPECT_EQ(inView.front(), rowTitle(0));
  EXPECT_LT(inView.size(), 20u);
  EXPECT_EQ(outletRowCount(ui.find("chartTableView")), kRows);
  ScreenDriver driver(ui.window());
  std::vector<std::string> texts;
  // An empty string means success; a failure returns its message, as the row-10000 case shows.
  // Unlike itemTexts, reading row 8000 leaves it in view.
  EXPECT_EQ(driver.readRow("chartTableView", 8000, 0, texts), "");
  EXPECT_EQ(texts, std::vector<std::string>{rowTitle(8000)});
  EXPECT_EQ(outletRowsInView(ui.find("chartTableView")).back(), rowTitle(8000));
  EXPECT_EQ(driver.readRow("chartTableView", kRows, 0, texts),
            "outlet chartTableView has no row 10000 in section 0");
}

// Rows of automatic height take their content's height once built, shorter or taller than the
// estimate that placed them before.
TEST_F(LongListTest, AutomaticRowsFitTheirContentFromTheEstimate) {
  // Unbuilt rows take the 120-point estimate; rows that have been built take their content's
  // height.
  table().setRowHeight(TableView::kAutomaticDimension);
  table().setEstimatedRowHeight(120);
  table().reloadData();
  auto* shortRow = dynamic_cast<LongRowCell*>(table().cellForRow({0, 1}));
  auto* longRow = dynamic_cast<LongRowCell*>(table().cellForRow({0, 7}));
  ASSERT_NE(shortRow, nullptr);
  ASSERT_NE(longRow, nullptr);
  EXPECT_EQ(shortRow->height(), shortRow->contentHeightForWidth(shortRow->width()));
  // With the fixed 44 gone, a one-line row is shorter than it was.
  EXPECT_LT(shortRow->height(), 44);
  EXPECT_GT(longRow->height(), shortRow->height());
  EXPECT_EQ(table().itemRect({0, 5000}).height(), 120) << "a row never built keeps the estimate";
  EXPECT_EQ(auditLayout(*screen, ui.window()), std::vector<std::string>{});
}

class Tile : public CollectionViewCell {
 public:
  Tile() {
    ++made;
    label = new Label(this);
    label->setGeometry(0, 0, 80, 30);
  }
  Label* label;
  static inline int made = 0;
};

class Tiles : public CollectionViewDataSource {
 public:
  int numberOfItemsInSection(CollectionView&, int) override { return kRows; }
  CollectionViewCell* cellForItemAt(CollectionView& collection, IndexPath path) override {
    auto* tile = collection.dequeueReusableCell<Tile>("tile", path);
    tile->label->setText(std::to_string(path.row));
    return tile;
  }
};

TEST(LongCollectionTest, AFlowOfTenThousandItemsBuildsTheItemsInViewOnly) {
  UiHarness ui;
  CollectionView collection(&ui.window());
  Tiles tiles;
  Tile::made = 0;
  collection.registerCell<Tile>("tile");
  collection.setDataSource(&tiles);
  collection.setItemSize(QSize(80, 60));
  // With a 90-point step across, four items fit the 390 width (4 × 90 = 360).
  collection.setGeometry(0, 0, 390, 600);
  collection.show();
  collection.reloadData();
  // Four items a line, ten lines in view, and a margin.
  EXPECT_LE(Tile::made, 4 * 14);
  auto* last = dynamic_cast<Tile*>(collection.scrollToItem({0, kRows - 1}));
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->label->text(), std::to_string(kRows - 1));
  // For item 9999: 9999 % 4 = 3 gives x = 270, and 9999 / 4 = 2499 gives y = 2499 × 70 = 174930.
  EXPECT_EQ(last->geometry().topLeft(), QPoint((kRows - 1) % 4 * 90, (kRows - 1) / 4 * 70));
  // Allows eight more tiles than before, for the lines built around the item scrolled to.
  EXPECT_LE(Tile::made, 4 * 14 + 8);
}

}  // namespace
}  // namespace lumora::testing
