/*
 * Shows the class tracker sheet: a rounded summary card with title, subtitle and the count of
 * completed classes, above a table with one row per class. viewDidLoad runs after loadView has
 * made the widgets. It fetches the rows through an action and binds each one to
 * configureTrackerCell, which turns the row's progress into a status line and the right-hand
 * figure. It also logs the class names and each stored class's id to the console.
 */
#include "career/representation/screens/ActingTrackerViewController.hpp"

#include <QVBoxLayout>

#include "career/representation/ActingActions.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/uikit/Style.hpp"
#include "platform/uikit/TableView.hpp"
#include "state/Game.hpp"
#include "state/content/GameContent.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

namespace {

constexpr const char* kTrackerCell = "actingTrackerViewCell";
constexpr double kTrackerRowHeight = 40;

}  // namespace

ActingTrackerViewController::ActingTrackerViewController(Game& game) : game_(game) {}

void ActingTrackerViewController::loadView() {
  setBackgroundColor(toQColor(palette::charcoal));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(Spacing::Margin, Spacing::Margin, Spacing::Margin, Spacing::Margin);
  layout->setSpacing(Spacing::Loose);

  summaryView = makeCard(this, "summaryView", palette::darkCard, 20);
  auto* summary = new QVBoxLayout(summaryView);
  summary->setContentsMargins(Spacing::Margin, 12, Spacing::Margin, 12);
  summary->setSpacing(Spacing::Tight);
  Button* close = makeCloseButton(summaryView);
  Label* title = makeLabel(summaryView, "titleLabel", 1);
  title->setText("Class Tracker");
  title->setFontName(boldFontName(), TextSize::Title1);
  title->setTextColor(toQColor(palette::whiteUI));
  title->setAlignment(Qt::AlignHCenter);
  summary->addLayout(makeTopBar(close, title));
  subtitleLabel = makeLabel(summaryView, "subtitleLabel");
  subtitleLabel->setText("Every class, its levels and how far you have come.");
  subtitleLabel->setFontName(kDemiBold, TextSize::Footnote);
  subtitleLabel->setTextColor(toQColor(palette::lightText));
  subtitleLabel->setAlignment(Qt::AlignHCenter);
  descriptionLabel = makeLabel(summaryView, "descriptionLabel");
  descriptionLabel->setFontName(kMedium, TextSize::Footnote);
  descriptionLabel->setTextColor(toQColor(palette::lightText));
  summary->addWidget(subtitleLabel);
  summary->addWidget(descriptionLabel);
  layout->addWidget(summaryView);

  actingTrackerTableView = makeTable(this, "actingTrackerTableView", kTrackerRowHeight);
  fillTableBackground(actingTrackerTableView, palette::darkRow);
  layout->addWidget(actingTrackerTableView, 1);

  close->onTap([this] { closeButton(); });
}

void ActingTrackerViewController::viewDidLoad() {
  std::string names;
  // Names are joined with ", " and wrapped in brackets, so the names "A" and "B" log as "[A, B]".
  for (const std::string& name : actingClassNames()) names += (names.empty() ? "" : ", ") + name;
  consolePrint("[" + names + "]");
  summaryView->setCornerRadius(20);
  // A failed action yields an empty table instead of an error.
  rows_ = runAction(game_, kClassTrackerAction, {}, this).valueOr(std::vector<ActingTrackerRow>{});
  rowList_ = bindRecords<ActingTrackerTableViewCell>(
      actingTrackerTableView, rows_, kTrackerCell,
      [this](ActingTrackerTableViewCell& cell, const ActingTrackerRow& row, int) {
        configureTrackerCell(cell, row);
      });
  showCompletedClassCount();
  for (const ActingClass& record : game_.allActingClassList) consolePrint(std::to_string(record.classId));
}

void ActingTrackerViewController::showCompletedClassCount() {
  // The count comes from completedClassCount and is read only when the sheet loads.
  descriptionLabel->setText("You have completed " + std::to_string(completedClassCount(game_)) +
                            " acting classes. Completing all classes will result in an experience bonus.");
}

void ActingTrackerViewController::configureTrackerCell(ActingTrackerTableViewCell& cell,
                                                       const ActingTrackerRow& row) {
  // Each row starts with the figure hidden, so a NotTaken row shows only its name; the other two
  // cases turn the figure back on.
  cell.weeksRemainingLabel->setHidden(true);
  AttributedString title(row.name, face(kDemiBold, TextSize::Subhead));
  const TextAttributes second = face(kMedium, TextSize::Tiny, palette::standardGrey);
  switch (row.progress) {
    case ActingTrackerRow::Progress::NotTaken:
      break;
    case ActingTrackerRow::Progress::InProgress:
      title.append("\nIN PROGRESS", second);
      // An in-progress row shows its remaining weeks, such as 3, beside "IN PROGRESS".
      cell.weeksRemainingLabel->setText(std::to_string(row.weeksRemaining));
      cell.weeksRemainingLabel->setHidden(false);
      break;
    case ActingTrackerRow::Progress::Completed:
      // A completed row names its levels before "COMPLETED" and shows a check mark instead of a
      // number.
      title.append("\n" + row.levels + " COMPLETED", second);
      cell.weeksRemainingLabel->setText("✅");
      cell.weeksRemainingLabel->setHidden(false);
      break;
  }
  cell.titleLabel->setAttributedText(title);
  // A long name with its status line shrinks down to half size instead of being cut off.
  cell.titleLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
}

void ActingTrackerViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
