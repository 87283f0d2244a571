/*
 * Drives the screenplay screens through a UiHarness whose storyboard registers only the screenplay
 * routes, then checks both what the screens show and what they write into the game model. The
 * fixture seeds a writer name, talentTrait9 of 100 and 20 energy. It also pins the locale to en_US
 * so formatted prices and week ranges can be compared as fixed text. Each test seeds
 * allScreenplays and the selected id, shows a screen by its storyboard name and works it with
 * type, select, tap and answer. It then reads labels, alerts, feedback and the model back.
 */
#include <gtest/gtest.h>

#include <QListWidget>

#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/PickerView.hpp"
#include "platform/uikit/ProgressView.hpp"
#include "platform/uikit/TableView.hpp"
#include "studio/development/screens/ScreenplayDetailViewController.hpp"
#include "studio/development/screens/ScreenplayForSaleViewController.hpp"
#include "studio/development/screens/ScreenplayPortfolioTableViewCell.hpp"
#include "studio/development/screens/ScreenplayPortfolioViewController.hpp"
#include "studio/development/screens/ScreenplayRoutes.hpp"
#include "studio/development/screens/WriteScreenplayViewController.hpp"
#include "support/ui/UiHarness.hpp"
#include "theme/Theme.hpp"

namespace lumora::testing {
namespace {

class ScreenplayScreensTest : public ::testing::Test {
 protected:
  // The harness is the only member, so it is built from the route-registering lambda before this
  // body runs. The state written here is therefore the starting state every test may lower or
  // override.
  ScreenplayScreensTest() : ui([](Storyboard& board) { registerScreenplayRoutes(board); }) {
    setCurrentLocale("en_US");
    game().state.myName = "Ada Quill";
    game().state.talentTrait9 = 100;
    game().state.totalEnergyAvailable = 20;
  }
  // Clearing the locale keeps later tests in the run from inheriting en_US formatting.
  ~ScreenplayScreensTest() override { setCurrentLocale(""); }

  Game& game() { return ui.game(); }

  // Title and plot carry the id ("Draft 3", "Plot 3"), so expectations can be written from the id
  // alone. In the portfolio test, 6 weeks left reads Writing, 0 reads Editing, and -1 with a
  // selling price reads For Sale.
  static Screenplay screenplay(std::int64_t id, std::int64_t weeksLeft, double quality = 40.0) {
    Screenplay s;
    s.id = id;
    s.title = "Draft " + std::to_string(id);
    s.plot = "Plot " + std::to_string(id);
    s.genre = "Drama";
    s.ageRating = "PG";
    s.writerName = "Ada Quill";
    s.weeksLeftToComplete = weeksLeft;
    s.qualityRating = quality;
    return s;
  }

  // isVisibleTo(top) is false for a widget hidden itself or through a hidden parent on the top
  // screen. The outlet must exist, since find's result is dereferenced.
  bool shown(const std::string& outlet) { return ui.find(outlet)->isVisibleTo(ui.top()); }

  UiHarness ui;
};

// With talentTrait9 at 100 the estimate reads "25 - 15 WEEKS", and the created screenplay must
// land inside that range. Energy stays at 20 even though the button reads "CREATE 10⚡".
TEST_F(ScreenplayScreensTest, WriteScreenWritesWhatWasTypedAndTakesNoEnergy) {
  ui.show("ScreenplayPortfolioViewController");
  ui.show("WriteScreenplayViewController");
  EXPECT_EQ(ui.text("estimatedTimeLabel"), "25 - 15 WEEKS");
  EXPECT_EQ(ui.text("energyCostLabel"), "20");
  EXPECT_EQ(ui.text("createButton"), "CREATE 10⚡");
  // Until something is typed, the summary field reports its placeholder as its text.
  EXPECT_EQ(ui.text("screenplayTextField"), "Provide a brief summary of the screenplay...");

  // Both empty: only the title's alert.
  ui.type("screenplayTextField", "");
  ui.tap("createButton");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "🎭 Title Missing 🎭");
  // Answering dismisses the alert, and the empty list proves the refused tap wrote nothing.
  ui.answer("👍");
  EXPECT_TRUE(game().allScreenplays.empty());

