/*
 * Builds a dark, read-only balance sheet of four cards (weekly expenses, income this year, assets
 * and net worth), each a caption over a two-column grid of titles and values. loadView creates
 * every label, and viewDidLoad fills them from one run of the balance sheet action, so loadView
 * must come first. The property and garage rows, and the capital-returned row, get a title that
 * carries their percentage change. The property and garage values are also coloured by the sign of
 * that change.
 */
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
  // For example, a change of 0.05 appends changePercentText(0.05) in the gain colour, while -0.05
  // appends it in pink. A change of exactly 0 leaves only the word.
  AttributedString title(word, face(kDemiBold, TextSize::Small));
  if (change != 0.0)
    title.append(changePercentText(change),
                 face(kDemiBold, TextSize::Tiny, change > 0.0 ? gain : palette::pinkPaletteUI));
  return title;
}

// A dark card of the statement: its kerned caption over a grid of rows.
struct StatementSection {
  View* card = nullptr;
  QGridLayout* grid = nullptr;
};

StatementSection statementSection(QWidget* screen, QVBoxLayout* column, const char* name,
                                  const char* caption) {
  View* card = makeCard(screen, name, palette::darkCard, 10);
  auto* grid = new QGridLayout(card);
  grid->setContentsMargins(12, 10, 12, 10);
  grid->setHorizontalSpacing(Spacing::Standard);
  grid->setVerticalSpacing(Spacing::Tight);
  // The caption label is named after its card, for example "expenseViewCaption".
  Label* heading = makeLabel(card, (std::string(name) + "Caption").c_str(), 1);
  heading->setAttributedText(
      AttributedString(caption, kerned(kDemiBold, TextSize::Caption, palette::lightText, 2.0)));
  // The caption spans both columns of row 0, so the first statementRow lands in row 1.
  grid->addWidget(heading, 0, 0, 1, 2);
  column->addWidget(card);
  return {card, grid};
}

// One row of a section: its title in the light grey and its value right-aligned in white.
void statementRow(const StatementSection& section, Label*& title, const char* titleName,
                  const std::string& caption, Label*& value, const char* valueName) {
  title = makeLabel(section.card, titleName, 0);
  title->setTextColor(toQColor(palette::lightText));
  title->setFontName(kDemiBold, TextSize::Small);
  title->setText(caption);
  value = makeLabel(section.card, valueName, 1);
  value->setTextColor(toQColor(palette::whiteUI));
  value->setFontName(kDemiBold, TextSize::Body);
  value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // rowCount is the next free row: 1 after the caption alone, 2 after one row, and so on. Each
  // call therefore appends below the last.
  const int at = section.grid->rowCount();
  section.grid->addWidget(title, at, 0);
  section.grid->addWidget(value, at, 1);
}

}  // namespace

BalanceSheetViewController::BalanceSheetViewController(Game& game) : game_(game) {}

