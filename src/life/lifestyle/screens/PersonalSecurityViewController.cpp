/*
 * Builds the security screen and keeps it in step with the game's security state. loadView creates
 * the risk card, the incident-history button, four plan cards from the parallel arrays and
 * securityPlans(), and the cancel button. viewDidLoad then styles them and fills in the risk
 * sentence and prices. A plan tap or a cancel runs the matching game action and relabels the
 * buttons locally. Each per-plan array in the header is indexed 0 to 3, while planButton takes 1
 * to 4.
 */
#include "life/lifestyle/screens/PersonalSecurityViewController.hpp"

#include "life/lifestyle/LifestyleActions.hpp"
#include "life/lifestyle/SecurityCheck.hpp"
#include "life/lifestyle/screens/LifestyleRoutes.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

namespace {
constexpr const char* kSelectPlanTitle = "Select this service";
constexpr const char* kCurrentPlanTitle = "Current plan";
constexpr const char* kPlanDescriptions[4] = {"Cameras, alarms and a patrol around your home.",
                                              "One trained bodyguard at your side in public.",
                                              "A close-protection team for you and your travel.",
                                              "A discreet detail, day and night, wherever you are."};
// Each row holds one plan card's object names, in the order view, select button, price label,
// title label, description label; loadView reads them by those column indexes (0, 1, 2, 3, 4).
constexpr const char* kPlanOutletNames[4][5] = {
    {"serviceView1", "selectPlanButton1", "servicePriceLabel1", "titleLabel1", "descriptionLabel1"},
    {"serviceView2", "selectPlanButton2", "servicePriceLabel2", "titleLabel2", "descriptionLabel2"},
    {"serviceView3", "selectPlanButton3", "servicePriceLabel3", "titleLabel3", "descriptionLabel3"},
    {"serviceView4", "selectPlanButton4", "servicePriceLabel4", "titleLabel4", "descriptionLabel4"}};
}  // namespace

PersonalSecurityViewController::PersonalSecurityViewController(Game& game) : game_(game) {}

void PersonalSecurityViewController::loadView() {
  const DatabasePage page = makeDatabasePage(this, true);
  page.header->setText("🛡 SECURITY");
  page.close->onTap([this] { closeButton(); });
  QVBoxLayout* column = page.column;
  auto* infoButton = makeLinkButton(this, "infoButton1", "ⓘ About security");
  infoButton->onTap([this] { infoButton1(); });
  column->addWidget(infoButton);
  // The risk's colours read on a dark card.
  View* riskCard = makeCard(this, "riskCard", palette::darkRow, 10);
  riskAssessmentLabel = makeLabel(riskCard, "riskAssessmentLabel");
  columnLayout(riskCard, 10, 0)->addWidget(riskAssessmentLabel);
  column->addWidget(riskCard);
  securityDetailButton =
      outlet(tileButton(this, "📋 Incident History", toQColor(palette::blackUI), 40), "securityDetailButton");
  securityDetailButton->setTitleColor(toQColor(palette::whiteUI));
  securityDetailButton->onTap([this] { performSegue(kGoToSecurityHistory); });
  column->addWidget(securityDetailButton);
  // Each pass fills slot i of all five per-plan arrays, so the arrays stay parallel with
  // securityPlans()[i] and kPlanDescriptions[i].
  for (std::size_t i = 0; i < 4; ++i) {
    View* view = serviceViews[i] = makeCard(this, kPlanOutletNames[i][0], palette::groupedBackground, 0);
    auto* rows = columnLayout(view, 10, 4);
    titleLabels[i] = darkLabel(view, kPlanOutletNames[i][3], 1);
    titleLabels[i]->setFontName(kDemiBold, TextSize::Callout);
    titleLabels[i]->setText(securityPlans()[i].title);
    servicePriceLabels[i] = darkLabel(view, kPlanOutletNames[i][2], 1);
    descriptionLabels[i] = darkLabel(view, kPlanOutletNames[i][4]);
    descriptionLabels[i]->setFontName(kMedium, TextSize::Footnote);
    // The plan's bonus is added to its sentence; a bonus of 10 gives "... around your home.
    // Protection +10."
    descriptionLabels[i]->setText(kPlanDescriptions[i] + std::string(" Protection +") +
                                  std::to_string(securityPlans()[i].bonus) + ".");
    selectPlanButtons[i] =
        outlet(tileButton(view, kSelectPlanTitle, toQColor(palette::blackUI), 40), kPlanOutletNames[i][1]);
    selectPlanButtons[i]->setTitleColor(toQColor(palette::whiteUI));
    // i is captured by value and shifted to the 1-based plan number that planButton expects, so
    // the first card sends 1.
    selectPlanButtons[i]->onTap([this, i] { planButton(i + 1); });
    // The card's order from top to bottom is title, price, description, then the select button.
    for (QWidget* widget :
         {static_cast<QWidget*>(titleLabels[i]), static_cast<QWidget*>(servicePriceLabels[i]),
          static_cast<QWidget*>(descriptionLabels[i]), static_cast<QWidget*>(selectPlanButtons[i])})
      rows->addWidget(widget);
    column->addWidget(view);
  }
  cancelButton = outlet(tileButton(this, "Cancel Security", toQColor(palette::whiteUI), 40), "cancelButton");
  cancelButton->setTitleColor(toQColor(palette::blackUI));
  cancelButton->onTap([this] { cancelButtonAction(); });
  column->addWidget(cancelButton);
  column->addStretch(1);
}

