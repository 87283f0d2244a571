/*
 * Fills the signed manager's page on the shared representative page, which is given the
 * fire-manager action and its button title. The slots put an untitled lead sentence first, and
 * loadView writes that fixed sentence. showSignedManager fills the terms from the selected
 * manager, and the counts and earnings from its track record.
 */
#include "career/representation/screens/MyManagerViewController.hpp"

#include "career/representation/Managers.hpp"
#include "career/representation/RepresentationActions.hpp"
#include "career/representation/screens/RepresentationKit.hpp"
#include "platform/uikit/ProgressView.hpp"
#include "state/Game.hpp"
#include "text/NumberText.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace representation_kit;

MyManagerViewController::MyManagerViewController(Game& game)
    : RepresentativePageViewController(game, kFireManagerAction, "Fire Manager") {}

std::vector<TermSlot> MyManagerViewController::termSlots() {
  // A null title leaves the lead row untitled; the earnings slot also names a title label, so its
  // title can carry the commission rate.
  return {{nullptr, "leadLabel", &leadLabel},
          {"Manager Earnings", "agentCutLabel", &agentCutLabel, "agentCutTitleLabel", &agentCutTitleLabel},
          {"Salary (Annual)", "salaryLabel", &salaryLabel},
          {"Salary (Weekly)", "weeklySalaryLabel", &weeklySalaryLabel},
          {"Deal Size", "dealLabel", &dealLabel},
          {"Negotiation Chance", "negotiationChanceLabel", &negotiationChanceLabel},
          {"Promotion Bonus", "promotionBonusLabel", &promotionBonusLabel},
          {"Endorsements", "endorsementLabel", &endorsementLabel},
          {"Angel Investments", "angelInvestmentLabel", &angelInvestmentLabel},
          {"Contract Left", "contractLengthLabel", &contractLengthLabel},
          {"Early Termination", "earlyTerminationLabel", &earlyTerminationLabel}};
}

void MyManagerViewController::loadView() {
  RepresentativePageViewController::loadView();
  // Written once after the base loadView, since leadLabel starts null.
  leadLabel->setText("Your manager finds brand deals and investments and takes a cut of what they pay.");
}

void MyManagerViewController::showSignedManager() {
  const Manager* found = findById(game_.allManagers, game_.selection.selectedManagerId);
  // With no manager matching the selected id, the page stays as loaded.
  if (!found) return;
  const Manager manager = *found;
  showIdentity(manager.image, manager.name, "Manager", manager.relationship);
  agentCutTitleLabel->setText("Manager Earnings (" + wholePercentText(manager.commissionPercentage) + ")");
  salaryLabel->setText(wholeCurrencyText(manager.annualSalary));
  salaryLabel->setTextColor(toQColor(palette::pinkPaletteUI));
  // Weekly pay is the annual salary over 52, so 26,000 a year shows 500.
  weeklySalaryLabel->setText(wholeCurrencyText(manager.annualSalary / 52.0));
  weeklySalaryLabel->setTextColor(toQColor(palette::pinkPaletteUI));
  dealLabel->setText("up to " + wholeCompactCurrencyText(manager.dealMax));
  negotiationChanceLabel->setText("+" + std::to_string(manager.negotiationBonus) + "%");
  negotiationChanceLabel->setTextColor(toQColor(palette::greenPaletteUI));
  promotionBonusLabel->setText("+" + std::to_string(manager.promotionBonus) + "%");
  promotionBonusLabel->setTextColor(toQColor(palette::greenPaletteUI));

  // The record supplies the angel investment payouts, the endorsement count and the earnings; the
  // terms above come from the manager itself.
  const ManagerTrackRecord record = managerTrackRecord(game_, manager);
  angelInvestmentLabel->setText(std::to_string(record.equityPayouts));
  endorsementLabel->setText(std::to_string(record.endorsements));
  agentCutLabel->setText(wholeCurrencyText(record.earnings));
  // Weeks left come from the contract's end week against the current tracking week.
  contractLengthLabel->setAttributedText(contractText(
      contractWeeksLeft(manager.weekContractEnds, game_.state.weekNumberForTracking), TextSize::Headline));
  earlyTerminationLabel->setText(wholeCurrencyText(double(manager.penaltyForBreakingContract)));
}

}  // namespace lumora
