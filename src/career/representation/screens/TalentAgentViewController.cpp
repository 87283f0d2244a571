/*
 * Lists talent agents from the game's stored list. Opening the screen runs the talent-agents
 * action first, then binds the rows to game_.allTalentAgents. A tap sends a signed agent to its
 * own page and any other agent to the offer letter.
 */
#include "career/representation/screens/TalentAgentViewController.hpp"

#include "career/representation/RepresentationActions.hpp"
#include "career/representation/TalentAgents.hpp"
#include "career/representation/screens/RepresentationRoutes.hpp"
#include "platform/uikit/TableView.hpp"

namespace lumora {

TalentAgentViewController::TalentAgentViewController(Game& game)
    : RepresentativeListViewController(
          game, "Talent Agents",
          "Agents who have taken an interest in your career. Read an offer, then sign "
          "or reject it; you can work with one agent at a time.",
          "talentAgencyTableView") {}

void TalentAgentViewController::viewDidLoad() {
  // The notification only reloads the table. It does not run the action again, so the rows show
  // the list as it stands.
  observer_ = game_.notifications.addObserver(this, "talentAgentNotification",
                                              [this](const Notification&) { table->reloadData(); });
  // The action's result is discarded. The rows read the game's list after the action has run.
  runAction(game_, kTalentAgentsAction, {}, this);
  refreshEnergyLabel();
  rows_ = bindRecords<TalentAgentTableViewCell>(
      table, game_.allTalentAgents, "talentAgentViewCell",
      [](TalentAgentTableViewCell& cell, const TalentAgent& agent, int) {
        cell.fill(agent.image, agent.rating, agent.name, agent.isSigned == 1,
                  agentTypeWord(agent.typeOfAgent) + " Agent");
      });
  rows_->setSelect([this](const TalentAgent& agent, int) { openTalentAgent(agent); });
}

void TalentAgentViewController::openTalentAgent(const TalentAgent& agent) {
  // The id is stored before the route is chosen, so it is set whichever page opens.
  game_.selection.selectedTalentAgentId = agent.id;
  if (agent.isSigned != 0)
    performSegue(kGoToMyTalentAgent);
  else
    performSegue(kGoToTalentAgentDetail);
}

}  // namespace lumora