  // The title is stored in title case ("paper moons 🌙" becomes "Paper Moons 🌙"), while the plot
  // keeps its pipe and newline exactly as typed.
  ui.type("sceenplayTitleTextField", "paper moons 🌙");
  ui.type("screenplayTextField", "Two rivals | one stage\nand a storm.");
  // Genre row 20 is stored as "Western", rating segment 3 as "R", and media segment 1 as
  // typeOfMedia 1.
  ui.select("genrePicker", 20);
  ui.select("segmentControl", 3);
  ui.select("mediaSegmentControl", 1);
  ui.tap("createButton");
  ASSERT_EQ(game().allScreenplays.size(), 1u);
  const Screenplay& s = game().allScreenplays[0];
  EXPECT_EQ(s.title, "Paper Moons 🌙");
  EXPECT_EQ(s.plot, "Two rivals | one stage\nand a storm.");
  EXPECT_EQ(s.genre, "Western");
  EXPECT_EQ(s.ageRating, "R");
  EXPECT_EQ(s.typeOfMedia, 1);
  EXPECT_GE(s.weeksLeftToComplete, 15);
  EXPECT_LE(s.weeksLeftToComplete, 25);
  EXPECT_EQ(game().state.totalEnergyAvailable, 20);
  // A successful create closes the write screen, so it is no longer on top.
  EXPECT_EQ(ui.top<WriteScreenplayViewController>(), nullptr);
}

// An untouched picker shows, in view, the genre the screenplay gets ("Drama"), not its first row.
TEST_F(ScreenplayScreensTest, TheGenrePickerShowsTheGenreAnUntouchedScreenWrites) {
  ui.show("WriteScreenplayViewController");
  auto* picker = ui.find<PickerView>("genrePicker");
  ASSERT_NE(picker, nullptr);
  // Column 0's selected row must read the upper-case "DRAMA" for the genre stored as "Drama".
  const int chosen = picker->selectedRow(0);
  EXPECT_EQ(picker->rowText(chosen, 0), "DRAMA");
  // The checks below need the item geometry of the list widget the picker uses for its column.
  auto* column = picker->findChild<QListWidget*>("qt_pickerColumn");
  ASSERT_NE(column, nullptr);
  // The chosen row must lie wholly inside the viewport, scrolled into view rather than left off
  // screen.
  EXPECT_TRUE(column->viewport()->rect().contains(column->visualItemRect(column->item(chosen))));
  EXPECT_TRUE(column->item(chosen)->isSelected());
  // The chosen genre is marked at 3:1 or more against the page beside it, and its text is drawn
  // as it is when another genre is chosen.
  const auto rowIn = [&](const QImage& picture, int row) { return picture.copy(column->visualItemRect(column->item(row))); };
  const QImage marked = column->viewport()->grab().toImage();
  const QImage chosenRow = rowIn(marked, chosen), neighbour = rowIn(marked, chosen + 1);
  // The contrast is sampled one pixel in from the left edge, halfway down. The same point in the
  // next row serves as the unmarked background.
  const QPoint edge(1, chosenRow.height() / 2);
  EXPECT_GE(pixelContrast(chosenRow.pixel(edge), neighbour.pixel(edge)), 3.0);
  // Selecting the next row and grabbing again yields the chosen row unmarked. A 4-pixel inset
  // leaves out the mark's edges, so 0 changed pixels means the text itself draws identically.
  picker->selectRow(chosen + 1, 0);
  const QImage unmarked = rowIn(column->viewport()->grab().toImage(), chosen);
  const QRect text = chosenRow.rect().adjusted(4, 4, -4, -4);
  EXPECT_EQ(shareOfPixelsChanged(chosenRow.copy(text), unmarked.copy(text)), 0);
  // Restoring the selection means the create below still writes the untouched default genre.
  picker->selectRow(chosen, 0);

  ui.type("sceenplayTitleTextField", "Quiet Harbour");
  ui.type("screenplayTextField", "A town waits for a ship.");
  ui.tap("createButton");
  ASSERT_EQ(game().allScreenplays.size(), 1u);
  EXPECT_EQ(game().allScreenplays[0].genre, "Drama");
}

// At talentTrait9 41 the estimate becomes "55 - 45 WEEKS" and turns red. At 19 energy, one short
// of 20, create raises the energy alert, fires no haptic impact and writes nothing.
TEST_F(ScreenplayScreensTest, WriteScreenRefusesBelowTwentyEnergyAndShowsTheSlowPaceInRed) {
  game().state.totalEnergyAvailable = 19;
  game().state.talentTrait9 = 41;
  ui.show("WriteScreenplayViewController");
  EXPECT_EQ(ui.text("estimatedTimeLabel"), "55 - 45 WEEKS");
  EXPECT_EQ(ui.find<Label>("estimatedTimeLabel")->textColor(), toQColor(Color{0.87, 0.38, 0.38, 1}));
  ui.type("sceenplayTitleTextField", "T");
  ui.tap("createButton");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "⚡️ Not Enough Energy ⚡️");
  EXPECT_EQ(ui.feedback().hapticImpacts, 0);
  EXPECT_TRUE(game().allScreenplays.empty());
}

