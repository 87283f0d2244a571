/*
 * Runs the post composer. loadView builds and wires the widgets, viewDidLoad styles them and shows
 * the prompt, and the text field's edit callbacks swap the grey prompt for real text and back
 * again. showsPrompt_ is the flag that ties these steps together. Posting runs kPostChirpAction,
 * so the energy and text rules and the saving stay in SocialNetwork, and this screen only shows a
 * refusal or closes.
 */
#include "life/relationships/screens/CreateTwitterMessageViewController.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "career/database/screens/FilmDatabaseRows.hpp"
#include "life/relationships/SocialActions.hpp"
#include "life/relationships/SocialNetwork.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/TextView.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

namespace {

Color promptGrey() {
  // The prompt's colour: the muted grey as palette::legibleOn gives it against the white
  // background.
  return palette::legibleOn(palette::mutedGrey, palette::whiteUI);
}

}  // namespace

CreateTwitterMessageViewController::CreateTwitterMessageViewController(Game& game) : game_(game) {}

void CreateTwitterMessageViewController::loadView() {
  setBackgroundColor(toQColor(palette::whiteUI));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(Spacing::Margin, 48, Spacing::Margin, Spacing::Margin);
  layout->setSpacing(Spacing::Loose);

  auto* top = new QHBoxLayout();
  closeButtonControl_ = makeCloseButton(this);
  chirpButton = makeButton(this, "chirpButton");
  chirpButton->setBackgroundColor(palette::blackUI);
  chirpButton->setMinimumSize(96, 34);
  top->addWidget(closeButtonControl_);
  top->addStretch(1);
  top->addWidget(chirpButton);
  layout->addLayout(top);

  auto* row = new QHBoxLayout();
  row->setSpacing(Spacing::Loose);
  profileImage = outlet(new ImageView(this), "profileImage");
  profileImage->setImageNamed(kChirpPictureName);
  profileImage->setFixedSize(40, 40);
  row->addWidget(profileImage, 0, Qt::AlignTop);
  publicLabel = darkLabel(this, "publicLabel", 1);
  publicLabel->setAlignment(Qt::AlignCenter);
  publicLabel->setMinimumWidth(90);
  row->addWidget(publicLabel, 0, Qt::AlignTop);
  row->addStretch(1);
  layout->addLayout(row);

  messageTextField = outlet(new TextView(this), "messageTextField");
  layout->addWidget(messageTextField, 1);

  // The callbacks are attached last, once every widget they touch exists.
  closeButtonControl_->onTap([this] { closeButton(); });
  chirpButton->onTap([this] { postChirp(); });
  messageTextField->onDidBeginEditing = [this] { clearPromptOnEditing(); };
  messageTextField->onDidEndEditing = [this] { restorePromptAfterEditing(); };
}

void CreateTwitterMessageViewController::viewDidLoad() {
  // The price comes from kChirpEnergyCost, so the title and the amount actually charged read from
  // the same constant.
  AttributedString title("Chirp " + std::to_string(kChirpEnergyCost) + " ",
                         face(kBold, TextSize::Small, palette::whiteUI));
  title.appendSymbol("bolt.fill", palette::whiteUI, 0.75, -3);
  chirpButton->setAttributedTitle(title);
  AttributedString audience("Public ", face(kDemiBold, TextSize::Small, palette::charcoal));
  audience.appendSymbol("chevron.down", palette::legibleOn(palette::twitterBlue, palette::whiteUI), 0.75);
  publicLabel->setAttributedText(audience);
  chirpButton->setCornerRadius(15);
  profileImage->setCornerRadius(20);
  publicLabel->setCornerRadius(12);
  publicLabel->layer().borderWidth = 1;
  publicLabel->layer().borderColor = toQColor(palette::twitterBlue);
  // With no stored headshot, the default picture set in loadView stays in place.
  showPrompt();
  if (const std::optional<QImage> picture = storedHeadshotPicture(game_)) {
    chosenImage = *picture;
    profileImage->setImage(chosenImage, "headshot");
  }
}

void CreateTwitterMessageViewController::showPrompt() {
  messageTextField->setTextValue(kChirpPrompt);
  messageTextField->setTextColor(toQColor(promptGrey()));
  showsPrompt_ = true;
}

void CreateTwitterMessageViewController::clearPromptOnEditing() {
  // Only the prompt is cleared; text the player already typed is kept when editing starts again.
  if (showsPrompt_) {
    messageTextField->setTextValue("");
    messageTextField->setTextColor(toQColor(palette::blackUI));
    showsPrompt_ = false;
  }
  chirpButton->setBackgroundColor(toQColor(palette::legibleOn(palette::twitterBlue, palette::whiteUI)));
}

void CreateTwitterMessageViewController::restorePromptAfterEditing() {
  // Leaving the field empty brings the prompt back, so showsPrompt_ and the field agree again.
  if (messageTextField->textValue().empty()) showPrompt();
}

void CreateTwitterMessageViewController::postChirp() {
  tapBounceWithHaptic(chirpButton);
  // While the prompt shows, an empty string is sent, which postChirp refuses as no text unless
  // energy is short first.
  const std::string typed = showsPrompt_ ? std::string() : messageTextField->textValue();
  // tempMessage holds the trimmed text the post will carry, made by the same trimming that
  // postChirp applies.
  tempMessage = trimmedChirpText(typed);
  const ActionOutcome outcome = runAction(game_, kPostChirpAction, typed, this);
  // A refusal keeps the composer open with its text and shows the alert; success closes it.
  if (!outcome.verdict) {
    present(kit::noticeAlert(outcome.verdict));
    return;
  }
  dismiss();
}

void CreateTwitterMessageViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