void PersonalSecurityViewController::viewDidLoad() {
  // The history button is hidden before showRiskAssessment runs, because that call shows it again
  // only when there is incident history; swapping the order would leave it always hidden.
  securityDetailButton->setHidden(true);
  for (std::size_t i = 0; i < 4; ++i) {
    serviceViews[i]->setCornerRadius(10);
    selectPlanButtons[i]->setCornerRadius(10);
    servicePriceLabels[i]->setAdjustsFontSizeToFitWidth(true, 0.5);
    titleLabels[i]->setAdjustsFontSizeToFitWidth(true, 0.5);
  }
  securityDetailButton->setCornerRadius(10);
  showRiskAssessment();
  showPlanPrices();
}

void PersonalSecurityViewController::showRiskAssessment() {
  const RiskProfile profile = riskProfile(game_);
  const TextAttributes plain = face(kMedium, TextSize::Footnote, palette::whiteUI);
  const auto number = [](const Color& color) { return face(kDemiBold, TextSize::Footnote, color); };
  // The sentence is built from plain runs and bold number runs. For example, risk 35, 3 attempts,
  // no losses and 2 prevented gives "Based on your fame, you have a 35% risk profile. There have
  // been 3 security incidents. Your security team has prevented 2 of them."
  AttributedString text("Based on your fame, you have a ", plain);
  text.append(std::to_string(profile.risk) + "%", number(riskColor(profile.risk)));
  text.append(" risk profile.", plain);
  if (profile.hasHistory) {
    securityDetailButton->setHidden(false);
    text.append(" There have been", plain);
    text.append(" " + std::to_string(profile.attempts) + " ", number(palette::pinkPaletteUI));
    text.append("security incidents", plain);
    // The damages clause is added only for a positive loss, so a zero total leaves it out
    // entirely.
    if (profile.moneyLosses > 0) {
      text.append(" resulting in", plain);
      text.append(" " + wholeCurrencyFormatter().format(profile.moneyLosses), number(palette::pinkPaletteUI));
      text.append(" in damages", plain);
    }
    text.append(". Your security team has prevented", plain);
    text.append(" " + std::to_string(profile.prevented), number(palette::yellowUI));
    text.append(" of them.", plain);
  }
  riskAssessmentLabel->setAttributedText(text);
}

void PersonalSecurityViewController::showPlanPrices() {
  const std::string symbol = currencySymbol();
  for (std::size_t i = 0; i < 4; ++i) {
    // The price is shown as the currency symbol, the whole number of the weekly price (the cast
    // drops any fraction, so 249.9 shows as 249), then "/wk", with the number in a larger size.
    AttributedString price(symbol, face(kDemiBold, TextSize::Grade, palette::blackUI));
    price.append(std::to_string(std::int64_t(securityPlans()[i].price)),
                 face(kDemiBold, TextSize::Display, palette::blackUI));
    price.append("/wk", face(kDemiBold, TextSize::Grade, palette::blackUI));
    servicePriceLabels[i]->setAttributedText(price);
  }
  if (hasSecurityLine(game_)) {
    // planInForce's value is used directly as a 0-based index into the four buttons. If there is a
    // line but no plan, the titles keep whatever they already show.
    if (const auto plan = planInForce(game_)) selectPlanButtons[*plan]->setTitle(kCurrentPlanTitle);
    cancelButton->setHidden(false);
  } else {
    // With no security line, every button goes back to the select title and cancel is hidden.
    resetPlanButtonTitles();
    cancelButton->setHidden(true);
  }
}

void PersonalSecurityViewController::resetPlanButtonTitles() {
  for (Button* button : selectPlanButtons) button->setTitle(kSelectPlanTitle);
}

void PersonalSecurityViewController::planButton(std::size_t plan) {
  // Any number outside 1 to 4 is ignored before it can index the arrays.
  if (plan < 1 || plan > 4) return;
  tapBounceWithHaptic(selectPlanButtons[plan - 1]);
  // All titles are reset first, so only the tapped plan ends up labelled as current.
  resetPlanButtonTitles();
  // The action receives the 0-based plan index as text. The button's title is set whatever the
  // action returns.
  runAction(game_, kSelectSecurityPlanAction, std::to_string(plan - 1), this);
  selectPlanButtons[plan - 1]->setTitle(kCurrentPlanTitle);
}

void PersonalSecurityViewController::cancelButtonAction() {
  tapBounceWithHaptic(cancelButton);
  // The cancel action takes no argument. Afterwards the buttons are relabelled and cancel is
  // hidden without calling showPlanPrices again.
  runAction(game_, kCancelSecurityPlanAction, {}, this);
  resetPlanButtonTitles();
  cancelButton->setHidden(true);
}

void PersonalSecurityViewController::infoButton1() {
  AlertController alert(
      "🧐 SECURITY 🧐",
      "\nAs your fame grows, crazy fans, paparazzi, stalkers and criminals will start to target you.\n\nRISK "
      "PROFILE\nChance of a security event increases as you become more famous. These events can result in "
      "weekly "
      "energy loss and/or expensive costs. Hiring security to protect yourself and your assets will help "
      "prevent "
      "these events.\n\nENERGY LOSS\nAs more security events happen unprevented, you will start to become "
      "concerned, anxious and worried resulting in diminished energy. Hiring security can help build your "
      "confidence and sense of security. This will help to restore your energy loss.");
  alert.addAction("👍");
  present(std::move(alert));
}

void PersonalSecurityViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
