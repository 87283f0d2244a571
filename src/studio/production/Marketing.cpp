/*
 * Holds the marketing plan of a wrapped studio title and applies it once. A plan starts from a
 * release option's split. The screen steps through release types and moves single share points,
 * and the label helpers format what it shows. applyMarketingPlan requires a 100 % total and then
 * raises directing, performance and hype on the title. It sets promoteHypeCount so the plan does
 * not open again.
 */
#include "studio/production/Marketing.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/foundation/Console.hpp"
#include "platform/foundation/Formatting.hpp"

namespace lumora {

const std::array<const char*, 4> kMarketingShareDescriptions{
    "Creative development includes trailers, poster and print materials and online advertising.",
    "Publicity and promotions includes press tours and events, social media influencer campaigns and "
    "sponsorship activations.",
    "Media buying and placement includes national TV, digital and outdoor advertising.",
    "Research and tracking includes audience prescreening, testing, research and analytics."};
const std::array<const char*, 4> kCinemaBonusEndings{"% BOX OFFICE BONUS", "% CRITICAL RECEPTION", "% BUZZ",
                                                     "% SCENE QUALITY"};
const std::array<const char*, 4> kTelevisionBonusEndings{"% VIEWER BONUS", "% CRITICAL RECEPTION", "% BUZZ",
                                                         "% SCENE QUALITY"};

MarketingPlan marketingPlanFor(std::int64_t releaseIndex) {
  MarketingPlan plan;
  plan.releaseIndex = releaseIndex;
  // An index outside the options returns the plan with the struct's default shares and only the
  // index changed.
  if (releaseIndex < 0 || releaseIndex >= static_cast<std::int64_t>(kReleaseOptions.size())) return plan;
  const ReleaseOption& option = kReleaseOptions[static_cast<std::size_t>(releaseIndex)];
  plan.screenShare = option.screenShare;
  plan.shares = option.shares;
  // The research share always starts at 5, whatever the option lists.
  plan.shares[3] = 5;
  return plan;
}

bool nextReleaseOption(MarketingPlan& plan) {
  // Already at the last release type: the plan is left untouched.
  if (plan.releaseIndex >= static_cast<std::int64_t>(kReleaseOptions.size()) - 1) return false;
  plan = marketingPlanFor(plan.releaseIndex + 1);
  return true;
}

bool previousReleaseOption(MarketingPlan& plan) {
  if (plan.releaseIndex <= 0) return false;
  plan = marketingPlanFor(plan.releaseIndex - 1);
  return true;
}

std::int64_t marketingPlanTotal(const MarketingPlan& plan) {
  std::int64_t total = plan.screenShare;
  // The release's own share plus the four shares. For a wide release this is 50 + 25 + 12 + 8 + 5
  // = 100.
  for (const std::int64_t share : plan.shares) total += share;
  return total;
}

bool raiseMarketingShare(MarketingPlan& plan, std::size_t share) {
  // Each share stays within 0 to 100. The total is not checked here, only when the plan is
  // applied.
  if (share >= plan.shares.size() || plan.shares[share] >= 100) return false;
  plan.shares[share] += 1;
  return true;
}

bool lowerMarketingShare(MarketingPlan& plan, std::size_t share) {
  if (share >= plan.shares.size() || plan.shares[share] <= 0) return false;
  plan.shares[share] -= 1;
  return true;
}

std::string marketingBonusText(const MarketingPlan& plan, std::size_t share, bool television) {
  // A share's bonus is its part of the title's budget in hundredths of that budget: the share.
  const auto value = plan.shares.at(share);
  char figure[32];
  // A series shows the share as a whole number and a film shows it to two decimals. For example,
  // 45 gives "+45" or "+45.00".
  if (television)
    std::snprintf(figure, sizeof figure, "+%lld", static_cast<long long>(value));
  else
    std::snprintf(figure, sizeof figure, "+%.2f", static_cast<double>(value));
  return std::string(figure) + (television ? kTelevisionBonusEndings : kCinemaBonusEndings)[share];
}

std::string releaseScreensText(std::int64_t releaseIndex) {
  const bool known = releaseIndex >= 0 && releaseIndex < static_cast<std::int64_t>(kReleaseOptions.size());
  // An unknown release index shows 100 screens.
  const std::int64_t screens = known ? kReleaseOptions[static_cast<std::size_t>(releaseIndex)].screens : 100;
  NumberFormatter decimal(NumberFormatter::Style::Decimal);
  decimal.setMaximumFractionDigits(0);
  return "~" + decimal.format(static_cast<double>(screens)) + " SCREENS";
}

double marketingHypeGain(const MarketingPlan& plan) {
  const bool known =
      plan.releaseIndex >= 0 && plan.releaseIndex < static_cast<std::int64_t>(kReleaseOptions.size());
  const double factor = known ? kReleaseOptions[static_cast<std::size_t>(plan.releaseIndex)].hypeFactor : 0.0;
  // Creative and media shares raise the factor. A wide release at 25 and 8 gives (1.25 + 1.08) *
  // 12 = 27.96.
  const double gain = ((1.0 + static_cast<double>(plan.shares[0]) / 100.0) +
                       (1.0 + static_cast<double>(plan.shares[2]) / 100.0)) *
                      factor;
  // The negative factors of exclusive and platform releases, or an unknown index, give a gain of
  // at most 0, which becomes 1.
  if (gain <= 0.0) return 1.0;
  return std::min(gain, 125.0);
}

Verdict applyMarketingPlan(Game& game, const MarketingPlan& plan) {
  if (marketingPlanTotal(plan) != 100)
    return Verdict::no(
        "📊 Budget Unbalanced 📊",
        "\nIn order to set the budget, you need to have exactly 100% of the budget allocated. ");
  auto& titles = game.allAuditionList;
  const std::int64_t filmId = game.selection.selectedStudioFilmId;
  const auto title = std::find_if(titles.begin(), titles.end(), [&](const Audition& a) {
    // Only the studio's own record of the title (isPrincipal 2) is changed.
    return a.filmId == filmId && a.isPrincipal == 2;
  });
  if (title == titles.end()) return Verdict::no("", "");
  // Marks the title as marketed, so opensMarketingPlan no longer offers the plan.
  title->promoteHypeCount = 1;
  // The publicity share scales directing, capped at 150 and cut to a whole number. A directing
  // rating of 80 with a share of 12 gives 89.6, which becomes 89.
  title->directorRating = static_cast<std::int64_t>(
      std::trunc(std::min(150.0, (1.0 + static_cast<double>(plan.shares[1]) / 100.0) *
                                     static_cast<double>(title->directorRating))));
  const double oldRating = title->performanceRating;
  // The research share scales performance. A share of 5 multiplies it by 1.05, with no cap.
  title->performanceRating *= 1.0 + static_cast<double>(plan.shares[3]) / 100.0;
  consolePrint("Old Rating " + std::to_string(oldRating) + " ---- New Rating " +
               std::to_string(title->performanceRating));
  consolePrint("HYPE RATING BEFORE " + std::to_string(title->hypeRating));
  title->hypeRating += marketingHypeGain(plan);
  consolePrint("HYPE RATING AFter " + std::to_string(title->hypeRating));
  // Only the title list is stored. No cash or budget changes.
  game.save(titles);
  return Verdict::yes();
}

}  // namespace lumora
