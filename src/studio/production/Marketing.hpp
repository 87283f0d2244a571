#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "actions/Action.hpp"
#include "state/Game.hpp"

// The marketing plan of a wrapped studio title: a release type and four shares of the marketing
// budget that must total 100 % with the release's own share. Applying it once raises the title's
// hype, directing and performance; it spends no cash and no budget.

namespace lumora {

struct ReleaseOption {
  const char* name;
  std::int64_t screenShare;
  std::array<std::int64_t, 4> shares;
  std::int64_t screens;
  double hypeFactor;
};
inline constexpr std::array<ReleaseOption, 4> kReleaseOptions{{
    {"Exclusive Release (10%)", 10, {45, 25, 15, 5}, 100, -9.0},
    {"Platform Release (20%)", 20, {40, 20, 15, 5}, 500, -3.0},
    {"Limited Release (35%)", 35, {35, 15, 10, 5}, 2000, 6.0},
    {"Wide Release (50%)", 50, {25, 12, 8, 5}, 4000, 12.0},
}};

// What each share pays for, and the endings of the bonus labels of a film and of a series.
extern const std::array<const char*, 4> kMarketingShareDescriptions;
extern const std::array<const char*, 4> kCinemaBonusEndings;
extern const std::array<const char*, 4> kTelevisionBonusEndings;

struct MarketingPlan {
  std::int64_t releaseIndex = 0;
  std::int64_t screenShare = 10;
  std::array<std::int64_t, 4> shares{50, 25, 15, 10};
};

// The release type's own split; every change of release type starts from it.
MarketingPlan marketingPlanFor(std::int64_t releaseIndex);
// One release type each way, stopping at the ends; false when nothing changed.
bool nextReleaseOption(MarketingPlan& plan);
bool previousReleaseOption(MarketingPlan& plan);
std::int64_t marketingPlanTotal(const MarketingPlan& plan);
// One point of share i (0 to 3) each way, within 0 to 100; false when nothing changed.
bool raiseMarketingShare(MarketingPlan& plan, std::size_t share);
bool lowerMarketingShare(MarketingPlan& plan, std::size_t share);

// "+45.00% BOX OFFICE BONUS" for a film, "+45% VIEWER BONUS" for a series.
std::string marketingBonusText(const MarketingPlan& plan, std::size_t share, bool television);
// "~2,000 SCREENS" under the release type's name.
std::string releaseScreensText(std::int64_t releaseIndex);

// The hype the plan adds: both audience shares times the release's factor, kept within 1 to 125.
double marketingHypeGain(const MarketingPlan& plan);

// Applies the plan once to selection.selectedStudioFilmId's title; refused unless the shares and
// the release's own share total exactly 100.
Verdict applyMarketingPlan(Game& game, const MarketingPlan& plan);

}  // namespace lumora
