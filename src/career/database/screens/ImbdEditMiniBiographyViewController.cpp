#include "career/database/screens/ImbdEditMiniBiographyViewController.hpp"

#include "career/database/DatabaseActions.hpp"
#include "career/database/FilmDatabaseProfile.hpp"
#include "platform/uikit/Animations.hpp"
#include "platform/uikit/GestureRecognizer.hpp"
#include "platform/uikit/TextView.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/Theme.hpp"

namespace lumora {

using namespace kit;

ImbdEditMiniBiographyViewController::ImbdEditMiniBiographyViewController(Game& game) : game_(game) {}
ImbdEditMiniBiographyViewController::~ImbdEditMiniBiographyViewController() = default;

void ImbdEditMiniBiographyViewController::loadView() {
  setBackgroundColor(toQColor(palette::scrim));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 80, 16, 80);
  aboutView = makeCard(this, "aboutView", palette::whiteUI, 20);
  auto* column = new QVBoxLayout(aboutView);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(10);
  closeButton = makeCloseButton(aboutView);
  headerLabel = darkLabel(aboutView, "headerLabel", 1);
  headerLabel->setFontName(kDemiBold, TextSize::Title3);
  headerLabel->setAlignment(Qt::AlignCenter);
  headerLabel->setText("Mini Biography");
  column->addLayout(makeTopBar(closeButton, headerLabel));
  textField = new TextView(aboutView);
  textField->setObjectName(QStringLiteral("textField"));
  textField->setPlaceholderText(QStringLiteral("Write a few lines about yourself..."));
  column->addWidget(textField, 1);
  saveButton = makeButton(aboutView, "saveButton", "Save");
  saveButton->setBackgroundColor(toQColor(palette::gold));
  saveButton->setTitleColor(toQColor(palette::text));
  saveButton->setTitleFontName(kDemiBold, TextSize::Callout);
  saveButton->setMinimumHeight(44);
  column->addWidget(saveButton);
  layout->addWidget(aboutView, 1);
  closeButton->onTap([this] { closeButtonAction(); });
  saveButton->onTap([this] { saveAboutButton(); });
}

void ImbdEditMiniBiographyViewController::viewDidLoad() {
  aboutView->setCornerRadius(20);
  saveButton->setCornerRadius(18);
  textField->becomeFirstResponder();
  tap_ = std::make_unique<TapGestureRecognizer>(this, [this] { didTapView(); });
  if (!game_.state.aboutDescription.empty()) textField->setTextValue(game_.state.aboutDescription);
}

void ImbdEditMiniBiographyViewController::saveAboutButton() {
  impactOccurred(saveButton, HapticStyle::Light);
  saveBiographyText();
  dismiss();
}

void ImbdEditMiniBiographyViewController::saveBiographyText() {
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