TEST_F(ScreenplayScreensTest, PortfolioRowsNewestFirstAndARowOpensTheDetail) {
  // A quality of 100.5 shows as 100 in its row and fills the bar. The model holds ids 3, 1, 2, yet
  // the rows come out 3, 2, 1.
  Screenplay listed = screenplay(2, -1, 100.5);
  listed.sellingPrice = 700.0;
  game().allScreenplays = {screenplay(3, 6), screenplay(1, 0), listed};
  ui.show("ScreenplayPortfolioViewController");
  auto* table = ui.find<TableView>("screenplayPortfolioTableView");
  ASSERT_EQ(table->numberOfRows(0), 3);
  // dynamic_cast gives null if a row's cell is not a portfolio cell, which the ASSERT in the loop
  // reports with the row index.
  const auto cell = [&](int row) {
    return dynamic_cast<ScreenplayPortfolioTableViewCell*>(table->cellForRow(IndexPath{0, row}));
  };
  struct Row {
    const char* title;
    const char* stage;
    const char* number;
    bool numberShown, captionShown;
  };
  // The For Sale row shows an empty number and hides its caption. The other rows show their weeks
  // left as the number.
  const Row rows[] = {{"Draft 3\n40 | Feature Film (Drama)", "Writing", "6", true, true},
                      {"Draft 2\n100 | Feature Film (Drama)", "For Sale", "", true, false},
                      {"Draft 1\n40 | Feature Film (Drama)", "Editing", "0", true, true}};
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(cell(i), nullptr) << i;
    EXPECT_EQ(cell(i)->descriptionLabel->text(), rows[i].title);
    EXPECT_EQ(cell(i)->stageLabel->text(), rows[i].stage);
    EXPECT_EQ(cell(i)->numberLabel->text(), rows[i].number);
    EXPECT_EQ(cell(i)->numberLabel->isVisibleTo(cell(i)), rows[i].numberShown) << i;
    EXPECT_EQ(cell(i)->numberSubLabel->isVisibleTo(cell(i)), rows[i].captionShown) << i;
  }
  EXPECT_DOUBLE_EQ(cell(1)->progressBar->progress(), 1.0);  // 100.5 fills the bar

  // Row 1 selects id 2, while the model's index 1 holds id 1, so the selection follows the sorted
  // rows.
  ui.tapRow("screenplayPortfolioTableView", 1);
  EXPECT_EQ(game().selection.selectedScreenplayId, 2);
  ASSERT_NE(ui.top<ScreenplayDetailViewController>(), nullptr);
  EXPECT_EQ(ui.text("forSaleTitleLabel"), "FOR SALE");
  EXPECT_EQ(ui.text("forSaleLabel"), "$700");
  // A listed screenplay offers neither the list button nor the boost button.
  EXPECT_FALSE(shown("listForSaleButton"));
  EXPECT_FALSE(shown("qualityBoostButton"));
  EXPECT_EQ(ui.text("rehearsalTitleLabel"), "SCREENPLAY QUALITY");

  // Closing the detail refreshes the list underneath.
  game().allScreenplays.push_back(screenplay(4, 30));
  ui.tap("closeButton");
  ASSERT_NE(ui.top<ScreenplayPortfolioViewController>(), nullptr);
  // The table pointer taken before the detail opened now counts 4 rows.
  EXPECT_EQ(table->numberOfRows(0), 4);
}

