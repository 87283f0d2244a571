#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/Game.hpp"

// The actor's profile on the review site: the best and worst critic-rated title of one kind and
// the titles of that kind, newest first, each with both scores.

namespace lumora {

inline constexpr std::int64_t kReviewFilterFilms = 0;
inline constexpr std::int64_t kReviewFilterSeries = 1;
inline constexpr std::size_t kMostActorReviewRows = 25;
inline constexpr const char* kNotEnoughReviewed = "Not enough films have been reviewed";

struct RatedTitle {
  std::string titleText = kNotEnoughReviewed;  // "Night Shift (2026)"
  std::string scoreText = "0%";
  std::string icon = "spoiledBanana.png";
};

struct ActorReviewRow {
  std::int64_t filmId = 0;
  std::string title;
  std::string criticIcon;
  std::string criticScoreText;  // "- - " while the audience has not rated the title
  std::string audienceIcon;
  std::string audienceScoreText;  // "- -" likewise
  std::string yearText;
  std::string creditText;  // "Sam Lee, Detective Cole"
};

struct ActorReviewPage {
  std::vector<ActorReviewRow> rows;  // at most 25, newest first
  RatedTitle best;
  RatedTitle worst;
};

// Feature films (filter 0) or series (1), newest first; commercials, student films and shorts
// never.
std::vector<Film> actorFilmography(const std::vector<Film>& films, std::int64_t moviesOrTv);
// The best and worst critic score above 0; of equal scores the newest (the list's first) wins.
void pickBestAndWorst(const std::vector<Film>& newestFirst, RatedTitle& best, RatedTitle& worst);
ActorReviewPage buildActorReviewPage(const Game& game, std::int64_t moviesOrTv);

// The biography, or a sentence made of the name and birth year when there is none.
std::string actorReviewBio(const GameState& state);

}  // namespace lumora
