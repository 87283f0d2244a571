#include <gtest/gtest.h>

#include <QImage>
#include <QVBoxLayout>
#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/View.hpp"
#include "support/ui/UiHarness.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora::testing {
namespace {

class NameCell : public TableViewCell {
 public:
  NameCell() {
    nameLabel = new Label(this);
    nameLabel->setObjectName("nameLabel");
  }
  Label* nameLabel;
};

// A table that shows one of two lists of names, as a screen with tabs does.
class ListScreen : public ViewController {
 public:
  void loadView() override {
    table = outlet(new TableView(this), "namesTableView");
    table->setGeometry(0, 0, 390, 400);
  }
  void viewDidLoad() override {
    list = std::make_unique<RecordList<std::string, NameCell>>(
        [this]() -> const std::vector<std::string>& { return tab == 0 ? cast : crew; }, "nameCell",
        [](NameCell& cell, const std::string& name, int row) {
          cell.nameLabel->setText(std::to_string(row + 1) + ". " + name);
        });
    list->attach(table);
  }

  int tab = 0;
  std::vector<std::string> cast{"Ana Reyes", "Bo Chen", "Cy Okafor"};
  std::vector<std::string> crew{"Dee Park"};
  std::vector<std::string> journal;
  TableView* table = nullptr;
  std::unique_ptr<RecordList<std::string, NameCell>> list;
};

class RecordListTest : public ::testing::Test {
 protected:
  RecordListTest() : ui([](Storyboard& board) { board.registerScreen<ListScreen>("ListScreen"); }) {
    screen = dynamic_cast<ListScreen*>(ui.show("ListScreen"));
  }
  std::vector<std::string> rows() { return outletRows(ui.find("namesTableView")); }

  UiHarness ui;
  ListScreen* screen = nullptr;
};

TEST_F(RecordListTest, RowsFollowTheListTheScreenShowsUpToTheMostRows) {
  EXPECT_EQ(rows(), (std::vector<std::string>{"1. Ana Reyes", "2. Bo Chen", "3. Cy Okafor"}));
  screen->list->setMostRows(2);
  EXPECT_EQ(rows(), (std::vector<std::string>{"1. Ana Reyes", "2. Bo Chen"}));
  screen->tab = 1;
  screen->table->reloadData();
  EXPECT_EQ(rows(), (std::vector<std::string>{"1. Dee Park"}));
  screen->crew.clear();
  screen->table->reloadData();
  EXPECT_TRUE(rows().empty());
}

TEST_F(RecordListTest, TapsReachTheRecordOnlyWhereTheScreenListens) {
  ui.tapRow("namesTableView", 1);  // no tap action yet: the row takes no selection
  EXPECT_TRUE(screen->table->indexPathsForSelectedRows().empty());

  screen->list->setSelect([this](const std::string& name, int row) {
    screen->journal.push_back("pick " + name + " " + std::to_string(row));
  });
  screen->list->setDeselect(
      [this](const std::string& name, int) { screen->journal.push_back("drop " + name); });
  screen->table->setAllowsMultipleSelection(true);
  ui.tapRow("namesTableView", 2);
  ui.tapRow("namesTableView", 0);
  ui.tapRow("namesTableView", 2);
  EXPECT_EQ(screen->journal,
            (std::vector<std::string>{"pick Cy Okafor 2", "pick Ana Reyes 0", "drop Cy Okafor"}));
  EXPECT_EQ(screen->table->indexPathsForSelectedRows(), (std::vector<IndexPath>{{0, 0}}));
}

// A row made of a card that covers it, as most of the game's rows are.
class CardCell : public TableViewCell {
 public:
  CardCell() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* card = new View(this);
    card->setBackgroundColor(QColor(26, 26, 31));
    layout->addWidget(card);
    nameLabel = new Label(card);
    nameLabel->setTextColor(QColor(255, 255, 255));
  }
  Label* nameLabel;
};

