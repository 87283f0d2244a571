/*
 * Runs the headshot screen. Three price buttons each buy a tier through the headshot purchase
 * action, and a successful purchase then asks for a picture from the photo library. A picked
 * picture is shown at once and, if it encodes to JPEG, handed to the choose-picture action for
 * storage. loadStoredHeadshot shows the stored picture when the screen loads. Prices and available
 * cash are redrawn after each successful purchase.
 */
#include "career/auditions/screens/HeadshotViewController.hpp"

#include <QBuffer>
#include <QVBoxLayout>

#include "career/auditions/AuditionActions.hpp"
#include "career/auditions/Headshot.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/services/Services.hpp"
#include "platform/uikit/ImageView.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

namespace {

// Turns the photo permission into text for the console log only. The trailing return covers any
// value outside the listed cases.
const char* statusName(PhotoPicker::AuthorizationStatus status) {
  switch (status) {
    case PhotoPicker::AuthorizationStatus::NotDetermined:
      return "not determined";
    case PhotoPicker::AuthorizationStatus::Restricted:
      return "restricted";
    case PhotoPicker::AuthorizationStatus::Denied:
      return "denied";
    case PhotoPicker::AuthorizationStatus::Authorized:
      return "authorized";
    case PhotoPicker::AuthorizationStatus::Limited:
      return "limited";
  }
  return "unknown";
}

}  // namespace

HeadshotViewController::HeadshotViewController(Game& game) : game_(game) {}

void HeadshotViewController::loadView() {
  setBackgroundColor(toQColor(palette::groupedBackground));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(18, 16, 18, 24);
  layout->setSpacing(14);
  Button* close = makeCloseButton(this);
  Label* title = makeLabel(this, "titleLabel", 1);
  title->setText("Headshot");
  title->setFontName(boldFontName(), TextSize::Heading);
  title->setAlignment(Qt::AlignHCenter);
  layout->addLayout(makeTopBar(close, title));

  // The 164-point card with radius 82 is a circle. The 150-point image inset by 7 on each side
  // (7+150+7=164) sits centred in it and is rounded to a circle with radius 75 in viewDidLoad.
  headshotView = makeCard(this, "headshotView", kWhite, 82);
  headshotView->setFixedSize(164, 164);
  headshotImage = new ImageView(headshotView);
  headshotImage->setObjectName(QStringLiteral("headshotImage"));
  headshotImage->setGeometry(7, 7, 150, 150);
  // The placeholder symbol stays until a stored or picked picture replaces it.
  headshotImage->setSystemImage(
      "person.fill",
      toQColor(palette::legibleOn(palette::placeholder, palette::whiteUI, palette::kSymbolContrast)));
  layout->addWidget(headshotView, 0, Qt::AlignHCenter);

  totalCashAvailableLabel = makeLabel(this, "totalCashAvailableLabel", 1);
  totalCashAvailableLabel->setFontName(kDemiBold, TextSize::Subhead);
  totalCashAvailableLabel->setAlignment(Qt::AlignHCenter);
  layout->addWidget(totalCashAvailableLabel);

  // The three arrays share one index: tier caption i, object name i and the member pointer filled
  // for button i. This sets priceButton1–3 before the onTap lines below use them.
  const char* tiers[] = {"STANDARD", "PROFESSIONAL", "STUDIO"};
  Button** buttons[] = {&priceButton1, &priceButton2, &priceButton3};
  const char* names[] = {"priceButton1", "priceButton2", "priceButton3"};
  for (int i = 0; i < 3; ++i) {
    Label* tier = makeLabel(this, (std::string("tierLabel") + std::to_string(i + 1)).c_str(), 1);
    tier->setText(tiers[i]);
    tier->setFontName(kDemiBold, TextSize::Footnote);
    Button* button = makeButton(this, names[i]);
    button->setBackgroundColor(kWhite);
    button->setTitleColor(toQColor(palette::blackUI));
    button->setTitleFontName(kDemiBold, TextSize::Title3);
    button->setCornerRadius(12);
    button->setMinimumHeight(52);
    *buttons[i] = button;
    layout->addWidget(tier);
    layout->addWidget(button);
  }
  layout->addStretch(1);

  close->onTap([this] { closeButton(); });
  priceButton1->onTap([this] { chooseImageButton1(); });
  priceButton2->onTap([this] { chooseImageButton2(); });
  priceButton3->onTap([this] { chooseImageButton3(); });
}

