/*
 * Declares each compiled-in content table with its resource path, exact header and expected row
 * count, and turns each into a typed list on demand. Each accessor parses its table on its first
 * call into a function-local static and returns that same list afterwards, so a broken file throws
 * ContentError only when something first asks for it. Multi-column accessors read fields by column
 * position, so a file's column order and the struct's member order must agree. sharedContentTables
 * pairs every table with a call that forces its accessor, so one loop can parse and check the
 * whole set.
 */
#include "state/content/GameContent.hpp"

namespace lumora {
namespace {

// The row count is checked exactly, so adding or removing a line in the file means changing 1181
// here as well; the header must match the file's first line byte for byte, tabs included.
constexpr ContentTableFile kMovieIdeaCatalogue{"content/movieIdeaCatalogue.tsv", "title\tplot\ttype\tgenre",
                                               1181};
// boxOfficeCountries reads columns 0 and 2 as an integer and a real, so an id with a decimal point
// or a percentage that is not a number stops the load.
constexpr ContentTableFile kBoxOfficeCountries{"content/boxOfficeCountries.tsv", "id\tname\tpercentage", 52};

constexpr ContentTableFile kBankableStars{"content/bankableStars.tsv",
                                          "id\tname\ttotalGross\ttotalMovies\taverage", 100};
constexpr ContentTableFile kAwardOptions{"content/awardOptionsTable.tsv",
                                         "id\ttypeOfFilm\tawardShow\tawardName\tgender\troleType", 14};
// A one-column table has a header with no tab, so each row holds one field, and a tab inside a row
// fails as a field-count mismatch.
constexpr ContentTableFile kAgeRatingsMovie{"content/ageRatingsMovie.tsv", "ageRating", 3};
constexpr ContentTableFile kAgeRatingsTV{"content/ageRatingsTV.tsv", "ageRating", 3};

// Each name table is read whole through textTable, and each count must match its own file.
constexpr ContentTableFile kCommonFirstNames{"content/commonFirstNames.tsv", "name", 92};
constexpr ContentTableFile kCommonSurnames{"content/commonSurnames.tsv", "name", 109};
constexpr ContentTableFile kMaleFirstNames{"content/maleFirstNames.tsv", "name", 79};
constexpr ContentTableFile kFemaleFirstNames{"content/femaleFirstNames.tsv", "name", 86};
constexpr ContentTableFile kLargeMaleFirstNamePool{"content/largeMaleFirstNamePool.tsv", "name", 188};
constexpr ContentTableFile kLargeFemaleFirstNamePool{"content/largeFemaleFirstNamePool.tsv", "name", 134};

constexpr ContentTableFile kRivalFilmTitlePool{"content/rivalFilmTitlePool.tsv", "title", 148};
constexpr ContentTableFile kReleaseReviewsPoor{"content/releaseReviewsPoor.tsv", "review", 59};
constexpr ContentTableFile kReleaseReviewsMixed{"content/releaseReviewsMixed.tsv", "review", 63};
constexpr ContentTableFile kReleaseReviewsGood{"content/releaseReviewsGood.tsv", "review", 69};

constexpr ContentTableFile kActingClassNames{"content/actingClassNames.tsv", "name", 15};

// Both casting tables share the header "role" but are separate resources with separate caches.
constexpr ContentTableFile kCastingTypesOfPrincipals{"content/castingTypesOfPrincipals.tsv", "role", 2};
constexpr ContentTableFile kCastingTypesOfPrincipalForTV{"content/castingTypesOfPrincipalForTV.tsv", "role",
                                                         2};

// companyEndorsementCatalogue reads businessId and category as integers and the other three
// columns as text.
constexpr ContentTableFile kCompanyEndorsements{"content/companyEndorsements.tsv",
                                                "businessId\tname\tcategory\tdescription\tindustry", 25};

// The improv file holds title and description side by side, and two accessors read them as two
// columns.
constexpr ContentTableFile kImprovGames{"content/improvGames.tsv", "title\tdescription", 18};
constexpr ContentTableFile kCharityList{"content/charityList.tsv", "cause", 11};

constexpr ContentTableFile kActivityTips{"content/activityTips.tsv", "tip", 12};
// randomJobList reads energyCost as an integer and jobPay as a real, so a job's pay may have a
// fractional part.
constexpr ContentTableFile kRandomJobList{"content/randomJobList.tsv", "jobTitle\tenergyCost\tjobPay", 5};

constexpr ContentTableFile kFavoriteFilms{"content/favoriteFilms.tsv", "title\tdirector\tyear", 176};

}  // namespace

// The lambda runs once, on the first call; C++ makes that initialisation thread-safe, and if it
// throws, the static stays unset and the next call tries again.
const std::vector<Movie>& movieIdeaCatalogue() {
  static const std::vector<Movie> table = [] {
    auto t = openTable(kMovieIdeaCatalogue);
    std::vector<Movie> rows;
    rows.reserve(t.size());
    for (std::size_t r = 0; r < t.size(); ++r)
      rows.push_back({t.text(r, 0), t.text(r, 1), t.integer(r, 2), t.text(r, 3)});
    return rows;
  }();
  return table;
}

const std::vector<Country>& boxOfficeCountries() {
  static const std::vector<Country> table = [] {
    auto t = openTable(kBoxOfficeCountries);
    std::vector<Country> rows;
    for (std::size_t r = 0; r < t.size(); ++r) rows.push_back({t.integer(r, 0), t.text(r, 1), t.real(r, 2)});
    return rows;
  }();
  return table;
}

const std::vector<BankableStarRow>& bankableStarTable() {
  static const std::vector<BankableStarRow> table = [] {
    auto t = openTable(kBankableStars);
    std::vector<BankableStarRow> rows;
    for (std::size_t r = 0; r < t.size(); ++r) {
      // average comes from its own column; it is not worked out from totalGross and totalMovies.
      rows.push_back({t.integer(r, 0), t.text(r, 1), t.real(r, 2), t.integer(r, 3), t.real(r, 4)});
    }
    return rows;
  }();
  return table;
}

const std::vector<AwardOptions>& awardOptionsTable() {
  static const std::vector<AwardOptions> table = [] {
    auto t = openTable(kAwardOptions);
    std::vector<AwardOptions> rows;
    for (std::size_t r = 0; r < t.size(); ++r) {
      // typeOfFilm and gender are read as integers, and the award show, award name and roleType as
      // text, in file order.
      rows.push_back(
          {t.integer(r, 0), t.integer(r, 1), t.text(r, 2), t.text(r, 3), t.integer(r, 4), t.text(r, 5)});
    }
    return rows;
  }();
  return table;
}

const std::vector<JobList>& randomJobList() {
  static const std::vector<JobList> table = [] {
    auto t = openTable(kRandomJobList);
    std::vector<JobList> rows;
    for (std::size_t r = 0; r < t.size(); ++r) rows.push_back({t.text(r, 0), t.integer(r, 1), t.real(r, 2)});
    return rows;
  }();
  return table;
}

// Parallel lists kept in one file each, so a row's two halves cannot drift apart.
const TextTable& improvGameTitles() {
  // Each of the two improv accessors opens and splits the file itself, so the bytes are parsed
  // twice, once per column, and each column is then cached on its own.
  static const TextTable table = openTable(kImprovGames).column(0);
  return table;
}
const TextTable& improvGameDescriptions() {
  static const TextTable table = openTable(kImprovGames).column(1);
  return table;
}

const std::vector<FavoriteFilm>& favoriteFilms() {
  static const std::vector<FavoriteFilm> table = [] {
    auto t = openTable(kFavoriteFilms);
    std::vector<FavoriteFilm> rows;
    for (std::size_t r = 0; r < t.size(); ++r) rows.push_back({t.text(r, 0), t.text(r, 1), t.integer(r, 2)});
    return rows;
  }();
  return table;
}

// textTable's static lives per template argument, so each file's column gets its own cache, filled
// on the first call.
const TextTable& ageRatingsMovie() {
  return textTable<kAgeRatingsMovie>();
}
const TextTable& ageRatingsTV() {
  return textTable<kAgeRatingsTV>();
}
const TextTable& commonFirstNames() {
  return textTable<kCommonFirstNames>();
}
const TextTable& commonSurnames() {
  return textTable<kCommonSurnames>();
}
const TextTable& maleFirstNames() {
  return textTable<kMaleFirstNames>();
}
const TextTable& femaleFirstNames() {
  return textTable<kFemaleFirstNames>();
}
const TextTable& largeMaleFirstNamePool() {
  return textTable<kLargeMaleFirstNamePool>();
}
const TextTable& largeFemaleFirstNamePool() {
  return textTable<kLargeFemaleFirstNamePool>();
}
const TextTable& rivalFilmTitlePool() {
  return textTable<kRivalFilmTitlePool>();
}
const TextTable& releaseReviewsPoor() {
  return textTable<kReleaseReviewsPoor>();
}
const TextTable& releaseReviewsMixed() {
  return textTable<kReleaseReviewsMixed>();
}
const TextTable& releaseReviewsGood() {
  return textTable<kReleaseReviewsGood>();
}
const TextTable& actingClassNames() {
  return textTable<kActingClassNames>();
}
const TextTable& castingTypesOfPrincipals() {
  return textTable<kCastingTypesOfPrincipals>();
}
const TextTable& castingTypesOfPrincipalForTV() {
  return textTable<kCastingTypesOfPrincipalForTV>();
}
const TextTable& charityList() {
  return textTable<kCharityList>();
}
const TextTable& activityTips() {
  return textTable<kActivityTips>();
}

const std::vector<CompanyEndorsement>& companyEndorsementCatalogue() {
  static const std::vector<CompanyEndorsement> table = [] {
    auto t = openTable(kCompanyEndorsements);
    std::vector<CompanyEndorsement> rows;
    for (std::size_t r = 0; r < t.size(); ++r)
      rows.push_back({t.integer(r, 0), t.text(r, 1), t.integer(r, 2), t.text(r, 3), t.text(r, 4)});
    return rows;
  }();
  return table;
}

const std::vector<ContentRegistration>& sharedContentTables() {
  // The loads call the accessors only to fill their caches; the improv entry uses the comma
  // operator to call both column accessors.
  static const std::vector<ContentRegistration> all = {
      {&kMovieIdeaCatalogue, [] { movieIdeaCatalogue(); }},
      {&kBoxOfficeCountries, [] { boxOfficeCountries(); }},
      {&kBankableStars, [] { bankableStarTable(); }},
      {&kAwardOptions, [] { awardOptionsTable(); }},
      {&kAgeRatingsMovie, [] { ageRatingsMovie(); }},
      {&kAgeRatingsTV, [] { ageRatingsTV(); }},
      {&kCommonFirstNames, [] { commonFirstNames(); }},
      {&kCommonSurnames, [] { commonSurnames(); }},
      {&kMaleFirstNames, [] { maleFirstNames(); }},
      {&kFemaleFirstNames, [] { femaleFirstNames(); }},
      {&kLargeMaleFirstNamePool, [] { largeMaleFirstNamePool(); }},
      {&kLargeFemaleFirstNamePool, [] { largeFemaleFirstNamePool(); }},
      {&kRivalFilmTitlePool, [] { rivalFilmTitlePool(); }},
      {&kReleaseReviewsPoor, [] { releaseReviewsPoor(); }},
      {&kReleaseReviewsMixed, [] { releaseReviewsMixed(); }},
      {&kReleaseReviewsGood, [] { releaseReviewsGood(); }},
      {&kActingClassNames, [] { actingClassNames(); }},
      {&kCastingTypesOfPrincipals, [] { castingTypesOfPrincipals(); }},
      {&kCastingTypesOfPrincipalForTV, [] { castingTypesOfPrincipalForTV(); }},
      {&kCompanyEndorsements, [] { companyEndorsementCatalogue(); }},
      {&kImprovGames, [] { improvGameTitles(), improvGameDescriptions(); }},
      {&kCharityList, [] { charityList(); }},
      {&kActivityTips, [] { activityTips(); }},
      {&kRandomJobList, [] { randomJobList(); }},
      {&kFavoriteFilms, [] { favoriteFilms(); }},
  };
  // The file pointers point at namespace-scope constants, so they stay valid for the whole
  // program.
  return all;
}

}  // namespace lumora
