#include "money/screens/BalanceSheetViewController.hpp"

#include <QGridLayout>

#include "money/MoneyActions.hpp"
#include "money/MoneyText.hpp"
#include "money/Statements.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

namespace {

// A block's title: its word, then its change in the gain or loss colour (none for 0).
AttributedString blockTitle(const std::string& word, double change, const Color& gain) {
  AttributedString title(word, face(kDemiBold, TextSize::Small));
  if (change != 0.0)
    title.append(changePercentText(change),
                 face(kDemiBold, TextSize::Tiny, change > 0.0 ? gain : palette::pinkPaletteUI));
  return title;
}

}  // namespace

BalanceSheetViewController::BalanceSheetViewController(Game& game) : game_(game) {}

void BalanceSheetViewController::loadView() {
  // A dark page: the gain and loss colours are light.
  setBackgroundColor(toQColor(palette::charcoal));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 12, 0, 0);
  outer->setSpacing(Spacing::Tight);
  Button* close = makeCloseButton(this);
  Label* header = makeLabel(this, "headerLabel", 1);
  header->setFontName(kDemiBold, TextSize::Title3);
  header->setTextColor(toQColor(palette::whiteUI));
  header->setAlignment(Qt::AlignCenter);
  header->setText("Balance Sheet");
  QHBoxLayout* bar = makeTopBar(close, header);
  bar->setContentsMargins(12, 0, 12, 0);
  outer->addLayout(bar);
  QVBoxLayout* column = makeScrollingColumn(this, outer);

  auto section = [&](const char* name, const char* caption) {
    View* card = makeCard(this, name, palette::darkCard, 10);
    auto* grid = new QGridLayout(card);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setHorizontalSpacing(Spacing::Standard);
    grid->setVerticalSpacing(Spacing::Tight);
    Label* heading = makeLabel(card, (std::string(name) + "Caption").c_str(), 1);
    heading->setAttributedText(
        AttributedString(caption, kerned(kDemiBold, TextSize::Caption, palette::lightText, 2.0)));
    grid->addWidget(heading, 0, 0, 1, 2);
    column->addWidget(card);
    return std::pair{card, grid};
  };
  auto row = [](View* card, QGridLayout* grid, Label*& title, const char* titleName,
                const std::string& caption, Label*& value, const char* valueName) {
    title = makeLabel(card, titleName, 0);
    title->setTextColor(toQColor(palette::lightText));
    title->setFontName(kDemiBold, TextSize::Small);
    title->setText(caption);
    value = makeLabel(card, valueName, 1);
    value->setTextColor(toQColor(palette::whiteUI));
    value->setFontName(kDemiBold, TextSize::Body);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int at = grid->rowCount();
    grid->addWidget(title, at, 0);
    grid->addWidget(value, at, 1);
  };
  Label* caption = nullptr;  // the fixed captions are the layout's own

  auto [expenses, expenseGrid] = section("expenseView", "WEEKLY EXPENSES");
  row(expenses, expenseGrid, caption, "lifestyleCaption", "Lifestyle", lifestyleExpenseLabel,
      "lifestyleExpenseLabel");
  row(expenses, expenseGrid, caption, "insuranceCaption", "Insurance", insuranceLabel, "insuranceLabel");
  row(expenses, expenseGrid, caption, "propertyTaxCaption", "Property Tax", propertyTaxLabel,
      "propertyTaxLabel");
  row(expenses, expenseGrid, caption, "payrollCaption", "Payroll", payrollExpenseLabel,
      "payrollExpenseLabel");
  row(expenses, expenseGrid, caption, "securityCaption", "Security", securityLabel, "securityLabel");
  row(expenses, expenseGrid, caption, "actingCaption", "Acting Classes (This Year)", actingExpenseLabel,
      "actingExpenseLabel");

  auto [income, incomeGrid] = section("incomeView", "INCOME THIS YEAR");
  row(income, incomeGrid, caption, "sessionCaption", "Session Fees", sessionIncomeLabel,
      "sessionIncomeLabel");
  row(income, incomeGrid, caption, "buyoutCaption", "Buyouts", buyoutIncomeLabel, "buyoutIncomeLabel");
  row(income, incomeGrid, caption, "residualCaption", "Residuals", residualIncomeLabel,
      "residualIncomeLabel");
  row(income, incomeGrid, caption, "endorsementCaption", "Endorsements (Weekly)", endorsementLabel,
      "endorsementLabel");
  row(income, incomeGrid, caption, "royaltyCaption", "Royalties", royaltyIncomeLabel, "royaltyIncomeLabel");

  auto [assets, assetGrid] = section("assetView", "ASSETS");
  row(assets, assetGrid, propertyTitleLabel, "propertyTitleLabel", "", propertyValueLabel,
      "propertyValueLabel");
  row(assets, assetGrid, angelInvestmentTitleLabel, "angelInvestmentTitleLabel", "Bankroll Capital Invested",
      angelInvestmentLabel, "angelInvestmentLabel");
  row(assets, assetGrid, angelInvestmentReturnTitleLabel, "angelInvestmentReturnTitleLabel", "",
      angelInvestmentReturnLabel, "angelInvestmentReturnLabel");
  row(assets, assetGrid, garageTitleLabel, "garageTitleLabel", "", garageLabel, "garageLabel");

  auto [worth, worthGrid] = section("netWorthView", "NET WORTH");
  row(worth, worthGrid, caption, "netWorthCaption", "Cash, Property, Capital and Vehicles", netWorthLabel,
      "netWorthLabel");
  netWorthLabel->setFontName(kBold, TextSize::Title2);
  column->addStretch(1);
  close->onTap([this] { closeButton(); });
}