TEST_F(ScreenplayScreensTest, DetailBoostsWhileWrittenAndBouncesTheEnergyWhenRefused) {
  // Screenplay 6 has 8 weeks left and quality 99. The boost reads "4 | +1.0", a cost of 4 energy
  // for 1.0 quality.
  game().allScreenplays = {screenplay(5, 0), screenplay(6, 8, 99.0)};
  game().selection.selectedScreenplayId = 6;
  game().state.totalEnergyAvailable = 5;
  ui.show("ScreenplayDetailViewController");
  EXPECT_EQ(ui.text("headerLabel"), "Draft 6");
  EXPECT_EQ(ui.text("descriptionLabel"), "Plot 6");
  EXPECT_EQ(ui.text("ratingLabel"), "PG");
  EXPECT_EQ(ui.text("genreLabel"), "Drama");
  EXPECT_EQ(ui.text("writtenByLabel"), "Ada Quill");
  EXPECT_EQ(ui.text("rehearsalTitleLabel"), "WRITER FLOW");
  EXPECT_EQ(ui.text("qualityBoostButton"), "4 | +1.0");
  EXPECT_FALSE(shown("listForSaleButton"));
  EXPECT_FALSE(shown("forSaleTitleLabel"));

  game().state.totalEnergyAvailable = 3;  // below the cost of 4
  ui.tap("qualityBoostButton");
  // The refused boost bounces only the energy label and leaves the quality at 99.
  EXPECT_EQ(ui.feedback().bounces, std::vector<std::string>{"totalEnergyAvailableLabel"});
  EXPECT_DOUBLE_EQ(game().allScreenplays[1].qualityRating, 99.0);

  game().state.totalEnergyAvailable = 10;
  ui.tap("qualityBoostButton");
  // With 10 energy the boost spends 4, leaving 6, and lifts quality to 100.5. At that point the
  // boost button hides, the title changes to SCREENPLAY QUALITY and the bar is full.
  EXPECT_DOUBLE_EQ(game().allScreenplays[1].qualityRating, 100.5);
  EXPECT_EQ(ui.text("totalEnergyAvailableLabel"), "6");
  EXPECT_FALSE(shown("qualityBoostButton"));
  EXPECT_EQ(ui.text("rehearsalTitleLabel"), "SCREENPLAY QUALITY");
  EXPECT_DOUBLE_EQ(ui.find<ProgressView>("progressBar1")->progress(), 1.0);
}

