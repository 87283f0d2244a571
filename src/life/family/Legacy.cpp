/*
 * Builds the retiring actor's Legacy record by reading the whole living game: films, box office
 * rows, ratings, auditions, awards, matches, children and earlier records. recordLegacy appends
 * that record and saves the full list, so it must run before any reset replaces the life it reads.
 * The dynasty functions only format a stored Legacy for the screen, and legacyAt turns a screen
 * row into a record or null.
 */
#include "life/family/Legacy.hpp"

#include <algorithm>
#include <unordered_map>

#include "money/MoneyText.hpp"
#include "money/NetWorth.hpp"
#include "money/TitleLists.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/TextTransforms.hpp"

namespace lumora {

namespace {

// A film counts only when acted in (didAct 1) and released strictly before the tracking week, so a
// film released this week is not counted yet.
bool releasedAndActed(const Film& film, std::int64_t week) {
  return film.didAct == 1 && film.weekReleased < week;
}

// Whole numbers with grouping separators and no fraction digits, for counts such as fans and
// premiere views.
std::string legacyGrouped(std::int64_t value) {
  NumberFormatter formatter(NumberFormatter::Style::Decimal);
  formatter.setUsesGroupingSeparator(true);
  formatter.setMaximumFractionDigits(0);
  return formatter.format(value);
}

std::string legacyCurrency(std::int64_t value) {
  return moneyFormatter(0).format(value);
}

}  // namespace

std::string defaultLegacyBio(const std::string& name) {
  return name +
         " was that exceptional kind of star: a master of the screen, effortlessly captivating audiences in "
         "every role, across every genre.";
}

// heirRow is indexed without a check and must be a valid row of allChildList.
Legacy buildLegacy(const Game& game, std::size_t heirRow, std::int64_t netWorth) {
  const GameState& s = game.state;
  const Child& heir = game.allChildList[heirRow];
  Legacy legacy;
  legacy.name = s.myName;
  legacy.netWorth = netWorth;
  legacy.yearPassed = s.yearNumber;

  // An ex is any match whose relationshipState is negative.
  legacy.numberOfExes = std::count_if(game.allMatchesList.begin(), game.allMatchesList.end(),
                                      [](const Matches& m) { return m.relationshipState < 0; });
  // Every row of allChildList counts here, unlike heirCount, which counts only children whose
  // typeOfRelationship is above 0.
  legacy.numberOfChildren = static_cast<std::int64_t>(game.allChildList.size());

  // Released features acted in, and among them the principal one that grossed most.
  std::vector<const Film*> principalFeatures;
  for (const Film& film : game.allFilmList) {
    if (!releasedAndActed(film, s.weekNumberForTracking)) continue;
    // typeOfFilm 0 is counted as a film and 1 as a series; any other type is counted as neither.
    if (film.typeOfFilm == 0) {
      legacy.numOfFilms += 1;
      if (film.isPrincipal == 1) principalFeatures.push_back(&film);
    } else if (film.typeOfFilm == 1) {
      legacy.numOfSeries += 1;
    }
  }
  // With no box office rows the biggest film's name and gross stay at their defaults.
  if (!game.allBoxOfficeList.empty()) {
    // Each principal feature's gross, summed in one pass over the rows in their order (a
    // search of every row per film grew with the career's square).
    std::unordered_map<std::int64_t, double> grossOf;
    for (const Film* film : principalFeatures) grossOf.emplace(film->filmId, 0.0);
    for (const BoxOffice& row : game.allBoxOfficeList)
      if (auto found = grossOf.find(row.filmId); found != grossOf.end()) found->second += row.totalGross;
    // best starts at 0, so a feature is named only when its gross is positive, and the strict
    // comparison keeps the earlier film on ties. For example, grosses 5, 9 and 9 name the second
    // film.
    double best = 0.0;
    for (const Film* film : principalFeatures) {
      // operator[] only finds entries here, because every principal feature was emplaced above.
      const double total = grossOf[film->filmId];
      if (total > best) {
        best = total;
        legacy.biggestFilmName = film->title;
        legacy.biggestFilmGross = toInt64Saturating(total);
      }
    }
  }

  legacy.imbdBio = s.aboutDescription.empty() ? defaultLegacyBio(s.myName) : s.aboutDescription;

  // The series with the largest first premiere value wins. Ratings with no premiere views are
  // skipped, and ties keep the earlier entry.
  double bestPremiere = 0.0;
  for (const Ratings& ratings : game.allRatings) {
    if (ratings.premiereViews.empty() || !(ratings.premiereViews.front() > bestPremiere)) continue;
    bestPremiere = ratings.premiereViews.front();
    legacy.biggestSeriesName = ratings.title;
    legacy.biggestSeriesPremiere = toInt64Saturating(bestPremiere);
  }

  // Only films with two or more seasons are candidates; the front of the list after
  // sortFilmsBySeasonNumber supplies the name and season count.
  std::vector<Film> longRunning;
  for (const Film& film : game.allFilmList)
    if (film.seasonNumber >= 2) longRunning.push_back(film);
  sortFilmsBySeasonNumber(longRunning);
  if (!longRunning.empty()) {
    legacy.longestSeriesName = longRunning.front().title;
    legacy.longestSeriesSeasons = longRunning.front().seasonNumber;
  }

  // Every acted film counts here, released or not, unlike numOfFilms and numOfSeries above.
  legacy.totalCredits = std::count_if(game.allFilmList.begin(), game.allFilmList.end(),
                                      [](const Film& f) { return f.didAct == 1; });
  // Only auditions at funnelStage 3 that were acted count. An isPrincipal other than 0 or 1 adds
  // to neither total.
  for (const Audition& role : game.allAuditionList) {
    if (role.funnelStage != 3 || role.didAct != 1) continue;
    if (role.isPrincipal == 1) legacy.principalRoles += 1;
    if (role.isPrincipal == 0) legacy.extraRoles += 1;
  }

  // filmType 0 counts as an Oskar nomination and any other type as an Emme nomination. A win also
  // needs awardOptionId 6 or below for Oskars, or 7 or above for Emmes; otherwise it counts only
  // as a nomination.
  for (const Award& award : game.allMovieAwards) {
    const bool won = award.isWinner == 1;
    if (award.filmType == 0) {
      legacy.oskarNoms += 1;
      if (won && award.awardOptionId <= 6) legacy.oskarWins += 1;
    } else {
      legacy.emmeNoms += 1;
      if (won && award.awardOptionId >= 7) legacy.emmeWins += 1;
    }
  }

  legacy.fameLevel = fameGradeText(s.saveFameLevel);

  // Domestic rows whose title's first film was a principal role acted in, each title's first
  // film found once.
  std::unordered_map<std::int64_t, const Film*> firstFilm;
  // try_emplace keeps the first film listed for each filmId, and later films with the same id do
  // not replace it.
  for (const Film& film : game.allFilmList) firstFilm.try_emplace(film.filmId, &film);
  double domesticTotal = 0.0;
  for (const BoxOffice& row : game.allBoxOfficeList) {
    // Only rows with countryId 0 are summed, and only when the title's first film was a principal
    // role acted in.
    if (row.countryId != 0) continue;
    const auto found = firstFilm.find(row.filmId);
    if (found != firstFilm.end() && found->second->didAct == 1 && found->second->isPrincipal == 1)
      domesticTotal += row.totalGross;
  }
  legacy.domesticBoxOfficeEarnings = toInt64Saturating(domesticTotal);

  legacy.causeOfDeath = "Passed away peacefully";
  legacy.biggestInvestmentExit = 0.0;
  legacy.studioName = s.myStudioName;
  legacy.successorBirthYear = heir.birthYear;
  legacy.totalFollowers = s.totalFans;
  // The first record gets 2005 as its birth year and no parents or picture. Each later record is
  // born in the largest successorBirthYear among earlier records, has the last record's name as
  // its only parent, and uses the heir's picture.
  if (game.allLegacyList.empty()) {
    legacy.yearBorn = 2005;
  } else {
    legacy.yearBorn = std::max_element(game.allLegacyList.begin(), game.allLegacyList.end(),
                                       [](const Legacy& a, const Legacy& b) {
                                         return a.successorBirthYear < b.successorBirthYear;
                                       })
                          ->successorBirthYear;
    // The retiring actor was the last life's heir; the other parent is kept nowhere.
    legacy.parentsNames = {game.allLegacyList.back().name};
    legacy.imageString = heir.imageString;
  }
  return legacy;
}

// The console line is printed only for the founder. Every call saves the whole list.
void recordLegacy(Game& game, std::size_t heirRow, std::int64_t netWorth) {
  const bool first = game.allLegacyList.empty();
  game.allLegacyList.push_back(buildLegacy(game, heirRow, netWorth));
  if (first) {
    const Legacy& founder = game.allLegacyList.back();
    consolePrint("Legacy(name: " + founder.name + ", netWorth: " + std::to_string(founder.netWorth) +
                 ", yearBorn: " + std::to_string(founder.yearBorn) +
                 ", yearPassed: " + std::to_string(founder.yearPassed) + ")");
  }
  game.save(game.allLegacyList);
}

// The front record is the first life that retired, the founder.
std::string dynastyTitle(const Game& game) {
  return (game.allLegacyList.empty() ? game.state.myName : game.allLegacyList.front().name) + "'s Dynasty";
}

std::string dynastyRowLine(const Legacy& legacy) {
  return "\n" + legacy.fameLevel + " LIST (" + std::to_string(legacy.yearBorn) + " - " +
         std::to_string(legacy.yearPassed) + ")";
}

std::string dynastyParentText(const Legacy& legacy) {
  const std::vector<std::string>& names = legacy.parentsNames;
  if (names.empty()) return "";
  std::string text = "(child of " + names.front();
  if (names.size() > 1) {
    text += " and ";
    for (std::size_t i = 1; i < names.size(); ++i) text += names[i];
  }
  return text + ")";
}

std::string dynastySubtitle(const Legacy& legacy) {
  return "Beloved (" + std::to_string(legacy.yearBorn) + " - " + std::to_string(legacy.yearPassed) + ")";
}

std::string dynastyNetWorthText(const Legacy& legacy) {
  return richListMoneyText(static_cast<double>(legacy.netWorth));
}

// The age is yearPassed minus yearBorn, so 2005 and 2070 give 65.
std::string dynastyStory(const Legacy& l) {
  return "\n" + l.name + " " + dynastyParentText(l) + " lived a wonderful life and " +
         lowercasedText(l.causeOfDeath) + " at the age of " + std::to_string(l.yearPassed - l.yearBorn) +
         ". Throughout their career, " + l.name + " starred in " + legacyGrouped(l.numOfFilms) +
         " motion picture films and " + legacyGrouped(l.numOfSeries) + " television series.\n\n" + l.name +
         " left their mark on the entertainment winning " + std::to_string(l.oskarWins) + " Oskars and " +
         std::to_string(l.emmeWins) + " Emmes and is survived by " + std::to_string(l.numberOfChildren) +
         " children.";
}

std::vector<DynastyStatistic> dynastyStatistics(const Legacy& l) {
  const auto plain = [](std::int64_t n) { return std::to_string(n); };
  // Counts go through plain to_string without grouping, while fans and the premiere value are
  // grouped.
  return {
      {"\n\nFame Level ", "\n" + l.fameLevel},
      {"\n\nFans ", "\n" + legacyGrouped(l.totalFollowers)},
      {"\n\nTotal Credits ", "\n" + plain(l.totalCredits) + " - " + plain(l.principalRoles) +
                                 " principal • " + plain(l.extraRoles) + " extra"},
      {"\n\nDomestic Box Office Earnings ", "\n" + legacyCurrency(l.domesticBoxOfficeEarnings)},
      {"\n\nHighest Grossing Film ", "\n" + l.biggestFilmName + " • " + legacyCurrency(l.biggestFilmGross)},
      {"\n\nBiggest Series Premiere",
       "\n" + l.biggestSeriesName + " • " + legacyGrouped(l.biggestSeriesPremiere) + " premiere"},
      {"\n\nLongest Running Series",
       "\n" + l.longestSeriesName + " • " + plain(l.longestSeriesSeasons) + " seasons"},
      {"\n\nEmmes", "\n" + plain(l.emmeNoms) + " nominations • " + plain(l.emmeWins) + " wins"},
      {"\n\nOskars", "\n" + plain(l.oskarNoms) + " Nominations • " + plain(l.oskarWins) + " wins"},
  };
}

const Legacy* legacyAt(const Game& game, std::int64_t row) {
  // The negative check comes first, so the unsigned cast cannot wrap a negative row into a large
  // index.
  if (row < 0 || static_cast<std::uint64_t>(row) >= game.allLegacyList.size()) return nullptr;
  return &game.allLegacyList[static_cast<std::size_t>(row)];
}

}  // namespace lumora
