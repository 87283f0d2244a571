#include "life/lifestyle/screens/PropertyListingViewController.hpp"

#include <cstdio>

#include "life/lifestyle/LifestyleActions.hpp"
#include "life/lifestyle/screens/ShopPage.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "state/RecordDescription.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

namespace {
constexpr const char* kPropertyCell = "propertyViewCell";

// The title goes on the first line and the location on the second, in one style.
AttributedString placeText(const std::string& title, const std::string& location) {
  return AttributedString(title + "\n" + location, face(kMedium, TextSize::Body, palette::blackUI));
}

// Appends to the given price text: "   +" and the energy boost (a boost of 15 gives "   +15"), a
// bolt symbol, and then the property details in a smaller grey face.
AttributedString detailsText(AttributedString text, std::int64_t boost, std::int64_t beds, std::int64_t baths,
                             std::int64_t sqft, double acres) {
  text.append("   +" + std::to_string(boost), face(kDemiBold, TextSize::Footnote, palette::blackUI));
  // The bolt's pink, deepened to show on the white rows.
  text.appendSymbol("bolt.fill", palette::legibleOn(palette::pinkPaletteUI, palette::whiteUI));
  text.append(propertyDetailsText(beds, baths, sqft, acres),
              face(kMedium, TextSize::Subhead, palette::secondaryText));
  return text;
}
}  // namespace

PropertyListingViewController::PropertyListingViewController(Game& game) : game_(game) {}

// Builds the page with makeShopPage and keeps its header, sub and cash labels as outlets. Below
// them come the index label, the energy label and the table, which takes the remaining height.
void PropertyListingViewController::loadView() {
  const ShopPage shop = makeShopPage(this);
  const DatabasePage& page = shop.page;
  headerlabel = shop.headerlabel;
  subLabel = shop.subLabel;
  totalCashLabel = shop.totalCashLabel;
  page.close->onTap([this] { closeButton(); });
  realEstateIndexLabel = darkLabel(this, "realEstateIndexLabel", 1);
  realEstateIndexLabel->setFontName(kMedium, TextSize::Footnote);
  energyLabel = darkLabel(this, "energyLabel", 1);
  energyLabel->setFontName(kMedium, TextSize::Footnote);
  propertyListingTableView = makeTable(this, "propertyListingTableView", 365);
  page.column->addWidget(realEstateIndexLabel);
  page.column->addWidget(energyLabel);
  page.column->addWidget(propertyListingTableView, 1);
}

// The mode is read once from the game's selection and fixed for the screen's life. A market visit
// runs the market action once and keeps its offers, or an empty list if it returns none.
void PropertyListingViewController::viewDidLoad() {
  portfolio_ = game_.selection.propertyScreenShowsPortfolio != 0;
  if (!portfolio_) {
    const ActionOutcome visit = runAction(game_, kPropertyMarketAction, {}, this);
    getRandomProperties = visit.valueOr(PropertyOffers{}).offers;
  }
  // The refresh comes before binding, so in portfolio mode the owned list is already copied from
  // the game when the list is bound.
  refreshPropertyScreen();
  energyLabel->setTextColor(toQColor(palette::secondaryText));
  const NumberFormatter currency = wholeCurrencyFormatter();
  // Shared by both modes on every bind. Owned rows get a minus icon and a visible primary button,
  // filled when primary; offers get a plus icon and no primary button. Taps are rebound with the
  // row each time.
  auto buttons = [this](PropertyListingTableViewCell& cell, int row, bool owned, bool primary) {
    cell.homeImageView->setCornerRadius(10);
    cell.offerButton->setSystemImage(owned ? "minus.circle.fill" : "plus.circle.fill");
    cell.offerButton->onTap([this, row] { offerButtonTapped(row); });
    cell.setPrimaryButton->setHidden(!owned);
    cell.setPrimaryButton->setSystemImage(primary ? "house.fill" : "house");
    cell.setPrimaryButton->onTap([this, row] { setPrimaryButtonTapped(row); });
  };
  if (portfolio_) {
    portfolioList_ = bindRecords<PropertyListingTableViewCell>(
        propertyListingTableView, getInvestmentProperties, kPropertyCell,
        [this, buttons](PropertyListingTableViewCell& cell, const Property& property, int row) {
          const double index = game_.state.realEstateIndex;
          cell.locationLabel->setAttributedText(placeText(property.propertyTitle, property.propertyLocation));
          AttributedString price(propertyEstimateText(property, index),
                                 face(kDemiBold, TextSize::Body, palette::blackUI));
          // The change is coloured by its sign: green when positive, red when negative, black when
          // zero.
          const int sign = propertyChangeSign(property, index);
          // Mint and pink are light: the change sits on the dark ink's strip when coloured.
          price.append(propertyChangeText(property, index), face(kDemiBold, TextSize::Tiny,
                                                                 sign > 0   ? palette::greenUIColor
                                                                 : sign < 0 ? palette::redUIColor
                                                                            : palette::blackUI));
          cell.priceLabel->setAttributedText(detailsText(price, property.energyBoost, property.bedrooms,
                                                         property.bathrooms, property.sqft, property.acres));
          cell.homeImageView->setImageNamed(property.imageName);
          // A property counts as primary here when isPrimary is 1 or more.
          buttons(cell, row, true, property.isPrimary >= 1);
        });
  } else {
    offerList_ = bindRecords<PropertyListingTableViewCell>(
        propertyListingTableView, getRandomProperties, kPropertyCell,
        [this, buttons, currency](PropertyListingTableViewCell& cell, const PropertyOptions& offer, int row) {
          cell.locationLabel->setAttributedText(placeText(offer.propertyTitle, offer.propertyLocation));
          AttributedString price(currency.format(propertyPrice(offer, game_.state.realEstateIndex)),
                                 face(kDemiBold, TextSize::Body, palette::blackUI));
          cell.priceLabel->setAttributedText(detailsText(price, offer.energyBoost, offer.bedrooms,
                                                         offer.bathrooms, offer.sqft, offer.acres));
          cell.homeImageView->setImageNamed(offer.imageName);
          buttons(cell, row, false, false);
        });
  }
}

