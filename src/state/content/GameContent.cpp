#include "state/content/GameContent.hpp"

#include <functional>

#include "platform/foundation/EmbeddedResources.hpp"

namespace lumora {
namespace {

// Where a table lives, what its first line must read and how many rows the rules expect.
struct ContentTableFile {
  std::string_view resource;
  std::string_view header;
  std::size_t rows;
};

ContentTable openTable(const ContentTableFile& spec) {
  auto bytes = embeddedResource(spec.resource);
  if (!bytes) throw ContentError(std::string(spec.resource) + ": not compiled into the binary");
  return ContentTable(spec.resource, *bytes, spec.header, spec.rows);
}

TextTable texts(const ContentTableFile& spec) {
  return openTable(spec).column(0);
}

constexpr ContentTableFile kMovieIdeaCatalogue{"content/movieIdeaCatalogue.tsv", "title\tplot\ttype\tgenre",
                                               1181};
constexpr ContentTableFile kBoxOfficeCountries{"content/boxOfficeCountries.tsv", "id\tname\tpercentage", 52};
constexpr ContentTableFile kTopGrossingFilms{"content/topGrossingFilms.tsv",
                                             "title\tyear\tworldwide\tdomestic", 200};
// The filming places; the studio's location catalogue reads them (with its own draws).
constexpr ContentTableFile kFilmLocations{"content/filmLocations.tsv",
                                          "id\tcountry\tcity\tgenres\tdescription", 93};
constexpr ContentTableFile kBankableStars{"content/bankableStars.tsv",
                                          "id\tname\ttotalGross\ttotalMovies\taverage", 100};
constexpr ContentTableFile kAwardOptions{"content/awardOptionsTable.tsv",
                                         "id\ttypeOfFilm\tawardShow\tawardName\tgender\troleType", 14};
constexpr ContentTableFile kAgeRatingsMovie{"content/ageRatingsMovie.tsv", "ageRating", 3};
constexpr ContentTableFile kAgeRatingsTV{"content/ageRatingsTV.tsv", "ageRating", 3};

constexpr ContentTableFile kCommonFirstNames{"content/commonFirstNames.tsv", "name", 92};
constexpr ContentTableFile kCommonSurnames{"content/commonSurnames.tsv", "name", 109};
constexpr ContentTableFile kMaleFirstNames{"content/maleFirstNames.tsv", "name", 79};
constexpr ContentTableFile kFemaleFirstNames{"content/femaleFirstNames.tsv", "name", 86};
constexpr ContentTableFile kLargeMaleFirstNamePool{"content/largeMaleFirstNamePool.tsv", "name", 188};
constexpr ContentTableFile kLargeFemaleFirstNamePool{"content/largeFemaleFirstNamePool.tsv", "name", 134};
constexpr ContentTableFile kAgentSurnamePool{"content/agentSurnamePool.tsv", "name", 65};

constexpr ContentTableFile kRivalFilmTitlePool{"content/rivalFilmTitlePool.tsv", "title", 148};
constexpr ContentTableFile kReleaseReviewsPoor{"content/releaseReviewsPoor.tsv", "review", 59};
constexpr ContentTableFile kReleaseReviewsMixed{"content/releaseReviewsMixed.tsv", "review", 63};
constexpr ContentTableFile kReleaseReviewsGood{"content/releaseReviewsGood.tsv", "review", 69};
constexpr ContentTableFile kProductionScenes{"content/productionScenes.tsv", "description", 40};
constexpr ContentTableFile kActingClassNames{"content/actingClassNames.tsv", "name", 15};
constexpr ContentTableFile kAchievements{"content/achievementTable.tsv",
                                         "id\ttitle\tcategory\tdescription\temoji\tthreshold\tkind", 61};
constexpr ContentTableFile kActingClassLevelNames{"content/actingClassLevelNames.tsv", "level", 3};
constexpr ContentTableFile kNegotiationLines{"content/negotiationLines.tsv", "line", 11};
constexpr ContentTableFile kResponsesToAgree{"content/responsesToAgree.tsv", "line", 8};
constexpr ContentTableFile kReasonsToRefuse{"content/reasonsToRefuse.tsv", "line", 16};
constexpr ContentTableFile kCastingTypesOfBackground{"content/castingTypesOfBackground.tsv", "role", 4};
constexpr ContentTableFile kCastingTypesOfPrincipals{"content/castingTypesOfPrincipals.tsv", "role", 2};
constexpr ContentTableFile kCastingTypesOfPrincipalForTV{"content/castingTypesOfPrincipalForTV.tsv", "role",
                                                         2};
constexpr ContentTableFile kAgentTypesOfPrincipals{"content/agentTypesOfPrincipals.tsv", "role", 3};
constexpr ContentTableFile kAgentTypesOfPrincipalForTV{"content/agentTypesOfPrincipalForTV.tsv", "role", 2};
constexpr ContentTableFile kCompanyEndorsements{"content/companyEndorsements.tsv",
                                                "businessId\tname\tcategory\tdescription\tindustry", 25};

constexpr ContentTableFile kMediaNetworks{"content/mediaNetworks.tsv", "mediaName\tmediaImageName", 7};
constexpr ContentTableFile kImprovGames{"content/improvGames.tsv", "title\tdescription", 18};
constexpr ContentTableFile kCharityList{"content/charityList.tsv", "cause", 11};
constexpr ContentTableFile kTypesOfStalkingEnergyLoss{"content/typesOfStalkingEnergyLoss.tsv", "incident",
                                                      18};
constexpr ContentTableFile kTypesOfBreakins{"content/typesOfBreakins.tsv", "incident", 11};
constexpr ContentTableFile kTypesOfFanHacks{"content/typesOfFanHacks.tsv", "incident", 7};
constexpr ContentTableFile kTypesOfFinancialHacks{"content/typesOfFinancialHacks.tsv", "incident", 7};
constexpr ContentTableFile kTypesOfBlackmail{"content/typesOfBlackmail.tsv", "incident", 5};
constexpr ContentTableFile kActivityTips{"content/activityTips.tsv", "tip", 12};
constexpr ContentTableFile kRandomJobList{"content/randomJobList.tsv", "jobTitle\tenergyCost\tjobPay", 5};
constexpr ContentTableFile kPartnerBreakupLines{"content/partnerBreakupLines.tsv", "line", 90};
constexpr ContentTableFile kPartnerChirpTexts{"content/partnerChirpTexts.tsv", "text",
                                              kPartnerChirpTextCount};
constexpr ContentTableFile kManPictureNumbers{"content/manPictureNumbers.tsv", "number", 19};
constexpr ContentTableFile kWomanPictureNumbers{"content/womanPictureNumbers.tsv", "number", 64};
constexpr ContentTableFile kDatingOccupations{"content/datingOccupations.tsv", "occupation\tweeklyPay", 44};
constexpr ContentTableFile kFavoriteFilms{"content/favoriteFilms.tsv", "title\tdirector\tyear", 176};
constexpr ContentTableFile kMatchInterests{"content/matchInterests.tsv", "text", 78};
constexpr ContentTableFile kFemaleTagLines{"content/femaleTagLines.tsv", "text", 54};
constexpr ContentTableFile kMaleTaglines{"content/maleTaglines.tsv", "text", 44};
constexpr ContentTableFile kPickupLines{"content/pickupLines.tsv", "line", 110};
constexpr ContentTableFile kFirstMessageAcceptances{"content/firstMessageAcceptances.tsv", "reply", 12};
constexpr ContentTableFile kFirstMessageRejections{"content/firstMessageRejections.tsv", "reply", 12};
constexpr ContentTableFile kDatingBreakupLines{"content/datingBreakupLines.tsv", "line", 25};
constexpr ContentTableFile kAskOutRefusals{"content/askOutRefusals.tsv", "line", 11};
constexpr ContentTableFile kRelationshipChirps{"content/relationshipChirps.tsv", "line", 7};

constexpr ContentTableFile kCriticReviewTexts[] = {{"content/criticReviewTextTier1.tsv", "line", 25},
                                                   {"content/criticReviewTextTier2.tsv", "line", 25},
                                                   {"content/criticReviewTextTier3.tsv", "line", 25},
                                                   {"content/criticReviewTextTier4.tsv", "line", 25},
                                                   {"content/criticReviewTextTier5.tsv", "line", 45}};
constexpr ContentTableFile kAudienceReviewTexts[] = {{"content/audienceReviewTextTier1.tsv", "line", 42},
                                                     {"content/audienceReviewTextTier2.tsv", "line", 42},
                                                     {"content/audienceReviewTextTier3.tsv", "line", 42},
                                                     {"content/audienceReviewTextTier4.tsv", "line", 40},
                                                     {"content/audienceReviewTextTier5.tsv", "line", 40}};
constexpr ContentTableFile kCriticOutlets{"content/criticOutlets.tsv", "name", 27};
constexpr ContentTableFile kNegativeReviewHeadlines{"content/negativeReviewHeadlines.tsv", "headline", 80};
constexpr ContentTableFile kMixedReviewHeadlines{"content/mixedReviewHeadlines.tsv", "headline", 75};
constexpr ContentTableFile kPositiveReviewHeadlines{"content/positiveReviewHeadlines.tsv", "headline", 110};
constexpr ContentTableFile kInterviewQuestions{"content/interviewQuestions.tsv", "question", 51};
constexpr ContentTableFile kTalkShowHostNames{"content/talkShowHostNames.tsv", "name", 12};
constexpr ContentTableFile kCompliments{"content/compliments.tsv", "line", 54};
constexpr ContentTableFile kDateIdeasPaid{"content/dateIdeasPaid.tsv", "idea", 37};
constexpr ContentTableFile kDateIdeasFree{"content/dateIdeasFree.tsv", "idea", 25};
constexpr ContentTableFile kDateIdeasDirty{"content/dateIdeasDirty.tsv", "idea", 16};
constexpr ContentTableFile kEndOfDateList{"content/endOfDateList.tsv", "line", 11};
constexpr ContentTableFile kPoetryReactions{"content/poetryReactions.tsv", "reaction", 30};
constexpr ContentTableFile kPoetryReactionsExplict{"content/poetryReactionsExplict.tsv", "reaction", 20};
// One verse line per column; a three-line verse leaves the last column empty.
constexpr ContentTableFile kReadPoetryList{"content/readPoetryList.tsv", "first\tsecond\tthird\tfourth", 50};
constexpr ContentTableFile kBadBreakupLines{"content/badBreakupLines.tsv", "line", 28};
constexpr ContentTableFile kGoodBreakupLines{"content/goodBreakupLines.tsv", "line", 24};

// The partner's posts that name the player hold this marker where the name goes.
constexpr std::string_view kMyNameMarker = "{myName}";

// A one-column table, parsed on first use.
template <const ContentTableFile& Spec>
const TextTable& textTable() {
  static const TextTable table = texts(Spec);
  return table;
}

struct Registered {
  const ContentTableFile* spec;
  std::function<void()> load;
};

}  // namespace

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

const std::vector<MovieRecord>& topGrossingFilmsTable() {
  static const std::vector<MovieRecord> table = [] {
    auto t = openTable(kTopGrossingFilms);
    std::vector<MovieRecord> rows;
    for (std::size_t r = 0; r < t.size(); ++r) {
      rows.push_back({t.text(r, 0), t.integer(r, 1), t.integer(r, 2), t.integer(r, 3), 0});
    }
    return rows;
  }();
  return table;
}

const std::vector<BankableStarRow>& bankableStarTable() {
  static const std::vector<BankableStarRow> table = [] {
    auto t = openTable(kBankableStars);
    std::vector<BankableStarRow> rows;
    for (std::size_t r = 0; r < t.size(); ++r) {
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
      rows.push_back(
          {t.integer(r, 0), t.integer(r, 1), t.text(r, 2), t.text(r, 3), t.integer(r, 4), t.text(r, 5)});
    }
    return rows;
  }();
  return table;
}

const std::vector<Achievement>& achievementTable() {
  static const std::vector<Achievement> table = [] {
    auto t = openTable(kAchievements);
    std::vector<Achievement> rows;
    for (std::size_t r = 0; r < t.size(); ++r) {
      rows.push_back({t.integer(r, 0), t.text(r, 1), t.text(r, 2), t.text(r, 3), t.text(r, 4),
                      t.integer(r, 5), t.integer(r, 6)});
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
const TextTable& mediaNames() {
  static const TextTable table = openTable(kMediaNetworks).column(0);
  return table;
}
const TextTable& mediaImageNames() {
  static const TextTable table = openTable(kMediaNetworks).column(1);
  return table;
}
const TextTable& improvGameTitles() {
  static const TextTable table = openTable(kImprovGames).column(0);
  return table;
}
const TextTable& improvGameDescriptions() {
  static const TextTable table = openTable(kImprovGames).column(1);
  return table;
}

namespace {
// The rows of a table of templates with the player's name in place of the marker.
std::vector<std::string> withMyName(const TextTable& templates, std::string_view myName) {
  std::vector<std::string> out;
  out.reserve(templates.size());
  for (const auto& row : templates) {
    std::string text = row;
    if (auto at = text.find(kMyNameMarker); at != std::string::npos)
      text.replace(at, kMyNameMarker.size(), myName);
    out.push_back(std::move(text));
  }
  return out;
}
}  // namespace

std::vector<std::string> partnerChirpTexts(std::string_view myName) {
  return withMyName(textTable<kPartnerChirpTexts>(), myName);
}

const std::vector<DatingOccupation>& datingOccupations() {
  static const std::vector<DatingOccupation> table = [] {
    auto t = openTable(kDatingOccupations);
    std::vector<DatingOccupation> rows;
    for (std::size_t r = 0; r < t.size(); ++r) rows.push_back({t.text(r, 0), t.real(r, 1)});
    return rows;
  }();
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
const TextTable& matchInterests() {
  return textTable<kMatchInterests>();
}
const TextTable& femaleTagLines() {
  return textTable<kFemaleTagLines>();
}
const TextTable& maleTaglines() {
  return textTable<kMaleTaglines>();
}
std::vector<std::string> pickupLines(std::string_view myName) {
  return withMyName(textTable<kPickupLines>(), myName);
}
const TextTable& firstMessageAcceptances() {
  return textTable<kFirstMessageAcceptances>();
}
const TextTable& firstMessageRejections() {
  return textTable<kFirstMessageRejections>();
}
const TextTable& datingBreakupLines() {
  return textTable<kDatingBreakupLines>();
}
const TextTable& askOutRefusals() {
  return textTable<kAskOutRefusals>();
}
std::vector<std::string> relationshipChirps(std::string_view myName) {
  return withMyName(textTable<kRelationshipChirps>(), myName);
}

const TextTable& compliments() {
  return textTable<kCompliments>();
}
const TextTable& dateIdeasPaid() {
  return textTable<kDateIdeasPaid>();
}
const TextTable& dateIdeasFree() {
  return textTable<kDateIdeasFree>();
}
const TextTable& dateIdeasDirty() {
  return textTable<kDateIdeasDirty>();
}
const TextTable& endOfDateList() {
  return textTable<kEndOfDateList>();
}
const TextTable& poetryReactions() {
  return textTable<kPoetryReactions>();
}
const TextTable& poetryReactionsExplict() {
  return textTable<kPoetryReactionsExplict>();
}
const TextTable& readPoetryList() {
  static const TextTable table = [] {
    const ContentTable t = openTable(kReadPoetryList);
    TextTable poems;
    for (std::size_t r = 0; r < t.size(); ++r) {
      std::string poem = t.text(r, 0);
      for (std::size_t c = 1; c < 4; ++c)
        if (const std::string line = t.text(r, c); !line.empty()) poem += "\n" + line;
      poems.push_back(std::move(poem));
    }
    return poems;
  }();
  return table;
}
const TextTable& badBreakupLines() {
  return textTable<kBadBreakupLines>();
}
const TextTable& goodBreakupLines() {
  return textTable<kGoodBreakupLines>();
}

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
const TextTable& agentSurnamePool() {
  return textTable<kAgentSurnamePool>();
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
const TextTable& productionScenes() {
  return textTable<kProductionScenes>();
}
const TextTable& actingClassNames() {
  return textTable<kActingClassNames>();
}
const TextTable& actingClassLevelNames() {
  return textTable<kActingClassLevelNames>();
}
const TextTable& negotiationLines() {
  return textTable<kNegotiationLines>();
}
const TextTable& responsesToAgree() {
  return textTable<kResponsesToAgree>();
}
const TextTable& reasonsToRefuse() {
  return textTable<kReasonsToRefuse>();
}
const TextTable& castingTypesOfBackground() {
  return textTable<kCastingTypesOfBackground>();
}
const TextTable& castingTypesOfPrincipals() {
  return textTable<kCastingTypesOfPrincipals>();
}
const TextTable& castingTypesOfPrincipalForTV() {
  return textTable<kCastingTypesOfPrincipalForTV>();
}
const TextTable& agentTypesOfPrincipals() {
  return textTable<kAgentTypesOfPrincipals>();
}
const TextTable& agentTypesOfPrincipalForTV() {
  return textTable<kAgentTypesOfPrincipalForTV>();
}
const TextTable& charityList() {
  return textTable<kCharityList>();
}
const TextTable& typesOfStalkingEnergyLoss() {
  return textTable<kTypesOfStalkingEnergyLoss>();
}
const TextTable& typesOfBreakins() {
  return textTable<kTypesOfBreakins>();
}
const TextTable& typesOfFanHacks() {
  return textTable<kTypesOfFanHacks>();
}
const TextTable& typesOfFinancialHacks() {
  return textTable<kTypesOfFinancialHacks>();
}
const TextTable& typesOfBlackmail() {
  return textTable<kTypesOfBlackmail>();
}
const TextTable& activityTips() {
  return textTable<kActivityTips>();
}
const TextTable& partnerBreakupLines() {
  return textTable<kPartnerBreakupLines>();
}
const TextTable& manPictureNumbers() {
  return textTable<kManPictureNumbers>();
}
const TextTable& womanPictureNumbers() {
  return textTable<kWomanPictureNumbers>();
}

const std::vector<FilmLocationRow>& filmLocationTable() {
  static const std::vector<FilmLocationRow> table = [] {
    auto t = openTable(kFilmLocations);
    std::vector<FilmLocationRow> rows;
    for (std::size_t r = 0; r < t.size(); ++r) {
      FilmLocationRow row{t.integer(r, 0), t.text(r, 1), t.text(r, 2), t.text(r, 4), {}};
      // The genres stand in one field, ", " between them.
      const std::string genres = t.text(r, 3);
      for (std::size_t at = 0;;) {
        const std::size_t comma = genres.find(", ", at);
        row.genres.push_back(genres.substr(at, comma - at));
        if (comma == std::string::npos) break;
        at = comma + 2;
      }
      rows.push_back(std::move(row));
    }
    return rows;
  }();
  return table;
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

namespace {
// The review pools by band, each parsed on first use.
template <std::size_t Band>
const TextTable& criticPool() {
  return textTable<kCriticReviewTexts[Band]>();
}
template <std::size_t Band>
const TextTable& audiencePool() {
  return textTable<kAudienceReviewTexts[Band]>();
}
template <std::size_t... Bands>
const TextTable& poolOfBand(std::size_t band, bool critic, std::index_sequence<Bands...>) {
  static const TextTable* const critics[] = {&criticPool<Bands>()...};
  static const TextTable* const audience[] = {&audiencePool<Bands>()...};
  if (band < 1 || band > kReviewBandCount) throw std::out_of_range("no review band " + std::to_string(band));
  return *(critic ? critics : audience)[band - 1];
}
}  // namespace

const TextTable& criticReviewLines(std::size_t band) {
  return poolOfBand(band, true, std::make_index_sequence<kReviewBandCount>());
}
const TextTable& audienceReviewLines(std::size_t band) {
  return poolOfBand(band, false, std::make_index_sequence<kReviewBandCount>());
}
const TextTable& criticOutlets() {
  return textTable<kCriticOutlets>();
}
const TextTable& negativeReviewHeadlines() {
  return textTable<kNegativeReviewHeadlines>();
}
const TextTable& mixedReviewHeadlines() {
  return textTable<kMixedReviewHeadlines>();
}
const TextTable& positiveReviewHeadlines() {
  return textTable<kPositiveReviewHeadlines>();
}
const TextTable& interviewQuestions() {
  return textTable<kInterviewQuestions>();
}
const TextTable& talkShowHostNames() {
  return textTable<kTalkShowHostNames>();
}

namespace {

// Every table once, with a call that parses it.
const std::vector<Registered>& registry() {
  static const std::vector<Registered> all = {
      {&kMovieIdeaCatalogue, [] { movieIdeaCatalogue(); }},
      {&kBoxOfficeCountries, [] { boxOfficeCountries(); }},
      {&kTopGrossingFilms, [] { topGrossingFilmsTable(); }},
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
      {&kAgentSurnamePool, [] { agentSurnamePool(); }},
      {&kRivalFilmTitlePool, [] { rivalFilmTitlePool(); }},
      {&kReleaseReviewsPoor, [] { releaseReviewsPoor(); }},
      {&kReleaseReviewsMixed, [] { releaseReviewsMixed(); }},
      {&kReleaseReviewsGood, [] { releaseReviewsGood(); }},
      {&kProductionScenes, [] { productionScenes(); }},
      {&kActingClassNames, [] { actingClassNames(); }},
      {&kAchievements, [] { achievementTable(); }},
      {&kActingClassLevelNames, [] { actingClassLevelNames(); }},
      {&kNegotiationLines, [] { negotiationLines(); }},
      {&kResponsesToAgree, [] { responsesToAgree(); }},
      {&kReasonsToRefuse, [] { reasonsToRefuse(); }},
      {&kCastingTypesOfBackground, [] { castingTypesOfBackground(); }},
      {&kCastingTypesOfPrincipals, [] { castingTypesOfPrincipals(); }},
      {&kCastingTypesOfPrincipalForTV, [] { castingTypesOfPrincipalForTV(); }},
      {&kAgentTypesOfPrincipals, [] { agentTypesOfPrincipals(); }},
      {&kAgentTypesOfPrincipalForTV, [] { agentTypesOfPrincipalForTV(); }},
      {&kCompanyEndorsements, [] { companyEndorsementCatalogue(); }},
      {&kMediaNetworks, [] { mediaNames(), mediaImageNames(); }},
      {&kImprovGames, [] { improvGameTitles(), improvGameDescriptions(); }},
      {&kCharityList, [] { charityList(); }},
      {&kTypesOfStalkingEnergyLoss, [] { typesOfStalkingEnergyLoss(); }},
      {&kTypesOfBreakins, [] { typesOfBreakins(); }},
      {&kTypesOfFanHacks, [] { typesOfFanHacks(); }},
      {&kTypesOfFinancialHacks, [] { typesOfFinancialHacks(); }},
      {&kTypesOfBlackmail, [] { typesOfBlackmail(); }},
      {&kActivityTips, [] { activityTips(); }},
      {&kRandomJobList, [] { randomJobList(); }},
      {&kPartnerBreakupLines, [] { partnerBreakupLines(); }},
      {&kPartnerChirpTexts, [] { partnerChirpTexts(""); }},
      {&kManPictureNumbers, [] { manPictureNumbers(); }},
      {&kWomanPictureNumbers, [] { womanPictureNumbers(); }},
      {&kCriticReviewTexts[0], [] { criticReviewLines(1); }},
      {&kCriticReviewTexts[1], [] { criticReviewLines(2); }},
      {&kCriticReviewTexts[2], [] { criticReviewLines(3); }},
      {&kCriticReviewTexts[3], [] { criticReviewLines(4); }},
      {&kCriticReviewTexts[4], [] { criticReviewLines(5); }},
      {&kAudienceReviewTexts[0], [] { audienceReviewLines(1); }},
      {&kAudienceReviewTexts[1], [] { audienceReviewLines(2); }},
      {&kAudienceReviewTexts[2], [] { audienceReviewLines(3); }},
      {&kAudienceReviewTexts[3], [] { audienceReviewLines(4); }},
      {&kAudienceReviewTexts[4], [] { audienceReviewLines(5); }},
      {&kCriticOutlets, [] { criticOutlets(); }},
      {&kNegativeReviewHeadlines, [] { negativeReviewHeadlines(); }},
      {&kMixedReviewHeadlines, [] { mixedReviewHeadlines(); }},
      {&kPositiveReviewHeadlines, [] { positiveReviewHeadlines(); }},
      {&kInterviewQuestions, [] { interviewQuestions(); }},
      {&kTalkShowHostNames, [] { talkShowHostNames(); }},
      {&kDatingOccupations, [] { datingOccupations(); }},
      {&kFavoriteFilms, [] { favoriteFilms(); }},
      {&kMatchInterests, [] { matchInterests(); }},
      {&kFemaleTagLines, [] { femaleTagLines(); }},
      {&kMaleTaglines, [] { maleTaglines(); }},
      {&kPickupLines, [] { pickupLines(""); }},
      {&kFirstMessageAcceptances, [] { firstMessageAcceptances(); }},
      {&kFirstMessageRejections, [] { firstMessageRejections(); }},
      {&kDatingBreakupLines, [] { datingBreakupLines(); }},
      {&kAskOutRefusals, [] { askOutRefusals(); }},
      {&kRelationshipChirps, [] { relationshipChirps(""); }},
      {&kCompliments, [] { compliments(); }},
      {&kDateIdeasPaid, [] { dateIdeasPaid(); }},
      {&kDateIdeasFree, [] { dateIdeasFree(); }},
      {&kDateIdeasDirty, [] { dateIdeasDirty(); }},
      {&kEndOfDateList, [] { endOfDateList(); }},
      {&kPoetryReactions, [] { poetryReactions(); }},
      {&kPoetryReactionsExplict, [] { poetryReactionsExplict(); }},
      {&kReadPoetryList, [] { readPoetryList(); }},
      {&kBadBreakupLines, [] { badBreakupLines(); }},
      {&kGoodBreakupLines, [] { goodBreakupLines(); }},
      {&kFilmLocations, [] { filmLocationTable(); }},
  };
  return all;
}

}  // namespace

const std::vector<std::string_view>& gameContentFiles() {
  static const std::vector<std::string_view> files = [] {
    std::vector<std::string_view> out;
    for (const auto& r : registry()) out.push_back(r.spec->resource);
    return out;
  }();
  return files;
}

void loadAllGameContent() {
  for (const auto& r : registry()) r.load();
}

}  // namespace lumora
