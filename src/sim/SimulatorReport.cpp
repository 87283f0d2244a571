// What a simulated run did, read back: the actions that never ran and the years gone idle.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "catalogue/ActionCatalogue.hpp"
#include "sim/CareerSimulator.hpp"

namespace lumora {

namespace {

// The sign goes before the dollar sign and the rest is rounded to whole dollars: -1234.6 prints as
// "-$1235", and -0.4 prints as "-$0".
std::string wholeDollars(double amount) {
  char text[64];
  std::snprintf(text, sizeof text, "%s$%.0f", amount < 0.0 ? "-" : "", std::abs(amount));
  return text;
}

}  // namespace

// Walks the whole catalogue rather than the recorded actions, so an action never recorded counts
// as well as one recorded with no run; names come out in catalogue order.
std::vector<std::string> SimulatorReport::neverRan() const {
  std::vector<std::string> names;
  for (const ActionEntry* entry : actionCatalogue()) {
    const auto it = actions.find(entry->name);
    if (it == actions.end() || it->second.ran == 0) names.emplace_back(entry->name);
  }
  return names;
}

// Actions a run is not expected to reach, each with its reason; neverRanUnexpectedly drops these
// names from neverRan.
const std::vector<ActionNoLifeNeeds>& actionsNoLifeNeeds() {
  static const std::vector<ActionNoLifeNeeds> list{
      {"Restart", "a new life from the settings ends the career the run follows"},
      {"Choose Headshot Picture", "the picture comes from the player's own photo library, outside the game"},
      {"Name Studio", "only a damaged save loses a running studio's name"},
  };
  return list;
}

std::vector<std::string> SimulatorReport::neverRanUnexpectedly() const {
  std::vector<std::string> names = neverRan();
  std::erase_if(names, [](const std::string& name) {
    const auto& allowed = actionsNoLifeNeeds();
    return std::any_of(allowed.begin(), allowed.end(),
                       [&](const ActionNoLifeNeeds& a) { return name == a.action; });
  });
  return names;
}

// Splits the years into runs of `span`, the last one shorter when the count does not divide: 10
// years in spans of 4 give years 1 to 4, 5 to 8 and 9 to 10. A span of 0 gives no spans.
std::vector<SimulatorReport::Span> SimulatorReport::spans(std::size_t span) const {
  std::vector<Span> result;
  for (std::size_t first = 0; first < years.size() && span > 0; first += span) {
    const std::size_t last = std::min(first + span, years.size());
    // Starts from the span's last year, so any field not summed below is that year's; the three
    // sums are zeroed, and cashLowest starts at the last year's own low, which the loop covers
    // anyway.
    Span sum{first + 1, last, years[last - 1]};
    sum.lived.titlesWrapped = 0;
    sum.lived.energySpent = 0;
    sum.lived.cashSpent = 0.0;
    for (std::size_t i = first; i < last; ++i) {
      sum.lived.titlesWrapped += years[i].titlesWrapped;
      sum.lived.energySpent += years[i].energySpent;
      sum.lived.cashSpent += years[i].cashSpent;
      sum.lived.cashLowest = std::min(sum.lived.cashLowest, years[i].cashLowest);
    }
    result.push_back(sum);
  }
  return result;
}

std::vector<std::string> SimulatorReport::idleSpans(std::size_t span) const {
  std::vector<std::string> lines;
  for (const Span& sum : spans(span)) {
    const std::string when = "years " + std::to_string(sum.firstYear) + " to " + std::to_string(sum.lastYear);
    if (sum.lived.titlesWrapped == 0) lines.push_back(when + " wrapped no title");
    if (sum.lived.energySpent == 0) lines.push_back(when + " spent no energy");
    // Tested as not greater than zero, so a NaN total also reads as no cash spent.
    if (!(sum.lived.cashSpent > 0.0)) lines.push_back(when + " spent no cash");
  }
  return lines;
}

std::vector<std::string> SimulatorReport::spansShortOfCash(std::size_t span, double floor) const {
  std::vector<std::string> lines;
  // Judged on the span's lowest cash, so a single year below the floor marks its whole span.
  for (const Span& sum : spans(span))
    if (sum.lived.cashLowest < floor)
      lines.push_back("years " + std::to_string(sum.firstYear) + " to " + std::to_string(sum.lastYear) +
                      " came down to " + wholeDollars(sum.lived.cashLowest) + " in cash");
  return lines;
}
}  // namespace lumora
