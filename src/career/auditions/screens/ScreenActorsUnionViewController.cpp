/*
 * Builds and drives the union joining page. loadView lays out the close button, the union image,
 * the title and detail labels and the join button, and wires their taps; viewDidLoad then rounds
 * the corners and fills the text. buildUnionPage both writes the eligibility list and counts the
 * conditions met into eligibility, so it must run before joinButton reads that count. joinButton
 * sends the count to the join action and dismisses only on a positive verdict; otherwise it shows
 * the verdict's title and message as an alert.
 */
#include "career/auditions/screens/ScreenActorsUnionViewController.hpp"

#include <QVBoxLayout>

#include "career/auditions/ActorsUnion.hpp"
#include "career/auditions/AuditionActions.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/uikit/ImageView.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

ScreenActorsUnionViewController::ScreenActorsUnionViewController(Game& game) : game_(game) {}

void ScreenActorsUnionViewController::loadView() {
  setBackgroundColor(toQColor(palette::whiteUI));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 16, 20, 24);
  layout->setSpacing(14);
  Button* close = makeCloseButton(this);
  auto* bar = new QHBoxLayout();
  bar->addWidget(close);
  // The stretch after the close button pins it to the left edge of the bar.
  bar->addStretch(1);
  layout->addLayout(bar);
  imageView = new ImageView(this);
  imageView->setObjectName(QStringLiteral("imageView"));
  imageView->setImageNamed("screenActorsUnion");
  imageView->setFixedSize(120, 120);
  layout->addWidget(imageView, 0, Qt::AlignHCenter);
  membershipTitleLabel = makeLabel(this, "membershipTitleLabel");
  membershipTitleLabel->setAlignment(Qt::AlignHCenter);
  membershipDetailLabel = makeLabel(this, "membershipDetailLabel");
  layout->addWidget(membershipTitleLabel);
  layout->addWidget(membershipDetailLabel);
  // This stretch pushes the join button to the bottom of the page, below the text.
  layout->addStretch(1);
  joinNowButton = makeButton(this, "joinNowButton", "JOIN NOW");
  joinNowButton->setBackgroundColor(toQColor(palette::blackUI));
  joinNowButton->setTitleColor(toQColor(palette::whiteUI));
  joinNowButton->setTitleFontName(kDemiBold, TextSize::Headline);
  joinNowButton->setMinimumHeight(54);
  layout->addWidget(joinNowButton);

  close->onTap([this] { closeButton(); });
  joinNowButton->onTap([this] { joinButton(); });
}

// Runs after loadView, so every label and button it touches already exists.
void ScreenActorsUnionViewController::viewDidLoad() {
  imageView->setCornerRadius(32);
  joinNowButton->setCornerRadius(15);
  buildUnionPage();
}

void ScreenActorsUnionViewController::buildUnionPage() {
  // The count restarts at zero on each build, so a second call recounts instead of adding to the
  // old total. With both conditions met it ends at 2; with only the fee met it ends at 1.
  eligibility = 0;
  const NumberFormatter currency = wholeCurrencyFormatter();
  membershipTitleLabel->setAttributedText(
      AttributedString("\nMEMBERSHIP & BENEFITS\n\n", face(kDemiBold, TextSize::Tiny))
          .append("Member Benefits", face(kDemiBold, TextSize::Figure)));

  const UnionEligibility met = unionEligibility(game_);
  const TextAttributes body = face(kMedium, TextSize::Subhead);
  AttributedString detail(
      "Join the world's biggest stars and gain access to high quality opportunities with better pay, "
      "residuals and "
      "royalties.\n\n",
      body);
  detail.append("ELIGIBILITY:\n\n", face(kDemiBold, TextSize::Title3));
  // The count and the symbol read the same flag, so the check mark and eligibility always agree.
  if (met.principalRolesMet) ++eligibility;
  detail.appendSymbol(met.principalRolesMet ? "checkmark.square.fill" : "x.square.fill", mutedGrey, 1.5, -9,
                      TextSize::Subhead);
  detail.append("  3 Principal Roles\n", body);
  if (met.cashMet) ++eligibility;
  detail.appendSymbol(met.cashMet ? "checkmark.square.fill" : "x.square.fill", mutedGrey, 1.5, -9,
                      TextSize::Subhead);
  // The fee amount comes from kUnionMembershipFee through the whole-currency formatter.
  detail.append("  " + currency.format(kUnionMembershipFee) + "  Membership Fee\n\n", body);
  detail.append("Members are responsible for paying 3% of earnings up to " +
                    currency.format(kUnionWorkDuesCap) +
                    " to the union and are limited to union only opportunities.",
                body);
  membershipDetailLabel->setAttributedText(detail);
}

// Logs the title to the console before presenting the notice.
void ScreenActorsUnionViewController::presentAlert(const std::string& title, const std::string& message) {
  consolePrint("union alert: " + title);
  present(kit::noticeAlert(title, message));
}

void ScreenActorsUnionViewController::joinButton() {
  tapBounceWithHaptic(joinNowButton);
  // The eligibility count goes to the action as a decimal string, such as "2" when both conditions
  // are met. The action, not this screen, decides whether that count is enough.
  const ActionOutcome outcome = runAction(game_, kJoinUnionAction, std::to_string(eligibility), this);
  // A false verdict supplies the alert's title and message. The page stays open so the player can
  // read it.
  if (!outcome.verdict) {
    presentAlert(outcome.verdict.title, outcome.verdict.message);
    return;
  }
  // Only a successful join closes the screen.
  dismiss();
}

void ScreenActorsUnionViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
