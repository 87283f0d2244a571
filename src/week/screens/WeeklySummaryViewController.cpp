/*
 * Builds and runs the weekly summary screen. loadView lays out the energy figure, a dark pay-day
 * card, a scrolling feed card and a column of buttons. viewDidLoad subscribes to
 * "mainNotification", runs kWeeklySummaryAction once, fills the screen from the result and keeps
 * its event buttons in events_ for later taps. viewDidAppear runs kSummaryAppearsAction for the
 * free-energy offer and a partner alert. Each event button runs kWeeklyEventAction with its index
 * and then hides; the award and release buttons hide and segue; closing runs kCloseSummaryAction
 * before dismissing.
 */
#include "week/screens/WeeklySummaryViewController.hpp"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "career/reviews_awards/NewReleasePage.hpp"
#include "platform/services/Services.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/View.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"
#include "week/SummaryFormat.hpp"
#include "week/WeekActions.hpp"
#include "week/screens/WeekRoutes.hpp"

namespace lumora {

using namespace kit;

namespace {

// Labels start as children of the screen. Callers that place one on a card reparent it afterwards.
Label* summaryLabel(ViewController& screen, const char* name, double size,
                    Qt::Alignment alignment = Qt::AlignHCenter) {
  auto* label = screen.outlet(new Label(&screen), name);
  label->setFont(uiFont(kDemiBold, size));
  label->setAlignment(alignment);
  return label;
}

// No title or action is set here. viewDidLoad supplies titles through showEventButton and
// showArrowButton, and the end of loadView wires the taps.
Button* summaryButton(ViewController& screen, const char* name) {
  auto* button = screen.outlet(new Button(&screen), name);
  button->setTitleColor(toQColor(palette::blackUI));
  button->setTitleFontName(kDemiBold, TextSize::Callout);
  button->setMinimumHeight(48);
  return button;
}

// The title of an announcement button, its arrow after the title.
void showArrowButton(Button* button, const std::string& title) {
  button->setTitle(title);
  button->setSystemImage("arrow.right.circle.fill");
  button->setImageAfterTitle(true);
  button->setVisible(true);
}

}  // namespace

WeeklySummaryViewController::WeeklySummaryViewController(Game& game) : game_(game) {}

void WeeklySummaryViewController::loadView() {
  setBackgroundColor(toQColor(palette::paper));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 56, 20, 28);
  layout->setSpacing(10);

  headerLabel = summaryLabel(*this, "headerLabel", TextSize::Heading);
  headerLabel->setText("WEEKLY SUMMARY");
  totalEnergyAvailableLabel = summaryLabel(*this, "totalEnergyAvailableLabel", TextSize::Figure);
  layout->addWidget(headerLabel);
  layout->addWidget(totalEnergyAvailableLabel);
  layout->addWidget(figureCaption(this, "ENERGY"));

  // The week's money and fans come in the game's light colours, so they sit on a dark card.
  auto* payCard = new View(this);
  payCard->setObjectName(QStringLiteral("payDayView"));
  payCard->setBackgroundColor(toQColor(palette::paperButton));
  payCard->setCornerRadius(16);
  auto* payLayout = new QVBoxLayout(payCard);
  payLayout->setContentsMargins(Spacing::Margin, Spacing::Loose, Spacing::Margin, Spacing::Loose);
  payLayout->setSpacing(Spacing::Tight);
  revenueAmountLabel = summaryLabel(*this, "revenueAmountLabel", TextSize::Body);
  fansAddedLabel = summaryLabel(*this, "fansAddedLabel", TextSize::Body);
  ventureInvestmentLabel = summaryLabel(*this, "ventureInvestmentLabel", TextSize::Footnote);
  ventureInvestmentLabel->setText("INCOME | EXPENSES");
  ventureInvestmentLabel->setTextColor(toQColor(palette::captionText));
  // Reparenting moves each label onto the dark card, stacked as amounts, caption, then fans. All
  // except the caption turn white; the caption keeps its captionText colour.
  for (Label* label : {revenueAmountLabel, ventureInvestmentLabel, fansAddedLabel}) {
    label->setParent(payCard);
    if (label != ventureInvestmentLabel) label->setTextColor(toQColor(palette::whiteUI));
    payLayout->addWidget(label);
  }
  layout->addWidget(payCard);

