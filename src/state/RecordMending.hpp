#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/foundation/Numbers.hpp"
#include "state/LifeRecords.hpp"
#include "state/TitleRecords.hpp"

// What no play can put in a record, mended as the record is read: a number that is not finite
// (NaN or infinite, which would spread into cash) becomes 0, and so does a tally below zero.

namespace lumora {

// The tallies that play only counts up from zero (or draws from a range above it): a negative one
// is damage, and some would pay the player back (a boost count below zero costs less than
// nothing). Only fields whose every writer is known to keep them at zero or above belong here.
template <class R>
inline constexpr std::array<std::int64_t R::*, 0> kTallies{};
template <>
inline constexpr std::array kTallies<Audition> = {
    &Audition::rehearsalBoostCount, &Audition::performanceBoostCount, &Audition::promoteHypeCount};
template <>
inline constexpr std::array kTallies<Film> = {&Film::numImbdRatings, &Film::numMetascoreRatings,
                                              &Film::awardWins};
template <>
inline constexpr std::array kTallies<TalentAgent> = {&TalentAgent::bookings};
template <>
inline constexpr std::array kTallies<SecurityEvent> = {&SecurityEvent::attempts, &SecurityEvent::prevented};
template <>
inline constexpr std::array kTallies<Legacy> = {
    &Legacy::numOfFilms, &Legacy::numOfSeries,  &Legacy::totalCredits,    &Legacy::principalRoles,
    &Legacy::extraRoles, &Legacy::oskarNoms,    &Legacy::oskarWins,       &Legacy::emmeNoms,
    &Legacy::emmeWins,   &Legacy::numberOfExes, &Legacy::numberOfChildren};

template <class R, class M>
constexpr bool isTally(M R::*member) {
  if constexpr (std::is_same_v<M, std::int64_t>) {
    return std::find(kTallies<R>.begin(), kTallies<R>.end(), member) != kTallies<R>.end();
  } else {
    return false;
  }
}

namespace record_mending {

inline bool mend(double& value) {
  if (isFinite(value)) return false;
  value = 0.0;
  return true;
}

inline bool mend(std::vector<double>& values) {
  bool mended = false;
  for (double& value : values) mended = mend(value) || mended;
  return mended;
}

template <class T>
bool mend(T&) {
  return false;
}

inline void name(std::string& names, const char* field) {
  if (!names.empty()) names += ", ";
  names += std::string("\u201C") + field + "\u201D";
}

}  // namespace record_mending

// Mends `record` in place; what was mended in words ("not a number in “a”, below zero in “b”"),
// or nothing when every field could come from play.
template <class R>
std::string mendRecordFields(R& record) {
  std::string notNumbers;
  std::string belowZero;
  R::visitFields([&](const char* name, auto member) {
    auto& field = record.*member;
    if (record_mending::mend(field)) record_mending::name(notNumbers, name);
    if constexpr (std::is_same_v<std::remove_reference_t<decltype(field)>, std::int64_t>) {
      if (field < 0 && isTally(member)) {
        field = 0;
        record_mending::name(belowZero, name);
      }
    }
  });
  std::string said = notNumbers.empty() ? "" : "not a number in " + notNumbers;
  if (!belowZero.empty()) said += (said.empty() ? "below zero in " : ", below zero in ") + belowZero;
  return said;
}

}  // namespace lumora
