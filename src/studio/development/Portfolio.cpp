/*
 * Collects the studio's titles (isPrincipal 2 or more) into one newest-first list with per-stage
 * counts. It then turns each title into the text, colour and markers of its portfolio row.
 * portfolioRow compares the title's funnel stage and deadlines with the current week to choose a
 * stage name and number. portfolioSegue maps the same stage to the screen a tap opens.
 */
#include "studio/development/Portfolio.hpp"

#include <algorithm>
#include <cmath>

#include "money/MoneyText.hpp"
#include "platform/foundation/Numbers.hpp"

namespace lumora {

StudioPortfolio studioPortfolio(const std::vector<Audition>& auditions) {
  StudioPortfolio portfolio;
  for (const Audition& title : auditions) {
    // Titles below isPrincipal 2 are left out entirely, both from the list and from every count.
    if (title.isPrincipal < 2) continue;
    portfolio.titles.push_back(title);
    if (title.funnelStage < 2) ++portfolio.development;
    if (title.funnelStage == 1) ++portfolio.production;
    if (title.funnelStage == 2) ++portfolio.distribution;
    if (title.funnelStage == 3) ++portfolio.exhibition;
  }
  // The sort puts the highest filmId first, which is the newest title since ids only grow.
  // Stability keeps list order for equal ids.
  std::stable_sort(portfolio.titles.begin(), portfolio.titles.end(),
                   [](const Audition& a, const Audition& b) { return a.filmId > b.filmId; });
  return portfolio;
}

namespace {

std::string firstGenre(const Audition& title) {
  return title.genres.empty() ? std::string() : title.genres.front();
}

// Callers use this only while deadline - now >= 0, so the text is never negative. It reads "0" in
// the deadline week itself.
std::string weeksText(std::int64_t deadline, std::int64_t now) {
  return std::to_string(deadline - now);
}

}  // namespace

PortfolioRow portfolioRow(const Audition& title, std::int64_t now) {
  PortfolioRow row;
  if (title.typeOfFilm == kTelevisionSeries && title.seasonNumber >= 2)
    row.seasonText = " Season " + std::to_string(title.seasonNumber);
  if (title.typeOfFilm == kFeatureFilm)
    row.kindText = "| Screenplay (" + firstGenre(title) + ")";
  else if (title.typeOfFilm == kTelevisionSeries)
    row.kindText = "| TV-Series (" + firstGenre(title) + ")";
  // The stage -1 and 0 rows still get a rating, but showsRating below hides it for an abandoned
  // title.
  row.rating = title.funnelStage <= 1 ? title.writerRating : wholeWithinQuadrillion(title.performanceRating);
  row.showsRating = title.funnelStage >= 0 && title.funnelStage <= 4;
  row.residualMarker = title.residual > 0;
  row.royaltyMarker = title.royalty > 0;
  switch (title.funnelStage) {
    case -1:
      row.stageName = "Abandoned";
      row.number = "-";
      break;
    case 0:
      row.stageName = "Planning";
      row.number = "-";
      break;
    case 1:
      if (title.budget > 0) row.budgetText = " • " + wholeCompactMoneyText(title.budget);
      // Once the budget deadline has passed, a stage-1 title shows as Production with a pink "X".
      if (title.weekAudition - now >= 0) {
        row.stageName = "Development";
        row.number = "-";
      } else {
        row.stageName = "Production";
        row.number = "X";
        row.tint = PortfolioTint::Pink;
      }
      break;
    case 2:
      // For example, weekToWork 40 and now 37 show "3" weeks in green, with progress at
      // performanceRating / 100. After week 40 the row reads Distribution.
      if (title.weekToWork - now >= 0) {
        row.stageName = "Production";
        row.number = weeksText(title.weekToWork, now);
        row.tint = PortfolioTint::Green;
        row.subLabel = "weeks";
        row.showsProgress = true;
        row.progress = title.performanceRating / 100.0;
        // The boost preview shows only while no more than eight boosts have been used.
        row.showsBoostPreview = title.performanceBoostCount <= 8;
      } else {
        row.stageName = "Distribution";
        row.number = "-";
        row.tint = PortfolioTint::Pink;
      }
      break;
    case 3:
    case 4:
      row.tint = PortfolioTint::Blue;
      // Stages 3 and 4 are blue. They show the weeks until release, then Exhibition with the work
      // year.
      if (title.weekReleased - now >= 0) {
        row.stageName = "Distribution";
        row.number = weeksText(title.weekReleased, now);
        row.subLabel = "weeks";
      } else {
        row.stageName = "Exhibition";
        row.number = std::to_string(title.workYear);
      }
      break;
    // Any other stage leaves the row's stage name and number empty.
    default:
      break;
  }
  return row;
}

std::optional<std::string> portfolioSegue(std::int64_t funnelStage) {
  switch (funnelStage) {
    case 0:
      return kStudioDevelopmentSegue;
    case 1:
      return kStudioCastingSegue;
    case 2:
    // Stages 2 to 4 all open the production detail. Stage -1 and unknown stages open nothing.
    case 3:
    case 4:
      return kStudioProductionSegue;
    default:
      return std::nullopt;
  }
}

}  // namespace lumora
