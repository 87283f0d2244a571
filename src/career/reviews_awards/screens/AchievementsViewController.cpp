/*
 * Builds the achievements screen. loadView lays out a close button beside a centred title, a grey
 * subtitle, a gold count line and the achievement table. viewDidLoad runs the achievements action,
 * binds the achievement records to the table and then writes the count. Because the action runs
 * before the binding and the count, both read the game as it stands after the action. Each row is
 * filled by configureAchievementCell, and the close button dismisses the screen.
 */
#include "career/reviews_awards/screens/AchievementsViewController.hpp"

#include "actions/Action.hpp"
#include "career/reviews_awards/Achievements.hpp"
#include "career/reviews_awards/AwardsActions.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

namespace {

// Reuse identifier under which bindRecords makes and hands out the rows.
constexpr const char* kAchievementCell = "achievementViewCell";
// Row height passed to makeTable.
constexpr double kAchievementRowHeight = 64;

// A one-line light label in the given font and size, centred. The header, the subtitle and the
// count line all use it.
Label* centredLabel(QWidget* parent, const char* name, const char* fontName, double size) {
  Label* label = lightLabel(parent, name, 1);
  label->setFontName(fontName, size);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

AchievementsViewController::AchievementsViewController(Game& game) : game_(game) {}

void AchievementsViewController::loadView() {
  setBackgroundColor(toQColor(palette::charcoal));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 12, 0, 0);
  layout->setSpacing(Spacing::Tight);
  Button* close = makeCloseButton(this);
  headerLabel = centredLabel(this, "headerLabel", kBold, TextSize::Title1);
  headerLabel->setText("ACHIEVEMENTS");
  auto* bar = makeTopBar(close, headerLabel);
  bar->setContentsMargins(Spacing::Margin, 0, Spacing::Margin, 0);
  layout->addLayout(bar);
  soldTitleLabel = centredLabel(this, "soldTitleLabel", kMedium, TextSize::Footnote);
  soldTitleLabel->setTextColor(toQColor(palette::placeholder));
  soldTitleLabel->setText("MILESTONES OF YOUR CAREER");
  layout->addWidget(soldTitleLabel);
  achievementHeaderLabel = centredLabel(this, "achievementHeaderLabel", kDemiBold, TextSize::Headline);
  achievementHeaderLabel->setTextColor(toQColor(UIGoldCompletedColor));
  layout->addWidget(achievementHeaderLabel);
  achievementTableView = makeTable(this, "achievementTableView", kAchievementRowHeight);
  layout->addWidget(achievementTableView, 1);
  close->onTap([this] { closeButton(); });
}

void AchievementsViewController::viewDidLoad() {
  // The outcome is not read here; only its effect on the game matters to the lines after it.
  runAction(game_, kAchievementsAction, {}, this);
  // The list is kept in achievementList_ so that the binding lives as long as the screen. The row
  // index the binder passes is not used.
  achievementList_ =
      bindRecords<AchievementTableViewCell>(achievementTableView, achievementTable(), kAchievementCell,
                                            [this](AchievementTableViewCell& cell, const Achievement& row,
                                                   int) { configureAchievementCell(cell, row); });
  showAchievementCount();
}

// The text comes entirely from achievedCountText, so the same game gives the same line.
void AchievementsViewController::showAchievementCount() {
  achievementHeaderLabel->setText(achievedCountText(game_));
}

void AchievementsViewController::configureAchievementCell(AchievementTableViewCell& cell,
                                                          const Achievement& row) {
  cell.setSelectionHighlight(false);
  cell.titleLabel->setText(row.title);
  cell.emojiLabel->setText(row.emoji);
  cell.descriptionLabel->setText(achievementDescriptionText(row));
  // Completion by id picks gold or grey for both title and description. setVisible(completed) both
  // shows and hides the check mark, so whatever a cell showed before is always replaced.
  const bool completed = isAchievementCompleted(game_, row.id);
  const QColor color = toQColor(completed ? UIGoldCompletedColor : UIGreyUncompletedColor);
  cell.titleLabel->setTextColor(color);
  cell.descriptionLabel->setTextColor(color);
  cell.checkmarkLabel->setVisible(completed);
}

void AchievementsViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
