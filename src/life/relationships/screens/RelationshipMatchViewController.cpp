/*
 * Shows the mutual-like card for the pending match held in game_.selection and offers either a
 * first message or a way back to swiping. loadView builds a dark summary card with the picture and
 * title, a coral message bubble and a clear keep-swiping button. viewDidLoad rounds them, lays a
 * pink-to-coral gradient over the bubble and fills the card. Sending runs the first-message action
 * and hides the bubble when it succeeds; keep swiping dismisses the screen.
 */
#include "life/relationships/screens/RelationshipMatchViewController.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "life/relationships/Dating.hpp"
#include "life/relationships/DatingActions.hpp"
#include "platform/uikit/ImageView.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

RelationshipMatchViewController::RelationshipMatchViewController(Game& game) : game_(game) {}

void RelationshipMatchViewController::loadView() {
  setBackgroundColor(toQColor(palette::backgroundGreyUI));
  auto* layout = columnLayout(this, Spacing::WideMargin, Spacing::WideMargin);
  layout->addStretch(1);

  summaryView = makeCard(this, "summaryView", palette::darkCard, 5);
  auto* summary = columnLayout(summaryView, Spacing::Margin, Spacing::Loose);
  profilePicture = outlet(new ImageView(summaryView), "profilePicture");
  profilePicture->setContentMode(ImageView::ContentMode::ScaleAspectFill);
  // An empty profile until the record's own picture replaces it.
  profilePicture->setImageNamed("castIcon.png");
  profilePicture->setFixedSize(150, 150);
  summary->addWidget(profilePicture, 0, Qt::AlignHCenter);
  matchTitleLabel = makeLabel(summaryView, "matchTitleLabel", 0);
  matchTitleLabel->setFontName(kBold, TextSize::Title1);
  matchTitleLabel->setTextColor(palette::whiteUI);
  matchTitleLabel->setAlignment(Qt::AlignCenter);
  summary->addWidget(matchTitleLabel);
  layout->addWidget(summaryView);

  sendAMessageView = makeCard(this, "sendAMessageView", palette::fxyCoral, 20);
  auto* send = new QHBoxLayout(sendAMessageView);
  send->setContentsMargins(Spacing::Margin, Spacing::Loose, Spacing::Margin, Spacing::Loose);
  messageButton = makeButton(sendAMessageView, "messageButton", "SEND A MESSAGE");
  messageButton->setSystemImage("message.fill");
  messageButton->setTitleColor(palette::blackUI);
  messageButton->setTintColor(palette::blackUI);
  messageButton->setTitleFontName(kBold, TextSize::Body);
  messageButton->setMinimumHeight(44);
  send->addWidget(messageButton);
  layout->addWidget(sendAMessageView);

  keepSwipingButtonControl = makeButton(this, "keepSwipingButton", "KEEP SWIPING");
  keepSwipingButtonControl->setTitleColor(palette::fxyCoral);
  keepSwipingButtonControl->setTitleFontName(kBold, TextSize::Body);
  keepSwipingButtonControl->setMinimumHeight(44);
  layout->addWidget(keepSwipingButtonControl);
  layout->addStretch(1);

  messageButton->onTap([this] { sendMessageButton(); });
  keepSwipingButtonControl->onTap([this] { keepSwipingButton(); });
}

void RelationshipMatchViewController::viewDidLoad() {
  sendAMessageView->setCornerRadius(20);
  summaryView->setCornerRadius(5);
  // Half the 150-pixel picture, so it is drawn as a circle.
  profilePicture->setCornerRadius(75);
  // With a clear background, only the coral title of this button shows, unlike the filled bubble
  // above it.
  keepSwipingButtonControl->setBackgroundColor(palette::clear);
  keepSwipingButtonControl->setCornerRadius(20);
  addGradientLayer(sendAMessageView, palette::fxyPink, palette::fxyCoral);
  showMatchSummary();
}

void RelationshipMatchViewController::showMatchSummary() {
  const Suitor& pending = game_.selection.pendingMatchProfile;
  // An empty picture name keeps castIcon.png. The title always names the match as "You and " plus
  // the name plus " liked each other."
  if (!pending.picture.empty()) profilePicture->setImageNamed(pending.picture);
  matchTitleLabel->setText("You and " + pending.name + " liked each other.");
}

void RelationshipMatchViewController::sendMessageButton() {
  const ActionOutcome sent = runAction(game_, kSendFirstMessageAction, {}, this);
  // Without a DatingAlert the tap shows nothing: no alert appears, and the bubble stays so it can
  // be tried again.
  if (!sent.holds<DatingAlert>()) return;
  const DatingAlert alert = sent.valueOr(DatingAlert{});
  present(AlertController(alert.title, alert.message).addAction(alert.actionTitle));
  // Hiding the bubble also hides messageButton inside it, so the first message cannot be sent a
  // second time from this screen.
  sendAMessageView->setVisible(false);
  tapBounceWithHaptic(messageButton);
}

void RelationshipMatchViewController::keepSwipingButton() {
  // Bounces the button, then dismisses without running any game action.
  tapBounceWithHaptic(keepSwipingButtonControl);
  dismiss();
}

}  // namespace lumora
