/*
 * Lays out the money hub and sends each tap to another screen. loadView builds the parts in order:
 * three large statement tiles, eight smaller tiles in a two-column grid each on its own panel,
 * then an achievements tile. It wires each tap to a handler. viewDidLoad only rounds corners, so
 * it needs the outlets that loadView set. Most handlers bounce the tile and perform a segue from
 * MoneyRoutes. The box office and syndication tiles first write a section into game_.selection for
 * the sales report to read. The endorsement and angel-investment tiles first ask for a verdict,
 * and show a notice instead when it refuses.
 */
#include "money/screens/FinancialViewController.hpp"

#include <QGridLayout>

#include "money/MoneyActions.hpp"
#include "money/screens/MoneyRoutes.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/View.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

namespace {
// These colours are converted once, when the file's statics start up, and every tile of the same
// group shares them.
const QColor kPanel = toQColor(palette::groupedBackground);
const QColor kStatements = toQColor(palette::bluePaletteUI);
const QColor kSales = toQColor(palette::paleYellowPaletteUI);
const QColor kIncome = toQColor(palette::greenPaletteUI);
const QColor kStanding = toQColor(palette::purplePaletteUI);
}  // namespace

FinancialViewController::FinancialViewController(Game& game) : game_(game) {}

void FinancialViewController::loadView() {
  // The gradient runs from mint at point {0, 0} to blush at {1, 1}.
  insertGradient(GradientLayer{{toQColor(palette::mint), toQColor(palette::blush)}, {0, 0}, {1, 1}, {}});
  const HubPage page = makeHubPage(this, "💰 Money", toQColor(palette::frosted));
  summaryView = page.summaryView;
  QVBoxLayout* summary = page.column;

  // The three statements.
  balanceSheetButtonOutlet = outlet(
      tileButton(summaryView, "📒 Balance Sheet", kStatements, 50, TextSize::Headline), "balanceSheetButton");
  farbesButtonOutlet = outlet(
      tileButton(summaryView, "💎 Rich List Profile", kStanding, 50, TextSize::Headline), "farbesButton");
  energyButtonOutlet =
      outlet(tileButton(summaryView, "⚡️ Energy Breakdown", kStatements, 50, TextSize::Headline),
             "energyButton");
  summary->addWidget(balanceSheetButtonOutlet);
  summary->addWidget(farbesButtonOutlet);
  summary->addWidget(energyButtonOutlet);

  // Eight tiles, two by two, each on its own panel.
  auto tile = [this](const char* viewName, const char* buttonName, const char* title, const QColor& colour,
                     View*& panel) {
    panel = outlet(cardView(summaryView, kPanel), viewName);
    Button* button = outlet(tileButton(panel, title, colour, 44, TextSize::Subhead), buttonName);
    columnLayout(panel, 6, 0)->addWidget(button);
    return button;
  };
  // Tiles are made in display order, which is not button-number order: button3 comes before
  // button2, for example.
  button1 = tile("view1", "button1", "🍿 Box Office", kSales, view1);
  button3 = tile("view3", "button3", "📺 Syndication", kSales, view3);
  button2 = tile("view2", "button2", "🧾 Residuals", kIncome, view2);
  button7 = tile("view7", "button7", "💵 Royalties", kIncome, view7);
  button4 = tile("view4", "button4", "👼 Angel Investments", kIncome, view4);
  button6 = tile("view6", "button6", "🤝 Endorsements", kIncome, view6);
  button5 = tile("view5", "button5", "⭐️ Bankable 100", kStanding, view5);
  button8 = tile("view8", "button8", "🏦 Vault", kStanding, view8);
  auto* grid = new QGridLayout;
  grid->setSpacing(Spacing::Standard);
  // Index i goes to row i / 2, column i % 2. view2 is at index 2, so it lands in row 1, column 0.
  // view8 is at index 7, so it lands in row 3, column 1.
  View* const order[] = {view1, view3, view2, view7, view4, view6, view5, view8};
  for (int i = 0; i < 8; ++i) grid->addWidget(order[i], i / 2, i % 2);
  summary->addLayout(grid);

  achievementButtonOutlet = outlet(
      tileButton(summaryView, "🏆 Achievements", kStanding, 50, TextSize::Headline), "achievementButton");
  summary->addWidget(achievementButtonOutlet);
  summary->addStretch(1);

  // Each numbered button maps to its handler as the header's comments list; button2, for instance,
  // opens recent residuals.
  balanceSheetButtonOutlet->onTap([this] { balanceSheetButton(); });
  energyButtonOutlet->onTap([this] { energyButton(); });
  farbesButtonOutlet->onTap([this] { farbesButton(); });
  button1->onTap([this] { boxOfficeButton(); });
  button2->onTap([this] { recentResidualButton(); });
  button3->onTap([this] { syndicationButton(); });
  button4->onTap([this] { angelInvestmentListButton(); });
  button5->onTap([this] { bankabilityButton(); });
  button6->onTap([this] { endorsementButton(); });
  button7->onTap([this] { recentRoyaltyButton(); });
  button8->onTap([this] { vaultButton(); });
  achievementButtonOutlet->onTap([this] { achievementButton(); });
}

