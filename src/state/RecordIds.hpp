#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <utility>

#include "state/LifeRecords.hpp"
#include "state/MoneyRecords.hpp"
#include "state/TitleRecords.hpp"

// The lists whose records are told apart by an id (or a pair of ids) no other record of the list
// carries: a tap, a weekly step or another list reaches the record by it, so a second record with
// the same id would be paid, shown or released as the first. Play never gives an id twice; a
// later record with an id already used came from a damaged save, and is set aside as it is read.

namespace lumora {

template <class R>
inline constexpr std::array<std::int64_t R::*, 0> kRecordId{};
template <>
inline constexpr std::array kRecordId<Audition> = {&Audition::filmId};
template <>
inline constexpr std::array kRecordId<Film> = {&Film::filmId};
// A title's box office, one record per territory.
template <>
inline constexpr std::array kRecordId<BoxOffice> = {&BoxOffice::filmId, &BoxOffice::countryId};
// A season's ratings carry the season's own id.
template <>
inline constexpr std::array kRecordId<Ratings> = {&Ratings::filmId};
template <>
inline constexpr std::array kRecordId<Award> = {&Award::id};
template <>
inline constexpr std::array kRecordId<TalentAgent> = {&TalentAgent::id};
template <>
inline constexpr std::array kRecordId<Manager> = {&Manager::id};
template <>
inline constexpr std::array kRecordId<Endorsement> = {&Endorsement::endorsementId};
// A home and a vehicle carry their catalogue id: none is offered again while it is owned.
template <>
inline constexpr std::array kRecordId<Property> = {&Property::propertyId};
template <>
inline constexpr std::array kRecordId<Transportation> = {&Transportation::id};
// One tally per kind of incident.
template <>
inline constexpr std::array kRecordId<SecurityEvent> = {&SecurityEvent::typeOfEvent};
template <>
inline constexpr std::array kRecordId<Chirp> = {&Chirp::id};
template <>
inline constexpr std::array kRecordId<Matches> = {&Matches::matchId};
template <>
inline constexpr std::array kRecordId<Child> = {&Child::id};
template <>
inline constexpr std::array kRecordId<Bankable> = {&Bankable::id};
template <>
inline constexpr std::array kRecordId<Screenplay> = {&Screenplay::id};
// A studio title's budget, its syndication and its sale to a network, one each.
template <>
inline constexpr std::array kRecordId<Budget> = {&Budget::filmId};
template <>
inline constexpr std::array kRecordId<Syndication> = {&Syndication::filmId};
template <>
inline constexpr std::array kRecordId<ContentSale> = {&ContentSale::filmId};
// A filming location is chosen once per title.
template <>
inline constexpr std::array kRecordId<StudioLocation> = {&StudioLocation::filmId, &StudioLocation::locationId};

// The ids a list's records have carried so far, as it is read.
struct RecordIdHash {
  std::size_t operator()(const std::pair<std::int64_t, std::int64_t>& id) const {
    return std::hash<std::int64_t>()(id.first) * 31 + std::hash<std::int64_t>()(id.second);
  }
};
using RecordIdsSeen = std::unordered_set<std::pair<std::int64_t, std::int64_t>, RecordIdHash>;

// Why `record` leaves its list: the id it carries is an earlier record's (those noted in `seen`),
// which stays. Empty, and its id noted, when it is the first to carry it, or its list has no ids.
template <class R>
std::string idUsedBefore(const R& record, RecordIdsSeen& seen) {
  constexpr std::size_t fields = kRecordId<R>.size();
  if constexpr (fields == 0) {
    return {};
  } else {
    const std::int64_t first = record.*kRecordId<R>[0];
    std::int64_t second = 0;
    if constexpr (fields > 1) second = record.*kRecordId<R>[1];
    if (seen.insert({first, second}).second) return {};
    if constexpr (fields == 1)
      return "its id " + std::to_string(first) + " is an earlier record's, which stays";
    else
      return "its ids " + std::to_string(first) + " and " + std::to_string(second) +
             " are an earlier record's, which stays";
  }
}

}  // namespace lumora
