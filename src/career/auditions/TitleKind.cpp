/*
 * Maps a title-kind code to the words screens show, and gives an empty string for any code outside
 * the five known kinds.
 */
#include "career/auditions/TitleKind.hpp"

#include "state/TitleRecords.hpp"

namespace lumora {

std::string titleKindWords(std::int64_t typeOfFilm) {
  switch (typeOfFilm) {
    case kFeatureFilm:
      return "Feature Film";
    case kTelevisionSeries:
      return "TV-Series";
    case kCommercial:
      return "Commercial";
    case kStudentFilm:
      return "Student Film";
    case kShortFilm:
      return "Short Film";
    default:
      return {};
  }
}

}  // namespace lumora
