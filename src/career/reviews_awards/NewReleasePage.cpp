/*
 * Builds the weekly new-release page. releasedLastWeek finds the titles indexed under the previous
 * tracking week, leaves out commercials and orders them by best audience rating first.
 * buildNewReleasePage turns each title into text pieces and kVerdictsPerTitle press verdicts. Each
 * verdict's tone comes from releaseScore, which averages the two ratings on a 0 to 10 scale.
 * ReleaseVerdict then renders a verdict either as stars or as a quoted headline, with the outlet
 * on its own line.
 */
#include "career/reviews_awards/NewReleasePage.hpp"

#include <algorithm>
#include <cmath>

#include "career/database/ParentSeriesFilms.hpp"
#include "career/reviews_awards/ReviewsAwardsContent.hpp"
#include "platform/foundation/Numbers.hpp"
#include "platform/foundation/TextTransforms.hpp"

namespace lumora {

namespace {

constexpr const char* kRuleCharacter = "⎯";
constexpr const char* kStar = "★";

std::string repeated(const char* piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// Characters of the title (code points) that are not white space.
std::size_t visibleCharacters(const std::string& title) {
  std::size_t count = 0;
  for (unsigned char c : title) {
    // UTF-8 continuation bytes are not counted, so each multibyte character counts once. "Night
    // Shift" gives 10, and the rule under it is 10 characters long.
    const bool continuation = (c & 0xC0) == 0x80;
    const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    if (!continuation && !blank) ++count;
  }
  return count;
}

const TextTable& headlinesOf(VerdictTone tone) {
  switch (tone) {
    case VerdictTone::Negative:
      return negativeReviewHeadlines();
    case VerdictTone::Mixed:
      return mixedReviewHeadlines();
    case VerdictTone::Positive:
      break;
  }
  return positiveReviewHeadlines();
}

std::int64_t drawStars(VerdictTone tone, RandomSource& random) {
  switch (tone) {
    case VerdictTone::Negative:
      // Negative verdicts get 1 to 2 stars, mixed ones 2 to 4, and positive ones 4 to 5.
      return 1 + random.randomBelow(2);
    case VerdictTone::Mixed:
      return 2 + random.randomBelow(3);
    case VerdictTone::Positive:
      break;
  }
  return 4 + random.randomBelow(2);
}

std::optional<std::string> franchiseText(const Game& game, const Film& film) {
  // Only sequels of feature films, with sequelNumber 1 or more, get this line; the first parent
  // film's title names the franchise.
  if (film.typeOfFilm != kFeatureFilm || film.sequelNumber < 1) return std::nullopt;
  const std::vector<Film> parents = parentSeriesFilms(game.allFilmList, film);
  if (parents.empty()) return std::nullopt;
  return " Part of the " + parents.front().title + " franchise.";
}

}  // namespace

std::string ReleaseVerdict::firstLine() const {
  // A verdict with stars shows only the stars; otherwise it shows the quoted headline in capitals.
  if (stars > 0) return "\n" + repeated(kStar, static_cast<std::size_t>(stars));
  return "\n\"" + uppercasedText(headline) + "\"";
}

std::string ReleaseVerdict::outletLine() const {
  return "\n" + uppercasedText(outlet);
}

void sortFilmsBestRatedFirst(std::vector<Film>& films) {
  std::stable_sort(films.begin(), films.end(),
                   [](const Film& a, const Film& b) { return a.imbdRating > b.imbdRating; });
}

std::vector<Film> releasedLastWeek(Game& game) {
  // Uses the tracking week, not weekNumber, to look up last week's releases in the release index.
  const std::int64_t lastWeek = game.state.weekNumberForTracking - 1;
  std::vector<Film> released;
  for (const std::size_t i : game.indexed(game.indexes.filmsByRelease, lastWeek)) {
    const Film& film = game.allFilmList[i];
    if (film.typeOfFilm != kCommercial) released.push_back(film);
  }
  sortFilmsBestRatedFirst(released);
  return released;
}

double releaseScore(const Film& film) {
  // An imbdRating of 6.0 with a metascore of 80 gives (6.0 + 8.0) * 0.5 = 7.0, which verdictTone
  // rates Positive.
  return (film.imbdRating + static_cast<double>(film.imbdMetascore) / 10.0) * 0.5;
}

VerdictTone verdictTone(double score) {
  if (score < 3.0) return VerdictTone::Negative;
  if (score < 7.0) return VerdictTone::Mixed;
  return VerdictTone::Positive;
}

std::string releaseKindLabel(const Film& film) {
  const char* kind = nullptr;
  switch (film.typeOfFilm) {
    case kFeatureFilm:
      kind = "Feature Film (";
      break;
    case kTelevisionSeries:
      kind = "TV-Series (";
      break;
    case kStudentFilm:
      kind = "Student Film (";
      break;
    case kShortFilm:
      kind = "Short Film (";
      break;
    // Other kinds get an empty label, so their kind line is only a line break, a blank and the
    // description.
    default:
      return {};
  }
  // A title without genres shows none rather than reading past its list.
  return kind + (film.genres.empty() ? std::string() : film.genres.front()) + ") -";
}

std::vector<ReleaseBlock> buildNewReleasePage(Game& game) {
  std::vector<ReleaseBlock> blocks;
  RandomSource& random = game.random;
  for (const Film& film : releasedLastWeek(game)) {
    ReleaseBlock block;
    block.name = "\n" + uppercasedText(film.title);
    // The comparison relies on the numeric order of the type constants. Seasons are named only
    // from the second one on.
    if (film.typeOfFilm >= kTelevisionSeries && film.seasonNumber >= 2)
      block.season = " - Season " + std::to_string(film.seasonNumber);
    if (film.equityPercentage > 0)
      block.stake = " " + std::to_string(toInt64Saturating(std::trunc(film.equityPercentage))) + "% stake";
    block.kindLine = "\n" + releaseKindLabel(film) + " " + film.movieDescription;
    block.franchise = franchiseText(game, film);
    block.rule = "\n" + repeated(kRuleCharacter, visibleCharacters(film.title));
    const VerdictTone tone = verdictTone(releaseScore(film));
    const TextTable& headlines = headlinesOf(tone);
    for (std::size_t i = 0; i < kVerdictsPerTitle; ++i) {
      ReleaseVerdict verdict;
      verdict.outlet =
          criticOutlets()[static_cast<std::size_t>(random.randomBelow(std::int64_t(criticOutlets().size())))];
      // A headline is drawn for every verdict, but only style 1, one draw in three, adds stars and
      // so hides the headline.
      const std::int64_t style = random.randomBelow(3);
      verdict.headline =
          headlines[static_cast<std::size_t>(random.randomBelow(std::int64_t(headlines.size())))];
      if (style == 1) verdict.stars = drawStars(tone, random);
      // Verdicts alternate sides, with the first, third and so on aligned right.
      verdict.alignedRight = i % 2 == 0;
      block.verdicts.push_back(std::move(verdict));
    }
    blocks.push_back(std::move(block));
  }
  return blocks;
}

}  // namespace lumora