TEST_F(ScreenplayScreensTest, LastWeekShowsBothButtonsButRefusesTheBoostAndListsThroughTheSaleScreen) {
  game().allScreenplays = {screenplay(5, 0, 100.0)};
  // The helper's quality is replaced with 60, so a boost would still have room to raise it.
  game().allScreenplays[0].qualityRating = 60.0;
  game().selection.selectedScreenplayId = 5;
  game().state.totalEnergyAvailable = 50;
  // Fame and the two talent traits are set before the sale screen opens; that screen then reads
  // "$50 - $200".
  game().state.saveFameLevel = 21;
  game().state.talentTrait4 = 1;
  game().state.talentTrait9 = 1;
  ui.show("ScreenplayDetailViewController");
  EXPECT_TRUE(shown("listForSaleButton"));
  EXPECT_TRUE(shown("qualityBoostButton"));
  // Zero weeks left shows both buttons, but this boost spends nothing and bounces the energy label
  // once.
  ui.tap("qualityBoostButton");
  EXPECT_EQ(game().state.totalEnergyAvailable, 50);
  EXPECT_EQ(ui.feedback().bounceCount("totalEnergyAvailableLabel"), 1);

  game().allScreenplays[0].qualityRating = 100.0;
  ui.tap("listForSaleButton");
  ASSERT_NE(ui.top<ScreenplayForSaleViewController>(), nullptr);
  EXPECT_EQ(ui.text("priceRangeLabel"), "$50 - $200");
  EXPECT_EQ(ui.text("descriptionLabel"),
            "Set a price for your screenplay, \"Draft 5\". Your manager will promote it among interested "
            "buyers and let you know if it is purchased.");

  // Not a price: the field's alert as it is typed, said once (the tap refuses it again without a
  // second alert); nothing listed, the screen stays and shows $0.
  for (const char* typed : {"abc", "nan", "inf", "0x1F", "-500", "1e999", "12abc"}) {
    // The entries cover letters, the words nan and inf, a hex literal, a negative, an overflowing
    // exponent and digits followed by letters.
    ui.type("amountTextField", typed);
    ASSERT_NE(ui.alert(), nullptr) << typed;
    EXPECT_EQ(ui.alert()->title, "💰 Not A Valid Price 💰") << typed;
    EXPECT_EQ(ui.alert()->message, "\nPlease enter a price of 0 or more.") << typed;
    ui.answer("👍");
    EXPECT_EQ(ui.text("setPriceLabel"), "$0") << typed;
    ui.tap("postForSaleButton");
    EXPECT_EQ(ui.alert(), nullptr) << typed;
    ASSERT_NE(ui.top<ScreenplayForSaleViewController>(), nullptr) << typed;
    EXPECT_DOUBLE_EQ(game().allScreenplays[0].sellingPrice, 0.0) << typed;
  }
  // A price of 0 lists nothing, without a word.
  ui.type("amountTextField", "0");
  // Zero passes the field without an alert, yet posting it keeps the sale screen open.
  ui.tap("postForSaleButton");
  EXPECT_EQ(ui.alert(), nullptr);
  ASSERT_NE(ui.top<ScreenplayForSaleViewController>(), nullptr);
  // The whole entry in the player's locale.
  ui.type("amountTextField", "1,200");
  EXPECT_EQ(ui.alert(), nullptr);
  // In en_US the comma is a grouping separator, so "1,200" reads as 1200 and shows as "$1,200".
  EXPECT_EQ(ui.text("setPriceLabel"), "$1,200");

  ui.type("amountTextField", "100");
  // Posting 100 stores the price with a chanceOfSale of 1.0 and returns to the detail underneath.
  ui.tap("postForSaleButton");
  EXPECT_DOUBLE_EQ(game().allScreenplays[0].sellingPrice, 100.0);
  EXPECT_DOUBLE_EQ(game().allScreenplays[0].chanceOfSale, 1.0);
  // The detail keeps the state it loaded: its button still offers the listing.
  ASSERT_NE(ui.top<ScreenplayDetailViewController>(), nullptr);
  EXPECT_TRUE(shown("listForSaleButton"));
}

TEST_F(ScreenplayScreensTest, NoScreenplayWithTheSelectedIdShowsNothingOfOne) {
  // No screenplay has id 9, so the detail hides its bar, title and both buttons. Posting a price
  // from the sale screen still closes it.
  game().selection.selectedScreenplayId = 9;
  ui.show("ScreenplayDetailViewController");
  EXPECT_FALSE(shown("progressBar1"));
  EXPECT_FALSE(shown("rehearsalTitleLabel"));
  EXPECT_FALSE(shown("qualityBoostButton"));
  EXPECT_FALSE(shown("listForSaleButton"));
  ui.show("ScreenplayForSaleViewController");
  ui.type("amountTextField", "50");
  ui.tap("postForSaleButton");
  EXPECT_EQ(ui.top<ScreenplayForSaleViewController>(), nullptr);
}

}  // namespace
}  // namespace lumora::testing
