/*
 * Edits the mini biography in a card. loadView builds the text view inside the card from
 * makeEditCard and wires the close and save buttons. viewDidLoad rounds the corners, focuses the
 * text view, makes taps end editing and pre-fills any stored text. Save runs kEditBiographyAction
 * with the typed text and then dismisses; close only dismisses.
 */
#include "career/database/screens/ImbdEditMiniBiographyViewController.hpp"

#include "career/database/DatabaseActions.hpp"
#include "career/database/FilmDatabaseProfile.hpp"
#include "platform/uikit/Animations.hpp"
#include "platform/uikit/GestureRecognizer.hpp"
#include "platform/uikit/TextView.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

ImbdEditMiniBiographyViewController::ImbdEditMiniBiographyViewController(Game& game) : game_(game) {}

void ImbdEditMiniBiographyViewController::loadView() {
  textField = new TextView(this);
  textField->setObjectName(QStringLiteral("textField"));
  textField->setPlaceholderText(QStringLiteral("Write a few lines about yourself..."));
  const EditCard edit =
      makeEditCard(this, "aboutView", 80, 10, "headerLabel", "Mini Biography", textField, 1, "saveButton");
  aboutView = edit.card;
  closeButton = edit.close;
  headerLabel = edit.title;
  saveButton = edit.save;
  closeButton->onTap([this] { closeButtonAction(); });
  saveButton->onTap([this] { saveAboutButton(); });
}

void ImbdEditMiniBiographyViewController::viewDidLoad() {
  aboutView->setCornerRadius(20);
  saveButton->setCornerRadius(18);
  // Gives the text view focus as soon as the screen loads.
  textField->becomeFirstResponder();
  // Any tap on the view ends editing.
  new TapGestureRecognizer(this, [this] { didTapView(); });
  // Text is pre-filled only when some is stored, so the placeholder shows otherwise.
  if (!game_.state.aboutDescription.empty()) textField->setTextValue(game_.state.aboutDescription);
}

void ImbdEditMiniBiographyViewController::saveAboutButton() {
  impactOccurred(saveButton, HapticStyle::Light);
  // The text is handed to the action before the screen is dismissed.
  saveBiographyText();
  dismiss();
}

void ImbdEditMiniBiographyViewController::saveBiographyText() {
  // The typed text is kept in aboutText and passed on unchanged, even when empty.
  aboutText = textField->textValue();
  runAction(game_, kEditBiographyAction, aboutText, this);
}

void ImbdEditMiniBiographyViewController::closeButtonAction() {
  dismiss();
}

void ImbdEditMiniBiographyViewController::didTapView() {
  endEditing();
}

}  // namespace lumora
