#pragma once

// The game's fixed content: the film idea catalogue, the name pools, the lines and texts
// that the career and the week draw from, and the small fixed tables beside them. Every
// table is one file under resources/content/, compiled into the
// binary and parsed once, on first use (thread-safe). Callers name the accessor, never
// a file. Every accessor returns the same list, in the same order, for the whole run.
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

// A row of the all-time worldwide chart; `realOrGame` is 0 for a fixed row and 1 for
// a title of the player's career merged in by the film page.
struct MovieRecord {
  std::string title;
  std::int64_t year = 0;
  std::int64_t worldwide = 0;
  std::int64_t domestic = 0;
  std::int64_t realOrGame = 0;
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

// One achievement, in display order. `kind`: 0 general, 1 film, 2 television, 3 awards;
// `threshold` is the number of its rule (a rating, an amount, a count, a season), else 0.
struct Achievement {
  std::int64_t id = 0;
  std::string title;
  std::string category;
  std::string description;
  std::string emoji;
  std::int64_t threshold = 0;
  std::int64_t kind = 0;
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

using TextTable = std::vector<std::string>;

// ---- film and television ------------------------------------------------------------
const std::vector<Movie>& movieIdeaCatalogue();           // 1181 ideas
const std::vector<Country>& boxOfficeCountries();         // 52 territories
const std::vector<MovieRecord>& topGrossingFilmsTable();  // 200 fixed chart rows, largest first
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
// Surnames of talent agents, a few standing twice.
const TextTable& agentSurnamePool();  // 65

// ---- career -------------------------------------------------------------------------
const TextTable& rivalFilmTitlePool();   // 148 titles of award rivals
const TextTable& releaseReviewsPoor();   // 59
const TextTable& releaseReviewsMixed();  // 63
const TextTable& releaseReviewsGood();   // 69
const TextTable& productionScenes();     // 40 produced showreel scenes
const TextTable& actingClassNames();     // 15; classId n is entry n - 1
const TextTable& negotiationLines();     // 11 pitch endings
const TextTable& responsesToAgree();     // 8
const TextTable& reasonsToRefuse();      // 16
// Part words of the casting network's postings.
const TextTable& castingTypesOfBackground();      // 4
const TextTable& castingTypesOfPrincipals();      // 2
const TextTable& castingTypesOfPrincipalForTV();  // 2
// Part words of the signed agent's bookings (they differ from the casting network's).
const TextTable& agentTypesOfPrincipals();      // 3
const TextTable& agentTypesOfPrincipalForTV();  // 2
// The brands a manager can bring, businessId 0 to 25 without 8; offers name them by position.
const std::vector<CompanyEndorsement>& companyEndorsementCatalogue();  // 25

const std::vector<Achievement>& achievementTable();  // 61, display order

// The levels of the acting classes: a class's difficulty d is entry d.
const TextTable& actingClassLevelNames();  // 3

// ---- the week -----------------------------------------------------------------------
const TextTable& mediaNames();                 // 7 networks, parallel to mediaImageNames
const TextTable& mediaImageNames();            // 7
const TextTable& improvGameTitles();           // 18, parallel to improvGameDescriptions
const TextTable& improvGameDescriptions();     // 18
const TextTable& charityList();                // 11
const TextTable& typesOfStalkingEnergyLoss();  // 18
const TextTable& typesOfBreakins();            // 11
const TextTable& typesOfFanHacks();            // 7
const TextTable& typesOfFinancialHacks();      // 7
const TextTable& typesOfBlackmail();           // 5
const TextTable& activityTips();               // 12
const std::vector<JobList>& randomJobList();   // 5
const TextTable& partnerBreakupLines();        // 90
// The partner's 73 posts; eight of them name the player, so the list is made for a name.
std::vector<std::string> partnerChirpTexts(std::string_view myName);
constexpr std::size_t kPartnerChirpTextCount = 73;
// Picture numbers (as decimal texts) whose partner pictures give a newborn picture set "b".
const TextTable& manPictureNumbers();    // 19
const TextTable& womanPictureNumbers();  // 64

// ---- reviews and the talk show ------------------------------------------------------
// The review lines of a score band, 1 to 5 (another band throws std::out_of_range). Lines
// that name the title hold kTitleMarker where it goes; every critic line names it once.
inline constexpr std::size_t kReviewBandCount = 5;
inline constexpr std::string_view kTitleMarker = "{title}";
const TextTable& criticReviewLines(std::size_t band);    // 25, 25, 25, 25, 45
const TextTable& audienceReviewLines(std::size_t band);  // 42, 42, 42, 40, 40
const TextTable& criticOutlets();                        // 27, one name stands twice
const TextTable& negativeReviewHeadlines();              // 80
const TextTable& mixedReviewHeadlines();                 // 75
const TextTable& positiveReviewHeadlines();              // 110
const TextTable& interviewQuestions();                   // 51
const TextTable& talkShowHostNames();                    // 12

// ---- the studio ---------------------------------------------------------------------
// A filming place of the studio's catalogue, without the rating each run draws for it.
struct FilmLocationRow {
  std::int64_t id = 0;
  std::string country;
  std::string city;
  std::string description;
  std::vector<std::string> genres;  // 2 to 4
};
const std::vector<FilmLocationRow>& filmLocationTable();  // 93, each id once

// ---- the dating app ----------------------------------------------------------------
// A job of a dating-app profile and its base weekly pay.
struct DatingOccupation {
  std::string occupation;
  double weeklyPay = 0.0;
};
// A favourite film of a profile (and of a child's movie night).
struct FavoriteFilm {
  std::string title;
  std::string director;  // one name, or several joined by ", "
  std::int64_t year = 0;
};
const std::vector<DatingOccupation>& datingOccupations();  // 44
const std::vector<FavoriteFilm>& favoriteFilms();          // 176 invented films, 2004 to 2023
const TextTable& matchInterests();                         // 78, two rows stand twice
const TextTable& femaleTagLines();                         // 54, one row stands twice
const TextTable& maleTaglines();                           // 44
// The first messages; two of them name the player, so the list is made for a name.
std::vector<std::string> pickupLines(std::string_view myName);  // 110, one row stands twice
const TextTable& firstMessageAcceptances();                     // 12 replies of a match who will say yes
const TextTable& firstMessageRejections();                      // 12 replies of one who will not
const TextTable& datingBreakupLines();                          // 25, a partner caught out
const TextTable& askOutRefusals();                              // 11
std::vector<std::string> relationshipChirps(std::string_view myName);  // 7 posts of a new couple

// ---- the partner --------------------------------------------------------------------
const TextTable& compliments();             // 54, one row stands twice
const TextTable& dateIdeasPaid();           // 37
const TextTable& dateIdeasFree();           // 25
const TextTable& dateIdeasDirty();          // 16
const TextTable& endOfDateList();           // 11
const TextTable& poetryReactions();         // 30
const TextTable& poetryReactionsExplict();  // 20
const TextTable& readPoetryList();          // 50 poems of three or four lines, joined by line breaks
const TextTable& badBreakupLines();         // 28
const TextTable& goodBreakupLines();        // 24

// ---- all tables ---------------------------------------------------------------------
// The resource names of every content table ("content/commonFirstNames.tsv", ...).
const std::vector<std::string_view>& gameContentFiles();
// Parses every table now; throws ContentError for the first broken one.
void loadAllGameContent();

}  // namespace lumora
