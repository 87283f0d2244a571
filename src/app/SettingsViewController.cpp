/*
 * Builds the settings screen in loadView: one white card holding four titled sections, with the
 * taps wired there. Colours and corners are set in viewDidLoad, which relies on the outlets that
 * loadView fills. The leaderboard sheet, mail composer and URL opening all go through the shared
 * services object. The restart runs kRestartAction on the Game, and only after the player confirms
 * it in an alert.
 */
#include "app/SettingsViewController.hpp"

#include "actions/PlayerActions.hpp"
#include "platform/services/Services.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/View.hpp"
#include "state/Game.hpp"
#include "state/LifeResets.hpp"
#include "text/FeedbackMail.hpp"
#include "text/SettingsLinks.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"
#include "week/HomeScreen.hpp"

namespace lumora {

using namespace kit;

namespace {
const QColor kHeader = toQColor(palette::groupedBackground);
const QColor kLink = toQColor(palette::linkBackground);
}  // namespace

SettingsViewController::SettingsViewController(Game& game) : game_(game) {}

void SettingsViewController::loadView() {
  setBackgroundColor(toQColor(palette::settingsBackground));
  auto* screen = new QVBoxLayout(this);
  screen->setContentsMargins(16, 52, 16, 20);
  screen->setSpacing(12);

  screen->addWidget(screenTitleLabel(this, "⚙️ Settings"));

  summaryView = outlet(cardView(this, toQColor(palette::whiteUI)), "summaryView");
  auto* summary = columnLayout(summaryView, 14, 8);
  // Each section header is a 34-point card with a centred grey label, appended to the summary
  // column. The card is returned so it can be kept as an outlet and rounded in viewDidLoad.
  auto section = [&](const char* name, const std::string& title) {
    auto* view = outlet(cardView(summaryView, kHeader), name);
    view->setFixedHeight(34);
    auto* label = sectionHeaderLabel(view, title);
    label->setTextColor(toQColor(palette::secondaryText));
    label->setAlignment(Qt::AlignCenter);
    columnLayout(view, 0, 0)->addWidget(label);
    summary->addWidget(view);
    return view;
  };

  headerView = section("headerView", "🏆 LEADERBOARD");
  leaderboardButton =
      outlet(tileButton(summaryView, "Highest Net Worth", toQColor(palette::whiteUI), 48, TextSize::Callout),
             "leaderboardButton");
  summary->addWidget(leaderboardButton);
  summary->addSpacing(6);

  headerView2 = section("headerView2", "💌 FEEDBACK");
  feedbackButton = outlet(tileButton(summaryView, "Send Feedback or Report a Bug", toQColor(palette::whiteUI),
                                     48, TextSize::Callout),
                          "feedbackButton");
  summary->addWidget(feedbackButton);
  summary->addSpacing(6);

  headerView3 = section("headerView3", "🎮 MORE GAMES BY THE MAKER");
  const SettingsLinks& links = settingsLinks();
  // names, gameButtons and links.games are indexed together by i, five entries each. The tap
  // passes i + 1 to the one-based tryGameAction, so the third button (i = 2) calls
  // tryGameAction(3), which reads games[2].
  const char* names[] = {"tryGame1", "tryGame2", "tryGame3", "tryGame4", "tryGame5"};
  Button** gameButtons[] = {&tryGame1, &tryGame2, &tryGame3, &tryGame4, &tryGame5};
  for (int i = 0; i < 5; ++i) {
    Button* button = outlet(
        tileButton(summaryView, links.games[std::size_t(i)].title, kLink, 38, TextSize::Body), names[i]);
    lumora::setBorder(button, 1, toQColor(palette::lightText));
    button->onTap([this, i] { tryGameAction(i + 1); });
    summary->addWidget(button);
    *gameButtons[i] = button;
  }
  summary->addSpacing(6);

  headerView4 = section("headerView4", "🔄 A NEW LIFE");
  restartButton = outlet(
      tileButton(summaryView, "Restart", toQColor(palette::danger), 48, TextSize::Headline), "restartButton");
  restartButton->setTitleColor(toQColor(palette::blackUI));
  summary->addWidget(restartButton);
  screen->addWidget(summaryView);
  screen->addStretch(1);

  // These taps are connected after every button exists. The game buttons were already connected
  // inside the loop.
  leaderboardButton->onTap([this] { checkGCLeaderboard(); });
  feedbackButton->onTap([this] { sendEmail(); });
  restartButton->onTap([this] { restartButtonAction(); });
}

void SettingsViewController::viewDidLoad() {
  // These colours replace the white that loadView gave the two tiles.
  leaderboardButton->setBackgroundColor(bluePaletteUI);
  feedbackButton->setBackgroundColor(purplePaletteUI);
  summaryView->setCornerRadius(10);
  leaderboardButton->setCornerRadius(20);
  feedbackButton->setCornerRadius(20);
  for (View* view : {headerView, headerView2, headerView3, headerView4}) view->setCornerRadius(20);
  restartButton->setCornerRadius(12);
  for (Button* button : tryGames()) button->setCornerRadius(10);
}

void SettingsViewController::checkGCLeaderboard() {
  // Closing the leaderboard sheet reaches gameCenterViewControllerDidFinish, which dismisses it.
  // The bounce plays after the sheet is presented.
  present(
      services()->leaderboards.makeSheet(LEADERBOARD_ID, leaderboardScoreText,
                                         [this](ViewController&) { gameCenterViewControllerDidFinish(); }),
      PresentationStyle::Sheet);
  tapBounceWithHaptic(leaderboardButton);
}

void SettingsViewController::gameCenterViewControllerDidFinish() {
  dismiss();
}

void SettingsViewController::sendEmail() {
  tapBounceWithHaptic(feedbackButton);
  const FeedbackMail mail = feedbackMail();
  Services& s = *services();
  // The in-app composer is preferred. Failing that, mailAppAddress builds a mail app address,
  // using the two callbacks to check that a URL is valid and can be opened. If it returns none,
  // the tap does nothing beyond the bounce.
  if (s.mail.canSendMail()) {
    s.mail.present(*this, MailDraft{{mail.recipient}, mail.subject, mail.body, false},
                   [this](ViewController&, MailComposeResult) { mailComposeControllerDidFinish(); });
    return;
  }
  const auto address = mailAppAddress(
      mail, [](const std::string& url) { return UrlOpener::isValidUrl(url); },
      [&s](const std::string& url) { return s.urls.canOpenURL(url); });
  if (address) s.urls.open(*address);
}

void SettingsViewController::mailComposeControllerDidFinish() {
  dismiss();
}

void SettingsViewController::restartButtonAction() {
  confirmRestart();
}

void SettingsViewController::confirmRestart() {
  tapBounceWithHaptic(restartButton);
  // Close has no handler and just dismisses. Only Restart runs kRestartAction against the Game.
  present(AlertController(
              "Restart?",
              "\nAll progress will be reset.\n\nAny permanent upgrades will be transferred to your new life.")
              .addAction("Close")
              .addAction("Restart", AlertActionStyle::Default,
                         [this] { runAction(game_, kRestartAction, {}, this); }));
}

void SettingsViewController::tryGameAction(int index) {
  // A one-based index selects games[index - 1]. The address is opened only when it is a valid URL
  // that the system can open; otherwise the tap does nothing.
  const std::string& address = settingsLinks().games[std::size_t(index - 1)].address;
  UrlOpener& urls = services()->urls;
  if (UrlOpener::isValidUrl(address) && urls.canOpenURL(address)) urls.open(address);
}

}  // namespace lumora
