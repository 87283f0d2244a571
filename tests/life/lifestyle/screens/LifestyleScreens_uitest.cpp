/*
 * Drives the lifestyle screens through a UI harness with the week, database, social and lifestyle
 * routes registered, tapping controls by name and reading labels, alerts, table rows, console
 * output and the store. The cases cover the energy cost of opening the property listings, the
 * empty and filled garage and portfolio, how dealer rows title their price, a food tier's effect
 * on maximum energy, locale-dependent plan prices, and the security screen's risk line and event
 * history. A last test checks the catalogue pictures: each listing's picture must be of its kind,
 * vehicles must span at least half their image width, and no two listings in one list may look
 * alike.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "career/database/screens/DatabaseRoutes.hpp"
#include "life/lifestyle/Homes.hpp"
#include "life/lifestyle/Lifestyle.hpp"
#include "life/lifestyle/Vehicles.hpp"
#include "life/lifestyle/screens/LifestyleRoutes.hpp"
#include "life/lifestyle/screens/PropertyListingViewController.hpp"
#include "life/lifestyle/screens/TransportationOptionsViewController.hpp"
#include "life/relationships/screens/SocialRoutes.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/AssetCatalog.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableView.hpp"
#include "support/ui/UiHarness.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "week/screens/WeekRoutes.hpp"

namespace lumora::testing {
namespace {

// The hub's class name, compared with ui.top() to tell that a tap left the hub on screen.
const char* const kLifestyleHub = "LifestyleViewController";

class LifestyleScreensTest : public ::testing::Test {
 protected:
  LifestyleScreensTest()
      : ui([](Storyboard& board) {
          registerWeekRoutes(board);
          registerDatabaseRoutes(board);
          registerSocialRoutes(board);
          registerLifestyleRoutes(board);
        }) {
    // The locale is set before any screen is shown so currency text is US formatted; cash 10,000
    // and year 2030 are the baseline the cases build on.
    setCurrentLocale("en_US");
    ui.state().enterPlayerDetails = 1;
    ui.state().totalCashAvailable = 10'000;
    ui.state().yearNumber = 2030;
  }
  // Resets the locale so the one set here or by a case does not carry into later tests.
  ~LifestyleScreensTest() override { setCurrentLocale(""); }

  void showHub() {
    ui.show(kLifestyleHub);
    // Feedback is cleared after showing, so bounce counts reflect only the taps the case makes.
    ui.feedback().clear();
  }
  int rows(const char* table) { return ui.find<TableView>(table)->numberOfRows(0); }
  // Scrolls the row into view so its cell exists, then returns its offer button; the cast must
  // succeed, since its result is dereferenced unchecked.
  Button& vehicleButton(int row) {
    auto* cell = dynamic_cast<TransportationOptionTableViewCell*>(
        ui.find<TableView>("transportationTableView")->scrollToItem(IndexPath{0, row}));
    return *cell->offerButton;
  }

  UiHarness ui;
};

TEST_F(LifestyleScreensTest, TheListingsCostTenEnergyKeptInTheSave) {
  struct Case {
    std::int64_t energy;
    bool opens;
  };
  // 9 energy is one short of the listings' cost of 10: the hub stays, the cost label bounces and
  // energy is untouched; 10 opens the listings and leaves 0, which is also saved.
  for (const Case& c : {Case{9, false}, Case{10, true}}) {
    ui.state().totalEnergyAvailable = c.energy;
    showHub();
    ui.tap("button5");
    EXPECT_EQ(ui.top()->className(), c.opens ? "PropertyListingViewController" : kLifestyleHub) << c.energy;
    EXPECT_EQ(ui.state().totalEnergyAvailable, c.opens ? 0 : 9);
    EXPECT_EQ(ui.feedback().bounceCount("propertyCostLabel"), c.opens ? 0 : 1);
    // Neither case raises an alert; the shortfall is signalled only by the bounce.
    EXPECT_EQ(ui.alert(), nullptr);
    if (c.opens) {
      EXPECT_EQ(ui.store().integerForKey("totalEnergyAvailable"), 0);
      EXPECT_EQ(ui.text("headerlabel"), "Sothybe's");
      EXPECT_EQ(ui.text("realEstateIndexLabel"), "Index: 1.000%");
    }
  }
}

TEST_F(LifestyleScreensTest, EmptyGarageAndPortfolioAnswerWithTheirAlerts) {
  showHub();
  // With nothing owned each portfolio button raises an alert instead of navigating, and the hub is
  // still on top once both are answered.
  ui.tap("transportationPortfolioButton");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "🏎 Empty Garage 🛩");
  EXPECT_EQ(ui.alert()->message, "\nYou do not own any vehicles.");
  ui.answer("👍");
  ui.tap("propertyPortfolio");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "💰No Property Owned💰");
  EXPECT_EQ(ui.alert()->message, "\nYou do not own any property yet.");
  ui.answer("👍");
  EXPECT_EQ(ui.top()->className(), kLifestyleHub);
  EXPECT_EQ(ui.feedback().bounceCount("transportationPortfolioButton"), 0);
}

TEST_F(LifestyleScreensTest, TheGarageAndPortfolioShowWhatIsOwned) {
  ui.game().allTransportationOwnedList.push_back(Transportation{.title = "Scooter",
                                                                .id = 7001,
                                                                .pricePaid = 500,
                                                                .weeklyCost = 25,
                                                                .imageName = "transport1.png",
                                                                .yearPurchased = 2030});
  ui.game().allPropertyList.push_back(Property{.propertyTitle = "Peak Living",
                                               .propertyId = 5001,
                                               .propertyLocation = "Portland, OR",
                                               .pricePaid = 1'000'000,
                                               .realEstateIndex = 1.0,
                                               .imageName = "house2.png",
                                               .transactionFee = 0.06,
                                               .isPrimary = 1,
                                               .energyBoost = 4});
  // Index 1.2 values the 1,000,000 house at 1,200,000; only 3 energy shows the portfolio opens
  // without the listings' cost of 10.
  ui.state().realEstateIndex = 1.2;
  ui.state().totalEnergyAvailable = 3;
  showHub();
  ui.tap("transportationPortfolioButton");
  EXPECT_EQ(ui.text("headerlabel"), "GARAGE");
  // The subtitle carries the owned vehicle's weeklyCost of 25.
  EXPECT_EQ(ui.text("subLabel"), "Weekly Insurance: $25");
  ASSERT_EQ(rows("transportationTableView"), 1);
  // A garage row's button shows the price paid, in grey, where a dealer row shows an offer.
  const AttributedString garageTitle = *vehicleButton(0).attributedTitle();
  EXPECT_EQ(garageTitle.plainText(), "$500 ");  // the garage's value keeps its trailing blank
  EXPECT_EQ(garageTitle.runs().at(0).attributes.color, Color(palette::backgroundGreyUI));
  auto* vehicle = dynamic_cast<TransportationOptionTableViewCell*>(
      ui.find<TableView>("transportationTableView")->cellForRow(IndexPath{0, 0}));
  ASSERT_NE(vehicle, nullptr);
  EXPECT_EQ(vehicle->titleLabel->text(), "Scooter");  // the row names what it shows
  ui.dismiss();
  ui.console().clear();
  ui.tap("propertyPortfolio");
  // Opening the portfolio logs the owned properties in this form, listing every field with unset
  // ones at zero.
  EXPECT_TRUE(ui.console().contains(
      "investment prop [Property(propertyTitle: \"Peak Living\", propertyId: 5001, propertyLocation: "
      "\"Portland, OR\", pricePaid: 1000000.0, realEstateIndex: 1.0, bedrooms: 0, bathrooms: 0, sqft: 0, "
      "acres: 0.0, propertyTax: 0, monthlyRent: 0, rentalWeeksRemaining: 0, propertyType: 0, imageName: "
      "\"house2.png\", transactionFee: 0.06, isPrimary: 1, energyBoost: 4)]"));
  EXPECT_EQ(ui.state().totalEnergyAvailable, 3);  // the portfolio costs nothing
  EXPECT_EQ(ui.text("headerlabel"), "Portfolio");
  ASSERT_EQ(rows("propertyListingTableView"), 1);
  auto* cell = dynamic_cast<PropertyListingTableViewCell*>(
      ui.find<TableView>("propertyListingTableView")->cellForRow(IndexPath{0, 0}));
  ASSERT_NE(cell, nullptr);
  // A gain of 200,000 prints as +16.7%, its share of the 1,200,000 estimate rather than of the
  // 1,000,000 paid (which would be 20%).
  EXPECT_NE(cell->priceLabel->text().find("Estimate: $1,200,000\t$200,000↑ (+16.7%)"), std::string::npos);
}

TEST_F(LifestyleScreensTest, ADealerRowShowsItsPriceAloneUnlessItRaisesTheMaximum) {
  // The real 1.1 is the dealer's price factor: every shown price is the sale price × 1.1,
  // truncated and formatted without cents.
  ui.random().reals({1.1});
  for (int row = 0; row < 21; ++row) ui.random().ints({3});  // every catalogue row on offer
  showHub();
  ui.tap("button6");
  auto* dealer = ui.top<TransportationOptionsViewController>();
  ASSERT_NE(dealer, nullptr);
  const std::vector<TransportationOptions>& offers = dealer->getRandomTransportationOptions.offers;
  ASSERT_EQ(offers.size(), 21u);
  ASSERT_EQ(rows("transportationTableView"), 21);
  for (const int row : {0, 10, 11, 20}) {  // the last without a bonus, the first with one
    const TransportationOptions& offer = offers[std::size_t(row)];
    const std::string price = kit::wholeCurrencyFormatter().format(std::trunc(offer.salePrice * 1.1));
    const AttributedString title = *vehicleButton(row).attributedTitle();
    // A row without a bonus shows the price alone in its first run with no colour set; a row with
    // one joins price and "+N MAX ENERGY" with two spaces and greys every run.
    if (offer.energyBonus < 1) {
      EXPECT_EQ(title.runs().front().text, price) << offer.title;
      EXPECT_FALSE(title.runs().front().attributes.color) << "the button's own colour";
    } else {
      EXPECT_EQ(title.plainText(), price + "  +" + std::to_string(offer.energyBonus) + " MAX ENERGY");
      for (const TextRun& run : title.runs())
        EXPECT_EQ(run.attributes.color, Color(palette::backgroundGreyUI));
    }
  }
}

TEST_F(LifestyleScreensTest, AFoodTierConfirmedShowsInTheSubtitleAndDescription) {
  showHub();
  // Option 5 is the house chef at $1,500 a week for +10 energy, while tier 1 shows no energy
  // change.
  ui.tap("button4");
  EXPECT_EQ(ui.text("titleLabel"), "FOOD");
  EXPECT_EQ(ui.text("titleLevelLabel5"), "HOUSE CHEF");
  EXPECT_EQ(ui.text("costLabel5"), "-$1,500");
  EXPECT_EQ(ui.text("energyChangeLabel5"), "+10");
  EXPECT_EQ(ui.text("energyChangeLabel1"), "");
  EXPECT_EQ(ui.text("subtitleLabel"), " Weekly Expenses: $0");
  ui.tap("optionButton5");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "HOUSE CHEF");
  // Confirming sets the weekly expense and raises maximum energy from 100 to 110; clearing it
  // after its own confirmation restores both.
  ui.answer("Confirm");
  EXPECT_EQ(ui.text("subtitleLabel"), " Weekly Expenses: $1,500");
  EXPECT_EQ(ui.state().totalEnergyMax, 110);
  ui.tap("clearExpenseButton");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "Remove House Chef Expense?");
  ui.answer("Confirm");
  EXPECT_EQ(ui.text("subtitleLabel"), " Weekly Expenses: $0");
  EXPECT_EQ(ui.state().totalEnergyMax, 100);
}

TEST_F(LifestyleScreensTest, APlanPriceCarriesTheLocalesSymbolAlone) {
  // Only the currency symbol follows the locale; 1499 has no grouping separator in either.
  for (const auto& [locale, price] : {std::pair{"en_US", "$1499/wk"}, std::pair{"de_DE", "€1499/wk"}}) {
    setCurrentLocale(locale);
    showHub();
    ui.tap("button3");
    EXPECT_EQ(ui.text("servicePriceLabel2"), price) << locale;
    ui.dismiss();
  }
}

TEST_F(LifestyleScreensTest, SecurityPlansAndTheirHistory) {
  // Fame 56 lies in the 51–60 band, so risk is 56 − 15 = 41%.
  ui.state().saveFameLevel = 56;
  showHub();
  ui.tap("button3");
  EXPECT_EQ(ui.text("riskAssessmentLabel"), "Based on your fame, you have a 41% risk profile.");
  // With no plan and no history, both the detail and the cancel buttons are hidden.
  EXPECT_FALSE(ui.find("securityDetailButton")->isVisibleTo(ui.top()));
  EXPECT_FALSE(ui.find("cancelButton")->isVisibleTo(ui.top()));
  EXPECT_EQ(ui.find<Button>("selectPlanButton2")->title(), "Select this service");
  EXPECT_EQ(ui.text("servicePriceLabel2"), "$1499/wk");
  ui.tap("selectPlanButton2");
  EXPECT_EQ(ui.find<Button>("selectPlanButton2")->title(), "Current plan");
  // Plan 2 sets a security bonus of 40 and its button then reads as the current plan.
  EXPECT_EQ(ui.state().securityBonus, 40);
  ui.dismiss();

  // Two tallies: incidents sum the attempts (3 + 1 = 4), damages sum moneyLosses ($800) and
  // prevented sums to 1.
  ui.game().allSecurityEvents = {{.typeOfEvent = 1,
                                  .attempts = 3,
                                  .prevented = 1,
                                  .moneyLosses = 800,
                                  .mostRecentEvent = "A.",
                                  .mostRecentWeek = 4},
                                 {.typeOfEvent = 0,
                                  .attempts = 1,
                                  .mostRecentEvent = "Your security team thwarted an attempted kidnapping.",
                                  .mostRecentWeek = 9}};
  ui.tap("button3");
  EXPECT_EQ(
      ui.text("riskAssessmentLabel"),
      "Based on your fame, you have a 41% risk profile. There have been 4 security incidents resulting in "
      "$800 in damages. Your security team has prevented 1 of them.");
  EXPECT_EQ(ui.find<Button>("selectPlanButton2")->title(), "Current plan");
  EXPECT_TRUE(ui.find("cancelButton")->isVisibleTo(ui.top()));
  // The detail screen describes the week-9 tally, which is also the last, its line lowered to
  // follow "Most recently, ", and lists one row per tally.
  ui.tap("securityDetailButton");
  EXPECT_EQ(ui.top()->className(), "SecurityEventDetailListViewController");
  EXPECT_EQ(ui.text("descriptionLabel"),
            "Most recently, your security team thwarted an attempted kidnapping.");
  EXPECT_EQ(rows("securityDetailTableView"), 2);
}

// The share of the pixels two pictures of one size show differently (by more than a faint
// shade): a listing's picture is its own where another's shows the same.
double differingShare(const QImage& a, const QImage& b) {
  // Both images are converted to one 32-bit format so pixels compare channel by channel; alpha is
  // never compared.
  const QImage one = a.convertToFormat(QImage::Format_ARGB32), two = b.convertToFormat(QImage::Format_ARGB32);
  // Pictures of different sizes count as wholly different.
  if (one.size() != two.size()) return 1;
  int differing = 0;
  for (int y = 0; y < one.height(); ++y)
    for (int x = 0; x < one.width(); ++x) {
      const QRgb p = one.pixel(x, y), q = two.pixel(x, y);
      // A pixel differs when its largest channel gap exceeds 24: red 100 against 130 counts, 100
      // against 120 does not.
      differing += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q))}) > 24;
    }
  // max(1, …) keeps an empty image from dividing by zero; it then yields 0.
  return differing / double(std::max(1, one.width() * one.height()));
}

// How wide what a picture shows is: from the first column to the last with an edge in it (two
// pixels one above the other far apart), where its sky, sea or ground only shade slowly.
int subjectWidth(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  // first starts past the last column and last at −1, so a picture with no edge yields −1 − width
  // + 1 = −width and fails any width check.
  int first = image.width(), last = -1;
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y + 1 < image.height(); ++y) {
      const QRgb p = image.pixel(x, y), q = image.pixel(x, y + 1);
      // One edge is enough to count a column, so the scan breaks to the next; columns run left to
      // right, so last is simply the latest hit.
      if (std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))}) >
          24) {
        first = std::min(first, x);
        last = x;
        break;
      }
    }
  return last - first + 1;
}

// No two listings of one list show one picture: each differs from every other in what it draws,
// and in a patch of pixels at least (a picture shared by two differs in none).
void expectNoTwoAlike(const std::vector<std::pair<std::string, std::string>>& listings) {
  // Every unordered pair is compared once, n listings giving n(n − 1)/2 full-image comparisons.
  for (std::size_t i = 0; i < listings.size(); ++i)
    for (std::size_t j = i + 1; j < listings.size(); ++j) {
      const auto& [title, name] = listings[i];
      const auto& [otherTitle, otherName] = listings[j];
      // Each name must have a picture; the test asserts this before calling.
      const ListingPicture one = *AssetCatalog::listingPicture(name),
                           two = *AssetCatalog::listingPicture(otherName);
      // Two pictures may share a subject if their motifs differ, and the reverse.
      EXPECT_FALSE(one.subject == two.subject && one.motif == two.motif) << title << " and " << otherTitle;
      // At least 3% of their pixels must differ.
      EXPECT_GE(differingShare(AssetCatalog::image(name), AssetCatalog::image(otherName)), 0.03)
          << title << " and " << otherTitle << " look alike";
    }
}

// Every listing shows a picture of what it is, read through the listing's own picture name: a
// home a dwelling, a plot of land its landscape, a vehicle of its sort.
TEST(ListingPicturesTest, EachListingShowsAPictureOfItsKindAndNoTwoAlike) {
  using K = ListingKind;
  const std::map<std::string, ListingKind> vehicleKinds{
      {"Scooter", K::Scooter},
      {"Beater", K::Car},
      {"Classic 4x4", K::Car},
      {"Crossover", K::Car},
      {"Trail Jeep", K::Car},
      {"Sports Coupé", K::Car},
      {"Electric Saloon", K::Car},
      {"Electric Sports Saloon", K::Car},
      {"Luxury 4x4", K::Car},
      {"Supercar", K::Car},
      {"Grand Tourer", K::Car},
      {"Luxury Grand Tourer", K::Car},
      {"Limousine", K::Car},
      {"Prop Plane", K::Plane},
      {"Helicopter", K::Helicopter},
      {"Yacht", K::Yacht},
      {"Mega Yacht", K::Yacht},
      {"Private Jet", K::Plane},
      {"Military Transport", K::Plane},
      {"Stealth Bomber", K::Plane},
      {"Aircraft Carrier", K::Warship},
  };
  // What each subject a picture may have is a picture of: the emoji by what they show, and the
  // drawings by their names. The vehicles are all drawings: an emoji beside them is a third of
  // their size and of another style. A public building (🏛️) is no home and a passenger ship
  // (🛳️, 🚢) no yacht: a listing drawn as one has no kind here.
  const std::map<std::string, ListingKind> subjectKinds{
      {"🏠", K::Dwelling},
      {"🏡", K::Dwelling},
      {"🏘️", K::Dwelling},
      {"🏰", K::Dwelling},
      {"🏢", K::Dwelling},
      {"modern house", K::Dwelling},
      {"vineyard estate", K::Dwelling},
      {"mediterranean villa", K::Dwelling},
      {"lake villa", K::Dwelling},
      {"⛰️", K::Land},
      {"🏔️", K::Land},
      {"🏖️", K::Land},
      {"🏝️", K::Land},

      {"kick scooter", K::Scooter},
      {"beater", K::Car},
      {"classic 4x4", K::Car},
      {"crossover", K::Car},
      {"trail jeep", K::Car},
      {"sports coupé", K::Car},
      {"electric saloon", K::Car},
      {"sports saloon", K::Car},
      {"luxury 4x4", K::Car},
      {"supercar", K::Car},
      {"grand tourer", K::Car},
      {"luxury grand tourer", K::Car},
      {"limousine", K::Car},
      {"prop plane", K::Plane},
      {"business jet", K::Plane},
      {"cargo plane", K::Plane},
      {"flying wing", K::Plane},
      {"helicopter", K::Helicopter},
      {"motor yacht", K::Yacht},
      {"superyacht", K::Yacht},
      {"aircraft carrier", K::Warship},
  };
  // An unlisted subject yields an empty optional, which equals no kind, so a picture drawn as
  // something unlisted fails.
  auto kindOf = [&](const ListingPicture& picture) {
    const auto found = subjectKinds.find(picture.subject);
    return found == subjectKinds.end() ? std::optional<ListingKind>() : found->second;
  };
  TestGame t;
  std::vector<std::pair<std::string, std::string>> homes, vehicles;
  for (const PropertyOptions& row : propertyCatalogue(t.game)) {
    const std::optional<ListingPicture> picture = AssetCatalog::listingPicture(row.imageName);
    ASSERT_TRUE(picture) << row.propertyTitle << " (" << row.imageName << ")";
    // A plot of land is the listing without rooms.
    const ListingKind kind = row.bedrooms > 0 ? K::Dwelling : K::Land;
    EXPECT_EQ(picture->kind, kind) << row.propertyTitle;
    EXPECT_EQ(kindOf(*picture), kind) << row.propertyTitle << " shows " << picture->subject;
    homes.emplace_back(row.propertyTitle, row.imageName);
  }
  // Equal sizes together with each row's lookup below mean the map and the catalogue name the same
  // vehicles, provided titles are unique.
  ASSERT_EQ(transportationCatalogue().size(), vehicleKinds.size());
  for (const TransportationOptions& row : transportationCatalogue()) {
    const std::optional<ListingPicture> picture = AssetCatalog::listingPicture(row.imageName);
    ASSERT_TRUE(picture) << row.title << " (" << row.imageName << ")";
    ASSERT_TRUE(vehicleKinds.count(row.title)) << row.title;
    EXPECT_EQ(picture->kind, vehicleKinds.at(row.title)) << row.title;
    EXPECT_EQ(kindOf(*picture), vehicleKinds.at(row.title)) << row.title << " shows " << picture->subject;
    const QImage image = AssetCatalog::image(row.imageName);
    // Measured by subjectWidth, each vehicle must span at least half its image's width.
    EXPECT_GE(subjectWidth(image), image.width() / 2) << row.title << " is drawn smaller than the other vehicles";
    vehicles.emplace_back(row.title, row.imageName);
  }
  // Homes and vehicles are compared only within their own list.
  expectNoTwoAlike(homes);
  expectNoTwoAlike(vehicles);
}

}  // namespace
}  // namespace lumora::testing
