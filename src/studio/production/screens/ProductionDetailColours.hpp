#pragma once

#include "platform/foundation/Color.hpp"
#include "studio/production/ProductionDetail.hpp"
#include "theme/Theme.hpp"

namespace lumora {

// The studio screens' colour of a score or rating by its band: pink, purple, yellow, mint.
inline Color studioBandColour(ScoreBand band) {
  switch (band) {
    case ScoreBand::Low:
      return palette::pinkPaletteUI;
    case ScoreBand::Fair:
      return palette::purplePaletteUI;
    case ScoreBand::Good:
      return palette::paleYellowPaletteUI;
    case ScoreBand::High:
      break;
  }
  return palette::greenPaletteUI;
}
inline Color studioScoreColour(double score) {
  return studioBandColour(productionScoreBand(score));
}

}  // namespace lumora