void BalanceSheetViewController::loadView() {
  // A dark page: the gain and loss colours are light.
  const DarkSheet sheet = makeDarkSheet(this, "headerLabel", TextSize::Title3, Spacing::Tight, false);
  sheet.header->setText("Balance Sheet");
  QVBoxLayout* column = sheet.column;
  // This is a throwaway out-parameter for rows whose title is never changed again. Each call
  // overwrites it.
  Label* caption = nullptr;  // the fixed captions are the layout's own

  const StatementSection expenses = statementSection(this, column, "expenseView", "WEEKLY EXPENSES");
  statementRow(expenses, caption, "lifestyleCaption", "Lifestyle", lifestyleExpenseLabel,
               "lifestyleExpenseLabel");
  statementRow(expenses, caption, "insuranceCaption", "Insurance", insuranceLabel, "insuranceLabel");
  statementRow(expenses, caption, "propertyTaxCaption", "Property Tax", propertyTaxLabel, "propertyTaxLabel");
  statementRow(expenses, caption, "payrollCaption", "Payroll", payrollExpenseLabel, "payrollExpenseLabel");
  statementRow(expenses, caption, "securityCaption", "Security", securityLabel, "securityLabel");
  statementRow(expenses, caption, "actingCaption", "Acting Classes (This Year)", actingExpenseLabel,
               "actingExpenseLabel");

  const StatementSection income = statementSection(this, column, "incomeView", "INCOME THIS YEAR");
  statementRow(income, caption, "sessionCaption", "Session Fees", sessionIncomeLabel, "sessionIncomeLabel");
  statementRow(income, caption, "buyoutCaption", "Buyouts", buyoutIncomeLabel, "buyoutIncomeLabel");
  statementRow(income, caption, "residualCaption", "Residuals", residualIncomeLabel, "residualIncomeLabel");
  statementRow(income, caption, "endorsementCaption", "Endorsements (Weekly)", endorsementLabel,
               "endorsementLabel");
  statementRow(income, caption, "royaltyCaption", "Royalties", royaltyIncomeLabel, "royaltyIncomeLabel");

  const StatementSection assets = statementSection(this, column, "assetView", "ASSETS");
  // These asset titles start empty because viewDidLoad sets them with their change through
  // blockTitle.
  statementRow(assets, propertyTitleLabel, "propertyTitleLabel", "", propertyValueLabel,
               "propertyValueLabel");
  // This title keeps its fixed text; its value gets no change colour.
  statementRow(assets, angelInvestmentTitleLabel, "angelInvestmentTitleLabel", "Bankroll Capital Invested",
               angelInvestmentLabel, "angelInvestmentLabel");
  statementRow(assets, angelInvestmentReturnTitleLabel, "angelInvestmentReturnTitleLabel", "",
               angelInvestmentReturnLabel, "angelInvestmentReturnLabel");
  statementRow(assets, garageTitleLabel, "garageTitleLabel", "", garageLabel, "garageLabel");

  const StatementSection worth = statementSection(this, column, "netWorthView", "NET WORTH");
  statementRow(worth, caption, "netWorthCaption", "Cash, Property, Capital and Vehicles", netWorthLabel,
               "netWorthLabel");
  // This must follow statementRow, which has already given the value the Body font; here it is
  // enlarged to bold Title2.
  netWorthLabel->setFontName(kBold, TextSize::Title2);
  // The trailing stretch keeps the cards packed at the top of the page.
  column->addStretch(1);
  sheet.close->onTap([this] { closeButton(); });
}

void BalanceSheetViewController::viewDidLoad() {
  // A failed action falls back to a default BalanceSheet, whose values are shown as they are.
  const BalanceSheet sheet = runAction(game_, kBalanceSheetAction, {}, this).valueOr(BalanceSheet{});
  lifestyleExpenseLabel->setText(fullMoneyText(sheet.lifestyle));
  insuranceLabel->setText(fullMoneyText(sheet.insurance));
  propertyTaxLabel->setText(fullMoneyText(sheet.propertyTax));
  payrollExpenseLabel->setText(fullMoneyText(sheet.payroll));
  securityLabel->setText(fullMoneyText(sheet.security));
  // The acting figure is cast to double to fit fullMoneyText.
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
  // greenUI is passed as the gain colour, so a title's change and its value share the same green.
  propertyTitleLabel->setAttributedText(blockTitle("Property ", sheet.propertyChange, greenUI));
  propertyValueLabel->setText(fullMoneyText(sheet.property));
  colourByChange(propertyValueLabel, sheet.propertyChange);

  angelInvestmentReturnTitleLabel->setAttributedText(
      blockTitle("Bankroll Capital Returned ", sheet.angelChange, greenUI));
  angelInvestmentLabel->setText(fullMoneyText(sheet.angelInvested));
  // Capital invested is always green. Capital returned stays white, and its change appears only in
  // its title.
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
