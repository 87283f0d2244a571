/*
 * Shows a dark two-mode chart on a single table. The first mode lists weekly TV hours from
 * game_.allRatings and can step back through weeks through changeWeeksByIncrement. The second
 * lists popular media from game_.allFilmList for the current tracking week. viewDidLoad creates
 * both RecordLists but attaches only the hours chart; switchToPopularButton flips isPopular and
 * attaches the other list. buildChart and buildPopularList refill the backing vectors and the
 * empty-state label, and the week buttons then call reloadData. loadView must run first, since
 * every other method uses its widgets.
 */
#include "career/database/screens/TopTenRatingsViewController.hpp"

#include <QHBoxLayout>

#include "platform/uikit/ImageView.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

namespace {

constexpr const char* kChartCell = "topTenRatingsViewCell";

// Up maps to green and Down to pink. Any other direction gets no colour, so face() receives
// nullopt.
std::optional<Color> changeColor(ChangeDirection direction) {
  if (direction == ChangeDirection::Up) return palette::greenPaletteUI;
  if (direction == ChangeDirection::Down) return palette::pinkPaletteUI;
  return std::nullopt;
}

// A white demibold label at the given size, used for every caption on this dark page.
Label* whiteLabel(QWidget* parent, const char* name, double size) {
  Label* label = makeLabel(parent, name, 1);
  label->setFontName(kDemiBold, size);
  label->setTextColor(toQColor(palette::whiteUI));
  return label;
}

}  // namespace

TopTenRatingsViewController::TopTenRatingsViewController(Game& game) : game_(game) {}

void TopTenRatingsViewController::loadView() {
  // makeChartPage supplies the night-coloured page, the "Top 10" header, the close button and the
  // mode switch with its up-arrow icon.
  const ChartPage page = makeChartPage(this, palette::night, palette::whiteUI, TextSize::Title2, "Top 10",
                                       "arrow.up.circle.fill");
  mainView = page.mainView;
  headerLabel = page.header;
  switchButton = page.switchButton;
  switchButton->setTitleFontName(kDemiBold, TextSize::LargeTitle);
  QVBoxLayout* layout = page.column;

  auto* intro = new QHBoxLayout();
  imageView = new ImageView(mainView);
  imageView->setObjectName(QStringLiteral("imageView"));
  imageView->setFixedSize(56, 56);
  imageView->setImageNamed("metflix");
  descriptionLabel = whiteLabel(mainView, "descriptionLabel", TextSize::Title1);
  descriptionLabel->setText("TV (English)");
  intro->addWidget(imageView);
  intro->addWidget(descriptionLabel, 1);
  layout->addLayout(intro);

  auto* weeks = new QHBoxLayout();
  previousWeekButton = makeButton(mainView, "previousWeekButton");
  previousWeekButton->setSystemImage("chevron.left");
  previousWeekButton->setTitleFontName(kDemiBold, TextSize::Heading);
  lastWeekLabel = whiteLabel(mainView, "lastWeekLabel", TextSize::Subhead);
  lastWeekLabel->setAlignment(Qt::AlignCenter);
  nextWeekButton = makeButton(mainView, "nextWeekButton");
  nextWeekButton->setSystemImage("chevron.right");
  nextWeekButton->setTitleFontName(kDemiBold, TextSize::Heading);
  weeks->addWidget(previousWeekButton);
  weeks->addWidget(lastWeekLabel, 1);
  weeks->addWidget(nextWeekButton);
  layout->addLayout(weeks);

  // The column captions are in the game's grey: they head the chart on its own dark colour.
  View* headingStrip = makeCard(mainView, "headingsView", palette::nightCell, 5);
  auto* headings = new QHBoxLayout(headingStrip);
  headings->setContentsMargins(Spacing::Margin, Spacing::Tight, Spacing::Margin, Spacing::Tight);
  tvShowLabel = whiteLabel(headingStrip, "tvShowLabel", TextSize::Caption);
  tvShowLabel->setText("TV SHOW");
  hoursViewedLabel = whiteLabel(headingStrip, "hoursViewedLabel", TextSize::Caption);
  hoursViewedLabel->setText("HOURS VIEWED");
  hoursViewedLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  headings->addWidget(tvShowLabel, 1);
  headings->addWidget(hoursViewedLabel);
  layout->addWidget(headingStrip);
  // The empty-chart label wraps over as many lines as it needs. buildChart and buildPopularList
  // show it only when their list is empty.
  emptyChartLabel = whiteLabel(mainView, "emptyChartLabel", TextSize::Subhead);
  emptyChartLabel->setNumberOfLines(0);
  emptyChartLabel->setAlignment(Qt::AlignCenter);
  layout->addWidget(emptyChartLabel);
  topTenRatingsTableView = makeTable(mainView, "topTenRatingsTableView", 50);
  layout->addWidget(topTenRatingsTableView, 1);

  page.close->onTap([this] { closeButton(); });
  previousWeekButton->onTap([this] { previousWeekButtonAction(); });
  nextWeekButton->onTap([this] { nextWeekButtonAction(); });
  switchButton->onTap([this] { switchToPopularButton(); });
}

