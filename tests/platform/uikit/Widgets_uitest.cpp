/*
 * Drives the uikit widgets through WidgetScreen, a screen that owns a table, a segmented control,
 * a text field, a picker and a label as named outlets, plus swipe and tap recognizers. Every
 * player-facing callback it receives is written into its journal. The WidgetsTest fixture shows
 * that screen through UiHarness, and tests act on it by outlet name through the harness or a
 * ScreenDriver. A driver call returns an empty string when the step succeeds and a message naming
 * the outlet when it is refused. Standalone tests cover Label shrinking, SegmentedControl track
 * contrast, Style fonts and colours, and the tap bounce and scale pulse measured against the
 * harness clock.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QtGlobal>
#include <set>

#include "platform/uikit/Animations.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/CollectionView.hpp"
#include "platform/uikit/GestureRecognizer.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/PickerView.hpp"
#include "platform/uikit/SegmentedControl.hpp"
#include "platform/uikit/Style.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/TextField.hpp"
#include "platform/uikit/View.hpp"
#include "support/ui/UiHarness.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora::testing {
namespace {

// A table cell holding two labels and a button, and counting prepareForReuse calls so the reload
// test can tell that a cell came back from the reuse pool.
class RowCell : public TableViewCell {
 public:
  RowCell() {
    nameLabel = new Label(this);
    nameLabel->setObjectName("nameLabel");
    priceLabel = new Label(this);
    priceLabel->setObjectName("priceLabel");
    buyButton = new Button(this);  // untitled: the row reads as its labels
    buyButton->setObjectName("buyButton");
  }
  void prepareForReuse() override { ++reuses; }
  Label* nameLabel;
  Label* priceLabel;
  Button* buyButton;
  int reuses = 0;
};

// A screen with one of each control the game's screens use, and a journal of callbacks.
class WidgetScreen : public ViewController,
                     public TableViewDataSource,
                     public TableViewDelegate,
                     public PickerViewDataSource,
                     public PickerViewDelegate {
 public:
  void loadView() override {
    // outlet gives each widget the name that the harness, the driver and outletsOf look it up by.
    // The test at the end shows outletsOf returns exactly the five outlets named here.
    table = outlet(new TableView(this), "castTableView");
    table->setGeometry(0, 0, 390, 300);
    // The identifier registered here is the one cellForRowAt dequeues with, so the two strings
    // must match.
    table->registerCell<RowCell>("castCell");
    table->setDataSource(this);
    table->setDelegate(this);
    segments = outlet(new SegmentedControl({"Male", "Female"}, this), "segmentController");
    field = outlet(new TextField(this), "artistNameField");
    picker = outlet(new PickerView(this), "genrePicker");
    picker->setDataSource(this);
    picker->setDelegate(this);
    heading = outlet(new Label(this), "headerLabel");
    heading->setGeometry(0, 320, 100, 30);
    // The segment, field and picker callbacks fire on player changes only: setting the segment
    // from code later logs nothing.
    segments->onValueChanged = [this] {
      journal.push_back("segment " + std::to_string(segments->selectedSegmentIndex()));
    };
    field->onEditingChanged = [this] { journal.push_back("typed " + field->textValue()); };
    // The recognizers are parented to the screen and not kept in a member; the screen's journal is
    // their only trace.
    new SwipeGestureRecognizer(this, SwipeGestureRecognizer::Direction::Left,
                               [this] { journal.push_back("swiped left"); });
    new TapGestureRecognizer(this, [this] { journal.push_back("tapped view"); });
  }
  // Reloading after load makes the table and picker ask this screen for their contents.
  void viewDidLoad() override {
    table->reloadData();
    picker->reloadAllComponents();
  }

  // The headers vector decides the section count, and every section gets all rows because
  // numberOfRowsInSection ignores its section.
  int numberOfSections(TableView&) override { return int(headers.size()); }
  std::string titleForHeaderInSection(TableView&, int section) override {
    return headers[std::size_t(section)];
  }
  int numberOfRowsInSection(TableView&, int) override { return int(rows.size()); }
  // Cells are reused, so every field is set again on each call, including the button's hidden
  // state. Otherwise a cell from a sold-out row would keep its button hidden. The price comes from
  // the row number plus one: row 0 reads "$1K", row 1 "$2K".
  TableViewCell* cellForRowAt(TableView& t, IndexPath path) override {
    auto* cell = t.dequeueReusableCell<RowCell>("castCell", path);
    cell->nameLabel->setText(rows[std::size_t(path.row)]);
    cell->priceLabel->setText("$" + std::to_string(path.row + 1) + "K");
    cell->buyButton->setHidden(soldOut.count(path.row) > 0);
    cell->buyButton->onTap([this, path] { journal.push_back("buy " + std::to_string(path.row)); });
    return cell;
  }
  void didSelectRowAt(TableView&, IndexPath path) override {
    journal.push_back("select " + std::to_string(path.row));
  }
  void didDeselectRowAt(TableView&, IndexPath path) override {
    journal.push_back("deselect " + std::to_string(path.row));
  }
  int numberOfRowsInComponent(PickerView&, int) override { return 3; }
  std::string titleForRow(PickerView&, int row, int) override {
    // Row must be 0, 1 or 2, matching the three rows numberOfRowsInComponent reports.
    return std::vector<std::string>{"ACTION", "COMEDY", "DRAMA"}[std::size_t(row)];
  }
  void didSelectRow(PickerView&, int row, int) override { journal.push_back("genre " + std::to_string(row)); }

  std::vector<std::string> rows{"Ana Reyes", "Bo Chen", "Cy Okafor"};
  // An empty title puts up no header, as the sections test checks.
  std::vector<std::string> headers{""};  // one section, without a title
  std::set<int> soldOut;                 // rows whose buy button is hidden
  std::vector<std::string> journal;
  TableView* table = nullptr;
  SegmentedControl* segments = nullptr;
  TextField* field = nullptr;
  PickerView* picker = nullptr;
  Label* heading = nullptr;
};

class WidgetsTest : public ::testing::Test {
 protected:
  // The screen is shown in the constructor, so every test starts with it on top. dynamic_cast
  // leaves screen null if the shown controller is not a WidgetScreen.
  WidgetsTest() : ui([](Storyboard& board) { board.registerScreen<WidgetScreen>("WidgetScreen"); }) {
    screen = dynamic_cast<WidgetScreen*>(ui.show("WidgetScreen"));
  }
  UiHarness ui;
  WidgetScreen* screen = nullptr;
};

// In single selection, a tap on row 2 first deselects row 0. A second tap on the already selected
// row reports select again with no deselect. IndexPath {0, 2} is section 0, row 2.
TEST_F(WidgetsTest, SingleSelectionMovesAndTellsTheDelegateOfBothRows) {
  ui.tapRow("castTableView", 0);
  ui.tapRow("castTableView", 2);
  ui.tapRow("castTableView", 2);
  EXPECT_EQ(screen->journal, (std::vector<std::string>{"select 0", "deselect 0", "select 2", "select 2"}));
  EXPECT_EQ(screen->table->indexPathsForSelectedRows(), (std::vector<IndexPath>{{0, 2}}));
}

// With multiple selection, tapping a selected row deselects it. deselectRow called from code
// leaves no journal entry but still clears the row.
TEST_F(WidgetsTest, MultipleSelectionTogglesAndCodeChangesAreSilent) {
  screen->table->setAllowsMultipleSelection(true);
  ui.tapRow("castTableView", 0);
  ui.tapRow("castTableView", 1);
  ui.tapRow("castTableView", 0);
  screen->table->deselectRow({0, 1});
  EXPECT_EQ(screen->journal, (std::vector<std::string>{"select 0", "select 1", "deselect 0"}));
  EXPECT_TRUE(screen->table->indexPathsForSelectedRows().empty());
}

// The reload must clear the selection and reuse at least one of the two old cells. outletRows
// joins a row's label texts with " | ", and the untitled button adds nothing.
TEST_F(WidgetsTest, ReloadReusesCellsClearsSelectionAndRowsReadAsText) {
  ui.tapRow("castTableView", 1);
  auto* first = screen->table->cellForRow({0, 0});
  screen->rows = {"Dee Park", "Eli Stone"};
  screen->table->reloadData();
  EXPECT_TRUE(screen->table->indexPathsForSelectedRows().empty());
  EXPECT_EQ(screen->table->numberOfRows(0), 2);
  EXPECT_GE(dynamic_cast<RowCell*>(first)->reuses +
                dynamic_cast<RowCell*>(screen->table->cellForRow({0, 1}))->reuses,
            1);
  EXPECT_EQ(outletRows(ui.find("castTableView")),
            (std::vector<std::string>{"Dee Park | $1K", "Eli Stone | $2K"}));
  // Cell labels are the row's, not the screen's outlets.
  for (QWidget* widget : outletsOf(*screen)) EXPECT_NE(widget->objectName(), "nameLabel");
}

// Kept in a function-local static because qInstallMessageHandler takes a plain function pointer,
// so the lambda below cannot capture a local vector.
std::vector<std::string>& qtWarnings() {
  static std::vector<std::string> warnings;
  return warnings;
}

TEST_F(WidgetsTest, SectionsWithAndWithoutTitlesReloadWithoutStrayHeaders) {
  qtWarnings().clear();
  // The previous handler is restored after the reloads, so only warnings raised during this test
  // are collected.
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        qtWarnings().push_back(message.toStdString());
      });
  // Three sections with only the middle one titled, reloaded twice so that headers made by the
  // first reload must be replaced without duplicates or warnings.
  screen->headers = {"", "RESIDUALS", ""};
  screen->table->reloadData();
  screen->table->reloadData();
  // Runs pending deleteLater calls while the handler is still installed, so warnings raised by
  // deleting old headers are caught.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  qInstallMessageHandler(previous);

  // gtest builds the failure message only when the check fails, so front() is read only when the
  // list is non-empty.
  EXPECT_TRUE(qtWarnings().empty()) << qtWarnings().front();
  const auto shown = screen->table->findChildren<Label*>(QStringLiteral("qt_sectionHeader"));
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown.front()->text(), "RESIDUALS");
  // Section 2 has 3 rows because every section repeats all three rows.
  EXPECT_EQ(screen->table->numberOfRows(2), 3);
}

TEST_F(WidgetsTest, ATapOnAMissingRowIsReported) {
  ui.expectFailures(true);
  ScreenDriver driver(ui.window());
  // The table has 3 rows, numbered 0 to 2, so row 7 does not exist.
  EXPECT_EQ(driver.tapRow("castTableView", 7), "outlet castTableView has no row 7 in section 0");
  EXPECT_EQ(driver.tap("nowhereButton"), "no outlet nowhereButton on WidgetScreen");
  screen->heading->hide();
  EXPECT_EQ(driver.tap("headerLabel"), "outlet headerLabel is hidden");
}

TEST_F(WidgetsTest, ATapInACellPressesThatRowsOwnButtonScrolledIntoView) {
  // Twelve rows, with the buy button hidden in row 4 only.
  screen->rows.assign(12, "Row");
  screen->soldOut = {4};
  screen->table->reloadData();
  ui.settle();
  ScreenDriver driver(ui.window());
  // tapCell scrolls the row into view before tapping its button. Tapping row 0 afterwards scrolls
  // back to the top.
  EXPECT_EQ(driver.tapCell("castTableView", 11, "buyButton"), "");
  EXPECT_GT(screen->table->verticalScrollBar()->value(), 0) << "the last row was not scrolled into view";
  EXPECT_EQ(driver.tapCell("castTableView", 0, "buyButton"), "");
  EXPECT_EQ(screen->table->verticalScrollBar()->value(), 0);
  EXPECT_EQ(screen->journal, (std::vector<std::string>{"buy 11", "buy 0"}));

  ui.expectFailures(true);
  EXPECT_EQ(driver.tapCell("castTableView", 4, "buyButton"),
            "outlet buyButton of row 4 of castTableView is hidden");
  // Rows run from 0 to 11, so 12 is out of range.
  EXPECT_EQ(driver.tapCell("castTableView", 12, "buyButton"),
            "outlet castTableView has no row 12 in section 0");
  EXPECT_EQ(driver.tapCell("castTableView", 1, "sellButton"),
            "row 1 of castTableView has no outlet sellButton");
  EXPECT_EQ(driver.tapCell("segmentController", 0, "buyButton"),
            "outlet segmentController is not a table or collection");
  // The four refused taps added nothing to the two buys.
  EXPECT_EQ(screen->journal.size(), 2u);
}

TEST_F(WidgetsTest, TypingIntoAFieldThatOnlyShowsIsRefused) {
  screen->field->setReadOnly(true);
  ScreenDriver driver(ui.window());
  // A read-only field takes no text and logs no edit.
  EXPECT_EQ(driver.type("artistNameField", "Zoë"), "outlet artistNameField is read-only");
  EXPECT_EQ(screen->field->textValue(), "");
  EXPECT_TRUE(screen->journal.empty());
  screen->field->setReadOnly(false);
  EXPECT_EQ(driver.type("artistNameField", "Zoë"), "");
  EXPECT_EQ(driver.type("headerLabel", "Zoë"), "outlet headerLabel is not a text field or text view");
}

TEST_F(WidgetsTest, ControlsReportPlayerChangesButNotChangesFromCode) {
  // Set from code first, so the journal below holds only the player's changes.
  screen->segments->setSelectedSegmentIndex(1);
  ui.select("segmentController", 0);
  ui.type("artistNameField", "Zoë 🎬 <b>&");
  ui.select("genrePicker", 2);
  ui.swipe(SwipeGestureRecognizer::Direction::Left);
  EXPECT_EQ(screen->journal,
            (std::vector<std::string>{"segment 0", "typed Zoë 🎬 <b>&", "genre 2", "swiped left"}));
  EXPECT_EQ(ui.text("artistNameField"), "Zoë 🎬 <b>&");
  EXPECT_EQ(ui.text("genrePicker"), "DRAMA");
  // Typing makes the field the first responder, and endEditing on the screen gives that up.
  EXPECT_TRUE(screen->field->isFirstResponder());
  screen->endEditing();
  EXPECT_FALSE(screen->field->isFirstResponder());
}

TEST_F(WidgetsTest, AWordCapitalisingFieldShiftsOnlyTheFirstLetterOfEachTypedWord) {
  TextField* field = screen->field;
  // Sends one KeyPress per character with key code 0 and the character as its text, the way a
  // keyboard delivers typed text.
  const auto press = [field](const QString& keys) {
    for (const QChar key : keys) {
      QKeyEvent event(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
      QCoreApplication::sendEvent(field, &event);
    }
  };
  press("red door");
  EXPECT_EQ(field->textValue(), "red door") << "a plain field takes the text as typed";

  field->setAutocapitalization(TextField::Autocapitalization::Words);
  field->setTextValue("");
  // Words mode raises only the first letter of each typed word: "dOOR" keeps its capitals and "é"
  // becomes "É".
  press("red dOOR é");
  EXPECT_EQ(field->textValue(), "Red DOOR É");
  field->setCursorPosition(3);  // inside "Red DOOR": no new word begins there
  press("s");
  // The cursor sat right after "Red", so the s continues that word and stays lower case.
  EXPECT_EQ(field->textValue(), "Reds DOOR É");
  field->setSelection(0, 4);  // typing over the first word starts it again
  press("b");
  // Selecting 0 to 4 covers "Reds", which the typed b replaces as a new word's first letter.
  EXPECT_EQ(field->textValue(), "B DOOR É");
  field->setTextValue("set by code");  // the game's own text is not the keyboard's
  EXPECT_EQ(field->textValue(), "set by code");
  ui.type("artistNameField", "paper moons 🌙 of jUNE");
  // Typing through the harness passes through the same capitalisation.
  EXPECT_EQ(screen->journal.back(), "typed Paper Moons 🌙 Of JUNE");
}

TEST_F(WidgetsTest, OutletsCarryTheirKinds) {
  std::map<std::string, std::string> kinds;
  for (QWidget* widget : outletsOf(*screen)) kinds[widget->objectName().toStdString()] = outletKind(widget);
  // outletKind gives one short kind name per widget class, and these five names cover every outlet
  // the screen made.
  EXPECT_EQ(kinds, (std::map<std::string, std::string>{{"artistNameField", "textField"},
                                                       {"castTableView", "table"},
                                                       {"genrePicker", "picker"},
                                                       {"headerLabel", "label"},
                                                       {"segmentController", "segmented"}}));
}

TEST(LabelTest, AttributedTextReadsAsItsRunsWithSymbolGlyphs) {
  Label label;
  AttributedString text("8.4", TextAttributes{"Avenir Next Demi Bold", 13, Color{1, 0.8, 0, 1}});
  text.appendSymbol("star.fill", Color{1, 0.8, 0, 1}, 1 / 1.3, -2);
  text.appendSymbol("no.such.symbol");
  label.setAttributedText(text);
  // The star.fill symbol reads as a star in the label's text, and the unknown symbol adds nothing
  // to it.
  EXPECT_EQ(label.text(), "8.4★");
  EXPECT_TRUE(label.hasAttributedText());
}

TEST(LabelTest, ShrinkToFitStopsAtTheMinimumScale) {
  Label label("$1,234,567,890 and a very long line of text");
  label.setFont(uiFont("Avenir Next Bold", 30));
  label.resize(60, 40);
  // fittingScale stays 1.0 until shrinking is enabled. The long text then hits the 0.5 minimum at
  // 60 pixels wide, and "$1" fits at full size.
  EXPECT_DOUBLE_EQ(label.fittingScale(), 1.0);  // not asked to shrink
  label.setAdjustsFontSizeToFitWidth(true, 0.5);
  EXPECT_DOUBLE_EQ(label.fittingScale(), 0.5);
  label.setText("$1");
  EXPECT_DOUBLE_EQ(label.fittingScale(), 1.0);
}

// A label that shrinks to fit draws no run under a caption, whatever minimum scale it was given
// (a renewal's title once shrank to half, its " (In Development)" to 6 pixels); a run already a
// caption does not shrink. What still does not fit wraps where the label is tall enough for its
// lines, else ends with "…".
TEST(LabelTest, ShrinkToFitStopsAtCaptionSizeThenWrapsOrCuts) {
  UiHarness ui;
  // Each case sets the title size, an optional tail run size, the minimum scale, the label height,
  // and whether the text should wrap.
  const struct {
    const char* what;
    double titleSize, tailSize, minimumScale;
    int height;
    bool wraps;
  } cases[] = {
      {"plain", 28, 0, 0.2, 20, false},
      {"a smaller tail", 17, 13, 0.5, 20, false},
      {"a caption tail", 17, 11, 0.5, 20, false},
      {"room for its lines", 17, 13, 0.5, 100, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Label label(&ui.window());
    label.setFont(uiFont("Avenir Next Demi Bold", c.titleSize));
    AttributedString text("The Last Stand Returns Returns Returns");
    if (c.tailSize > 0) text.append(" (In Development)", TextAttributes{"Avenir Next Demi Bold", c.tailSize});
    label.setAttributedText(text);
    label.setAdjustsFontSizeToFitWidth(true, c.minimumScale);
    label.resize(150, c.height);
    // The smallest run must land at 11 pixels. Plain 28 needs a scale of about 0.39, above its 0.2
    // minimum. A 13 tail needs 11/13 even though 0.5 is allowed. An 11 tail stays at scale 1.0.
    EXPECT_NEAR((c.tailSize > 0 ? c.tailSize : c.titleSize) * label.fittingScale(), 11, 0.01);
    if (c.wraps) {
      EXPECT_EQ(label.drawnText(), label.text());
      // Wrapped text must fit the label's rect, with one pixel of slack on each side.
      EXPECT_TRUE(QRectF(label.rect()).adjusted(-1, -1, 1, 1).contains(label.textRect()));
      EXPECT_GT(label.textRect().height(), 30);  // more than one line
    } else {
      EXPECT_TRUE(label.drawnText().ends_with("…")) << label.drawnText();
    }
  }
}

// Every segment's title reads on what it is drawn on: the track gives way to the titles a screen
// chose, on any page (the dating app's grey titles on its grey page once drew on a track of
// nearly their own colour, 1.1:1), and stays the system's grey where they read on it.
TEST(SegmentedControlTest, UnselectedTitlesReadOnTheTrack) {
  UiHarness ui;
  // The first case puts grey titles on a page of the same grey, the case where the track must move
  // away from the title colour.
  const QColor grey = toQColor(Color{0.21, 0.21, 0.26, 1});
  const struct {
    QColor page, title;
  } cases[] = {{grey, grey}, {QColor(28, 28, 30), Qt::white}, {Qt::white, QColor(60, 60, 67)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page.name().toStdString());
    View page(&ui.window());
    page.setBackgroundColor(c.page);
    page.resize(300, 60);
    SegmentedControl control({"Women", "Men"}, &page);
    control.setGeometry(10, 10, 280, 32);
    control.setTitleAttributes(uiFont("Avenir Next Demi Bold", 13), c.title, false);
    // Titles are not drawn, so the sampled pixel is pure track.
    control.setDrawsText(false);
    page.show();
    const QImage drawn = page.grab().toImage();
    // In the unselected segment, beside where its title goes.
    const QColor track = drawn.pixelColor(QPoint(10 + 140 + 8, 10 + 16) * drawn.devicePixelRatio());
    EXPECT_GE(contrastOf(track, c.title), 4.5) << track.name().toStdString();
    if (c.page == Qt::white) {
      // On a white page the track must stay within 4, summed over red and blue, of the system fill
      // laid over white.
      const QColor system = colorOver(QColor(118, 118, 128, 30), Qt::white);
      EXPECT_LE(std::abs(track.red() - system.red()) + std::abs(track.blue() - system.blue()), 4)
          << track.name().toStdString();
    }
  }
}

TEST(StyleTest, TheBoldHeadingFontFollowsThePlatformVersion) {
  EXPECT_EQ(boldFontName(), "Avenir Next Bold");
  // setPlatformMajorVersion changes what later boldFontName calls return; this test leaves it at
  // 17.
  setPlatformMajorVersion(13);
  EXPECT_EQ(boldFontName(), "Avenir Next Demi Bold");
  setPlatformMajorVersion(17);
  // uiFont splits the weight words off the name: "Avenir Next Demi Bold" gives the family Avenir
  // Next at DemiBold weight and a 13-pixel size.
  const QFont demi = uiFont("Avenir Next Demi Bold", 13);
  EXPECT_EQ(demi.weight(), QFont::DemiBold);
  EXPECT_EQ(demi.pixelSize(), 13);
  EXPECT_EQ(demi.families().front(), QStringLiteral("Avenir Next"));
  EXPECT_EQ(uiFont("Avenir Next Medium", 12).weight(), QFont::Medium);
  EXPECT_EQ(toQColor(Color{0.71, 0.91, 0.98, 1}), QColor::fromRgbF(0.71f, 0.91f, 0.98f, 1.0f));
}

TEST_F(WidgetsTest, TheBounceShrinksAtOnceAndRecordsEachHaptic) {
  QWidget* field = ui.find("artistNameField");
  tapBounceWithHaptic(field);
  // The bounce sets scale 0.3 immediately instead of animating toward it.
  EXPECT_DOUBLE_EQ(widgetScale(*field), 0.3);
  tapBounceWithHaptic(field);
  tapBounce(field);
  EXPECT_DOUBLE_EQ(widgetScale(*field), 0.3);
  // Only the two haptic bounces count as impacts, while bounceCount records all three bounces on
  // the field.
  EXPECT_EQ(ui.feedback().hapticImpacts, 2);
  EXPECT_EQ(ui.feedback().bounceCount("artistNameField"), 3);
  EXPECT_TRUE(hasRunningAnimations(field));
  removeAllAnimations(field);
  // Removing the animations puts the scale back to 1.0.
  EXPECT_DOUBLE_EQ(widgetScale(*field), 1.0);
  EXPECT_FALSE(hasRunningAnimations(field));
}

TEST_F(WidgetsTest, AScreenshotWaitsForABounceAndHoldsAPulseWhereTheGameClockSays) {
  QWidget* field = ui.find("artistNameField");
  QWidget* heading = ui.find("headerLabel");
  tapBounceWithHaptic(field);
  addScalePulse(heading, 1.0, 1.2, 0.5, true);  // out and back in one second
  // A screenshot runs the bounce to its end but holds the pulse where the harness clock stands.
  ui.screenshot();
  EXPECT_DOUBLE_EQ(widgetScale(*field), 1.0) << "the bounce ran to its end";
  EXPECT_FALSE(hasRunningAnimations(field));
  EXPECT_DOUBLE_EQ(widgetScale(*heading), 1.0) << "the clock has not moved: the pulse's start";
  ui.clock().advance(2.5);
  ui.screenshot();
  // With 0.5 seconds each way, 2.5 seconds is two full rounds plus the whole outward half of the
  // third, so the scale is at its 1.2 peak.
  EXPECT_NEAR(widgetScale(*heading), 1.2, 1e-9) << "half way through its third round";
  EXPECT_TRUE(hasRunningAnimations(heading));
}

TEST_F(WidgetsTest, AScrollMovesAListAndNothingElse) {
  screen->rows.assign(40, "Ana Reyes");
  screen->table->reloadData();
  ScreenDriver driver(ui.window());
  // The table scrolls by exactly the requested 120 pixels, and the -500 scroll below stops at the
  // top.
  EXPECT_EQ(driver.scroll("castTableView", 120), "");
  EXPECT_EQ(screen->table->verticalScrollBar()->value(), 120);
  EXPECT_EQ(driver.scroll("castTableView", -500), "");
  EXPECT_EQ(screen->table->verticalScrollBar()->value(), 0);
  // An outlet that cannot scroll is refused, with its kind in the message.
  EXPECT_EQ(driver.scroll("segmentController", 10), "outlet segmentController (segmented) does not scroll");
}

}  // namespace
}  // namespace lumora::testing
