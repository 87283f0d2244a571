/*
 * Shows either the vehicle dealer or the player's garage on one table, chosen by
 * game.selection.transportationShowsGarage. loadView builds the shop page and the table.
 * viewDidLoad fetches this visit's offers for the dealer, fills the labels, and binds the table to
 * the offers or to a copy of the owned vehicles through one shared fill routine. Each offer button
 * leads to offerButtonTapped, which confirms a sale or a purchase with alerts, runs the sell or
 * buy action, and refreshes the labels and rows.
 */
#include "life/lifestyle/screens/TransportationOptionsViewController.hpp"

#include <cmath>

#include "life/lifestyle/Lifestyle.hpp"
#include "life/lifestyle/LifestyleActions.hpp"
#include "life/lifestyle/screens/ShopPage.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

namespace {
// One reuse identifier serves both the dealer list and the garage list, since both use the same
// cell.
constexpr const char* kVehicleCell = "transportationOptionViewCell";

// With a bonus of 1 or more, or in the garage, the text turns grey and gains a trailing space, and
// any bonus follows in caption size; text X with bonus 2 reads "X  +2 MAX ENERGY", with two
// spaces.
AttributedString offerTitle(const std::string& text, std::int64_t energyBonus, bool garage) {
  // A dealer's price with no bonus stands alone, in the button's own colour.
  if (energyBonus < 1 && !garage) return AttributedString(text, face(kDemiBold, TextSize::Callout));
  AttributedString title(text + " ", face(kDemiBold, TextSize::Callout, palette::backgroundGreyUI));
  if (energyBonus >= 1)
    title.append(" +" + std::to_string(energyBonus) + " MAX ENERGY",
                 face(kDemiBold, TextSize::Caption, palette::backgroundGreyUI));
  return title;
}
}  // namespace

TransportationOptionsViewController::TransportationOptionsViewController(Game& game) : game_(game) {}

void TransportationOptionsViewController::loadView() {
  const ShopPage shop = makeShopPage(this);
  headerlabel = shop.headerlabel;
  subLabel = shop.subLabel;
  totalCashLabel = shop.totalCashLabel;
  shop.page.close->onTap([this] { closeButton(); });
  transportationTableView = makeTable(this, "transportationTableView", 290);
  shop.page.column->addWidget(transportationTableView, 1);
}

void TransportationOptionsViewController::viewDidLoad() {
  // Only the dealer runs the visit action; a visit that yields no offers keeps the current ones,
  // which start default-built.
  if (!garage()) {
    const ActionOutcome visit = runAction(game_, kVehicleDealerAction, {}, this);
    getRandomTransportationOptions = visit.valueOr(getRandomTransportationOptions);
  }
  // Runs before binding, so in the garage getTransportionOwned already holds the owned vehicles
  // when it is handed to bindRecords.
  refreshTransportationScreen();
  auto fill = [this](TransportationOptionTableViewCell& cell, const std::string& name,
                     const std::string& image, const std::string& text, std::int64_t bonus, int row) {
    cell.transportImageView->setCornerRadius(10);
    cell.offerButton->setCornerRadius(10);
    cell.transportImageView->setImageNamed(image);
    cell.titleLabel->setText(name);
    cell.offerButton->setAttributedTitle(offerTitle(text, bonus, garage()));
    // The row is captured so that a tap reaches offerButtonTapped with that row's index.
    cell.offerButton->onTap([this, row] { offerButtonTapped(row); });
  };
  const NumberFormatter currency = wholeCurrencyFormatter();
  if (garage()) {
    garageList_ = bindRecords<TransportationOptionTableViewCell>(
        transportationTableView, getTransportionOwned, kVehicleCell,
        [this, fill, currency](TransportationOptionTableViewCell& cell, const Transportation& vehicle,
                               int row) {
          fill(cell, vehicle.title, vehicle.imageName,
               currency.format(vehicleValue(vehicle, game_.state.yearNumber)), vehicle.energyBonus, row);
        });
  } else {
    offerList_ = bindRecords<TransportationOptionTableViewCell>(
        transportationTableView, getRandomTransportationOptions.offers, kVehicleCell,
        [this, fill, currency](TransportationOptionTableViewCell& cell, const TransportationOptions& offer,
                               int row) {
          // Uses the same askingPrice call as offerButtonTapped, so the price shown is the price
          // checked and confirmed.
          fill(cell, offer.title, offer.imageName,
               currency.format(askingPrice(offer, getRandomTransportationOptions.priceAdjustment)),
               offer.energyBonus, row);
        });
  }
}

void TransportationOptionsViewController::refreshTransportationScreen() {
  const NumberFormatter currency = wholeCurrencyFormatter();
  if (garage()) {
    headerlabel->setText("GARAGE");
    subLabel->setText("Weekly Insurance: " + currency.format(weeklyVehicleInsurance(game_)));
    // Copies the owned list so the rows and the sale message read one snapshot, renewed on every
    // refresh.
    getTransportionOwned = game_.allTransportationOwnedList;
  } else {
    headerlabel->setText("EXOTIC");
    subLabel->setText("Motors");
  }
  totalCashLabel->setText("CASH AVAILABLE: " + currency.format(game_.state.totalCashAvailable));
  transportationTableView->reloadData();
}

void TransportationOptionsViewController::offerButtonTapped(int row) {
  // A negative row converts to a huge index, so the size checks below reject it along with rows
  // past the end.
  const auto index = std::size_t(row);
  if (garage()) {
    if (index >= getTransportionOwned.size()) return;
    AlertController alert("💰For Sale💰",
                          vehicleSaleMessage(getTransportionOwned[index], game_.state.yearNumber));
    alert.addAction("❌");
    alert.addAction("✍️", AlertActionStyle::Default, [this, row] {
      // The sell action gets the row as text; the refresh then recopies the owned list and reloads
      // the table.
      runAction(game_, kSellVehicleAction, std::to_string(row), this);
      refreshTransportationScreen();
    });
    present(std::move(alert));
    return;
  }
  if (index >= getRandomTransportationOptions.offers.size()) return;
  const TransportationOptions& offer = getRandomTransportationOptions.offers[index];
  const double price = askingPrice(offer, getRandomTransportationOptions.priceAdjustment);
  // The cash verdict is checked before the confirmation, and the buy action can still refuse
  // afterwards, so both paths end in a verdict alert.
  if (Verdict cash = vehiclePurchaseVerdict(game_, price); !cash) {
    AlertController alert(cash.title, cash.message);
    alert.addAction("👍");
    present(std::move(alert));
    return;
  }
  AlertController alert("Purchase?", vehiclePurchaseMessage(offer, price));
  alert.addAction("❌");
  alert.addAction("✍️", AlertActionStyle::Default, [this, row] {
    const ActionOutcome outcome = runAction(game_, kBuyVehicleAction, std::to_string(row), this);
    if (!outcome.verdict) {
      AlertController refused(outcome.verdict.title, outcome.verdict.message);
      refused.addAction("👍");
      present(std::move(refused));
      return;
    }
    // A successful buy may return fresh offers; without them the current ones stay.
    getRandomTransportationOptions = outcome.valueOr(getRandomTransportationOptions);
    refreshTransportationScreen();
  });
  present(std::move(alert));
}

void TransportationOptionsViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