  auto* feedCard = new View(this);
  feedCard->setBackgroundColor(toQColor(palette::whiteUI));
  feedCard->setCornerRadius(16);
  auto* feedLayout = new QVBoxLayout(feedCard);
  feedLayout->setContentsMargins(14, 12, 14, 12);
  feedTitleLabel = summaryLabel(*this, "feedTitleLabel", TextSize::Subhead, Qt::AlignLeft);
  feedTitleLabel->setParent(feedCard);
  feedTitleLabel->setText("THIS WEEK");
  // Stays hidden until showFeed sees feed.showsFeedTitle set.
  feedTitleLabel->setVisible(false);
  myFeedLabel = summaryLabel(*this, "myFeedLabel", TextSize::Small, Qt::AlignLeft | Qt::AlignTop);
  myFeedLabel->setNumberOfLines(0);
  auto* scroll = new QScrollArea(feedCard);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  // The scroll area wraps the label itself, so a long feed scrolls within the card.
  scroll->setWidget(myFeedLabel);
  feedLayout->addWidget(feedTitleLabel);
  feedLayout->addWidget(scroll, 1);
  layout->addWidget(feedCard, 1);

  randomEventButton1 = summaryButton(*this, "randomEventButton1");
  randomEventButton2 = summaryButton(*this, "randomEventButton2");
  randomEventButton3 = summaryButton(*this, "randomEventButton3");
  newReleaseButton = summaryButton(*this, "newReleaseButton");
  awardButton = summaryButton(*this, "awardButton");
  closeButtonControl_ = summaryButton(*this, "closeButton");
  closeButtonControl_->setTitle("CLOSE");
  closeButtonControl_->setBackgroundColor(toQColor(palette::paperButton));
  closeButtonControl_->setTitleColor(toQColor(palette::whiteUI));
  closeButtonControl_->setCornerRadius(20);
  // All six buttons stack in this order under the feed card. Hidden ones are switched off later by
  // viewDidLoad.
  for (Button* button : {randomEventButton1, randomEventButton2, randomEventButton3, newReleaseButton,
                         awardButton, closeButtonControl_}) {
    layout->addWidget(button);
  }

  randomEventButton1->onTap([this] { eventButton1(); });
  randomEventButton2->onTap([this] { eventButton2(); });
  randomEventButton3->onTap([this] { eventButton3(); });
  awardButton->onTap([this] { awardButtonAction(); });
  newReleaseButton->onTap([this] { newReleaseButtonAction(); });
  closeButtonControl_->onTap([this] { closeButton(); });
}

void WeeklySummaryViewController::viewDidLoad() {
  // The callback ignores the notification's contents and only calls
  // onNotificationWithNotification.
  observer_ = game_.notifications.addObserver(
      this, "mainNotification", [this](const Notification&) { onNotificationWithNotification(); });

  // A refused or failed action yields a default WeeklySummary through valueOr.
  const WeeklySummary summary = runAction(game_, kWeeklySummaryAction, {}, this).valueOr(WeeklySummary{});

  totalEnergyAvailableLabel->setText(std::to_string(summary.energy));
  showPayDay(summary.payDay);
  events_ = summary.events;
  // An empty event slot stores code 0.
  buttonEvent1 = events_.buttons[0] ? events_.buttons[0]->code : 0;
  buttonEvent2 = events_.buttons[1] ? events_.buttons[1]->code : 0;
  buttonEvent3 = events_.buttons[2] ? events_.buttons[2]->code : 0;
  for (Button* button : {randomEventButton1, randomEventButton2, randomEventButton3})
    button->setCornerRadius(20);
  showEventButton(randomEventButton1, events_.buttons[0]);
  showEventButton(randomEventButton2, events_.buttons[1]);
  showEventButton(randomEventButton3, events_.buttons[2]);
  showFeed(summary.feed);

  isReleasingThisWeek = summary.showsReleaseButton;
  if (isReleasingThisWeek) {
    showArrowButton(newReleaseButton, "RELEASING THIS WEEK ");
  } else {
    newReleaseButton->setVisible(false);
  }
  if (summary.nominationsTitle) {
    showArrowButton(awardButton, *summary.nominationsTitle);
  } else {
    awardButton->setVisible(false);
  }
}

void WeeklySummaryViewController::viewDidAppear() {
  const WeeklySummaryAppearance appearance =
      runAction(game_, kSummaryAppearsAction, {}, this).valueOr(WeeklySummaryAppearance{});
  if (appearance.offersFreeEnergy) offerFreeEnergy();
  if (appearance.partnerAlert) {
    AlertController alert(appearance.partnerAlert->title, appearance.partnerAlert->message);
    alert.addAction(appearance.partnerAlert->actionTitle);
    present(std::move(alert));
  }
}

