#include "week/FameReport.hpp"

#include "state/SafeConvert.hpp"
#include "ui/common/NumberText.hpp"
#include "ui/common/SharedColors.hpp"

namespace lumora {

Color boxOfficePowerColor(std::int64_t points) {
  if (points <= 74) return {0.87, 0.38, 0.38, 1.0};
  if (points <= 147) return {0.89, 0.76, 0.2, 1.0};
  if (points <= 239) return {0.89, 0.56, 0.2, 1.0};
  return {0.43, 0.72, 0.23, 1.0};
}

FameReport fameReport(const Game& game) {
  FameReport report;
  report.fame = computeFameBreakdown(game);
  const FameBreakdown& fame = report.fame;

  if (fame.hasReleasedTitles) {
    report.multipleText = fixedPointText(fame.returnMultiple, 2) + "x";
    report.reviewScoreText = fixedPointText(fame.reviewScore, 1);
    report.loyaltyText = fixedPointText(fame.loyalty * 100.0, 0) + "%";
  }
  report.talentText = std::to_string(fame.talent) + " Overall";
  report.charityLevel = toInt64Saturating(fame.charityPoints);

  report.bars = {{
      {fame.boxOfficePoints / 300.0, boxOfficePowerColor(toInt64Saturating(fame.boxOfficePoints))},
      {static_cast<double>(fame.fanPoints) / 100.0, scoreColor(fame.fanPoints)},
      {fame.reviewPoints / 100.0, scoreColor(toInt64Saturating(fame.reviewPoints))},
      {fame.charityPoints / 50.0, scoreColor(report.charityLevel)},
      {static_cast<double>(fame.talent) / 100.0, scoreColor(fame.talent)},
      {fame.loyaltyPoints / 300.0, scoreColor(toInt64Saturating(fame.loyaltyPoints))},
  }};
  return report;
}

}  // namespace lumora
