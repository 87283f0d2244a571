#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/foundation/RandomSource.hpp"
#include "state/Game.hpp"

// The review site's page of one title: its facts and scores, and a fresh set of generated critic
// and audience reviews each time it is opened. Nothing of it is stored.

namespace lumora {

inline constexpr std::size_t kMostReviewCards = 5;

struct CriticReview {
  std::string image;  // the reviewer's picture
  std::string name;   // first name, a blank, surname
  std::string review;
  std::string newsOutlet;
  std::string dateText;  // a day of the current game week
};

struct AudienceReview {
  std::string name;
  std::string review;
  std::string dateText;
  std::int64_t stars = 1;
};

struct FilmReviewPage {
  bool found = false;  // false: a stale selection; the page keeps its layout
  std::string criticIcon;
  std::string audienceIcon;
  std::string criticScoreText;
  std::string audienceScoreText;
  std::string criticReviewCountText;    // "3 Reviews"
  std::string audienceReviewCountText;  // "4 Reviews", "10,000+ Reviews"
  std::string movieDescription;
  std::string headerTitle;  // the title and a line break
  std::string headerFacts;  // "PG-13, Released 2026 2h 5m, Drama"
  std::vector<CriticReview> allReviews;
  std::vector<AudienceReview> allAudienceReviews;
};

// Builds the page of the first film with `filmId`, drawing its reviewers, lines, outlets, stars
// and dates.
FilmReviewPage buildFilmReviewPage(const Game& game, std::int64_t filmId);

// The reviewers' pictures: "freview (2).png" to "freview (34).png", "mreview (2).png" to
// "mreview (23).png".
const std::vector<std::string>& reviewerPictureNames(bool female);

// A day of week `week` of the clock's year (Sunday of the calendar's week plus 0 to 6 days), as
// "M/d/yy"; "Invalid Date" for a week the calendar does not have.
std::string reviewDateText(std::int64_t week, double unixNow, RandomSource& random);

}  // namespace lumora