// Income is drawn in green and expenses in pink, joined by " | " in the plain money style, so the
// line reads incomeText | expensesText.
void WeeklySummaryViewController::showPayDay(const PayDay& payDay) {
  const TextAttributes money{kDemiBold, TextSize::Body, std::nullopt, 0, false, false};
  TextAttributes income = money;
  income.color = palette::greenPaletteUI;
  TextAttributes expenses = money;
  expenses.color = palette::pinkPaletteUI;
  AttributedString text(payDay.incomeText, income);
  text.append(" | ", money);
  text.append(payDay.expensesText, expenses);
  revenueAmountLabel->setAttributedText(text);

  fansAddedLabel->setText(payDay.fansText);
  // With empty fansText, the label keeps the white colour set in loadView.
  if (!payDay.fansText.empty()) fansAddedLabel->setTextColor(payDay.fansColor);
}

void WeeklySummaryViewController::showEventButton(Button* button,
                                                  const std::optional<WeeklyEventButton>& event) {
  if (!event) {
    button->setVisible(false);
    return;
  }
  button->setTitle(event->title);
  button->setBackgroundColor(event->background);
  button->setSystemImage(event->showsBoltImage ? "bolt.fill" : "");
  button->setImageAfterTitle(true);
  button->setVisible(true);
}

void WeeklySummaryViewController::showFeed(const MergedActivityFeed& feed) {
  if (feed.showsFeedTitle) feedTitleLabel->setVisible(true);
  AttributedString text;
  for (const std::string& line : feed.lines)
    text.append(line + "\n", TextAttributes{kDemiBold, TextSize::Small, {}, 0, false, false});
  myFeedLabel->setAttributedText(text);
}

// index is 0 to 2, matching both events_.buttons and the string passed to kWeeklyEventAction.
void WeeklySummaryViewController::runEventButton(std::size_t index, Button* button) {
  tapBounceWithHaptic(button);
  const std::optional<WeeklyEventButton>& event = events_.buttons[index];
  if (event) {
    const ActionOutcome ran = runAction(game_, kWeeklyEventAction, std::to_string(index), this);
    // Energy is refreshed from the game state after the action, whether it ran or was refused.
    totalEnergyAvailableLabel->setText(std::to_string(game_.state.totalEnergyAvailable));
    // A refusal (no event left to run) is said; the button goes all the same.
    const bool ranEvent = ran.ifValue<WeeklyEventOutcome>([this](const WeeklyEventOutcome& outcome) {
      if (!outcome.segue.empty()) performSegue(outcome.segue);
      if (outcome.showsAlert) present(noticeAlert(outcome.alertTitle, outcome.alertMessage));
    });
    // ifValue returns false when the result holds no WeeklyEventOutcome. The verdict is presented
    // only then, and only if it has a title.
    if (!ranEvent && !ran.verdict.title.empty()) present(noticeAlert(ran.verdict));
  }
  // An event runs at most once per summary.
  button->setVisible(false);
}

void WeeklySummaryViewController::eventButton1() {
  runEventButton(0, randomEventButton1);
}
void WeeklySummaryViewController::eventButton2() {
  runEventButton(1, randomEventButton2);
}
void WeeklySummaryViewController::eventButton3() {
  runEventButton(2, randomEventButton3);
}

void WeeklySummaryViewController::awardButtonAction() {
  // A refused award show returns early and leaves the button visible for another try.
  if (!runAction(game_, kAwardShowAction, {}, this).verdict) return;
  awardButton->setVisible(false);
  // The button is hidden before the segue, so the sheet's return does not offer the award show
  // again.
  performSegue(kGoToWeeklyAwardDetail);
  tapBounceWithHaptic(awardButton);
}

void WeeklySummaryViewController::newReleaseButtonAction() {
  // No action runs here; the button only hides and opens the release sheet.
  newReleaseButton->setVisible(false);
  performSegue(kGoToNewRelease);
}

void WeeklySummaryViewController::closeButton() {
  // The action's result is not checked, so the screen dismisses either way.
  runAction(game_, kCloseSummaryAction, {}, this);
  dismiss();
}

void WeeklySummaryViewController::offerFreeEnergy() {
  AlertController alert(kFreeEnergyTitle, freeEnergyMessage(game_.state));
  const std::vector<std::string>& answers = freeEnergyAnswers();
  // The first answer asks services' reviewPrompt for a review when services exist, then runs
  // kFreeEnergyAction with "0". Each later answer runs the action with its own index, so the third
  // answer passes "2".
  alert.addAction(answers[0], AlertActionStyle::Default, [this] {
    if (Services* services = this->services()) services->reviewPrompt.requestReview(this);
    runAction(game_, kFreeEnergyAction, "0", this);
  });
  for (std::size_t i = 1; i < answers.size(); ++i) {
    alert.addAction(answers[i], AlertActionStyle::Default,
                    [this, i] { runAction(game_, kFreeEnergyAction, std::to_string(i), this); });
  }
  present(std::move(alert));
}

}  // namespace lumora
