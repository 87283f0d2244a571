/*
 * Shows a prospective manager's offer letter on the shared offer-letter screen. That screen is
 * given the hire and reject actions, the button title, a heading and the titles of the terms to
 * compare. termSlots says which labels to make and where to store them. selectedId and
 * showManagerOffer both read the manager chosen in the game's selection, and the comparison
 * against the signed manager is added last, only when one exists.
 */
#include "career/representation/screens/ManagerDetailViewController.hpp"

#include "career/representation/Managers.hpp"
#include "career/representation/RepresentationActions.hpp"
#include "career/representation/screens/RepresentationKit.hpp"
#include "state/Game.hpp"
#include "text/NumberText.hpp"
#include "theme/Theme.hpp"

namespace lumora {

using namespace representation_kit;

// The six titles after "Against your manager:" name the compared terms; "Contract" is among the
// slots below but not in this list.
ManagerDetailViewController::ManagerDetailViewController(Game& game)
    : OfferLetterViewController(game, kHireManagerAction, kRejectManagerAction, "Hire",
                                "Against your manager:",
                                {"Manager Cut", "Deal Size", "Negotiation Chance", "Promotion Bonus",
                                 "Salary (Annual)", "Salary (Weekly)"}) {}

// Each slot gives a row title, an outlet name and the address of the member that receives the
// label, so the labels filled in showManagerOffer are the ones these slots point at.
std::vector<TermSlot> ManagerDetailViewController::termSlots() {
  return {{"Manager Cut", "agentCutLabel", &agentCutLabel},
          {"Salary (Annual)", "salaryLabel", &salaryLabel},
          {"Salary (Weekly)", "weeklySalaryLabel", &weeklySalaryLabel},
          {"Deal Size", "dealLabel", &dealLabel},
          {"Contract", "contractLengthLabel", &contractLengthLabel},
          {"Negotiation Chance", "negotiationChanceLabel", &negotiationChanceLabel},
          {"Promotion Bonus", "promotionBonusLabel", &promotionBonusLabel}};
}

std::int64_t ManagerDetailViewController::selectedId() const {
  return game_.selection.selectedManagerId;
}

void ManagerDetailViewController::showManagerOffer() {
  // With no manager matching the selected id, every label is left as it was.
  const Manager* found = findById(game_.allManagers, game_.selection.selectedManagerId);
  if (!found) return;
  const Manager manager = *found;
  const TextAttributes body = demiBold(TextSize::Small, palette::whiteUI);
  headerLabel->setText(game_.state.myName + ",");
  agentImageView->setImageNamed(manager.image);
  titleLabel->setAttributedText(AttributedString("My name is " + manager.name +
                                                     " and I work with stars to help grow their career." +
                                                     " I can open the doors to endorsement deals and "
                                                     "financial opportunities that will make you very rich. "
                                                     "Please review my resume below: ",
                                                 body));
  // The text for each term comes straight from the manager record, formatted as a whole percent,
  // whole currency or compact currency.
  agentCutLabel->setText(wholePercentText(manager.commissionPercentage));
  salaryLabel->setText(wholeCurrencyText(manager.annualSalary));
  salaryLabel->setTextColor(toQColor(palette::pinkPaletteUI));
  // The weekly figure is the annual salary over 52 weeks, so 52,000 a year shows 1,000.
  weeklySalaryLabel->setText(wholeCurrencyText(manager.annualSalary / 52.0));
  weeklySalaryLabel->setTextColor(toQColor(palette::pinkPaletteUI));
  dealLabel->setText("up to " + wholeCompactCurrencyText(manager.dealMax));
  contractLengthLabel->setAttributedText(
      countText(std::to_string(manager.contractYears), TextSize::Headline, " year(s)"));
  // The termination fee is appended in pink between two runs of the body style, so only the amount
  // stands out in the sentence.
  termsLabel->setAttributedText(
      AttributedString(
          "Once you hire me, I'll get to work for you and find you some deals. If you decide to break "
          "our contract, you'll have to pay a termination fee, which is a multiple of my salary -",
          body)
          .append(" " + wholeCurrencyText(double(manager.penaltyForBreakingContract)),
                  demiBold(TextSize::Small, palette::pinkPaletteUI))
          .append(".", body));
  negotiationChanceLabel->setText("+" + std::to_string(manager.negotiationBonus) + "%");
  negotiationChanceLabel->setTextColor(toQColor(palette::greenPaletteUI));
  promotionBonusLabel->setText("+" + std::to_string(manager.promotionBonus) + "%");
  promotionBonusLabel->setTextColor(toQColor(palette::greenPaletteUI));

  // With no signed manager the letter shows the offer alone; otherwise each term is set against
  // the signed manager's terms.
  const Manager* signedManager = findSigned(game_.allManagers);
  if (!signedManager) return;
  showComparisons(compareManagerTerms(*signedManager, manager));
}

}  // namespace lumora