void BalanceSheetViewController::viewDidLoad() {
  const BalanceSheet sheet = *runAction(game_, kBalanceSheetAction, {}, this).as<BalanceSheet>();
  lifestyleExpenseLabel->setText(fullMoneyText(sheet.lifestyle));
  insuranceLabel->setText(fullMoneyText(sheet.insurance));
  propertyTaxLabel->setText(fullMoneyText(sheet.propertyTax));
  payrollExpenseLabel->setText(fullMoneyText(sheet.payroll));
  securityLabel->setText(fullMoneyText(sheet.security));
  actingExpenseLabel->setText(fullMoneyText(static_cast<double>(sheet.acting)));

  sessionIncomeLabel->setText(fullMoneyText(sheet.session));
  buyoutIncomeLabel->setText(fullMoneyText(sheet.buyout));
  residualIncomeLabel->setText(fullMoneyText(sheet.residuals));
  endorsementLabel->setText(fullMoneyText(sheet.endorsements));
  royaltyIncomeLabel->setText(fullMoneyText(sheet.royalties));

  // A value takes the gain or loss colour of its change, and keeps its own when there is none.
  auto colourByChange = [this](Label* label, double change) {
    if (change > 0.0) label->setTextColor(toQColor(greenUI));
    if (change < 0.0) label->setTextColor(toQColor(palette::pinkPaletteUI));
  };
  propertyTitleLabel->setAttributedText(blockTitle("Property ", sheet.propertyChange, greenUI));
  propertyValueLabel->setText(fullMoneyText(sheet.property));
  colourByChange(propertyValueLabel, sheet.propertyChange);

  angelInvestmentReturnTitleLabel->setAttributedText(
      blockTitle("Bankroll Capital Returned ", sheet.angelChange, greenUI));
  angelInvestmentLabel->setText(fullMoneyText(sheet.angelInvested));
  angelInvestmentLabel->setTextColor(toQColor(greenUI));
  angelInvestmentReturnLabel->setText(fullMoneyText(sheet.angelReturned));

  garageTitleLabel->setAttributedText(blockTitle("Garage ", sheet.garageChange, greenUI));
  garageLabel->setText(fullMoneyText(sheet.garage));
  colourByChange(garageLabel, sheet.garageChange);
  netWorthLabel->setText(fullMoneyText(sheet.netWorth));
}

void BalanceSheetViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
