#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/Game.hpp"

// The studio portfolio: every studio title newest first, counted by stage, and what each row
// shows and opens.

namespace lumora {

struct StudioPortfolio {
  std::vector<Audition> titles;  // isPrincipal 2 or more, highest filmId first
  std::int64_t development = 0;  // stages -1, 0 and 1
  std::int64_t production = 0;   // stage 1 (so a budgeted title counts twice)
  std::int64_t distribution = 0;
  std::int64_t exhibition = 0;
};
StudioPortfolio studioPortfolio(const std::vector<Audition>& auditions);

// The colour of a row's big number.
enum class PortfolioTint { White, Pink, Green, Blue };

struct PortfolioRow {
  std::string seasonText;  // " Season N" for a later season of a series, else empty
  std::string kindText;    // "| Screenplay (Genre)", "| TV-Series (Genre)" or empty
  bool showsRating = false;
  std::int64_t rating = 0;  // writerRating before filming, the performance after
  std::string budgetText;   // " • $1.5M" for a budgeted title in development, else empty
  std::string stageName;    // "Abandoned", "Planning", "Development", ...
  std::string number;       // "-", "X", the weeks left or the year
  PortfolioTint tint = PortfolioTint::White;
  std::string subLabel;  // "weeks" or empty
  bool showsProgress = false;
  double progress = 0.0;  // performance / 100 while filming
  bool showsBoostPreview = false;
  bool residualMarker = false;
  bool royaltyMarker = false;
};
PortfolioRow portfolioRow(const Audition& title, std::int64_t now);

// The segue a tap on a title in this stage performs; none for an abandoned title.
inline constexpr const char* kStudioDevelopmentSegue = "goToMovieStudioDevelopment";
inline constexpr const char* kStudioCastingSegue = "goToMovieStudioCasting";
inline constexpr const char* kStudioProductionSegue = "goToProductionDetail";
std::optional<std::string> portfolioSegue(std::int64_t funnelStage);

}  // namespace lumora
