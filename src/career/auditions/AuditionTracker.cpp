/*
 * Builds what the audition tracker shows from the audition list. refreshAuditionLists sorts the
 * positions of the actor's roles into four lists by funnel stage and orders the list of the chosen
 * tab. listForTab picks that list, and buildAuditionTrackerRow turns each record the screen
 * reaches into row fields. The lists hold positions, so they depend on the audition list staying
 * as it was when they were built. A row's right side is filled only on the submissions tab or on
 * the tab of the record's own stage.
 */
#include "career/auditions/AuditionTracker.hpp"

#include <algorithm>

#include "career/auditions/TitleKind.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/Numbers.hpp"

namespace lumora {

namespace {

// Moves the records due after `now` (or from `now` on, when `includeNow`) to the front,
// ordered by week ascending; the others follow, in list order or most recent first.
template <class WeekOf>
void orderAroundNow(std::vector<std::size_t>& positions, const std::vector<Audition>& all, std::int64_t now,
                    bool includeNow, bool pastMostRecentFirst, WeekOf weekOf) {
  auto week = [&](std::size_t position) { return weekOf(all[position]); };
  auto upcoming = [&](std::size_t p) { return includeNow ? week(p) >= now : week(p) > now; };
  // With now 10 and weeks 12, 8, 10, 11, the auditions tab (includeNow) orders 10, 11, 12, then 8.
  // The bookings and releases tabs put week 10 among the past records.
  auto split = std::stable_partition(positions.begin(), positions.end(), upcoming);
  std::stable_sort(positions.begin(), split, [&](std::size_t a, std::size_t b) { return week(a) < week(b); });
  if (pastMostRecentFirst)
    std::stable_sort(split, positions.end(), [&](std::size_t a, std::size_t b) { return week(a) > week(b); });
}

std::string firstGenre(const Audition& audition) {
  return audition.genres.empty() ? std::string() : audition.genres.front();
}

std::string kindLineFor(const Audition& a, const NumberFormatter& currency) {
  const std::string pay = currency.format(a.payment);
  // A commercial shows its role and pay, plus "/" and the buyout when one is set. Other types need
  // words from titleKindWords, and a type without words gets an empty line.
  if (a.typeOfFilm == kCommercial) {
    std::string line = "| " + a.role + " • " + pay;
    if (a.buyout != 0) line += "/" + currency.format(a.buyout);
    return line;
  }
  const std::string kind = titleKindWords(a.typeOfFilm);
  return kind.empty() ? std::string() : "| " + kind + " (" + firstGenre(a) + ") • " + pay;
}

// The right side of a row waiting for its audition or its shoot, `n` weeks ahead (negative:
// past): the weeks to go with the rating bar, or the mark of a step missed or done.
void fillWaitingStep(AuditionTrackerRow& row, std::int64_t n, double rating, std::int64_t boostCount,
                     bool audition) {
  // A negative n means the stored week passed while the record kept its stage: an invitation then
  // shows as rejected and a booking as wrapped.
  if (n < 0) {
    row.numberText = audition ? "X" : "-";
    row.numberColor = TrackerColor::Pink;
    row.stageText = audition ? "Rejected" : "Wrapped";
    return;
  }
  row.numberText = std::to_string(n);
  row.numberColor = audition ? TrackerColor::Yellow : TrackerColor::Green;
  row.stageText = audition ? "Audition" : "Shooting";
  row.numberSubText = "weeks";
  row.progressRating = rating;
  // The boost preview appears while at most 8 boosts were used and the rating is under 100. An n
  // of 0 still shows "0 weeks" with the bar.
  row.boostPreviewShown = boostCount <= 8 && rating < 100;
}

const char* releasingWord(const Audition& a) {
  return a.typeOfFilm == kCommercial ? "Releasing" : "Promoting";
}

void fillReleaseStep(AuditionTrackerRow& row, const Audition& a, std::int64_t n, bool releasesTab) {
  // Once the title is released, the releases tab shows the work year in the smaller year size,
  // while the submissions tab shows a pale blue dash.
  if (n < 0) {
    if (releasesTab) {
      row.numberText = std::to_string(a.workYear);
      row.numberColor = TrackerColor::White;
      row.numberIsYear = true;
    } else {
      row.numberText = "-";
      row.numberColor = TrackerColor::PaleBlue;
    }
    row.stageText = "Released";
    return;
  }
  row.numberText = std::to_string(n);
  row.numberColor = TrackerColor::PaleBlue;
  row.stageText = releasingWord(a);
  row.numberSubText = "weeks";
  if (releasesTab) {
    row.progressRating = a.hypeRating;
    // The preview needs a feature or series with isPrincipal 1, no promotion yet and at least one
    // week left; the hype bar appears only on the releases tab.
    row.boostPreviewShown = (a.typeOfFilm == kFeatureFilm || a.typeOfFilm == kTelevisionSeries) &&
                            a.promoteHypeCount == 0 && a.isPrincipal == 1 && n > 0;
  }
}

std::int64_t weeksAhead(std::int64_t week, std::int64_t now) {
  // Saturating addition keeps extreme weeks from wrapping around; week 14 at now 10 gives 4.
  return addSaturating(week, -now);
}

}  // namespace

AuditionTrackerLists refreshAuditionLists(const std::vector<Audition>& allAuditionList, std::int64_t tab,
                                          std::int64_t now) {
  AuditionTrackerLists lists;
  for (std::size_t i = 0; i < allAuditionList.size(); ++i) {
    const Audition& a = allAuditionList[i];
    // Only records with didAct exactly 1 count. A record lands in the submissions list and in at
    // most one stage list, so every booking or release is also a submission.
    if (a.didAct != 1) continue;
    if (a.funnelStage >= kStageClosed) lists.allSubmissions.push_back(i);
    if (a.funnelStage == kStageInvited) lists.allAuditions.push_back(i);
    if (a.funnelStage == kStageBooked) lists.allBookings.push_back(i);
    if (a.funnelStage == kStageWrapped) lists.allReleases.push_back(i);
  }
  const std::vector<Audition>& all = allAuditionList;
  // Only the chosen tab's list is ordered; the other three keep list order, and bookingRatio uses
  // only their sizes.
  switch (tab) {
    case kSubmissionsTab:
      std::stable_sort(lists.allSubmissions.begin(), lists.allSubmissions.end(),
                       [&all](std::size_t a, std::size_t b) { return all[a].filmId > all[b].filmId; });
      break;
    case kAuditionsTab:
      orderAroundNow(lists.allAuditions, all, now, true, false,
                     [](const Audition& a) { return a.weekAudition; });
      break;
    case kBookingsTab:
      orderAroundNow(lists.allBookings, all, now, false, false,
                     [](const Audition& a) { return a.weekToWork; });
      break;
    default:
      orderAroundNow(lists.allReleases, all, now, false, true,
                     [](const Audition& a) { return a.weekReleased; });
      break;
  }
  return lists;
}

const std::vector<std::size_t>& listForTab(const AuditionTrackerLists& lists, std::int64_t tab) {
  switch (tab) {
    case kSubmissionsTab:
      return lists.allSubmissions;
    case kAuditionsTab:
      return lists.allAuditions;
    case kBookingsTab:
      return lists.allBookings;
    default:
      return lists.allReleases;
  }
}

std::string trackerHeaderText(std::int64_t tab) {
  switch (tab) {
    case kSubmissionsTab:
      return "All Submissions";
    case kAuditionsTab:
      return "Upcoming Auditions";
    case kBookingsTab:
      return "Bookings";
    default:
      return "Releases";
  }
}

std::optional<double> bookingRatio(const AuditionTrackerLists& lists) {
  if (lists.allSubmissions.empty()) return std::nullopt;
  // 3 bookings and 1 release among 12 submissions give 4 / 12 × 100 = 33.33…; the empty check
  // above keeps the division from running on zero.
  return static_cast<double>(lists.allBookings.size() + lists.allReleases.size()) /
         static_cast<double>(lists.allSubmissions.size()) * 100.0;
}

std::string bookingRatioText(double ratio) {
  NumberFormatter decimal(NumberFormatter::Style::Decimal);
  decimal.setMaximumFractionDigits(2);
  return decimal.format(ratio);
}

AuditionTrackerRow buildAuditionTrackerRow(const Audition& a, std::int64_t tab, std::int64_t now,
                                           const NumberFormatter& currency) {
  AuditionTrackerRow row;
  // On the auditions tab, each built row also writes the record's filmId, title and sourceId to
  // the console.
  if (tab == kAuditionsTab) {
    consolePrint("audition -- " + std::to_string(a.filmId) + " -- " + a.title + " --- " +
                 std::to_string(a.sourceId));
  }
  row.title = a.title;
  row.commercialWord = a.typeOfFilm == kCommercial;
  if (a.typeOfFilm == kTelevisionSeries && a.seasonNumber > 1) row.season = a.seasonNumber;

  const bool submissionsTab = tab == kSubmissionsTab;
  // On the submissions tab, a record outside the closed-to-wrapped range gets no second line. The
  // score is the rehearsal rating for an invited submission or on the auditions tab, otherwise the
  // performance rating. A submission not yet invited gets no score.
  const bool knownStage = a.funnelStage >= kStageClosed && a.funnelStage <= kStageWrapped;
  if (!submissionsTab || knownStage) {
    row.hasSecondLine = true;
    row.kindLine = kindLineFor(a, currency);
    const bool scored = !submissionsTab || a.funnelStage >= kStageInvited;
    if (scored) {
      const bool rehearsal = submissionsTab ? a.funnelStage == kStageInvited : tab == kAuditionsTab;
      row.score = toInt64Saturating(rehearsal ? a.rehearsalRating : a.performanceRating);
    }
  }
  row.residualMarker = a.residual > 0;
  row.royaltyMarker = a.royalty > 0;

  // Outside the tabs listed in each case, numberText and stageText stay empty.
  switch (a.funnelStage) {
    case kStageSubmitted:
    case kStageClosed:
      if (submissionsTab) {
        row.numberText = "-";
        row.numberColor = TrackerColor::White;
        row.stageText = a.funnelStage == kStageSubmitted ? "Submitted" : "Ghosted";
      }
      break;
    case kStageInvited:
      if (submissionsTab || tab == kAuditionsTab) {
        fillWaitingStep(row, weeksAhead(a.weekAudition, now), a.rehearsalRating, a.rehearsalBoostCount, true);
      }
      break;
    case kStageBooked:
      if (submissionsTab || tab == kBookingsTab) {
        fillWaitingStep(row, weeksAhead(a.weekToWork, now), a.performanceRating, a.performanceBoostCount,
                        false);
      }
      break;
    case kStageWrapped:
      if (submissionsTab || tab >= kReleasesTab) {
        fillReleaseStep(row, a, weeksAhead(a.weekReleased, now), !submissionsTab);
      }
      break;
    default:
      break;
  }
  return row;
}

}  // namespace lumora
