/*
 * Edits the name of the child at game_.selection.selectedChildIndex in a small card with a text
 * field, a close button and a save button. Saving runs kRenameChildAction. A refusal is shown and
 * the sheet stays open; success dismisses it. A tap anywhere on the view ends editing.
 */
#include "life/family/screens/EditChildNameViewController.hpp"

#include "life/family/Children.hpp"
#include "life/family/FamilyActions.hpp"
#include "platform/uikit/GestureRecognizer.hpp"
#include "platform/uikit/TextField.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

EditChildNameViewController::EditChildNameViewController(Game& game) : game_(game) {}

void EditChildNameViewController::loadView() {
  childNameTextField = new TextField(this);
  childNameTextField->setObjectName(QStringLiteral("childNameTextField"));
  childNameTextField->setMinimumHeight(40);
  const EditCard edit = makeEditCard(this, "summaryView", 200, 12, "titleLabel", "Child's Name",
                                     childNameTextField, 0, "saveButton");
  summaryView = edit.card;
  closeButtonControl = edit.close;
  saveButtonControl = edit.save;
  closeButtonControl->onTap([this] { closeButton(); });
  saveButtonControl->onTap([this] { saveButton(); });
}

void EditChildNameViewController::viewDidLoad() {
  summaryView->setCornerRadius(20);
  saveButtonControl->setCornerRadius(18);
  // The recognizer is created with this screen as its parent, so any tap on the view hides the
  // keyboard.
  new TapGestureRecognizer(this, [this] { didTapView(); });
  styleChildNameField();
}

void EditChildNameViewController::styleChildNameField() {
  childNameTextField->setPlaceholder("Name your child", toQColor(palette::placeholder));
  childNameTextField->setAutocapitalization(TextField::Autocapitalization::Words);
}

void EditChildNameViewController::saveButton() {
  // The save runs first; the bounce on the button follows whatever saveChildName did.
  saveChildName();
  tapBounceWithHaptic(saveButtonControl);
}

void EditChildNameViewController::saveChildName() {
  // The child chosen for this screen is gone (a stale selection): there is no one to name.
  if (childAtRow(game_, game_.selection.selectedChildIndex) == nullptr) {
    dismiss();
    return;
  }
  const ActionOutcome outcome = runAction(
      game_, kRenameChildAction,
      std::to_string(game_.selection.selectedChildIndex) + " " + childNameTextField->textValue(), this);
  if (!outcome.verdict) {
    present(noticeAlert(outcome.verdict));
    return;
  }
  // Only a successful rename stores the cleaned name here.
  tempChildName = cleanedChildName(childNameTextField->textValue());
  dismiss();
}

void EditChildNameViewController::closeButton() {
  tapBounceWithHaptic(closeButtonControl);
  dismiss();
}

void EditChildNameViewController::didTapView() {
  endEditing();
}

}  // namespace lumora
