#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "career/roles/BookingDraws.hpp"  // pickName
#include "platform/foundation/RandomSource.hpp"
#include "state/AgentTiers.hpp"  // DrawnInteger

// What the agents' and managers' screens share: the comparison of an offer's terms with the
// representative already signed, the contract's weeks left and money as whole currency.

namespace lumora {

// Which side of a comparison is better for the actor.
enum class BetterSide { Neither, Offer, Signed };

// One term of an offer beside the signed representative's: the heading, and when the two
// differ, the change the offer makes (" -5% ↓", " +$2M ↑") and whether it is for the better.
struct TermComparison {
  std::string title;
  std::string delta;  // empty when the two are equal
  BetterSide better = BetterSide::Neither;
};
using TermComparisons = std::array<TermComparison, 6>;

// signedValue - offerValue decides the sign and arrow; `amount` is the shown size of the
// difference. A lower value is better only where `lowerIsBetter` (a cut, a salary).
TermComparison compareTerm(const std::string& title, double signedValue, double offerValue,
                           const std::string& amount, bool lowerIsBetter);

// The weeks a contract still runs in week `now`; below 1 once it has ended.
inline std::int64_t contractWeeksLeft(std::int64_t weekContractEnds, std::int64_t now) {
  return weekContractEnds - now;
}

// Whole currency of the current locale ("$65,000"); empty for a figure that is not finite.
std::string wholeCurrencyText(double amount);

// A cut shown as a whole percentage, rounded like printf's "%.0f" ("35%").
std::string wholePercentText(double fraction);

// A fresh id from 1 to 100,000,000 that no record of `list` carries yet, so a tap on an offer
// always reaches the record shown.
template <class R>
std::int64_t drawUnusedId(RandomSource& random, const std::vector<R>& list) {
  for (;;) {
    const std::int64_t id = random.randomBelow(100'000'000) + 1;
    bool used = false;
    for (const R& record : list) used = used || record.id == id;
    if (!used) return id;
  }
}

// A picture "wagent" or "magent" and a number, ".png": 23 women's, 18 men's.
inline std::string agentPictureName(RandomSource& random, bool female) {
  return female ? "wagent" + std::to_string(1 + random.randomBelow(23)) + ".png"
                : "magent" + std::to_string(1 + random.randomBelow(18)) + ".png";
}

// The first record of `list` whose id is `id`, or none.
template <class R>
R* findById(std::vector<R>& list, std::int64_t id) {
  for (R& record : list)
    if (record.id == id) return &record;
  return nullptr;
}
template <class R>
const R* findById(const std::vector<R>& list, std::int64_t id) {
  for (const R& record : list)
    if (record.id == id) return &record;
  return nullptr;
}

// The first signed record of `list`, or none.
template <class R>
const R* findSigned(const std::vector<R>& list) {
  for (const R& record : list)
    if (record.isSigned == 1) return &record;
  return nullptr;
}

// Signed first, the others in their order (a stable sort by isSigned, larger first).
template <class R>
void sortSignedFirst(std::vector<R>& list) {
  std::stable_sort(list.begin(), list.end(), [](const R& a, const R& b) { return a.isSigned > b.isSigned; });
}

}  // namespace lumora