void TopTenRatingsViewController::viewDidLoad() {
  numberFormatter = NumberFormatter(NumberFormatter::Style::Decimal);
  // The list is cleared before buildChart refills it, so the binding below starts from this
  // screen's own chart.
  allTopTenRatings.clear();
  buildChart();
  // The gradient is added only when loadView actually produced mainView.
  if (mainView) addDiagonalGradient(metflixPurple, metflixBlue, mainView);
  // The hours chart is bound to the table at once, so it is the mode shown on opening.
  chartList_ = bindRecords<TopTenRatingsTableViewCell>(
      topTenRatingsTableView, allTopTenRatings, kChartCell,
      [this](TopTenRatingsTableViewCell& cell, const TopTenRatings& entry, int) {
        // Each row shows the change from last week's hours to this week's, coloured by direction,
        // followed by this week's hours formatted as a decimal number.
        const ViewerChange change = hoursChange(entry.thisWeekHours, entry.lastWeekHours);
        fillRow(cell, seasonChartTitle(entry.filmTitle, entry.seasonNumber),
                AttributedString(change.text, face(kDemiBold, TextSize::Tiny, changeColor(change.direction)))
                    .append(numberFormatter.format(entry.thisWeekHours), face(kMedium, TextSize::Body)));
      });
  // The popular list is built without a table; switchToPopularButton attaches it the first time
  // the mode is switched.
  popularList_ = std::make_unique<RecordList<Film, TopTenRatingsTableViewCell>>(
      allPopularMedia, kChartCell, [this](TopTenRatingsTableViewCell& cell, const Film& film, int) {
        const ViewerChange change = popularityChange(film);
        AttributedString figure(change.text, face(kDemiBold, TextSize::Tiny, changeColor(change.direction)));
        figure.append(popularityText(film.currentPopularity), face(kMedium, TextSize::Body));
        // Flat gets standardGrey, because changeColor gives it no colour. Up and Down symbols take
        // the same green or pink as their change text.
        figure.appendSymbol(changeSymbolName(change.direction),
                            change.direction == ChangeDirection::Flat ? palette::standardGrey
                                                                      : *changeColor(change.direction),
                            1 / 1.25, -2, TextSize::Body);
        fillRow(cell, popularMediaTitle(film), std::move(figure));
      });
  // The popular list shows at most kPopularMediaShown rows, however many media popularMedia
  // returns.
  popularList_->setMostRows(kPopularMediaShown);
  imageView->setCornerRadius(5);
  headerLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  lumora::setCornerRadius(topTenRatingsTableView, 5);
  // The viewport's Base and Window colours are set to nightCell, so any area not covered by rows
  // matches the dark cells.
  QPalette palette = topTenRatingsTableView->viewport()->palette();
  palette.setColor(QPalette::Base, toQColor(palette::nightCell));
  palette.setColor(QPalette::Window, toQColor(palette::nightCell));
  topTenRatingsTableView->viewport()->setPalette(palette);
  topTenRatingsTableView->viewport()->setAutoFillBackground(true);
  // This overrides the white that whiteLabel gave the headings.
  tvShowLabel->setTextColor(palette::standardGrey);
  hoursViewedLabel->setTextColor(palette::standardGrey);
  // At an offset of 0 the previous button starts red and the next button white. Each week step
  // swaps the two tints.
  previousWeekButton->setTintColor(metflixRed);
  nextWeekButton->setTintColor(metflixWhite);
}

