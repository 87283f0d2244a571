/*
 * Fills an offer letter for the selected talent agent, on top of the shared offer-letter base that
 * takes the sign and reject actions. termSlots pairs each term row's title with the member label
 * it fills. selectedId reports the agent the base acts on. fillTalentAgentOffer writes the letter
 * and each term, then compares the offer with the signed agent when there is one.
 */
#include "career/representation/screens/TalentAgentDetailViewController.hpp"

#include <algorithm>
#include <cmath>

#include "career/representation/RepresentationActions.hpp"
#include "career/representation/TalentAgents.hpp"
#include "career/representation/screens/RepresentationKit.hpp"
#include "platform/foundation/Formatting.hpp"
#include "state/Game.hpp"
#include "text/NumberText.hpp"
#include "theme/Theme.hpp"

namespace lumora {

using namespace representation_kit;

TalentAgentDetailViewController::TalentAgentDetailViewController(Game& game)
    : OfferLetterViewController(game, kSignTalentAgentAction, kRejectTalentAgentAction, "Sign",
                                "Against your signed agent:",
                                {"Agent Cut", "Budget Range", "Fan Bonus", "Negotiation Chance",
                                 "Residual Bonus", "Royalty Bonus"}) {}

// Each slot pairs a row title and object name with the address of the member that will hold its
// label. fillTalentAgentOffer writes through those members, so they must be set before it runs.
std::vector<TermSlot> TalentAgentDetailViewController::termSlots() {
  return {{"Agent Cut", "agentCutLabel", &agentCutLabel},
          {"Budget", "budgetLabel", &budgetLabel},
          {"A Lead Every", "auditionsPerMonthLabel", &auditionsPerMonthLabel},
          {"Contract", "contractLengthLabel", &contractLengthLabel},
          {"Network Bonus", "networkBonusLabel", &networkBonusLabel},
          {"Residual Bonus", "residualBonusLabel", &residualBonusLabel},
          {"Royalty Bonus", "royaltyBonusLabel", &royaltyBonusLabel},
          {"Negotiation Chance", "negotiationChanceLabel", &negotiationChanceLabel}};
}

std::int64_t TalentAgentDetailViewController::selectedId() const {
  return game_.selection.selectedTalentAgentId;
}

void TalentAgentDetailViewController::fillTalentAgentOffer() {
  // When the selected id matches no agent, the screen is left as built, with no letter and no
  // terms.
  const TalentAgent* found = findById(game_.allTalentAgents, game_.selection.selectedTalentAgentId);
  if (!found) return;
  const TalentAgent agent = *found;
  // The letter opens with the actor's stored name followed by a comma.
  headerLabel->setText(game_.state.myName + ",");
  agentImageView->setImageNamed(agent.image);

  const TextAttributes body = demiBold(TextSize::Small, palette::whiteUI);
  const std::vector<const Audition*> credits = agentKindCredits(game_.allAuditionList, agent);
  // A commercial's credit has no title: the letter names the newest credit that has one, and
  // reads as a letter without credits when none has.
  const auto named = std::find_if(credits.begin(), credits.end(),
                                  [](const Audition* credit) { return !credit->title.empty(); });
  AttributedString letter;
  if (named != credits.end()) {
    letter.append("Your performance in ", body);
    letter.append((*named)->title,
                  demiBold(TextSize::Small, ratingColor(toInt64Saturating((*named)->performanceRating))));
    letter.append(" grabbed my attention. My name is ", body);
  } else {
    letter.append("My name is ", body);
  }
  // The agent's name, agency and specialty word are joined into one body run. Only the specialty
  // phrase after it is yellow.
  letter.append(agent.name + " and I work with " + agent.agency + ", specializing as a", body);
  letter.append(" " + agentTypeWord(agent.typeOfAgent) + " Agent.",
                demiBold(TextSize::Small, palette::yellowUI));
  letter.append(
      " I'd love to partner with you and together we can make some money! Please review my offer below:",
      body);
  titleLabel->setAttributedText(letter);

  // The commission is stored as a fraction and rounded to a whole percent: 0.15 times 100 rounds
  // to 15 and reads "15%".
  agentCutLabel->setText(std::to_string(std::llround(agent.commissionPercentage * 100.0)) + "%");
  budgetLabel->setText("up to " + wholeCompactCurrencyText(agent.maxBudget));
  networkBonusLabel->setText(networkBonusText(agent.fanBonus));
  networkBonusLabel->setTextColor(toQColor(palette::greenPaletteUI));
  residualBonusLabel->setText("+" + fixedPointText(agent.residualBonus, 2) + "%");
  residualBonusLabel->setTextColor(toQColor(palette::greenPaletteUI));
  royaltyBonusLabel->setText(royaltyBonusText(agent.royaltyBonus));
  // The royalty bonus is green only when it is above zero. At zero or below it stays white, while
  // the network and residual bonuses are always green.
  royaltyBonusLabel->setTextColor(
      toQColor(agent.royaltyBonus > 0.0 ? palette::greenPaletteUI : palette::whiteUI));
  // The lead label puts its space after the number ("3 " then "week(s)"), while the contract label
  // puts it in the unit ("2" then " year(s)").
  auditionsPerMonthLabel->setAttributedText(
      countText(std::to_string(agent.weekToSendAudition) + " ", TextSize::Title3, "week(s)"));
  contractLengthLabel->setAttributedText(
      countText(std::to_string(agent.contractYears), TextSize::Title3, " year(s)"));
  // The sentence is built in five runs. The weeks between leads are a green headline, the breaking
  // penalty is pink and converted to double for wholeCurrencyText, and the rest is body text.
  termsLabel->setAttributedText(AttributedString("I will send you 1 lead every", body)
                                    .append(" " + std::to_string(agent.weekToSendAudition) + " ",
                                            demiBold(TextSize::Headline, palette::greenPaletteUI))
                                    .append("weeks. If you aren't booking jobs, I will have to reevaluate "
                                            "our relationship and if you break "
                                            "our contract you'll owe a ",
                                            body)
                                    .append(" " + wholeCurrencyText(double(agent.penaltyForBreakingContract)),
                                            demiBold(TextSize::Small, palette::pinkPaletteUI))
                                    .append(" penalty.", body));
  negotiationChanceLabel->setText("+" + std::to_string(agent.negotiationBonus) + "%");
  negotiationChanceLabel->setTextColor(toQColor(palette::greenPaletteUI));

  // With no signed agent the comparison is skipped and only the offer shows. Otherwise the signed
  // agent is passed first and the offer second.
  const TalentAgent* signedAgent = findSigned(game_.allTalentAgents);
  if (!signedAgent) return;
  showComparisons(compareAgentTerms(*signedAgent, agent));
}

}  // namespace lumora
