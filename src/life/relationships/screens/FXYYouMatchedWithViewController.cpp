/*
 * Shows one match's card: the picture, a "You matched with" heading, the weeks since matching,
 * three interests, the match's pickup line and its response, plus ask-out and share buttons.
 * loadView builds the layout with placeholder content. viewDidLoad calls setUpMatchCard, which
 * runs the match-card action and styles the widgets, and then showMatchCard, which fills the card
 * from shownMatch(game_). Asking out runs the ask-out action, notifies the list and relationship
 * screens, and shows the answer as an alert. Sharing passes the pickup line saved by showMatchCard
 * to the share service when one exists.
 */
#include "life/relationships/screens/FXYYouMatchedWithViewController.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "life/relationships/Dating.hpp"
#include "life/relationships/DatingActions.hpp"
#include "life/relationships/screens/DatingLook.hpp"
#include "platform/foundation/Numbers.hpp"
#include "platform/services/Services.hpp"
#include "platform/uikit/ImageView.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

namespace {

// A rounded panel with one label inside.
View* datingBubble(QWidget* parent, const char* viewName, Label*& label, const char* labelName,
                   const Color& fill) {
  // Each bubble is a card with an 18-point radius. Its single label has a margin on every side.
  View* view = makeCard(parent, viewName, fill, 18);
  auto* inside = new QHBoxLayout(view);
  inside->setContentsMargins(Spacing::Margin, Spacing::Standard, Spacing::Margin, Spacing::Standard);
  label = makeLabel(view, labelName, 0);
  label->setFontName(kDemiBold, TextSize::Body);
  label->setTextColor(palette::blackUI);
  inside->addWidget(label);
  return view;
}

}  // namespace

FXYYouMatchedWithViewController::FXYYouMatchedWithViewController(Game& game) : game_(game) {}

void FXYYouMatchedWithViewController::loadView() {
  setBackgroundColor(toQColor(palette::backgroundGreyUI));
  auto* layout = columnLayout(this, Spacing::Margin, Spacing::Loose);

  auto* top = new QHBoxLayout();
  closeButtonControl_ = makeCloseButton(this);
  top->addWidget(closeButtonControl_);
  top->addStretch(1);
  layout->addLayout(top);

  auto* header = new QHBoxLayout();
  header->setSpacing(Spacing::Loose);
  profilePicture = outlet(new ImageView(this), "profilePicture");
  profilePicture->setContentMode(ImageView::ContentMode::ScaleAspectFill);
  // An empty profile until the record's own picture replaces it.
  profilePicture->setImageNamed("castIcon.png");
  profilePicture->setFixedSize(120, 120);
  header->addWidget(profilePicture);
  auto* names = new QVBoxLayout();
  nameLabel = datingLabel(this, "nameLabel", TextSize::Figure, kDemiBold, 0);
  weekLabel = datingLabel(this, "weekLabel", TextSize::Body, kMedium, 1);
  names->addWidget(nameLabel);
  names->addWidget(weekLabel);
  header->addLayout(names, 1);
  layout->addLayout(header);

  stuckForIdeasLabel = datingLabel(this, "stuckForIdeasLabel", TextSize::Headline, kDemiBold, 0);
  layout->addWidget(stuckForIdeasLabel);
  auto* interests = new QHBoxLayout();
  interests->setSpacing(Spacing::Standard);
  // The tuples hold the addresses of the member pointers, so each pass assigns interestViewN and
  // interestLabelN directly.
  for (auto [view, label, viewName, labelName] :
       {std::tuple{&interestView1, &interestLabel1, "interestView1", "interestLabel1"},
        std::tuple{&interestView2, &interestLabel2, "interestView2", "interestLabel2"},
        std::tuple{&interestView3, &interestLabel3, "interestView3", "interestLabel3"}}) {
    *view = datingBubble(this, viewName, *label, labelName, palette::fxyCoral);
    (*label)->setNumberOfLines(1);
    (*label)->setAlignment(Qt::AlignCenter);
    interests->addWidget(*view, 1);
  }
  layout->addLayout(interests);

  // The message and the response use different fills, blue and light, so the two sides of the
  // exchange look distinct.
  messageView = datingBubble(this, "messageView", messageLabel, "messageLabel", palette::fxyBlue);
  layout->addWidget(messageView);
  responseView = datingBubble(this, "responseView", responseLabel, "responseLabel", palette::lightText);
  layout->addWidget(responseView);
  layout->addStretch(1);

  auto* buttons = new QHBoxLayout();
  askOutButton = makeButton(this, "askOutButton", "ASK OUT");
  askOutButton->setTitleColor(palette::fxyCoral);
  askOutButton->setTitleFontName(kBold, TextSize::Body);
  askOutButton->setMinimumHeight(44);
  shareButton = makeButton(this, "shareButton", "SHARE");
  shareButton->setSystemImage("square.and.arrow.up");
  shareButton->setTitleColor(palette::whiteUI);
  shareButton->setTintColor(palette::whiteUI);
  shareButton->setTitleFontName(kBold, TextSize::Body);
  shareButton->setMinimumHeight(44);
  buttons->addWidget(askOutButton, 1);
  buttons->addWidget(shareButton, 1);
  layout->addLayout(buttons);

  closeButtonControl_->onTap([this] { closeButton(); });
  askOutButton->onTap([this] { askOutMatch(); });
  shareButton->onTap([this] { shareMatchLine(); });
}