// Reads changeWeeksByIncrement as the offset from weekNumberForTracking. It does not reload the
// table; callers must do that or attach a list afterwards.
void TopTenRatingsViewController::buildChart() {
  allTopTenRatings =
      topTenRatingsChart(game_.allRatings, game_.state.weekNumberForTracking, changeWeeksByIncrement);
  lastWeekLabel->setText(chartWeekText(changeWeeksByIncrement));
  emptyChartLabel->setText(emptyChartText(game_.allRatings));
  emptyChartLabel->setVisible(allTopTenRatings.empty());
}

void TopTenRatingsViewController::buildPopularList() {
  allPopularMedia = popularMedia(game_.allFilmList, game_.state.weekNumberForTracking);
  emptyChartLabel->setText(emptyPopularText(game_.allFilmList, game_.state.weekNumberForTracking));
  // The empty label is shown only when no popular media came back for the tracking week.
  emptyChartLabel->setVisible(allPopularMedia.empty());
}

void TopTenRatingsViewController::previousWeekButtonAction() {
  tapBounceWithHaptic(previousWeekButton);
  previousWeekButton->setTintColor(metflixWhite);
  nextWeekButton->setTintColor(metflixRed);
  // This method places no upper limit on the offset. For example, a press at offset 0 moves to 1,
  // and buildChart asks topTenRatingsChart for that offset.
  ++changeWeeksByIncrement;
  buildChart();
  topTenRatingsTableView->reloadData();
}

void TopTenRatingsViewController::nextWeekButtonAction() {
  // At offset 0 or below, the press does nothing: there is no bounce and no tint change. The
  // buttons therefore never take the offset below 0.
  if (changeWeeksByIncrement <= 0) return;
  tapBounceWithHaptic(nextWeekButton);
  previousWeekButton->setTintColor(metflixRed);
  nextWeekButton->setTintColor(metflixWhite);
  --changeWeeksByIncrement;
  buildChart();
  topTenRatingsTableView->reloadData();
}

void TopTenRatingsViewController::switchToPopularButton() {
  if (isPopular == 0) {
    isPopular = 1;
    switchButton->setSystemImage("arrow.down.circle.fill");
    // The week buttons are hidden in popular mode, because buildPopularList always uses the
    // current tracking week.
    nextWeekButton->hide();
    previousWeekButton->hide();
    descriptionLabel->setText("Popular");
    lastWeekLabel->setText("THIS WEEK");
    tvShowLabel->setText("MEDIA");
    hoursViewedLabel->setText("POPULARITY");
    buildPopularList();
  } else {
    switchButton->setSystemImage("arrow.up.circle.fill");
    isPopular = 0;
    hoursViewedLabel->setText("HOURS VIEWED");
    descriptionLabel->setText("TV (English)");
    tvShowLabel->setText("TV SHOW");
    nextWeekButton->show();
    previousWeekButton->show();
    // changeWeeksByIncrement is kept across the switch, so the chart returns at the last week
    // shown, and buildChart restores the week label.
    buildChart();
  }
  // Attaching the matching list is what swaps the rows in the table. Both lists share the cell
  // identifier kChartCell, so either list can receive a cell used by the other.
  if (isPopular == 0) {
    chartList_->attach(topTenRatingsTableView);
  } else {
    popularList_->attach(topTenRatingsTableView);
  }
}

void TopTenRatingsViewController::closeButton() {
  dismiss();
}

// Every bind resets the background and both text colours as well as the text, so a cell reused
// across the two modes shows nothing left over from the other list.
void TopTenRatingsViewController::fillRow(TopTenRatingsTableViewCell& cell, const std::string& title,
                                          AttributedString figure) {
  cell.setBackgroundColor(toQColor(palette::nightCell));
  cell.titleLabel->setTextColor(toQColor(palette::whiteUI));
  cell.hoursWatchedLabel->setTextColor(toQColor(palette::whiteUI));
  cell.titleLabel->setText(title);
  cell.hoursWatchedLabel->setAttributedText(figure);
}

}  // namespace lumora
