/*
 * Gathers what the production detail screen shows for a studio title and sells its stage's boost.
 * productionScores reads the title's cast records, locations, budget and the studio's equipment.
 * productionBoostOffer decides from funnelStage, the boost counts, the ratings and the week what
 * the button and bar show. applyProductionBoost reuses that offer, so only a boost that is on
 * offer can be bought. For a marketable stage-3 title it records the title's index for the
 * marketing screen instead.
 */
#include "studio/production/ProductionDetail.hpp"

#include <algorithm>
#include <cmath>

#include "platform/foundation/Formatting.hpp"
#include "studio/production/Budget.hpp"
#include "studio/production/CastReplies.hpp"

namespace lumora {

namespace {

// Each stage's boost can be bought at most nine times.
constexpr std::int64_t kMostProductionBoosts = 9;

std::int64_t boostCost(std::int64_t count) {
  // The energy cost grows with the boosts already bought, truncated. None bought costs 4 (4.5),
  // and eight bought cost 16 (16.5).
  return static_cast<std::int64_t>(static_cast<double>(count + 3) * 1.5);
}

}  // namespace

ProductionScores productionScores(const Game& game, const Audition& title) {
  ProductionScores scores;
  bool anyCast = false;
  double castSum = 10.0;
  int accepted = 0;
  // Scans every cast record for this film. The score keeps its 10 when the title has no record at
  // all.
  for (const CastMember& member : game.allCastMembers) {
    if (member.filmId != title.filmId) continue;
    anyCast = true;
    if (member.typeOfResponse != kCastAccepted) continue;
    // A lead rated 80 adds 80 + 1.05^9 ≈ 81.55. Alone, that gives (10 + 81.55) / 1 = 91.55.
    castSum += member.rating + std::pow(1.05, member.rating / 10.0 + (member.isLead == 1 ? 1.0 : 0.0));
    ++accepted;
  }
  // With records but none accepted, the score is the bare 10.
  if (anyCast) scores.castAndCrew = accepted > 0 ? castSum / accepted : castSum;

  double locationSum = 10.0;
  int places = 0;
  for (const StudioLocation& place : game.allStudioLocations) {
    if (place.filmId != title.filmId) continue;
    locationSum += static_cast<double>(place.rating);
    // Each genre match adds 7. One place rated 50 with two matches scores (10 + 50 + 14) / 1 = 74.
    if (place.genreMatches > 0) locationSum += 7.0 * static_cast<double>(place.genreMatches);
    ++places;
  }
  // Without a stored place the score keeps its default 10.
  if (places > 0) scores.locations = locationSum / places;

  scores.screenplay = static_cast<double>(title.writerRating);
  scores.directing = static_cast<double>(title.directorRating);
  const GameState& s = game.state;
  scores.equipment = static_cast<double>(s.studioCamera + s.studioCostume + s.studioLighting +
                                         s.studioSoundStage + s.studioSpecialEffects);

  if (const Budget* budget = findStudioBudget(game, title.filmId)) {
    // A title without a budget has nothing edited yet, rather than a share of nothing.
    scores.editing = title.budget > 0.0 ? budget->editing / title.budget * 100.0 / 25.0 * 100.0 : 0.0;
  }
  return scores;
}

std::string productionScoreText(double score) {
  NumberFormatter decimal(NumberFormatter::Style::Decimal);
  decimal.setMaximumFractionDigits(0);
  return decimal.format(score);
}

ScoreBand productionScoreBand(double score) {
  // Only the whole part counts: 24.9 is Low and 79.99 is Good.
  const double whole = std::trunc(score);
  if (whole < 25.0) return ScoreBand::Low;
  if (whole < 50.0) return ScoreBand::Fair;
  if (whole < 80.0) return ScoreBand::Good;
  return ScoreBand::High;
}

ProductionBoostOffer productionBoostOffer(const Audition& title, std::int64_t week) {
  ProductionBoostOffer offer;
  switch (title.funnelStage) {
    case 1:
      offer.captionShown = true;
      if (title.rehearsalBoostCount < kMostProductionBoosts && title.rehearsalRating < 100.0 &&
          week <= title.weekAudition) {
        offer.kind = BoostKind::Rehearsal;
        offer.caption = "REHEARSE AUDITION";
        offer.barShown = true;
        offer.energyCost = boostCost(title.rehearsalBoostCount);
        offer.buttonTitle = std::to_string(offer.energyCost) + "   +1.0";
      } else {
        offer.caption = "AUDITION";
      }
      break;
    case 2:
      offer.captionShown = true;
      offer.caption = "FILMING BONUS";
      if (title.performanceBoostCount < kMostProductionBoosts && title.performanceRating < 100.0 &&
          week <= title.weekToWork) {
        offer.kind = BoostKind::FilmingBonus;
        offer.barShown = true;
        offer.energyCost = boostCost(title.performanceBoostCount);
        offer.buttonTitle = std::to_string(offer.energyCost) + "   +0.5";
      }
      break;
    case 3:
      if (opensMarketingPlan(title, week)) {
        offer.kind = BoostKind::Marketing;
        offer.caption = "BUZZ";
        offer.captionShown = true;
        offer.barShown = true;
        offer.buttonTitle = "Marketing";
      } else if (title.typeOfFilm != 2) {
        offer.caption = "BUZZ";
        offer.captionShown = true;
        offer.barShown = true;
      }
      break;
    default:
      break;
  }
  return offer;
}

bool opensMarketingPlan(const Audition& title, std::int64_t week) {
  return title.funnelStage == 3 && title.typeOfFilm < 2 && title.promoteHypeCount == 0 &&
         title.isPrincipal == 2 && week < title.weekReleased;
}

bool soldToNetwork(const Game& game, std::int64_t filmId) {
  return std::any_of(game.allContentSales.begin(), game.allContentSales.end(),
                     [&](const ContentSale& sale) { return sale.filmId == filmId; });
}

std::optional<double> productionProgress(const Audition& title) {
  // The bar takes hype in stage 3 and performance in stage 2, both as fractions of 100.
  if (title.funnelStage == 3) return title.hypeRating / 100.0;
  if (title.funnelStage == 2) return title.performanceRating / 100.0;
  return std::nullopt;
}

ProductionBoostResult applyProductionBoost(Game& game) {
  Audition* title = findStudioTitle(game, game.selection.selectedStudioFilmId);
  if (!title) return ProductionBoostResult::Refused;
  GameState& state = game.state;
  switch (title->funnelStage) {
    case 3:
      if (!opensMarketingPlan(*title, state.weekNumberForTracking)) return ProductionBoostResult::Refused;
      // The title's index in allAuditionList, taken from its position, so the marketing screen
      // works on the same record.
      game.selection.selectedAuditionIndex = title - game.allAuditionList.data();
      return title->typeOfFilm == 0 ? ProductionBoostResult::OpenCinemaPlan
                                    : ProductionBoostResult::OpenTelevisionPlan;
    case 2:
    case 1: {
      // Only a boost the button offers can be bought: the count, the rating and the week limit it.
      const ProductionBoostOffer offer = productionBoostOffer(*title, state.weekNumberForTracking);
      if (offer.kind != BoostKind::Rehearsal && offer.kind != BoostKind::FilmingBonus)
        return ProductionBoostResult::Refused;
      // Too little energy refuses the boost and nothing is charged.
      if (state.totalEnergyAvailable < offer.energyCost) return ProductionBoostResult::Refused;
      state.totalEnergyAvailable -= offer.energyCost;
      if (offer.kind == BoostKind::FilmingBonus) {
        title->performanceBoostCount += 1;
        // Each bought boost adds 1.5 to the rating of its stage.
        title->performanceRating += 1.5;
      } else {
        title->rehearsalBoostCount += 1;
        title->rehearsalRating += 1.5;
      }
      // The title list and the spent energy are stored together.
      game.save(game.allAuditionList);
      game.save(&GameState::totalEnergyAvailable);
      return ProductionBoostResult::Boosted;
    }
    default:
      return ProductionBoostResult::Refused;
  }
}

}  // namespace lumora
