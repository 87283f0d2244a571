/*
 * Turns the fame score's parts into what the breakdown screen shows: figures formatted as text,
 * and six bars, each a fraction of its part's scale with a tint.
 */
#include "week/FameReport.hpp"

#include "platform/foundation/Numbers.hpp"
#include "text/NumberText.hpp"
#include "theme/Theme.hpp"

namespace lumora {

Ink boxOfficePowerColor(std::int64_t points) {
  if (points <= 74) return palette::redUIColor;
  if (points <= 147) return palette::scoreYellow;
  if (points <= 239) return palette::scoreOrange;
  return palette::greenUIColor;
}

FameReport fameReport(const Game& game) {
  FameReport report;
  report.fame = computeFameBreakdown(game);
  const FameBreakdown& fame = report.fame;

  // Without a released title, the return, review and loyalty texts stay empty.
  if (fame.hasReleasedTitles) {
    report.multipleText = fixedPointText(fame.returnMultiple, 2) + "x";
    report.reviewScoreText = fixedPointText(fame.reviewScore, 1);
    report.loyaltyText = fixedPointText(fame.loyalty * 100.0, 0) + "%";
  }
  report.talentText = std::to_string(fame.talent) + " Overall";
  report.charityLevel = toInt64Saturating(fame.charityPoints);

  // Each fraction is points over the part's maximum. 150 box-office points give 0.5 with an orange
  // tint, and a capped 325 gives about 1.08.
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