void FXYYouMatchedWithViewController::viewDidLoad() {
  setUpMatchCard();
  // setUpMatchCard runs first, so its action has run before showMatchCard reads the shown match.
  showMatchCard();
}

void FXYYouMatchedWithViewController::setUpMatchCard() {
  // The action runs before any drawing in this method and before showMatchCard.
  runAction(game_, kMatchCardAction, {}, this);
  for (View* view : {interestView1, interestView2, interestView3}) view->setCornerRadius(18);
  messageView->setCornerRadius(20);
  responseView->setCornerRadius(18);
  for (Label* label : {interestLabel1, interestLabel2, interestLabel3, messageLabel, responseLabel})
    label->setAdjustsFontSizeToFitWidth(true, 0.5);
  // A radius of 60 is half of the 120-point picture, which makes it circular.
  profilePicture->setCornerRadius(60);
  // With a clear background, only the coral title of ASK OUT shows.
  askOutButton->setBackgroundColor(palette::clear);
  askOutButton->setCornerRadius(20);
  for (View* view : {interestView1, interestView2, interestView3})
    addGradientLayer(view, palette::fxyPink, palette::fxyCoral);
}

void FXYYouMatchedWithViewController::showMatchCard() {
  const Matches* shown = shownMatch(game_);
  if (shown == nullptr) {  // the row names no record: nothing to show or ask
    // Both buttons are hidden. The labels keep their loadView state, including the placeholder
    // picture.
    askOutButton->setVisible(false);
    shareButton->setVisible(false);
    return;
  }
  const Matches& match = *shown;
  const TextAttributes lead = face(kDemiBold, TextSize::Figure, palette::whiteUI);
  const TextAttributes nameFace = face(kBold, TextSize::Figure, palette::whiteUI);
  AttributedString name;
  name.append("You matched\nwith ", lead);
  name.append(match.name, nameFace);
  nameLabel->setAttributedText(name);
  weekLabel->setText(
      matchedAgoText(subtractSaturating(game_.state.weekNumberForTracking, match.weekMatched)));
  if (match.interests.size() >= 3) {
    interestLabel1->setText(match.interests[0]);
    interestLabel2->setText(match.interests[1]);
    interestLabel3->setText(match.interests[2]);
  }
  responseLabel->setText(match.pickupLineResponse);
  messageLabel->setText(match.matchPickupLine);
  // The line is kept so that shareMatchLine can use it after the card is drawn.
  sharePickupLine = match.matchPickupLine;
  profilePicture->setImageNamed(match.matchImage);
  stuckForIdeasLabel->setText("Date ideas? " + match.name + " likes...");
  closeButtonControl_->setTintColor(palette::fxyCoral);
  // The button shows only when canAskOut allows it for this match.
  askOutButton->setVisible(canAskOut(game_, match));
  // For an ex, the heading, the week text and the ideas line set above are replaced. For example,
  // started 10 and ended 14 gives "for " plus datingLengthText(4).
  if (match.relationshipState < 0) {
    AttributedString dated;
    dated.append("You dated\n", lead);
    dated.append(match.name, nameFace);
    nameLabel->setAttributedText(dated);
    weekLabel->setText("for " +
                       datingLengthText(subtractSaturating(match.weekEndedDating, match.weekStartedDating)));
    stuckForIdeasLabel->setText(match.name + " still likes...");
  }
}

void FXYYouMatchedWithViewController::askOutMatch() {
  tapBounceWithHaptic(askOutButton);
  const ActionOutcome outcome = runAction(game_, kAskOutAction, {}, this);
  // Any other result type ends the tap, and the button stays visible.
  if (!outcome.holds<AskOutResult>()) return;
  const AskOutResult result = outcome.valueOr(AskOutResult{});
  // Only a yes alerts relationship observers. The match list is notified either way, so its
  // observer refreshes and reloads.
  if (result.yes) game_.notifications.post("relationshipNotification", this);
  game_.notifications.post("matchListNotification", this);
  present(AlertController(result.alert.title, result.alert.message).addAction(result.alert.actionTitle));
  // The button is hidden after any answer, so the same card cannot ask twice.
  askOutButton->setVisible(false);
}

void FXYYouMatchedWithViewController::shareMatchLine() {
  tapBounceWithHaptic(shareButton);
  // Without a services object, the share does nothing.
  if (Services* shared = services()) shared->share.share(*this, shareMatchText(sharePickupLine));
}

void FXYYouMatchedWithViewController::closeButton() {
  // Dismisses without posting any notification.
  dismiss();
}

}  // namespace lumora
