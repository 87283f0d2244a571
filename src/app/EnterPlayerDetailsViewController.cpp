/*
 * Builds the new-actor form in code and sends its two inputs to the game as actions. loadView lays
 * out a gradient, a title, a fixed subtitle and a white card holding the name field, the sex
 * segment and the save button, and wires their callbacks. viewDidLoad then sets the starting
 * segment, the corner radii and the keyboard focus. A segment change runs kChooseSexAction at
 * once, and the save runs kSavePlayerDetailsAction with the typed name before closing the form.
 */
#include "app/EnterPlayerDetailsViewController.hpp"

#include "actions/PlayerActions.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/GestureRecognizer.hpp"
#include "platform/uikit/SegmentedControl.hpp"
#include "platform/uikit/TextField.hpp"
#include "platform/uikit/View.hpp"
#include "state/CareerHub.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

EnterPlayerDetailsViewController::EnterPlayerDetailsViewController(Game& game) : game_(game) {}

void EnterPlayerDetailsViewController::loadView() {
  insertGradient(GradientLayer{{toQColor(pinkPaletteUI), toQColor(bluePaletteUI)}, {0, 0}, {1, 1}, {}});
  auto* screen = new QVBoxLayout(this);
  // Qt's order is left, top, right, bottom: 96 points of room above the title and 40 below the
  // card.
  screen->setContentsMargins(20, 96, 20, 40);
  screen->setSpacing(14);

  auto* title = screenTitleLabel(this, "🎬 A Star Is Born 🎬", TextSize::Figure);
  title->setAlignment(Qt::AlignHCenter);
  screen->addWidget(title);
  // The age and week here are fixed text, not read from the game's state.
  auto* subtitle = new Label("You are 18. It is week 1 of 2025.\nWho steps onto the stage?", this);
  subtitle->setFont(uiFont(kMedium, TextSize::Callout));
  subtitle->setAlignment(Qt::AlignHCenter);
  subtitle->setNumberOfLines(0);
  screen->addWidget(subtitle);
  screen->addSpacing(10);

  summaryView = outlet(cardView(this, toQColor(palette::whiteUI)), "summaryView");
  auto* form = columnLayout(summaryView, 20, 10);
  form->addWidget(sectionHeaderLabel(summaryView, "STAGE NAME"));
  artistNameField = outlet(new TextField(summaryView), "artistNameField");
  artistNameField->setFont(uiFont(kMedium, TextSize::Title3));
  artistNameField->setMinimumHeight(44);
  // A light box on the white card, edged so a player sees where to type.
  artistNameField->setStyleSheet(
      QStringLiteral("QLineEdit { background: #F2F2F7; border: 1px solid %1; border-radius: 10px; padding: 0 12px; "
                     "color: #1C1C1E; }")
          .arg(toQColor(palette::legibleOn(palette::hairlineGrey, palette::whiteUI, palette::kSymbolContrast)).name()));
  form->addWidget(artistNameField);
  form->addSpacing(8);
  form->addWidget(sectionHeaderLabel(summaryView, "SEX"));
  segmentController =
      outlet(new SegmentedControl({"♂️ Male", "♀️ Female"}, summaryView), "segmentController");
  segmentController->setMinimumHeight(36);
  segmentController->setTitleAttributes(uiFont(kMedium, TextSize::Body), toQColor(palette::secondaryText),
                                        false);
  segmentController->setTitleAttributes(uiFont(kDemiBold, TextSize::Body), toQColor(palette::charcoal), true);
  form->addWidget(segmentController);
  form->addSpacing(14);
  saveButton = outlet(tileButton(summaryView, "SAVE", toQColor(palette::charcoal), 52, TextSize::Title3),
                      "saveButton");
  saveButton->setTitleColor(toQColor(palette::whiteUI));
  form->addWidget(saveButton);
  screen->addWidget(summaryView);
  screen->addStretch(1);

  segmentController->onValueChanged = [this] { segmentControllerChanged(); };
  saveButton->onTap([this] { saveButtonAction(); });
  // The return key closes the keyboard too; only the save button saves.
  artistNameField->onShouldReturn = [] { return true; };
}

void EnterPlayerDetailsViewController::viewDidLoad() {
  // Index 0 and the blue tint match the male case of segmentControllerChanged, but no action runs
  // here: the game's sex changes only when the player moves the segment.
  segmentController->setSelectedSegmentIndex(0);
  segmentController->setSelectedSegmentTintColor(toQColor(bluePaletteUI));
  summaryView->setCornerRadius(20);
  saveButton->setCornerRadius(18);
  artistNameField->becomeFirstResponder();
  new TapGestureRecognizer(this, [this] { didTapView(); });
  artistNameField->setPlaceholder("Enter a name", toQColor(palette::standardGrey));
}

void EnterPlayerDetailsViewController::didTapView() {
  endEditing();
}

void EnterPlayerDetailsViewController::segmentControllerChanged() {
  // With two segments, index 0 gives "male" and index 1 gives "female", exactly the two strings
  // kChooseSexAction accepts.
  const bool isMale = segmentController->selectedSegmentIndex() == 0;
  runAction(game_, kChooseSexAction, isMale ? "male" : "female", this);
  segmentController->setSelectedSegmentTintColor(toQColor(isMale ? bluePaletteUI : pinkPaletteUI));
}

void EnterPlayerDetailsViewController::saveButtonAction() {
  tapBounceWithHaptic(saveButton);
  // The text goes on as typed; an empty field still runs the save with an empty name.
  const std::string name = artistNameField->textValue();
  consolePrint(name);
  runAction(game_, kSavePlayerDetailsAction, name, this);
  // The form closes after the action has run, whatever savePlayerDetails made of the name.
  dismiss();
}

}  // namespace lumora
