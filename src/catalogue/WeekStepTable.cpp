#include "career/auditions/AuditionFunnel.hpp"
#include "career/database/DatabaseWeek.hpp"
#include "career/representation/RepresentationWeek.hpp"
#include "career/reviews_awards/AwardNominations.hpp"
#include "life/lifestyle/LifestyleWeek.hpp"
#include "life/relationships/PartnerWeek.hpp"
#include "money/CashSettlement.hpp"
#include "studio/development/ScreenplayWeek.hpp"
#include "studio/finance/Syndication.hpp"
#include "studio/production/CastReplies.hpp"
#include "week/WeekSteps.hpp"

namespace lumora {

// week/ runs the table and keeps its order; the subsystems above it each return their rows,
// and this layer above them all gathers them, one line per subsystem.
const WeekSteps& weekStepTable() {
  static const WeekSteps table = orderWeekSteps({
      week::weekSteps(),
      auditions::weekSteps(),
      reviews_awards::weekSteps(),
      database::weekSteps(),
      representation::weekSteps(),
      relationships::weekSteps(),
      lifestyle::weekSteps(),
      money::weekSteps(),
      studio_finance::weekSteps(),
      production::weekSteps(),
      development::weekSteps(),
  });
  return table;
}

}  // namespace lumora
