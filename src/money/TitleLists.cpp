/*
 * Helpers for lists of titles. They stable-sort films by season and auditions by release week, and
 * copy out the box-office rows, films or equity payouts of one film id in their list order. They
 * also look up, through ICU, a country's name and the current region code, and turn a net worth
 * into a rich-list rank.
 */
#include "money/TitleLists.hpp"

#include <unicode/locid.h>

#include <algorithm>
#include <cmath>

#include "platform/foundation/Formatting.hpp"
#include "platform/foundation/IcuText.hpp"
#include "platform/foundation/Numbers.hpp"

namespace lumora {

namespace {

// Stable, so records with equal keys keep their order whichever direction is chosen.
template <class R, class Key>
void stableSortBy(std::vector<R>& records, Key key, bool largestFirst) {
  std::stable_sort(records.begin(), records.end(),
                   [&](const R& a, const R& b) { return largestFirst ? key(a) > key(b) : key(a) < key(b); });
}

// Returns copies in their original order, and an empty vector when nothing matches.
template <class R>
std::vector<R> withFilmId(const std::vector<R>& records, std::int64_t filmId) {
  std::vector<R> kept;
  for (const R& r : records)
    if (r.filmId == filmId) kept.push_back(r);
  return kept;
}

}  // namespace

void sortFilmsBySeasonNumber(std::vector<Film>& films) {
  stableSortBy(
      films, [](const Film& f) { return f.seasonNumber; }, true);
}

void sortAuditionsNewestFirst(std::vector<Audition>& auditions) {
  stableSortBy(
      auditions, [](const Audition& a) { return a.weekReleased; }, true);
}

void sortAuditionsOldestFirst(std::vector<Audition>& auditions) {
  stableSortBy(
      auditions, [](const Audition& a) { return a.weekReleased; }, false);
}

// With no rows the film list is never read; otherwise films.at throws std::out_of_range for an
// index past the end.
std::vector<BoxOffice> boxOfficeEntriesForFilmAt(const std::vector<BoxOffice>& rows,
                                                 const std::vector<Film>& films, std::size_t index) {
  if (rows.empty()) return {};
  return withFilmId(rows, films.at(index).filmId);
}

std::vector<BoxOffice> boxOfficeEntriesForFilm(const std::vector<BoxOffice>& rows, const Film& film) {
  return withFilmId(rows, film.filmId);
}

std::vector<Film> filmsWithFilmId(const std::vector<Film>& films, std::int64_t filmId) {
  return withFilmId(films, filmId);
}

std::vector<EquityPayout> equityPayoutsForFilmAt(const std::vector<EquityPayout>& payouts,
                                                 const std::vector<Film>& films, std::size_t index) {
  if (payouts.empty()) return {};
  return withFilmId(payouts, films.at(index).filmId);
}

std::vector<EquityPayout> equityPayoutsForFilm(const std::vector<EquityPayout>& payouts,
                                               std::int64_t filmId) {
  return withFilmId(payouts, filmId);
}

// The country is named in the language its own code reads as, and English is used when the code
// yields no language; an empty code gives none.
std::optional<std::string> localizedCountryName(const std::string& regionCode) {
  if (regionCode.empty()) return std::nullopt;
  // The region read as a locale gives the language to name it in ("FR" -> fr).
  std::string language = icu::Locale(regionCode.c_str()).getLanguage();
  if (language.empty()) language = "en";
  const icu::Locale named((language + "_" + regionCode).c_str());
  icu::UnicodeString name;
  named.getDisplayCountry(named, name);
  const std::string text = toUtf8(name);
  // ICU echoes the code back when it knows no name for it.
  if (text.empty() || text == named.getCountry()) return std::nullopt;
  return text;
}

// The country part of the current locale, which is empty when that locale has no region.
std::string currentRegionCode() {
  return icu::Locale(currentLocale().c_str()).getCountry();
}

// Net worth at or above the constant ranks #1, and a non-finite or negative worth is "Unranked".
// Below it, rank is (1 - share) * 100 truncated with a floor of 1: share 0.5 gives "#50", share
// 0.01 gives "#99", and a share under 0.01 gives "Unranked".
std::string richListRankText(double netWorth) {
  constexpr double kRichest = 1.51e11;
  if (!isFinite(netWorth)) return "Unranked";
  const double share = netWorth / kRichest;
  std::int64_t rank = 1;
  if (netWorth <= kRichest) {
    if (share < 0.01) return "Unranked";
    rank = std::max<std::int64_t>(1, static_cast<std::int64_t>((1.0 - share) * 100.0));
  }
  return "#" + std::to_string(rank);
}

}  // namespace lumora
