/*
 * Builds a portfolio row's contents: a newest-first copy of the list, the stage word, the weeks
 * figure and the media-and-genre text. Each is read from a screenplay's weeks left, selling price,
 * result and media type.
 */
#include "studio/development/ScreenplayPortfolio.hpp"

#include <algorithm>

namespace lumora {

std::vector<Screenplay> screenplaysNewestFirst(const std::vector<Screenplay>& screenplays) {
  std::vector<Screenplay> sorted = screenplays;
  // stable_sort keeps screenplays with equal ids in their stored order.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Screenplay& a, const Screenplay& b) { return a.id > b.id; });
  return sorted;
}

std::string screenplayStageText(const Screenplay& s) {
  const std::int64_t weeks = s.weeksLeftToComplete;
  if (weeks > 5) return "Writing";
  // Weeks 0 to 5 read as Editing. Below 0 the stage comes from the sale fields, and a mix no
  // branch matches, such as a negative result, gives an empty word.
  if (weeks >= 0) return "Editing";
  if (s.sellingPrice == 0.0 && s.result == 0) return "Complete";
  if (s.sellingPrice > 0.0 && s.result == 0) return "For Sale";
  if (s.result > 0 && s.sellingPrice >= 0.0) return "Acquired";
  return {};
}

ScreenplayWeeksFigure screenplayWeeksFigure(const Screenplay& s) {
  ScreenplayWeeksFigure figure;
  if (s.weeksLeftToComplete >= 0) {
    figure.number = std::to_string(s.weeksLeftToComplete);
    figure.numberShown = true;
    figure.captionShown = true;
  } else {
    // A listed, unsold screenplay keeps an empty figure in its place.
    figure.numberShown = s.sellingPrice > 0.0 && s.result == 0;
  }
  return figure;
}

std::string screenplayKindText(const Screenplay& s) {
  if (s.typeOfMedia == 0) return "| Feature Film (" + s.genre + ")";
  if (s.typeOfMedia == 1) return "| TV-Series (" + s.genre + ")";
  return {};
}

}  // namespace lumora
