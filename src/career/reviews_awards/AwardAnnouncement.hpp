#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "state/Game.hpp"

// The nominations page of the weekly summary: this year's nominees of one award show, read from
// the award list. It names nominees, never winners.

namespace lumora {

struct AwardNominee {
  std::string name;   // in capitals
  std::string title;  // as stored
};

struct AwardCategoryBlock {
  std::string heading;  // the category's name in capitals
  std::vector<AwardNominee> nominees;
};

struct AwardAnnouncement {
  std::string picture;      // "oskarAward.png" or "emmeAward.png"
  std::string showTitle;    // "OSKARS" or "EMMES"
  std::string editionLine;  // "100TH OSKARS NOMINATIONS ANNOUNCED"
  std::vector<AwardCategoryBlock> categories;
};

// A grouped category shows its first record and at most this many others of the same year.
inline constexpr std::size_t kMostOtherNomineesShown = 3;

// The announcement of the film show (`television` false) or the television show for this
// year. An acting category shows its first record with that record's own rivals; any other
// category its first record and the next few of the same category; a record outside the show's
// categories is skipped.
AwardAnnouncement awardAnnouncement(const Game& game, bool television);

// Positions of the records of `list`, in list order, in the category of the record at `index`
// other than that record itself (by id).
std::vector<std::size_t> otherNomineesInCategory(const std::vector<Award>& list, std::size_t index);

}  // namespace lumora
