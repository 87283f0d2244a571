#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/RandomSource.hpp"
#include "state/Game.hpp"

// The page of the titles released in the week just ended: each title's name, kind and
// franchise, and three short verdicts of named outlets, stars or a quoted headline by how well
// the title was rated. Drawn afresh each time; nothing is stored.

namespace lumora {

inline constexpr std::size_t kVerdictsPerTitle = 3;
// The weekly summary's "RELEASING THIS WEEK " button opens the page.
inline constexpr const char* kNewReleaseSegue = "goToNewRelease";

enum class VerdictTone { Negative, Mixed, Positive };

struct ReleaseVerdict {
  std::int64_t stars = 0;  // 0: the headline is shown instead
  std::string headline;
  std::string outlet;
  // "\n★★★★" or "\n\"GRIPPING, ...\"": stars or the quoted, upper-cased headline, never both.
  std::string firstLine() const;
  std::string outletLine() const;  // "\nTHE REEL REVIEW"
  bool alignedRight = false;       // verdicts zigzag: right, left, right
};

struct ReleaseBlock {
  std::string name;                      // "\nNIGHT SHIFT"
  std::optional<std::string> season;     // " - Season 2"
  std::optional<std::string> stake;      // " 12% stake"
  std::string kindLine;                  // "\nFeature Film (Drama) - " + description
  std::optional<std::string> franchise;  // " Part of the X franchise."
  std::string rule;                      // "\n" and one ⎯ per character of the title that is not blank
  std::vector<ReleaseVerdict> verdicts;
};

// Largest imbdRating first; equal ratings keep their order.
void sortFilmsBestRatedFirst(std::vector<Film>& films);
// The titles released in the week just ended, commercials left out, best rated first (found
// through the titles' index by release week, not a pass over the career's titles).
std::vector<Film> releasedLastWeek(Game& game);
// The 0 to 10 score of the verdicts and its tone.
double releaseScore(const Film& film);
VerdictTone verdictTone(double score);
// "Feature Film (Drama) -": the kind and the first genre, "" for a kind without words here.
std::string releaseKindLabel(const Film& film);

// The page's blocks, one per title of releasedLastWeek, drawing outlets, styles, headlines and
// stars; empty when nothing came out.
std::vector<ReleaseBlock> buildNewReleasePage(Game& game);

}  // namespace lumora
