#pragma once

// The game's fixed content that several subsystems share: the film idea catalogue, the name
// pools, the week's lines and the small fixed tables beside them. A table that one subsystem
// alone draws from is declared in that subsystem's folder (`*Content.hpp`), and
// catalogue/ContentCatalogue.hpp gathers every table. Every table is one file under
// resources/content/, compiled into the binary and parsed once, on first use (thread-safe).
// Callers name the accessor, never a file. Every accessor returns the same list, in the same
// order, for the whole run.
//
// Sizes are part of the rules (draws are randomBelow(size)). A table that does not parse,
// or whose row count is not the one the game expects, is a programming error: its first
// access throws ContentError naming the file and line.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/content/ContentTable.hpp"

namespace lumora {

// One idea of the film idea catalogue. `type` is the title type code: 0 feature film,
// 1 television series, 2 commercial, 3 student film, 4 short film.
struct Movie {
  std::string title;  // empty for every commercial
  std::string plot;
  std::int64_t type = 0;
  std::string genre;  // shown as written; "Commercial" for every commercial

  friend bool operator==(const Movie&, const Movie&) = default;
};

// A box-office territory; `id` equals its position, 0 being "Domestic".
struct Country {
  std::int64_t id = 0;
  std::string name;
  double percentage = 0.0;  // opening as a fraction of the domestic opening

  friend bool operator==(const Country&, const Country&) = default;
};

// The fixed columns of one default bankable star; the list itself (with its drawn
// ratings and its `relationship`) is made from these rows by the bankable-stars list.
struct BankableStarRow {
  std::int64_t id = 0;
  std::string name;
  double totalGross = 0.0;
  std::int64_t totalMovies = 0;
  double average = 0.0;  // as the table holds it, not recomputed
};

// An award category. `gender`: 0 male, 1 female, -1 not a performance category.
struct AwardOptions {
  std::int64_t id = 0;
  std::int64_t typeOfFilm = 0;
  std::string awardShow;
  std::string awardName;
  std::int64_t gender = -1;
  std::string roleType;
};

// A part-time job of the job board.
struct JobList {
  std::string jobTitle;
  std::int64_t energyCost = 0;
  double jobPay = 0.0;
};

// A brand of the endorsement catalogue. `category` 0 to 5; `industry` names it.
struct CompanyEndorsement {
  std::int64_t businessId = 0;
  std::string name;
  std::int64_t category = 0;
  std::string description;  // one sentence without its full stop
  std::string industry;

  friend bool operator==(const CompanyEndorsement&, const CompanyEndorsement&) = default;
};

// ---- film and television ------------------------------------------------------------
const std::vector<Movie>& movieIdeaCatalogue();           // 1181 ideas
const std::vector<Country>& boxOfficeCountries();         // 52 territories
const std::vector<BankableStarRow>& bankableStarTable();  // 100 stars, id 1 to 100
const std::vector<AwardOptions>& awardOptionsTable();     // 14 categories, id order
const TextTable& ageRatingsMovie();                       // 3
const TextTable& ageRatingsTV();                          // 3

// ---- people -------------------------------------------------------------------------
// Generated people (directors, writers, reviewers): a first name, a blank, a surname.
const TextTable& commonFirstNames();  // 92, male and female mixed, four stand twice
const TextTable& commonSurnames();    // 109, a few stand twice
// Character names of the player's roles, by the player's sex.
const TextTable& maleFirstNames();    // 79
const TextTable& femaleFirstNames();  // 86
// The larger pools of award rivals (and managers), some names repeated.
const TextTable& largeMaleFirstNamePool();    // 188
const TextTable& largeFemaleFirstNamePool();  // 134

// ---- career -------------------------------------------------------------------------
const TextTable& rivalFilmTitlePool();   // 148 titles of award rivals
const TextTable& releaseReviewsPoor();   // 59
const TextTable& releaseReviewsMixed();  // 63
const TextTable& releaseReviewsGood();   // 69
const TextTable& actingClassNames();     // 15; classId n is entry n - 1
// Part words of the casting network's postings.
const TextTable& castingTypesOfPrincipals();      // 2
const TextTable& castingTypesOfPrincipalForTV();  // 2
// The brands a manager can bring, businessId 0 to 25 without 8; offers name them by position.
const std::vector<CompanyEndorsement>& companyEndorsementCatalogue();  // 25

// ---- the week -----------------------------------------------------------------------
const TextTable& improvGameTitles();          // 18, parallel to improvGameDescriptions
const TextTable& improvGameDescriptions();    // 18
const TextTable& charityList();               // 11
const TextTable& activityTips();              // 12
const std::vector<JobList>& randomJobList();  // 5

// ---- the dating app and the family --------------------------------------------------
// A favourite film of a profile (and of a child's movie night).
struct FavoriteFilm {
  std::string title;
  std::string director;  // one name, or several joined by ", "
  std::int64_t year = 0;
};
const std::vector<FavoriteFilm>& favoriteFilms();  // 176 invented films, 2004 to 2023

// Every table above, with a call that parses it, for the game's one list of content.
const std::vector<ContentRegistration>& sharedContentTables();

}  // namespace lumora