// A tapped row is marked along its edge whatever it is made of, its text drawn as before (at its
// full contrast, never dimmed), though the screen named its tap action after binding the rows (as
// the screens do); a second tap of a multiple selection clears it.
template <class Cell>
void expectTapsMarkTheRow(UiHarness& ui) {
  const std::vector<std::string> names{"Ana Reyes", "Bo Chen"};
  TableView table(&ui.window());
  table.setGeometry(0, 0, 390, 200);
  auto list = bindRecords<Cell>(&table, names, "cell", [](Cell& cell, const std::string& name, int) {
    cell.nameLabel->setText(name);
    cell.nameLabel->setGeometry(16, 10, 200, 24);
  });
  list->setSelect([](const std::string&, int) {});
  list->setDeselect([](const std::string&, int) {});
  table.setAllowsMultipleSelection(true);
  table.show();
  auto* cell = dynamic_cast<Cell*>(table.cellForRow({0, 0}));
  const auto look = [&table] { return table.cellForRow({0, 0})->grab().toImage(); };
  const QImage unmarked = look();
  table.tapRow({0, 0});
  const QImage marked = look();
  const QRect text(cell->nameLabel->mapTo(cell, QPoint(0, 0)), cell->nameLabel->size());
  EXPECT_EQ(shareOfPixelsChanged(unmarked.copy(text), marked.copy(text)), 0) << "the text is drawn as before";
  const QPoint edge(2, marked.height() / 2);
  EXPECT_GE(pixelContrast(unmarked.pixel(edge), marked.pixel(edge)), 3.0) << "the edge shows the mark";
  table.tapRow({0, 0});
  EXPECT_EQ(shareOfPixelsChanged(unmarked, look()), 0);
}

TEST(RecordListSelectionTest, ATappedRowIsMarkedOnEveryRowStyle) {
  UiHarness ui;
  {
    SCOPED_TRACE("plain row");
    expectTapsMarkTheRow<NameCell>(ui);
  }
  {
    SCOPED_TRACE("a card over the whole row");
    expectTapsMarkTheRow<CardCell>(ui);
  }
}

// A row of a single selection whose tap opens an alert or a page is marked while that is open, and
// no longer once it closes, as a phone's list does: nothing stays shaded that nothing chose.
TEST_F(RecordListTest, ARowStaysMarkedOnlyWhileWhatItsTapOpenedIsOpen) {
  screen->list->setSelect([this](const std::string& name, int row) {
    if (row == 0)
      screen->present(AlertController(name, "").addAction("No"));
    else if (row == 1)
      screen->present(std::make_unique<ViewController>());
  });
  const QImage unmarked[] = {ui.rowLook("namesTableView", 0), ui.rowLook("namesTableView", 1)};
  const std::vector<IndexPath> none;

  ui.tapRow("namesTableView", 0);
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(screen->table->indexPathsForSelectedRows(), (std::vector<IndexPath>{{0, 0}}));
  ui.answer("No");
  EXPECT_EQ(screen->table->indexPathsForSelectedRows(), none) << "after the alert";
  EXPECT_EQ(shareOfPixelsChanged(unmarked[0], ui.rowLook("namesTableView", 0)), 0);

  ui.tapRow("namesTableView", 1);
  ASSERT_NE(ui.top(), screen);
  EXPECT_EQ(screen->table->indexPathsForSelectedRows(), (std::vector<IndexPath>{{0, 1}}));
  ui.dismiss();
  ASSERT_EQ(ui.top(), screen);
  EXPECT_EQ(screen->table->indexPathsForSelectedRows(), none) << "after the page";
  EXPECT_EQ(shareOfPixelsChanged(unmarked[1], ui.rowLook("namesTableView", 1)), 0);

  // A tap that opens nothing leaves its row chosen.
  ui.tapRow("namesTableView", 2);
  EXPECT_EQ(screen->table->indexPathsForSelectedRows(), (std::vector<IndexPath>{{0, 2}}));
}

}  // namespace
}  // namespace lumora::testing