// Each of these pointers was set in loadView, and this loop uses them directly.
void FinancialViewController::viewDidLoad() {
  for (View* view : {summaryView, view1, view2, view3, view4, view5, view6, view7, view8})
    view->setCornerRadius(10);
  achievementButtonOutlet->setCornerRadius(12);
  for (Button* button : {farbesButtonOutlet, energyButtonOutlet, balanceSheetButtonOutlet})
    button->setCornerRadius(10);
  for (Button* button : {button1, button2, button3, button4, button5, button6, button7, button8})
    button->setCornerRadius(8);
}

// The three statements open by the layout's own segues, after the feedback.
void FinancialViewController::balanceSheetButton() {
  // The bounce feedback plays first, and the segue named in MoneyRoutes follows.
  bounceAndPerformSegue(*this, balanceSheetButtonOutlet, kGoToBalanceSheet);
}

void FinancialViewController::energyButton() {
  bounceAndPerformSegue(*this, energyButtonOutlet, kGoToEnergyBreakdown);
}

void FinancialViewController::farbesButton() {
  bounceAndPerformSegue(*this, farbesButtonOutlet, kGoToFarbes);
}

void FinancialViewController::recentResidualButton() {
  bounceAndPerformSegue(*this, button2, kGoToRecentResiduals);
}

void FinancialViewController::recentRoyaltyButton() {
  bounceAndPerformSegue(*this, button7, kGoToRecentRoyalties);
}

// The section is written before the segue, because MovieSalesViewController reads
// game_.selection.movieSalesSection when it loads. Box office passes 0 and syndication passes 1.
void FinancialViewController::openSales(Button* button, std::int64_t section) {
  game_.selection.movieSalesSection = section;  // a selection for the report, never stored
  bounceAndPerformSegue(*this, button, kGoToMovieSales);
}

void FinancialViewController::boxOfficeButton() {
  openSales(button1, 0);
}

void FinancialViewController::syndicationButton() {
  openSales(button3, 1);
}

void FinancialViewController::bankabilityButton() {
  bounceAndPerformSegue(*this, button5, kGoToBankability);
}

void FinancialViewController::achievementButton() {
  bounceAndPerformSegue(*this, achievementButtonOutlet, kGoToAchievements);
}

void FinancialViewController::vaultButton() {
  bounceAndPerformSegue(*this, button8, kGoToVault);
}

void FinancialViewController::endorsementButton() {
  // The tile bounces whatever the verdict. The segue is then performed directly, so there is no
  // second bounce.
  tapBounceWithHaptic(button6);
  const Verdict verdict = signedEndorsementsVerdict(game_);
  if (verdict) {
    performSegue(kGoToSignedEndorsements);
    return;
  }
  presentNotice(verdict.title, verdict.message);
}

void FinancialViewController::angelInvestmentListButton() {
  // Here the bounce plays only when the verdict allows the list. A refusal shows the notice
  // without feedback.
  const Verdict verdict = angelInvestmentListVerdict(game_);
  if (verdict) {
    bounceAndPerformSegue(*this, button4, kGoToAngelInvestmentList);
    return;
  }
  presentNotice(verdict.title, verdict.message);
}

// The notice is logged to the console and then presented as a plain alert with the verdict's title
// and message.
void FinancialViewController::presentNotice(const std::string& title, const std::string& message) {
  consolePrint("default");
  present(kit::noticeAlert(title, message));
}

}  // namespace lumora
