#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Formatting.hpp"
#include "state/TitleRecords.hpp"

// The audition tracker: the actor's own roles in four tabs (all submissions, upcoming
// auditions, bookings, releases), their counters and booking ratio, and what each row shows.

namespace lumora {

// The tabs, as `auditionSelection` holds them.
inline constexpr std::int64_t kSubmissionsTab = 0;
inline constexpr std::int64_t kAuditionsTab = 1;
inline constexpr std::int64_t kBookingsTab = 2;
inline constexpr std::int64_t kReleasesTab = 3;

// Positions in the list the tracker was made from: a long career holds thousands of roles, and
// a row reads its record only when it shows.
struct AuditionTrackerLists {
  std::vector<std::size_t> allSubmissions;  // every stage from -1 up
  std::vector<std::size_t> allAuditions;    // stage 1
  std::vector<std::size_t> allBookings;     // stage 2
  std::vector<std::size_t> allReleases;     // stage 3
};

// Puts the actor's roles (didAct 1) into the four lists, then orders the list of `tab`
// only (the others stay in list order). `now` is weekNumberForTracking. Stable throughout:
//   submissions  filmId, largest first
//   auditions    due now or later by week ascending, then past ones in list order
//   bookings     due after now by week ascending, then the rest in list order
//   releases     due after now by week ascending, then the rest most recent first
AuditionTrackerLists refreshAuditionLists(const std::vector<Audition>& allAuditionList, std::int64_t tab,
                                          std::int64_t now);

// The list a tab shows; any value past 3 shows the releases.
const std::vector<std::size_t>& listForTab(const AuditionTrackerLists& lists, std::int64_t tab);

// The header of the tabs past the first: "Upcoming Auditions", "Bookings", "Releases".
std::string trackerHeaderText(std::int64_t tab);

// (bookings + releases) / submissions × 100; nothing without submissions.
std::optional<double> bookingRatio(const AuditionTrackerLists& lists);
// The ratio as the header shows it: at most two fraction digits in the current locale ("33.33").
std::string bookingRatioText(double ratio);

// ---- one row -----------------------------------------------------------------------------

// The tracker's own colours, by the role they play in a row; the screen holds their values.
enum class TrackerColor { None, White, Yellow, Pink, PaleBlue, Green };

struct AuditionTrackerRow {
  // Description, first line.
  std::string title;
  bool commercialWord = false;         // "Commercial" follows the title
  std::optional<std::int64_t> season;  // " Season n" for a later season of a series
  // Description, second line.
  bool hasSecondLine = false;
  std::optional<std::int64_t> score;  // coloured by scoreColor; none: "- " in grey
  std::string kindLine;               // "| Feature Film (Drama) • $5,000"
  bool residualMarker = false;        // " + " "%"
  bool royaltyMarker = false;         // " + " "R"
  // Right side.
  std::string numberText;
  TrackerColor numberColor = TrackerColor::None;
  bool numberIsYear = false;  // the smaller size used for the release year
  std::string stageText;
  std::string numberSubText;
  std::optional<double> progressRating;  // the bar shows this rating / 100
  bool boostPreviewShown = false;
};

// `currency` formats pay (current locale, no fraction digits). A record whose genres list is
// empty shows an empty genre.
AuditionTrackerRow buildAuditionTrackerRow(const Audition& audition, std::int64_t tab, std::int64_t now,
                                           const NumberFormatter& currency);

}  // namespace lumora