// Sets the labels for the current mode. In portfolio mode it also copies the game's property list
// again. It ends with reloadData, so the rows follow the latest vector after any buy, sell or
// move.
void PropertyListingViewController::refreshPropertyScreen() {
  if (portfolio_) {
    headerlabel->setText("Portfolio");
    subLabel->setText("INVESTMENT PROPERTY");
    energyLabel->setText("Selling real estate costs 75 energy.");
    getInvestmentProperties = game_.allPropertyList;
    consolePrint("investment prop " + recordListDescription(getInvestmentProperties));
  } else {
    headerlabel->setText("Sothybe's");
    subLabel->setText("INTERNATIONAL REALTY");
    energyLabel->setText("Buying real estate costs 75 energy.");
  }
  totalCashLabel->setText(wholeCurrencyFormatter().format(game_.state.totalCashAvailable));
  char index[64];
  // The index is printed with three decimals and a percent sign, so 1.25 shows as "Index: 1.250%".
  std::snprintf(index, sizeof index, "Index: %.3f%%", game_.state.realEstateIndex);
  realEstateIndexLabel->setText(index);
  propertyListingTableView->reloadData();
}

void PropertyListingViewController::showVerdict(const Verdict& verdict) {
  AlertController alert(verdict.title, verdict.message);
  alert.addAction("👍");
  present(std::move(alert));
}

void PropertyListingViewController::offerButtonTapped(int row) {
  const auto index = std::size_t(row);
  // The energy verdict comes first in both modes; if it fails, its message is shown and nothing
  // else happens.
  if (Verdict energy = propertyDealVerdict(game_); !energy) return showVerdict(energy);
  const double realEstateIndex = game_.state.realEstateIndex;
  if (portfolio_) {
    // A row beyond the current list is ignored.
    if (index >= getInvestmentProperties.size()) return;
    AlertController alert("💰For Sale💰", propertySaleMessage(getInvestmentProperties[index], realEstateIndex));
    alert.addAction("❌");
    alert.addAction("✍️", AlertActionStyle::Default, [this, row] {
      // The row number goes to the sell action as text, then the screen refreshes to pick up the
      // reduced portfolio.
      runAction(game_, kSellPropertyAction, std::to_string(row), this);
      refreshPropertyScreen();
    });
    present(std::move(alert));
    return;
  }
  if (index >= getRandomProperties.size()) return;
  const PropertyOptions& offer = getRandomProperties[index];
  // The cash check uses the offer's price at the current index before any confirmation is shown.
  if (Verdict cash = propertyPurchaseVerdict(game_, propertyPrice(offer, realEstateIndex)); !cash)
    return showVerdict(cash);
  AlertController alert(offer.propertyTitle, propertyPurchaseMessage(offer, realEstateIndex));
  alert.addAction("❌");
  alert.addAction("✍️", AlertActionStyle::Default, [this, row] {
    const ActionOutcome outcome = runAction(game_, kBuyPropertyAction, std::to_string(row), this);
    // When the buy outcome carries PropertyOffers, they replace the listed offers and the screen
    // refreshes. Otherwise the outcome's verdict is shown and the list is left unchanged.
    if (!outcome.ifValue<PropertyOffers>(
            [&](const PropertyOffers& offers) { getRandomProperties = offers.offers; }))
      return showVerdict(outcome.verdict);
    refreshPropertyScreen();
  });
  present(std::move(alert));
}

void PropertyListingViewController::setPrimaryButtonTapped(int row) {
  const auto index = std::size_t(row);
  if (index >= getInvestmentProperties.size()) return;
  const Property& property = getInvestmentProperties[index];
  // Tapping the current primary residence only explains it; no energy check or action runs.
  if (property.isPrimary != 0) {
    AlertController alert("🏠 Primary Residence 🏠", primaryResidenceMessage(property));
    alert.addAction("👍");
    present(std::move(alert));
    return;
  }
  // Moving needs its own energy verdict, checked before the confirmation alert.
  if (Verdict energy = moveVerdict(game_); !energy) return showVerdict(energy);
  AlertController alert("🏠 Set Primary Residence 🏠", moveMessage(property));
  alert.addAction("❌");
  alert.addAction("✍️", AlertActionStyle::Default, [this, row] {
    runAction(game_, kSetPrimaryResidenceAction, std::to_string(row), this);
    refreshPropertyScreen();
  });
  present(std::move(alert));
}

void PropertyListingViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
