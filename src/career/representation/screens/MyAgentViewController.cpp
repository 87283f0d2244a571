/*
 * Fills the signed talent agent's page on the shared representative page, which is given the fire
 * action and its button title. termSlots names the labels to make, and loadView puts dashes in the
 * three count labels. showSignedAgent fills every term from the selected agent and from a track
 * record worked out from the game.
 */
#include "career/representation/screens/MyAgentViewController.hpp"

#include "career/representation/RepresentationActions.hpp"
#include "career/representation/TalentAgents.hpp"
#include "career/representation/screens/RepresentationKit.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/ProgressView.hpp"
#include "state/Game.hpp"
#include "text/NumberText.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace representation_kit;

MyAgentViewController::MyAgentViewController(Game& game)
    : RepresentativePageViewController(game, kFireTalentAgentAction, "Fire Agent") {}

// The first slot also names a title label, so its title can carry the commission rate; the lead
// slot has no title and holds the summary sentence.
std::vector<TermSlot> MyAgentViewController::termSlots() {
  return {{"Agent Earnings", "agentCutLabel", &agentCutLabel, "agentCutTitleLabel", &agentCutTitleLabel},
          {"Budget", "budgetLabel", &budgetLabel},
          {"A Lead Every", "auditionsPerMonthLabel", &auditionsPerMonthLabel},
          {"Contract Left", "contractLengthLabel", &contractLengthLabel},
          {"Network Bonus", "networkBonusLabel", &networkBonusLabel},
          {"Residual Bonus", "residualBonusLabel", &residualBonusLabel},
          {"Royalty Bonus", "royaltyBonusLabel", &royaltyBonusLabel},
          {"Negotiation Chance", "negotiationChanceLabel", &negotiationChanceLabel},
          {"Early Termination", "earlyTerminationLabel", &earlyTerminationLabel},
          {nullptr, "leadLabel", &leadLabel},
          {"Showreels Sent", "rolesSubmittedByAgentLabel", &rolesSubmittedByAgentLabel},
          {"Auditions Lined Up", "auditionsSubmittedByAgentLabel", &auditionsSubmittedByAgentLabel},
          {"Roles Booked", "bookingsSubmittedByAgentLabel", &bookingsSubmittedByAgentLabel}};
}

void MyAgentViewController::loadView() {
  RepresentativePageViewController::loadView();
  // The count labels start null, so the dashes are set after the base loadView; they stay dashes
  // when the agent has brought no leads.
  for (Label* count :
       {rolesSubmittedByAgentLabel, auditionsSubmittedByAgentLabel, bookingsSubmittedByAgentLabel})
    count->setText("-");
}

void MyAgentViewController::showSignedAgent() {
  // With no agent matching the selected id, the page stays as loaded.
  const TalentAgent* found = findById(game_.allTalentAgents, game_.selection.selectedTalentAgentId);
  if (!found) return;
  const TalentAgent agent = *found;
  showIdentity(agent.image, agent.name, agentTypeWord(agent.typeOfAgent) + " Agent", agent.relationship);
  // The title carries the commission rate, while the value beside it shows the money earned
  // through the agent.
  agentCutTitleLabel->setText("Agent Earnings (" + wholePercentText(agent.commissionPercentage) + ")");
  budgetLabel->setText("up to " + wholeCompactCurrencyText(agent.maxBudget));
  networkBonusLabel->setText(networkBonusText(agent.fanBonus));
  networkBonusLabel->setTextColor(toQColor(palette::greenPaletteUI));
  auditionsPerMonthLabel->setAttributedText(
      countText(std::to_string(agent.weekToSendAudition) + " ", TextSize::Title3, "week(s)"));

  // The track record supplies the earnings, the lead total and the split of leads by kind shown
  // below.
  const AgentTrackRecord record = agentTrackRecord(game_, agent);
  agentCutLabel->setText(wholeCurrencyText(record.earnings));
  residualBonusLabel->setText("+" + fixedPointText(agent.residualBonus, 2) + "%");
  residualBonusLabel->setTextColor(toQColor(palette::greenPaletteUI));
  royaltyBonusLabel->setText(royaltyBonusText(agent.royaltyBonus));
  // The royalty bonus shows green only when above zero, white otherwise.
  royaltyBonusLabel->setTextColor(
      toQColor(agent.royaltyBonus > 0.0 ? palette::greenPaletteUI : palette::whiteUI));
  // Weeks left come from the contract's end week against the current tracking week.
  contractLengthLabel->setAttributedText(contractText(
      contractWeeksLeft(agent.weekContractEnds, game_.state.weekNumberForTracking), TextSize::Title3));
  negotiationChanceLabel->setText("+" + std::to_string(agent.negotiationBonus) + "%");
  negotiationChanceLabel->setTextColor(toQColor(palette::greenPaletteUI));

  const TextAttributes body = demiBold(TextSize::Small, palette::whiteUI);
  // With no leads the three count labels are not touched, keeping the dashes from loadView.
  if (record.leads == 0) {
    leadLabel->setAttributedText(AttributedString(
        agent.name + " hasn't sent you any roles yet but will be on the lookout for you.", body));
  } else {
    leadLabel->setAttributedText(
        AttributedString(agent.name + " has been responsible for sending you a total of", body)
            .append(" " + std::to_string(record.leads) + " ",
                    demiBold(TextSize::Small, palette::greenPaletteUI))
            .append(
                " opportunities from relationships they have built in the industry. More details are below. ",
                body));
    // bySent holds showreels sent at index 0, auditions lined up at 1 and roles booked at 2.
    rolesSubmittedByAgentLabel->setText(std::to_string(record.bySent[0]));
    auditionsSubmittedByAgentLabel->setText(std::to_string(record.bySent[1]));
    bookingsSubmittedByAgentLabel->setText(std::to_string(record.bySent[2]));
  }
  // The early termination fee is the agent's contract-break penalty, shown as whole currency.
  earlyTerminationLabel->setText(wholeCurrencyText(double(agent.penaltyForBreakingContract)));
}

}  // namespace lumora
