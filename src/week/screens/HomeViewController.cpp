/*
 * The home screen shows the cash, the energy, the date and the end-week button. viewDidLoad
 * subscribes to "mainNotification". Each post redraws the labels, which also runs the year
 * roll-over action, and then reports any leaderboard scores that are due. endWeek runs the
 * end-week action, segues to the weekly summary, and then posts "mainNotification". That way the
 * year rolls only after the summary has loaded with the old year's last week.
 */
#include "week/screens/HomeViewController.hpp"

#include <QVBoxLayout>

#include "platform/foundation/Console.hpp"
#include "platform/services/Services.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "state/Game.hpp"
#include "state/content/GameContent.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"
#include "week/EndWeek.hpp"
#include "week/HomeScreen.hpp"
#include "week/WeekActions.hpp"
#include "week/screens/WeekRoutes.hpp"

namespace lumora {

using namespace kit;

HomeViewController::HomeViewController(Game& game)
    : ageRatingsMovie(lumora::ageRatingsMovie()), ageRatingsTV(lumora::ageRatingsTV()), game_(game) {}

void HomeViewController::loadView() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 96, 24, 72);
  layout->setSpacing(14);
  dateLabel = outlet(new Label(this), "dateLabel");
  totalCashAvailableLabel = outlet(new Label(this), "totalCashAvailableLabel");
  totalEnergyAvailableLabel = outlet(new Label(this), "totalEnergyAvailableLabel");
  endWeekButton = outlet(new Button(this), "endWeekButton");
  layout->addWidget(dateLabel);
  layout->addWidget(totalCashAvailableLabel);
  layout->addWidget(totalEnergyAvailableLabel);
  layout->addWidget(figureCaption(this, "ENERGY"));
  layout->addStretch(1);
  layout->addWidget(endWeekButton);

  dateLabel->setFont(uiFont(kMedium, TextSize::Title3));
  dateLabel->setAlignment(Qt::AlignHCenter);
  totalCashAvailableLabel->setFont(uiFont(boldFontName(), TextSize::Display));
  totalCashAvailableLabel->setAlignment(Qt::AlignHCenter);
  totalEnergyAvailableLabel->setFont(uiFont(boldFontName(), TextSize::Title1));
  totalEnergyAvailableLabel->setAlignment(Qt::AlignHCenter);
  endWeekButton->setTitle("END WEEK");
  endWeekButton->setTitleFont(uiFont(boldFontName(), TextSize::Title3));
  endWeekButton->setTitleColor(toQColor(palette::whiteUI));
  endWeekButton->setBackgroundColor(toQColor(palette::night));
  endWeekButton->setMinimumHeight(60);
}

void HomeViewController::viewDidLoad() {
  // The save is already in memory: the app session loaded it before any screen was made.
  mainObserver_ = game_.notifications.addObserver(
      this, "mainNotification",
      [this](const Notification& notification) { onNotificationWithNotification(notification); });
  endWeekButton->setCornerRadius(18);
  totalCashAvailableLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  endWeekButton->onTap([this] { endWeekButtonAction(); });
  // No score report at load: only the redraws that follow a post report.
  refreshHomeLabels();
  handleGameCenterSignIn();
}

void HomeViewController::onNotificationWithNotification(const Notification&) {
  refreshHome();
}

void HomeViewController::endWeekButtonAction() {
  endWeek();
}

void HomeViewController::refreshHome() {
  refreshHomeLabels();
  // The due scores come back as the action's value; if the action has no value, none are reported.
  const ActionOutcome due = runAction(game_, kLeaderboardScoresAction, {}, this);
  Services* outside = services();
  // Without services the labels are still redrawn, but no score is recorded or reported.
  if (!outside) return;
  Leaderboards& leaderboards = outside->leaderboards;
  for (const LeaderboardScore& score : due.valueOr(std::vector<LeaderboardScore>{})) {
    // Each score is recorded through its action before it is sent to the leaderboard. The callback
    // prints the error, or a success line when the error is empty.
    runAction(game_, kSubmitLeaderboardScoreAction, score.leaderboard + " " + std::to_string(score.score),
              this);
    leaderboards.reportScore(score.leaderboard, score.score, [](const std::string& error) {
      consolePrint(error.empty() ? "Best Score submitted to your Leaderboard!" : error);
    });
  }
}

void HomeViewController::refreshHomeLabels() {
  // When homeCashText returns nothing, the cash label keeps its previous text.
  if (auto cash = homeCashText(game_.state.totalCashAvailable)) totalCashAvailableLabel->setText(*cash);
  totalEnergyAvailableLabel->setText(homeEnergyText(game_.state));
  rollOverYear();
}

void HomeViewController::rollOverYear() {
  runAction(game_, kRollOverYearAction, {}, this);
  // The date is drawn after the roll-over action, so it shows the year that results from it.
  dateLabel->setText(homeDateText(game_.state));
}

void HomeViewController::endWeek() {
  tapBounceWithHaptic(endWeekButton);
  // A failed verdict shows an alert and stops there, so there is no segue and no post.
  if (const ActionOutcome ended = runAction(game_, kEndWeekAction, {}, this); !ended.verdict) {
    present(kit::noticeAlert(ended.verdict));
    return;
  }
  // The summary loads inside the segue, so it sees the new week before the year rolls.
  performSegue(kGoToWeeklySummary);
  // The post comes after the segue, so the redraw and the year roll run once the summary has seen
  // the new week.
  game_.notifications.post("mainNotification", this);
}

void HomeViewController::handleGameCenterSignIn() {
  Services* outside = services();
  // gcEnabled and gcDefaultLeaderBoard are set only here, once, when the view loads.
  if (outside && outside->leaderboards.isAuthenticated()) {
    gcEnabled = true;
    gcDefaultLeaderBoard = outside->leaderboards.defaultLeaderboardIdentifier();
  } else {
    gcEnabled = false;
  }
}

}  // namespace lumora
