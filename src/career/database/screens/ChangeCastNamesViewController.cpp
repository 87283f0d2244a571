/*
 * Lets the player rename the star last selected on the cast list. loadView builds an edit card
 * around a text field, with close and save buttons. viewDidLoad rounds the card, adds a tap that
 * ends editing, and sets the title to the star's current name. Saving sends the selected cast id
 * and the typed text to the rename action. It then reads the stored name back from the game state
 * and dismisses the screen.
 */
#include "career/database/screens/ChangeCastNamesViewController.hpp"

#include "career/database/CastNameChanges.hpp"
#include "career/database/DatabaseActions.hpp"
#include "platform/uikit/GestureRecognizer.hpp"
#include "platform/uikit/TextField.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

ChangeCastNamesViewController::ChangeCastNamesViewController(Game& game) : game_(game) {}

void ChangeCastNamesViewController::loadView() {
  // The field is made first so the card builder can place it inside the card.
  editArtistNameField = new TextField(this);
  editArtistNameField->setObjectName(QStringLiteral("editArtistNameField"));
  editArtistNameField->setMinimumHeight(40);
  const EditCard edit = makeEditCard(this, "summaryView", 200, 12, "titleLabel", "Edit Name",
                                     editArtistNameField, 0, "createButton");
  summaryView = edit.card;
  closeButton = edit.close;
  titleLabel = edit.title;
  createButton = edit.save;
  closeButton->onTap([this] { closeButtonAction(); });
  createButton->onTap([this] { createButtonAction(); });
}

void ChangeCastNamesViewController::viewDidLoad() {
  summaryView->setCornerRadius(20);
  createButton->setCornerRadius(18);
  // A tap anywhere on the screen ends editing of the field.
  new TapGestureRecognizer(this, [this] { didTapView(); });
  prepareRenameScreen();
}

void ChangeCastNamesViewController::prepareRenameScreen() {
  // When no display name is found for the selected id, the title stays "Edit Name" as built in
  // loadView.
  if (const std::optional<std::string> name = starDisplayName(game_, game_.selection.selectedCastId)) {
    titleLabel->setText("Edit " + *name);
  }
  editArtistNameField->setPlaceholder("Enter a new name", toQColor(palette::standardGrey));
  editArtistNameField->setAutocapitalization(TextField::Autocapitalization::Words);
}

void ChangeCastNamesViewController::createButtonAction() {
  tapBounceWithHaptic(createButton);
  saveArtistName();
  dismiss();
}

void ChangeCastNamesViewController::saveArtistName() {
  // The argument is the id, a space, then the text as typed: id 42 with "Ann Lee" gives "42 Ann
  // Lee".
  runAction(game_, kRenameStarAction,
            std::to_string(game_.selection.selectedCastId) + " " + editArtistNameField->textValue(), this);
  // The name is read back from the game's renames keyed by the same id, so it holds what the
  // action stored, not the raw field text.
  newArtistName = game_.state.featureArtistNamedChanges[game_.selection.selectedCastId];
}

void ChangeCastNamesViewController::closeButtonAction() {
  tapBounceWithHaptic(closeButton);
  dismiss();
}

void ChangeCastNamesViewController::didTapView() {
  endEditing();
}

}  // namespace lumora
