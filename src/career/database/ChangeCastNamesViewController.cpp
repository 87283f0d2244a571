/*
 * A modal card for renaming the selected bankable star. loadView builds a dimmed backdrop, the
 * card, its title, a text field and a Save button. viewDidLoad rounds the corners, adds a
 * background tap that ends editing and titles the card with the star's current display name. Save
 * runs the rename action with "starId text", reads the stored name back into newArtistName and
 * dismisses; close dismisses without storing anything.
 */
#include "career/database/ChangeCastNamesViewController.hpp"

#include "career/database/CastNameChanges.hpp"
#include "career/database/DatabaseActions.hpp"
#include "career/database/FilmDatabaseKitUi.hpp"
#include "platform/uikit/GestureRecognizer.hpp"
#include "platform/uikit/TextField.hpp"
#include "ui/common/FeedbackUi.hpp"
#include "ui/common/SharedColors.hpp"

namespace lumora {

using namespace database_ui;

ChangeCastNamesViewController::ChangeCastNamesViewController(Game& game) : game_(game) {}
ChangeCastNamesViewController::~ChangeCastNamesViewController() = default;

void ChangeCastNamesViewController::loadView() {
  // Black at alpha 120 of 255 dims the screen behind the card without hiding it.
  setBackgroundColor(QColor(0, 0, 0, 120));
  auto* layout = new QVBoxLayout(this);
  // The 200-point top and bottom margins hold the card in the middle band, and its stretch of 1
  // lets it fill the height left between them.
  layout->setContentsMargins(16, 200, 16, 200);
  summaryView = makeCard(this, "summaryView", Color{1, 1, 1, 1}, 20);
  auto* column = new QVBoxLayout(summaryView);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(12);
  closeButton = makeCloseButton(summaryView);
  titleLabel = darkLabel(summaryView, "titleLabel", 1);
  titleLabel->setFontName(kDemiBold, 18);
  titleLabel->setAlignment(Qt::AlignCenter);
  titleLabel->setText("Edit Name");
  column->addLayout(makeTopBar(closeButton, titleLabel));
  editArtistNameField = new TextField(summaryView);
  editArtistNameField->setObjectName(QStringLiteral("editArtistNameField"));
  editArtistNameField->setMinimumHeight(40);
  column->addWidget(editArtistNameField);
  createButton = makeButton(summaryView, "createButton", "Save");
  createButton->setBackgroundColor(QColor(245, 197, 24));
  createButton->setTitleColor(QColor(Qt::black));
  createButton->setTitleFontName(kDemiBold, 16);
  createButton->setMinimumHeight(44);
  column->addWidget(createButton);
  layout->addWidget(summaryView, 1);
  // The taps are wired last, once both buttons exist.
  closeButton->onTap([this] { closeButtonAction(); });
  createButton->onTap([this] { createButtonAction(); });
}

void ChangeCastNamesViewController::viewDidLoad() {
  summaryView->setCornerRadius(20);
  createButton->setCornerRadius(18);
  tap_ = std::make_unique<TapGestureRecognizer>(this, [this] { didTapView(); });
  prepareRenameScreen();
}

void ChangeCastNamesViewController::prepareRenameScreen() {
  // When the selected id matches no star the title stays "Edit Name" from loadView.
  if (const std::optional<std::string> name = starDisplayName(game_, game_.selection.selectedCastId)) {
    titleLabel->setText("Edit " + *name);
  }
  // Words are capitalised when the name is saved.
  editArtistNameField->setPlaceholder("Enter a new name", toQColor(standardGrey()));
}

// The name is stored before the dismiss, so Save always closes the card with the rename already
// run.
void ChangeCastNamesViewController::createButtonAction() {
  tapBounceWithHaptic(createButton);
  saveArtistName();
  dismiss();
}

void ChangeCastNamesViewController::saveArtistName() {
  // The choice is "starId text", the form kRenameStarAction splits into a leading number and the
  // rest.
  runAction(game_, kRenameStarAction,
            std::to_string(game_.selection.selectedCastId) + " " + editArtistNameField->textValue(), this);
  // Reads the name back from the game state, so newArtistName holds the capitalised, trimmed form
  // rather than the raw field text.
  newArtistName = game_.state.featureArtistNamedChanges[game_.selection.selectedCastId];
}

void ChangeCastNamesViewController::closeButtonAction() {
  tapBounceWithHaptic(closeButton);
  dismiss();
}

// A tap anywhere on the view ends editing of the field.
void ChangeCastNamesViewController::didTapView() {
  endEditing();
}

}  // namespace lumora
