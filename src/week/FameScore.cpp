/*
 * Works out the actor's fame from six parts: talent, box-office return of principal films, mean
 * review score, viewer loyalty, charity giving and fans. Each part becomes points on its own
 * scale. The points are summed and scaled over 950 to a score out of 100, and the whole-number
 * level picks the grade and the title.
 */
#include "week/FameScore.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/foundation/Numbers.hpp"
#include "state/TalentScore.hpp"

namespace lumora {

namespace {

// A score part that exceeds its 300-point scale counts as 325.
double cappedAt300(double points) {
  // 301 points become 325, while exactly 300 stays 300.
  return points > 300.0 ? 325.0 : points;
}

std::string fanTitleFor(std::int64_t fans) {
  if (fans >= 8'100'000) return "Iconic Influence";
  if (fans >= 6'100'000) return "World Renowned";
  if (fans >= 4'100'000) return "National Presence";
  if (fans >= 2'100'000) return "Recognizable";
  // Fan counts below -99,999 read "Unknown"; everything from there up to just under 2,100,000 is
  // "Local".
  if (fans >= -99'999) return "Local";
  return "Unknown";
}

std::string charityTitleFor(std::int64_t c) {
  // A negative charity level has no title.
  if (c < 0) return "";
  if (c <= 10) return "Helper";
  if (c <= 20) return "Giver";
  if (c <= 30) return "Benefactor";
  if (c <= 40) return "Humanitarian";
  return "Visionary";
}

}  // namespace

std::string fameGradeForLevel(std::int64_t level) {
  if (level <= 10) return "D";
  if (level <= 20) return "D+";
  if (level <= 30) return "C-";
  if (level <= 40) return "C";
  if (level <= 50) return "C+";
  if (level <= 60) return "B-";
  if (level <= 70) return "B";
  if (level <= 80) return "B+";
  if (level <= 90) return "A-";
  if (level <= 95) return "A";
  return "A+";
}

std::string fameTitleForLevel(std::int64_t level) {
  if (level < 0) return "";
  if (level <= 10) return "Unknown Dreamer";
  if (level <= 20) return "Drama Enthusiast";
  if (level <= 30) return "Acting Hopeful";
  if (level <= 40) return "Actor in Training";
  if (level <= 50) return "Aspiring Thespian";
  if (level <= 60) return "Emerging Actor";
  if (level <= 70) return "Rising Star";
  if (level <= 80) return "Celebrity";
  if (level <= 90) return "Famous Lumora";
  return "Hollywood Royalty";
}

FameBreakdown computeFameBreakdown(const Game& game) {
  const GameState& state = game.state;
  FameBreakdown fame;
  fame.talent = overallTalentScore(state);

  const std::int64_t now = state.weekNumberForTracking;
  // A title counts only when its type is below 2 and it came out before the current tracking week;
  // one released this week does not count.
  auto isReleased = [now](const Film& film) { return film.typeOfFilm < 2 && film.weekReleased < now; };
  fame.hasReleasedTitles = std::any_of(game.allFilmList.begin(), game.allFilmList.end(), isReleased);

  if (fame.hasReleasedTitles) {
    std::int64_t rated = 0;
    double sumRating = 0.0;
    double sumMeta = 0.0;
    for (const Film& film : game.allFilmList) {
      // Titles without a positive rating are left out of both means; a NaN rating fails this test
      // too.
      if (!isReleased(film) || !(film.imbdRating > 0.0)) continue;
      ++rated;
      sumRating += film.imbdRating;
      sumMeta += static_cast<double>(film.imbdMetascore);
    }
    if (rated > 0) {
      const double n = static_cast<double>(rated);
      // Example: a rating of 7.0 and a metascore of 80 give (7.0 + 8.0) / 2 = 7.5.
      fame.reviewScore = (sumRating / n + (sumMeta / n) / 10.0) * 0.5;
    }

    if (!game.allBoxOfficeList.empty()) {
      // The rows grouped by title once: a long career has thousands of titles and rows.
      std::unordered_map<std::int64_t, double> grossByTitle;
      for (const BoxOffice& row : game.allBoxOfficeList) grossByTitle[row.filmId] += row.totalGross;
      double gross = 0.0;
      double spent = 0.0;
      for (const Film& film : game.allFilmList) {
        // Only released principal titles of type 0 count, and a title's budget still counts when
        // it has no box-office rows.
        if (film.typeOfFilm != 0 || film.weekReleased >= now || film.isPrincipal != 1) continue;
        if (const auto it = grossByTitle.find(film.filmId); it != grossByTitle.end()) gross += it->second;
        spent += film.budget;
      }
      // Example: 25,000,000 gross over 10,000,000 spent is 2.5; with no budget at all the multiple
      // is 0.
      fame.returnMultiple = spent > 0.0 ? gross / spent : 0.0;
    }

    double first = 0.0;
    double last = 0.0;
    for (const Ratings& ratings : game.allRatings) {
      if (ratings.premiereViews.empty()) continue;
      // The first and last premiereViews entries are summed across every ratings entry that has
      // views: 800,000 last over 1,000,000 first is 0.8.
      first += ratings.premiereViews.front();
      last += ratings.premiereViews.back();
    }
    fame.loyalty = first > 0.0 ? last / first : 0.0;

    // A 2.5 multiple gives 250 points; 3.2 would give 320, which counts as 325.
    fame.boxOfficePoints = cappedAt300(fame.returnMultiple * 100.0);
    fame.loyaltyPoints = cappedAt300(fame.loyalty * 300.0);
    fame.reviewPoints = fame.reviewScore * 10.0;
  }

  // One point per 1,000,000 given, at most 50: 12,500,000 gives 12.5.
  fame.charityPoints = std::min(state.philanthropyBonus / 1'000'000.0, 50.0);
  fame.charityTitle = charityTitleFor(toInt64Saturating(fame.charityPoints));

  // Integer division: 2,350,000 fans give 23 points, and from 10,100,000 fans the part is fixed at
  // 100.
  fame.fanPoints = state.totalFans >= 10'100'000 ? 100 : state.totalFans / 100'000;
  fame.fanTitle = fanTitleFor(state.totalFans);

  // Example: parts summing to 475 give 475 / 950 * 100 = 50, which is grade "C+" and title
  // "Aspiring Thespian".
  fame.score = (fame.loyaltyPoints + fame.boxOfficePoints + fame.reviewPoints +
                static_cast<double>(fame.talent) + fame.charityPoints + static_cast<double>(fame.fanPoints)) /
               950.0 * 100.0;
  // Damaged figures (a non-finite rating or budget) must not turn into a made-up level.
  fame.score = finiteOrZero(fame.score);
  fame.level = toInt64Saturating(fame.score);
  fame.grade = fameGradeForLevel(fame.level);
  fame.fameTitle = fameTitleForLevel(fame.level);
  return fame;
}

}  // namespace lumora
