// The engaged player's moves on the money: the money tab, the week's events that ask for cash, and
// the pitches and royalty offers heard out.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "money/AngelInvesting.hpp"
#include "money/AngelInvestingActions.hpp"
#include "money/AngelInvestments.hpp"
#include "money/MoneyActions.hpp"
#include "money/RoyaltyOffer.hpp"
#include "sim/CareerSimulator.hpp"
#include "sim/PolicyMoves.hpp"
#include "week/RandomEvents.hpp"
#include "week/WeekActions.hpp"

namespace lumora::policy {

// The money tab now and then: the rich list (which keeps its snapshot), the balance sheet and
// the sales report in either mode, each opened through its screen's load.
void checkTheMoney(CareerSimulator& sim) {
  if (sim.chance(4)) sim.act(kRichListAction);
  if (sim.chance(3)) {
    sim.act(kBalanceSheetAction);
    sim.act(kMovieSalesAction, asChoice(sim.pick(2)));
  }
  // The passive income: the stakes (their tile opens with a signed manager), one stake's detail
  // when its film exists, the two reports.
  if (sim.chance(3)) {
    Game& game = sim.game();
    const AngelInvestmentList list = angelInvestmentListVerdict(game)
                                         ? sim.act(kAngelInvestmentListAction).valueOr(AngelInvestmentList{})
                                         : AngelInvestmentList{};
    if (!list.rows.empty()) {
      const std::string filmId =
          asChoice(list.rows[std::size_t(sim.pick(std::int64_t(list.rows.size())))].filmId);
      if (kAngelInvestmentDetailAction.available(game, filmId)) sim.act(kAngelInvestmentDetailAction, filmId);
    }
    sim.act(kRoyaltyReportAction);
    sim.act(kResidualReportAction);
  }
}

// Half the week's events are taken up; a gift to a charity or to the family only while it is at
// most a fiftieth of the spare cash.
void answerEvents(CareerSimulator& sim) {
  const auto* events = sim.game().selection.shown.find<WeeklyEvents>();
  if (!events) return;
  for (std::size_t i = 0; i < events->buttons.size(); ++i) {
    const auto& button = events->buttons[i];
    if (!button) continue;
    const bool gift = button->amount > 0.0 && button->code != kAnnualCheckupEvent;
    if (gift && button->amount > spareCash(sim.game()) / 50.0) continue;
    if (sim.chance(50)) sim.act(kWeeklyEventAction, asChoice(std::int64_t(i)));
  }
}

// The manager's film pitch and the agent's royalty offer an event opens: heard out, a step or
// two asked now and then, and an offer made when the cash (for a stake) or the chance allows.
void hearOutPassiveOffers(CareerSimulator& sim) {
  const auto* events = sim.game().selection.shown.find<WeeklyEvents>();
  if (!events) return;
  for (std::size_t i = 0; i < events->buttons.size(); ++i) {
    const auto& button = events->buttons[i];
    const bool pitch = button && button->code == kBankrollOrCharityEvent && button->showsBoltImage;
    const bool royalty = button && button->code == kRoyaltyDealEvent;
    if (!pitch && !royalty) continue;
    const ActionOutcome taken = sim.act(kWeeklyEventAction, asChoice(std::int64_t(i)));
    const std::string segue = taken.valueOr(WeeklyEventOutcome{}).segue;
    if (segue.empty()) continue;
    if (segue == kAngelInvestingSegue) {
      const auto drawn =
          sim.act(kAngelInvestmentPitchAction).valueOr<std::optional<InvestmentPitch>>(std::nullopt);
      if (!drawn) continue;
      InvestmentPitch asked = *drawn;
      for (std::int64_t step = sim.pick(3); step > 0 && sim.chance(50); --step) raiseEquityAsk(asked);
      // Mostly only what the cash covers; now and then a bid beyond it, which the game turns down.
      const bool affordable = stakePrice(asked) <= spareCash(sim.game());
      if (sim.chance(affordable ? 60 : 5)) sim.act(kInvestInFilmAction, asChoice(asked.equityPercentage));
    } else if (segue == kRoyaltyDealSegue) {
      const auto drawn = sim.act(kRoyaltyOfferAction).valueOr<std::optional<RoyaltyOffer>>(std::nullopt);
      if (!drawn) continue;
      RoyaltyOffer asked = *drawn;
      for (std::int64_t step = sim.pick(3); step > 0 && sim.chance(50); --step) raiseRoyaltyPercentage(asked);
      if (sim.chance(80)) sim.act(kNegotiateRoyaltyAction, asChoice(asked.stepsAsked));
    }
  }
}

}  // namespace lumora::policy