void HeadshotViewController::viewDidLoad() {
  // The formatter must be set before refreshHeadshotPrices, which uses it for every price and the
  // cash line.
  decimalformatter = wholeCurrencyFormatter();
  headshotImage->setCornerRadius(75);
  headshotView->setCornerRadius(82);
  loadStoredHeadshot();
  refreshHeadshotPrices();
}

void HeadshotViewController::loadStoredHeadshot() {
  const std::optional<PlistData> jpeg = storedHeadshotImage(game_);
  // With no stored headshot, the placeholder symbol stays.
  if (!jpeg) return;
  QImage image;
  // A stored picture that does not decode leaves the frame empty.
  if (!image.loadFromData(jpeg->data(), static_cast<int>(jpeg->size()))) {
    headshotImage->clearImage();
    return;
  }
  headshotImage->setContentMode(ImageView::ContentMode::ScaleAspectFill);
  headshotImage->setImage(image, "headshot");
  chosenImage = image;
}

void HeadshotViewController::refreshHeadshotPrices() {
  priceButton1->setTitle(decimalformatter.format(priceOption1));
  priceButton2->setTitle(decimalformatter.format(priceOption2));
  priceButton3->setTitle(decimalformatter.format(priceOption3));
  totalCashAvailableLabel->setText("CASH AVAILABLE: " +
                                   decimalformatter.format(game_.state.totalCashAvailable));
}

void HeadshotViewController::buyTier(int tier, Button* button) {
  // A refused purchase bounces the cash label to point at the balance. It neither asks for a
  // picture nor redraws the prices.
  if (!runAction(game_, kBuyHeadshotAction, std::to_string(tier), this).verdict) {
    tapBounce(totalCashAvailableLabel);
    return;
  }
  tapBounceWithHaptic(button);
  askForPicture();
  refreshHeadshotPrices();
}

void HeadshotViewController::askForPicture() {
  Services* services = this->services();
  // Without services, the purchase stands but no picture is asked for.
  if (!services) return;
  PhotoPicker& photos = services->photos;
  const PhotoPicker::AuthorizationStatus status = photos.authorizationStatus();
  consolePrint(std::string("photo library access: ") + statusName(status));
  // Restricted, denied and limited access open nothing. Only full authorization with an available
  // source presents the picker.
  if (status == PhotoPicker::AuthorizationStatus::NotDetermined) {
    // The answer counts from the next purchase on.
    photos.requestAuthorization();
  } else if (status == PhotoPicker::AuthorizationStatus::Authorized && photos.isSourceTypeAvailable()) {
    consolePrint("presenting the photo library");
    photos.present(*this, [this](const QImage& picked) { storePickedHeadshot(picked); });
  }
}

void HeadshotViewController::storePickedHeadshot(const QImage& picked) {
  if (picked.isNull()) return;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // QImage::save takes quality on a 0–100 scale, so a fraction such as 0.8 becomes 80.
  const bool encoded = picked.save(&buffer, "JPG", static_cast<int>(kHeadshotJpegQuality * 100));
  // The picked picture is shown and kept in chosenImage even when encoding failed, so the screen
  // can differ from what is stored.
  headshotImage->setContentMode(ImageView::ContentMode::ScaleAspectFill);
  headshotImage->setImage(picked, "headshot");
  chosenImage = picked;
  consolePrint("image -- " + std::to_string(picked.width()) + "x" + std::to_string(picked.height()));
  // A picture that cannot be encoded leaves the stored one as it was.
  if (!encoded || bytes.isEmpty()) return;
  // The JPEG bytes are copied into PlistData and passed to the choose-picture action as the
  // choice.
  runAction(game_, kChooseHeadshotPictureAction, bytesChoice(PlistData(bytes.begin(), bytes.end())), this);
}

void HeadshotViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
