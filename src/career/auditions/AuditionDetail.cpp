/*
 * Builds what the audition detail screen shows for one role and performs its single action.
 * findAuditionDetail gathers every record with the selected filmId and remembers the list index of
 * the first. rehearsalBoost later uses that index to update the stored record together with the
 * shown copy, and refuses if the list has shifted. boostButtonFor and ratingBarValue choose the
 * button, label and bar by funnel stage. The other functions format the pay terms, the description
 * title and the residual payment rows.
 */
#include "career/auditions/AuditionDetail.hpp"

#include <algorithm>
#include <cctype>

#include "platform/foundation/Numbers.hpp"
#include "text/NumberText.hpp"

namespace lumora {

namespace {

// Only an isUnion of exactly 1 reads as union here, while the union counters elsewhere accept any
// value of 1 or more.
const char* unionText(const Audition& a) {
  return a.isUnion == 1 ? "UNION • " : "NON UNION • ";
}

// The budget is saturated to int64 before compact currency formatting.
std::string budgetText(const Audition& a) {
  return compactCurrencyText(toInt64Saturating(a.budget));
}

// Always shows one decimal for the rise; e.g. a cost of 16 and a rise of 1.0 give "16   +1.0".
std::string boostButtonTitle(std::int64_t cost, double shownRise) {
  NumberFormatter oneDecimal(NumberFormatter::Style::Decimal, "en_US");
  oneDecimal.setMinimumFractionDigits(1);
  oneDecimal.setMaximumFractionDigits(1);
  return std::to_string(cost) + "   +" + oneDecimal.format(shownRise);
}

}  // namespace

AuditionDetailRecord findAuditionDetail(Game& game) {
  AuditionDetailRecord record;
  const std::int64_t wanted = game.selection.selectedAuditionId;
  for (std::size_t i = 0; i < game.allAuditionList.size(); ++i) {
    if (game.allAuditionList[i].filmId != wanted) continue;
    // Only the first match sets getAuditionIndex; later records with the same filmId are collected
    // but not indexed. With no match the index keeps its default 0 and found() is false.
    if (record.myAuditionDetail.empty()) record.getAuditionIndex = static_cast<std::int64_t>(i);
    record.myAuditionDetail.push_back(game.allAuditionList[i]);
  }
  // promotionFilmId changes only when a record was found.
  if (record.found()) game.selection.promotionFilmId = record.shown().filmId;
  return record;
}

std::int64_t rehearsalBoostCostFor(std::int64_t boostCount) {
  // Computes (count + 3) × 1.5 and converts it to an integer; count 0 gives 4.5 and a price of 4,
  // and count 8 gives 16.5 and 16, as the header lists.
  return toInt64Saturating((static_cast<double>(boostCount) + 3.0) * 1.5);
}

BoostButtonModel boostButtonFor(const Audition& a, std::int64_t now) {
  BoostButtonModel model;
  switch (a.funnelStage) {
    case kStageInvited:
    case kStageBooked: {
      // Stage 1 reads the rehearsal fields and stage 2 the performance fields.
      const bool audition = a.funnelStage == kStageInvited;
      const std::int64_t count = audition ? a.rehearsalBoostCount : a.performanceBoostCount;
      const double rating = audition ? a.rehearsalRating : a.performanceRating;
      const std::int64_t dueWeek = audition ? a.weekAudition : a.weekToWork;
      // No boost is offered once the count passes 8, the rating reaches 100, or the due week is
      // already past. The label is still set, and the bar is left Untouched.
      if (count > kMaxBoostCountOffered || rating >= 100 || dueWeek < now) {
        model.ratingTitle = audition ? "AUDITION" : "PERFORMANCE";
        return model;
      }
      model.action = audition ? BoostAction::RehearseAudition : BoostAction::RehearsePerformance;
      model.ratingTitle = audition ? "REHEARSE AUDITION" : "REHEARSE PERFORMANCE";
      model.bar = BarVisibility::Shown;
      // The price comes from the number of boosts already bought at this stage.
      model.cost = rehearsalBoostCostFor(count);
      model.buttonTitle =
          boostButtonTitle(model.cost, audition ? kRehearseBoostShown : kPerformanceBoostShown);
      return model;
    }
    case kStageWrapped:
      // Promotion is offered only for a principal role with a film type up to kTelevisionSeries
      // that was never promoted and is not yet released. Otherwise a commercial hides the bar and
      // the label, and any other type shows the hype bar with no button.
      if (a.typeOfFilm > kTelevisionSeries || a.promoteHypeCount != 0 || a.isPrincipal != 1 ||
          now >= a.weekReleased) {
        if (a.typeOfFilm == kCommercial) {
          model.bar = BarVisibility::Hidden;
          model.ratingTitle.clear();
        } else {
          model.bar = BarVisibility::Shown;
          model.ratingTitle = "HYPE";
        }
        return model;
      }
      model.action = BoostAction::Promote;
      model.ratingTitle = "HYPE";
      model.bar = BarVisibility::Shown;
      model.cost = kPromotionEnergyCost;
      model.buttonTitle = "Promote " + std::to_string(kPromotionEnergyCost);
      return model;
    // Any other stage hides both the bar and its label and leaves the action None.
    default:
      model.bar = BarVisibility::Hidden;
      model.ratingTitleHidden = true;
      return model;
  }
}

std::optional<double> ratingBarValue(const Game& game, const Audition& shown) {
  switch (shown.funnelStage) {
    case kStageInvited:
      return shown.rehearsalRating;
    case kStageBooked:
      return shown.performanceRating;
    case kStageWrapped: {
      const auto& list = game.allAuditionList;
      auto live = std::find_if(list.begin(), list.end(), [&](const Audition& a) {
        return a.filmId == game.selection.selectedAuditionId;
      });
      // Hype is read from the stored list because the talk show raises it there while the shown
      // copy stays unchanged; the copy is used if the id is gone from the list.
      return live != list.end() ? live->hypeRating : shown.hypeRating;
    }
    default:
      return std::nullopt;
  }
}

bool negotiationOffered(const Audition& a, std::int64_t now) {
  // E.g. season 2, never negotiated, shoot in week 30: now 19 leaves 11 weeks and offers the
  // negotiation, while now 20 leaves 10 and does not.
  return a.seasonNumber >= 2 && a.didNegotiate == 0 &&
         addSaturating(a.weekToWork, -now) >= kNegotiationLeadWeeks;
}

BoostResult rehearsalBoost(Game& game, AuditionDetailRecord& record) {
  if (!record.found()) return BoostResult::Refused;
  Audition& shown = record.myAuditionDetail.front();
  // The stored record must still be the one on show; a list changed meanwhile refuses the tap.
  const auto index = static_cast<std::size_t>(record.getAuditionIndex);
  // A negative index, an index past the end, or a different filmId at that index means the list
  // changed since the lookup, so nothing is charged.
  if (record.getAuditionIndex < 0 || index >= game.allAuditionList.size() ||
      game.allAuditionList[index].filmId != shown.filmId) {
    return BoostResult::Refused;
  }
  Audition& stored = game.allAuditionList[index];
  GameState& state = game.state;

  if (shown.funnelStage == kStageInvited || shown.funnelStage == kStageBooked) {
    const bool audition = shown.funnelStage == kStageInvited;
    const std::int64_t cost =
        rehearsalBoostCostFor(audition ? shown.rehearsalBoostCount : shown.performanceBoostCount);
    // Too little energy refuses with nothing changed.
    if (state.totalEnergyAvailable < cost) return BoostResult::Refused;
    state.totalEnergyAvailable -= cost;
    // Both the stored record and the shown copy change, so the screen and the list agree without a
    // reload.
    for (Audition* a : {&stored, &shown}) {
      if (audition) {
        a->rehearsalBoostCount += 1;
        a->rehearsalRating += kBoostRatingRise;
      } else {
        a->performanceBoostCount += 1;
        a->performanceRating += kBoostRatingRise;
      }
    }
    // Only the changed index of the audition list is saved, then the energy field.
    game.saveChanged(game.allAuditionList, {index}, game.allAuditionList.size());
    game.save(&GameState::totalEnergyAvailable);
    return BoostResult::Rehearsed;
  }
  // Promotion needs stage 3, a count of zero and enough energy. It only charges the energy and
  // records the index; promoteHypeCount and hype are not changed here.
  if (shown.funnelStage == kStageWrapped && shown.promoteHypeCount == 0 &&
      state.totalEnergyAvailable >= kPromotionEnergyCost) {
    state.totalEnergyAvailable -= kPromotionEnergyCost;
    // The talk show finds the title through this index.
    game.selection.selectedAuditionIndex = record.getAuditionIndex;
    game.save(&GameState::totalEnergyAvailable);
    return BoostResult::PromotionStarted;
  }
  return BoostResult::Refused;
}

std::vector<TintedText> payLinePieces(const Audition& a, const NumberFormatter& currency) {
  // The session payment always comes first; each further term is added only when present.
  std::vector<TintedText> pieces{{currency.format(a.payment), DetailTint::Mint}, {" Session"}};
  if (a.residual != 0) {
    NumberFormatter decimal(NumberFormatter::Style::Decimal);
    decimal.setMaximumFractionDigits(2);
    pieces.push_back({", "});
    // The residual is scaled by 100 for display; e.g. 0.0153 prints as "1.53%".
    pieces.push_back({decimal.format(a.residual * 100.0) + "%", DetailTint::Gold});
    pieces.push_back({" Residual"});
  }
  if (a.buyout > 0) {
    pieces.push_back({", "});
    pieces.push_back({currency.format(a.buyout), DetailTint::Mint});
    pieces.push_back({" Buyout"});
  }
  if (a.royalty != 0) {
    NumberFormatter twoDecimals(NumberFormatter::Style::Decimal);
    twoDecimals.setMinimumFractionDigits(2);
    twoDecimals.setMaximumFractionDigits(2);
    pieces.push_back({", "});
    // The royalty is printed as stored, with exactly two decimals and no scaling.
    pieces.push_back({twoDecimals.format(a.royalty) + "%", DetailTint::Gold});
    pieces.push_back({" Royalty"});
  }
  return pieces;
}

std::vector<TintedText> payTitlePieces(const Audition& a) {
  if (a.funnelStage == kStageWrapped) {
    // The space added before the budget makes the double space shown in the header's example.
    return {{unionText(a)}, {" " + budgetText(a) + " BUDGET | "}, {"PAID", DetailTint::Pink}};
  }
  return {{std::string(unionText(a)) + budgetText(a) + " BUDGET"}};
}

std::string descriptionTitleText(const Audition& a) {
  if (a.typeOfFilm != kTelevisionSeries) return "DESCRIPTION";
  return "SEASON " + std::to_string(a.seasonNumber) + " DESCRIPTION (" +
         std::to_string(a.numberOfEpisodesActed) + "/" + std::to_string(a.numberOfEpisodesTotal) +
         " EPISODES)";
}

std::vector<WeeklyEarnings> residualEarningsForFilm(const std::vector<WeeklyEarnings>& payments,
                                                    std::int64_t filmId) {
  std::vector<WeeklyEarnings> rows;
  for (const WeeklyEarnings& p : payments) {
    if (p.filmId == filmId && p.residualsEarned > 0) rows.push_back(p);
  }
  return rows;
}

void sortWeeklyEarningsNewestFirst(std::vector<WeeklyEarnings>& payments) {
  std::stable_sort(payments.begin(), payments.end(), [](const WeeklyEarnings& a, const WeeklyEarnings& b) {
    return a.weekNumberForTracking > b.weekNumberForTracking;
  });
}

std::vector<WeeklyEarnings> residualPaymentsFor(const Game& game, const Audition& shown) {
  // A title with a residual of 0 shows no rows, even if payments with residuals exist for it.
  if (shown.residual == 0) return {};
  std::vector<WeeklyEarnings> rows = residualEarningsForFilm(game.allWeeklyEarnings, shown.filmId);
  sortWeeklyEarningsNewestFirst(rows);
  return rows;
}

std::string residualPaymentTitle(std::size_t count, std::size_t row) {
  // Rows are numbered down from count; e.g. for count 3, row 0 reads "3rd Payment" and row 2 reads
  // "1st Payment".
  const auto number = static_cast<std::int64_t>(count) - static_cast<std::int64_t>(row);
  std::string suffix = ordinalSuffix(number);
  std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return std::to_string(number) + suffix + " Payment";
}

std::string residualPaymentWhen(const WeeklyEarnings& payment, std::int64_t now) {
  // The difference is now minus the payment week; e.g. now 100 and a payment in week 95 give "5
  // week(s) ago", and 0 gives "Last week".
  const std::int64_t weeksAgo = addSaturating(now, -payment.weekNumberForTracking);
  if (weeksAgo == 0) return "Last week";
  if (weeksAgo > 52) return std::to_string(payment.yearNumber);
  return std::to_string(weeksAgo) + " week(s) ago";
}

}  // namespace lumora
