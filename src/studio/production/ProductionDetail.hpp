#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "state/Game.hpp"

// A studio title while it is made and after: its six production scores and the one boost its
// stage offers (a rehearsal in development, a filming bonus while filming, marketing once
// wrapped).

namespace lumora {

struct ProductionScores {
  double castAndCrew = 10.0;
  double locations = 10.0;
  double screenplay = 0.0;
  double directing = 0.0;
  double equipment = 0.0;
  std::optional<double> editing;  // none without a Budget
};
ProductionScores productionScores(const Game& game, const Audition& title);

// A score as shown: rounded to a whole number with thousands grouping.
std::string productionScoreText(double score);

// The band a score's whole part falls in, from low to high.
enum class ScoreBand { Low, Fair, Good, High };
ScoreBand productionScoreBand(double score);

enum class BoostKind { None, Rehearsal, FilmingBonus, Marketing };
struct ProductionBoostOffer {
  BoostKind kind = BoostKind::None;  // what the button does; None: it is hidden
  std::string caption;               // over the bar
  bool captionShown = false;
  bool barShown = false;
  std::int64_t energyCost = 0;
  std::string buttonTitle;
};
ProductionBoostOffer productionBoostOffer(const Audition& title, std::int64_t week);

// A wrapped studio film or series (stage 3) not yet marketed, before its release: its button opens
// the marketing plan, the cinema's for a film (typeOfFilm 0), the television's for a series.
bool opensMarketingPlan(const Audition& title, std::int64_t week);
// A network bought the title: its television plan no longer pitches it to the networks.
bool soldToNetwork(const Game& game, std::int64_t filmId);

// The bar under the caption: hype once wrapped, the performance while filming; none otherwise
// (in development the bar keeps what it showed).
std::optional<double> productionProgress(const Audition& title);

enum class ProductionBoostResult { Boosted, OpenCinemaPlan, OpenTelevisionPlan, Refused };
// The boost of selection.selectedStudioFilmId's stage, paid with energy; a title whose button
// opens the marketing plan (opensMarketingPlan) opens it instead, any other in stage 3 is refused.
ProductionBoostResult applyProductionBoost(Game& game);

}  // namespace lumora
