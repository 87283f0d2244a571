/*
 * Runs one season's pay or royalty renegotiation through a NegotiationTerms value that the caller
 * keeps between calls. prepareRenewal finds the season by selectedAuditionId, fills the terms and
 * builds a RenewalHistory, with the first season, later seasons and the offer, which
 * renewalPageText renders. raiseAsk and lowerAsk then move the ask one step at a time and shift
 * the chance inversely. askedText and chanceText display the current state. negotiateRenewal
 * spends energy, rolls against the chance plus the agent bonus, writes the season's value on
 * success and saves both the audition list and the energy.
 */
#include "career/database/RenewalNegotiation.hpp"

#include <algorithm>
#include <cmath>

#include "career/database/DatabaseContent.hpp"
#include "career/database/FilmDatabaseText.hpp"
#include "platform/foundation/Numbers.hpp"
#include "platform/foundation/TextTransforms.hpp"
#include "text/NumberText.hpp"
#include "theme/Theme.hpp"

namespace lumora {

namespace {

// Picks the figure being negotiated, so the same history code serves both royalty roles and paid
// roles.
double termOf(const Audition& a, bool isRoyalty) {
  return isRoyalty ? a.royalty : a.payment;
}

// The change in per cent; a season paid nothing (or a missing first season) gives no change.
double termChangePercent(double value, double before) {
  // A zero, infinite or NaN baseline yields 0. For example, before 100000 and value 120000 give
  // +20; before 0 gives 0 instead of dividing by zero.
  if (!(before != 0) || !isFinite(before)) return 0;
  const double change = (value - before) / before * 100;
  return finiteOrZero(change);
}

std::string royaltyText(double royalty) {
  return fixedDecimalText(royalty, 2) + "%";
}

std::string budgetText(double budget) {
  return compactCurrencyText(toInt64Saturating(budget));
}

std::string termText(double value, bool isRoyalty) {
  if (isRoyalty) return royaltyText(value);
  NumberFormatter currency(NumberFormatter::Style::Currency);
  currency.setMaximumFractionDigits(0);
  return currency.format(value);
}

const std::string& drawLine(RandomSource& random, const TextTable& lines) {
  // Picks a uniformly indexed line through randomBelow(size), so each call also advances
  // game.random.
  return lines[static_cast<std::size_t>(random.randomBelow(static_cast<std::int64_t>(lines.size())))];
}

}  // namespace

std::int64_t signedAgentNegotiationBonus(const std::vector<TalentAgent>& agents) {
  auto agent =
      std::find_if(agents.begin(), agents.end(), [](const TalentAgent& a) { return a.isSigned == 1; });
  return agent == agents.end() ? 0 : agent->negotiationBonus;
}

std::optional<std::size_t> renewalSeasonIndex(const std::vector<Audition>& auditions, std::int64_t filmId) {
  auto it =
      std::find_if(auditions.begin(), auditions.end(), [&](const Audition& a) { return a.filmId == filmId; });
  if (it == auditions.end()) return std::nullopt;
  return static_cast<std::size_t>(it - auditions.begin());
}

bool negotiatesRoyalty(const Audition& season) {
  return season.royalty > 0 && season.payment == 0;
}

std::optional<RenewalHistory> prepareRenewal(Game& game, NegotiationTerms& terms, std::string& pitchLine) {
  // The bonus is set before the season lookup, so the terms carry the agent bonus even when no
  // season is found.
  terms.negotiationBonus = signedAgentNegotiationBonus(game.allTalentAgents);
  const auto index = renewalSeasonIndex(game.allAuditionList, game.selection.selectedAuditionId);
  if (!index) return std::nullopt;
  RenewalHistory history;
  history.season = game.allAuditionList[*index];
  const Audition& season = history.season;
  terms.isRoyalty = negotiatesRoyalty(season);
  // The pitch is drawn once here and passed to renewalPageText, so redrawing the page does not
  // change it.
  pitchLine = drawLine(game.random, negotiationLines());

  const double offered = termOf(season, terms.isRoyalty);
  double baselineValue = 0;
  double baselineBudget = 0;
  // The first season is the audition whose filmId is this season's parentSeriesFilmId. Without it
  // there is no history and no chance adjustment, and changes are measured against 0, which gives
  // no change.
  auto first = std::find_if(game.allAuditionList.begin(), game.allAuditionList.end(),
                            [&](const Audition& a) { return a.filmId == season.parentSeriesFilmId; });
  if (first != game.allAuditionList.end()) {
    history.firstSeason = SeasonTermsLine{1, first->budget, termOf(*first, terms.isRoyalty), 0};
    baselineValue = history.firstSeason->value;
    baselineBudget = first->budget;

    // Sibling seasons share the parent id but exclude the season itself. They are ordered by
    // weekSubmitted, with stable_sort keeping list order for equal weeks, and each is compared
    // with the one before it.
    std::vector<Audition> others;
    std::copy_if(game.allAuditionList.begin(), game.allAuditionList.end(), std::back_inserter(others),
                 [&](const Audition& a) {
                   return a.parentSeriesFilmId == season.parentSeriesFilmId && a.filmId != season.filmId;
                 });
    std::stable_sort(others.begin(), others.end(),
                     [](const Audition& a, const Audition& b) { return a.weekSubmitted < b.weekSubmitted; });
    for (const Audition& other : others) {
      const double value = termOf(other, terms.isRoyalty);
      history.laterSeasons.push_back(
          {other.seasonNumber, other.budget, value, termChangePercent(value, baselineValue)});
      // The baseline rolls forward, so after the loop it holds the last shown season's pay and
      // budget, against which the offer and budget change are measured.
      baselineValue = value;
      baselineBudget = other.budget;
    }

    // A budget that grew by a larger factor than the pay makes the producers easier to move. A
    // season paid nothing, or without a budget, gives no factor to compare.
    if (baselineValue > 0 && baselineBudget > 0 && offered > 0) {
      // Example: the last season paid 100000 on a 1M budget, and the offer is 110000 on a 2M
      // budget. payFactor is 1.1, budgetFactor is 2, r ≈ 1.818, so the chance goes from 100 to
      // about 181.8 and the step from 10 to 18.18 before conversion.
      const double payFactor = offered / baselineValue;
      const double budgetFactor = season.budget / baselineBudget;
      if (isFinite(payFactor) && isFinite(budgetFactor) && payFactor < budgetFactor) {
        const double r = budgetFactor / payFactor;
        terms.chanceOfNegotiation *= r;
        terms.chanceOfNegotiationChange =
            toInt64Saturating(static_cast<double>(terms.chanceOfNegotiationChange) * r);
      }
    }
  }

  if (terms.isRoyalty) {
    terms.totalRoyalty = offered;
    // The royalty step is 10 % of the offer, capped at 0.1 point: 2.5 % gives a step of 0.1, while
    // 0.5 % gives 0.05.
    terms.totalRoyaltyIncrease = std::min(offered * 0.1, 0.1);
  } else {
    terms.totalPayment = offered;
    terms.totalPaymentIncrease = offered * 0.1;
  }
  history.offer = {season.seasonNumber, season.budget, offered, termChangePercent(offered, baselineValue)};
  history.budgetChange = termChangePercent(season.budget, baselineBudget);
  return history;
}

StyledText renewalPageText(const Game& game, const RenewalHistory& history, const std::string& pitchLine,
                           bool isRoyalty, Face headingFace) {
  const Audition& season = history.season;
  const Ink grey = palette::standardGrey;
  const std::string seasonNumber = std::to_string(season.seasonNumber);
  // A rise in green with its sign, a fall in pink, nothing for no change.
  auto changeRun = [&](StyledText& text, double change, bool whole) {
    // Pay changes are shown as whole numbers and royalty changes with two decimals; a change of
    // exactly 0 appends nothing.
    const std::string shown = whole ? fixedDecimalText(std::round(change), 0) : fixedDecimalText(change, 2);
    if (change > 0)
      text.append("+" + shown + "% ", Face::DemiBold, TextSize::Caption, palette::greenPaletteUI);
    if (change < 0) text.append(shown + "% ", Face::DemiBold, TextSize::Caption, palette::pinkPaletteUI);
  };

  StyledText text;
  text.append("SEASON " + seasonNumber, Face::DemiBold, TextSize::Caption, grey);
  text.append("\n" + uppercasedText(season.title) + "\n", headingFace, TextSize::Title3);
  text.append("\nWe are excited about Season " + seasonNumber + " and the success of the show. My client " +
                  game.state.myName + ", " + pitchLine,
              Face::DemiBold, TextSize::Subhead, grey);
  // Seasons after the first are listed only when a first season was found; the offer line below
  // always appears.
  if (history.firstSeason) {
    text.append("\n\nS1 Budget " + budgetText(history.firstSeason->budget) + " • ", Face::DemiBold,
                TextSize::Subhead, grey);
    text.append(termText(history.firstSeason->value, isRoyalty), Face::DemiBold, TextSize::Subhead,
                palette::yellowPaletteUI);
    for (const SeasonTermsLine& line : history.laterSeasons) {
      text.append("\nS" + std::to_string(line.seasonNumber) + " Budget " + budgetText(line.budget) + " • ",
                  Face::DemiBold, TextSize::Subhead, grey);
      text.append(termText(line.value, isRoyalty) + " ", Face::DemiBold, TextSize::Subhead,
                  palette::yellowPaletteUI);
      changeRun(text, line.change, !isRoyalty);
    }
  }
  text.append("\nS" + seasonNumber + " Budget " + budgetText(season.budget) + " • ", Face::DemiBold,
              TextSize::Subhead, grey);
  text.append(termText(history.offer.value, isRoyalty) + " ", Face::DemiBold, TextSize::Subhead,
              palette::yellowPaletteUI);
  text.append("\n\nS" + seasonNumber + " BUDGET ", Face::DemiBold, TextSize::Caption, grey);
  text.append("+" + fixedDecimalText(std::round(history.budgetChange), 0) + "%", Face::DemiBold,
              TextSize::Caption);
  text.append(isRoyalty ? " YOUR ROYALTY " : " YOUR PAY ", Face::DemiBold, TextSize::Caption, grey);
  // The offer's change is rounded before display, so a change between -0.5 and 0.5 shows no run at
  // all.
  changeRun(text, std::round(history.offer.change), true);
  return text;
}

bool raiseAsk(NegotiationTerms& terms) {
  // paymentCount runs from 0 to kMaxNegotiationSteps. The check refuses the eleventh step, so with
  // the default step of 10 the chance can fall from 100 to 0 at most.
  if (terms.paymentCount > kMaxNegotiationSteps - 1) return false;
  ++terms.paymentCount;
  if (terms.isRoyalty) {
    terms.totalRoyalty += terms.totalRoyaltyIncrease;
  } else {
    terms.totalPayment += terms.totalPaymentIncrease;
  }
  // Each step up lowers the chance by the step size, and lowerAsk restores the same amount, so
  // moving up and back down returns the same chance.
  terms.chanceOfNegotiation -= static_cast<double>(terms.chanceOfNegotiationChange);
  return true;
}

bool lowerAsk(NegotiationTerms& terms) {
  // The ask can never drop below the offer, because paymentCount cannot go under 0.
  if (terms.paymentCount <= 0) return false;
  --terms.paymentCount;
  if (terms.isRoyalty) {
    terms.totalRoyalty -= terms.totalRoyaltyIncrease;
  } else {
    terms.totalPayment -= terms.totalPaymentIncrease;
  }
  terms.chanceOfNegotiation += static_cast<double>(terms.chanceOfNegotiationChange);
  return true;
}

std::string askedText(const NegotiationTerms& terms, const NumberFormatter& currency) {
  return terms.isRoyalty ? royaltyText(terms.totalRoyalty) : currency.format(terms.totalPayment);
}

std::string chanceText(const NegotiationTerms& terms) {
  // The agent bonus is shown separately rather than added in; negotiateRenewal adds it at roll
  // time.
  std::string text = std::to_string(toInt64Saturating(terms.chanceOfNegotiation)) + "% Chance";
  if (terms.negotiationBonus >= 1) text += " + " + std::to_string(terms.negotiationBonus) + "% Agent Bonus";
  return text;
}

NegotiationOutcome negotiateRenewal(Game& game, const NegotiationTerms& terms) {
  NegotiationOutcome outcome;
  // Energy is checked before the season lookup. Both early returns leave the season, the energy
  // and the saved data untouched; a missing season returns the default NoSeason outcome.
  if (game.state.totalEnergyAvailable < kNegotiationEnergyCost) {
    outcome.result = NegotiationResult::NotEnoughEnergy;
    outcome.alertTitle = kNotEnoughNegotiationEnergyTitle;
    outcome.alertMessage = kNotEnoughNegotiationEnergyMessage;
    return outcome;
  }
  const auto index = renewalSeasonIndex(game.allAuditionList, game.selection.selectedAuditionId);
  if (!index) return outcome;
  const std::int64_t n = game.random.randomBelow(kNegotiationDrawRange);
  Audition& season = game.allAuditionList[*index];
  // Success requires chance + bonus > n + 1. With chance 100 and no bonus, draws n from 0 to 98
  // succeed and 99 to 109 fail.
  if (terms.chanceOfNegotiation + static_cast<double>(terms.negotiationBonus) > static_cast<double>(n + 1)) {
    if (terms.isRoyalty) {
      season.royalty = terms.totalRoyalty;
    } else {
      season.payment = terms.totalPayment;
    }
    outcome.result = NegotiationResult::Succeeded;
    outcome.alertTitle = kNegotiationSuccessTitle;
    outcome.alertMessage =
        "\n\"" + drawLine(game.random, responsesToAgree()) + "\"\n\n- " + season.directorName + ", DIRECTOR";
  } else {
    outcome.result = NegotiationResult::Failed;
    outcome.alertTitle = kNegotiationFailedTitle;
    outcome.alertMessage = "\n\"" + drawLine(game.random, reasonsToRefuse()) + "\"\n- " + season.directorName;
  }
  // Failure also marks the season as negotiated and still costs energy, so the player gets one
  // attempt per season either way.
  season.didNegotiate = 1;
  game.state.totalEnergyAvailable -= kNegotiationEnergyCost;
  // The list and the energy are saved separately; both are needed so that the result and the cost
  // survive a relaunch.
  game.save(game.allAuditionList);
  game.save(&GameState::totalEnergyAvailable);
  return outcome;
}

}  // namespace lumora
