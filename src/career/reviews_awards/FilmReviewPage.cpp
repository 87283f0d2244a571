/*
 * Builds one title's review page from the film list and fresh random draws. buildFilmReviewPage
 * fills in the facts and the score texts. It then generates up to kMostReviewCards critic cards
 * and as many audience cards, each with a line from its score's band, a drawn name and a date that
 * reviewDateText places in the current game week. Critic cards also get a picture that drawPicture
 * tries to keep distinct. Every call draws from game.random, so each opening shows different
 * reviews.
 */
#include "career/reviews_awards/FilmReviewPage.hpp"

#include <algorithm>
#include <chrono>

#include "career/database/FilmDatabaseSorts.hpp"
#include "career/database/FilmDatabaseText.hpp"
#include "career/reviews_awards/ReviewScores.hpp"
#include "career/reviews_awards/ReviewsAwardsContent.hpp"
#include "platform/foundation/Formatting.hpp"
#include "state/content/GameContent.hpp"

namespace lumora {

namespace {

constexpr std::int64_t kMostCountedAudienceReviews = 10'000;
constexpr int kPictureTries = 10;

const std::string& drawFrom(const TextTable& table, RandomSource& random) {
  // Picks a uniform index below the table's size.
  return table[static_cast<std::size_t>(random.randomBelow(std::int64_t(table.size())))];
}

// A picture no earlier review shows, within ten tries; then any.
std::string drawPicture(const std::vector<std::string>& pictures, const std::vector<CriticReview>& made,
                        RandomSource& random) {
  // After ten tries that all hit used pictures, the last draw may repeat one.
  for (int attempt = 0; attempt < kPictureTries; ++attempt) {
    const std::string& picture = drawFrom(pictures, random);
    const bool used = std::any_of(made.begin(), made.end(),
                                  [&](const CriticReview& review) { return review.image == picture; });
    if (!used) return picture;
  }
  return drawFrom(pictures, random);
}

// Numbering starts at 2, so a last of 34 gives 33 names and a last of 23 gives 22.
std::vector<std::string> pictureNames(const char* prefix, int last) {
  std::vector<std::string> names;
  for (int k = 2; k <= last; ++k) names.push_back(prefix + std::to_string(k) + ").png");
  return names;
}

}  // namespace

const std::vector<std::string>& reviewerPictureNames(bool female) {
  static const std::vector<std::string> women = pictureNames("freview (", 34);
  static const std::vector<std::string> men = pictureNames("mreview (", 23);
  return female ? women : men;
}

std::string reviewDateText(std::int64_t week, double unixNow, RandomSource& random) {
  using namespace std::chrono;
  // The offset is drawn before the week is checked, so every call consumes one draw, even one that
  // returns "Invalid Date".
  const std::int64_t offset = random.randomBelow(7);
  if (week < 1 || week > 53) return "Invalid Date";
  // The year comes from the clock's current time, not from the game's year.
  const auto today = floor<days>(sys_seconds(seconds(static_cast<std::int64_t>(unixNow))));
  const year thisYear = year_month_day(today).year();
  // Week 1 is the week (Sunday to Saturday) that holds the first of January.
  const sys_days firstOfYear{thisYear / January / 1};
  // Weekday subtraction wraps modulo 7. If the first of January is a Wednesday, this steps back 3
  // days to the Sunday before, so a date in week 1 can fall in the previous December.
  const sys_days firstSunday = firstOfYear - (weekday(firstOfYear) - Sunday);
  const year_month_day day{firstSunday + days(7 * (week - 1) + offset)};
  // Keeps the two-digit year non-negative: 2026 gives 26, and 2005 gives 5, which is then padded
  // to "05".
  const int shortYear = (int(day.year()) % 100 + 100) % 100;
  return std::to_string(unsigned(day.month())) + "/" + std::to_string(unsigned(day.day())) + "/" +
         (shortYear < 10 ? "0" : "") + std::to_string(shortYear);
}

FilmReviewPage buildFilmReviewPage(const Game& game, std::int64_t filmId) {
  FilmReviewPage page;
  const Film* film = findFilm(game.allFilmList, filmId);
  if (!film) return page;
  page.found = true;
  RandomSource& random = game.random;
  const double critic = criticScore(*film);
  const double audience = audienceScore(*film);
  page.criticIcon = criticIconName(*film);
  page.audienceIcon = audienceIconName(*film);
  page.criticScoreText = scorePercentText(critic);
  page.audienceScoreText = scorePercentText(audience);
  // The critic count shows the stored total, while at most five critic cards are generated below.
  page.criticReviewCountText = std::to_string(film->numMetascoreRatings) + " Reviews";
  NumberFormatter grouped(NumberFormatter::Style::Decimal);
  grouped.setMaximumFractionDigits(0);
  // Counts up to 10,000 are shown grouped, for example "10,000 Reviews". Any higher count, such as
  // 12,345, shows "10,000+ Reviews".
  page.audienceReviewCountText = film->numImbdRatings <= kMostCountedAudienceReviews
                                     ? grouped.format(film->numImbdRatings) + " Reviews"
                                     : grouped.format(kMostCountedAudienceReviews) + "+ Reviews";
  page.movieDescription = film->movieDescription;
  page.headerTitle = film->title + "\n";
  page.headerFacts = film->ageRating + ", Released " + std::to_string(film->yearReleased) + " " +
                     runtimeText(film->lengthMinutes) + ", " +
                     (film->genres.empty() ? std::string() : film->genres.front());

  const std::int64_t week = game.state.weekNumber;
  const double now = game.clock.now();
  const auto criticBand = reviewBand(wholeScore(critic));
  // The clamp makes a negative count produce no cards and caps the cards at kMostReviewCards.
  const auto criticCount = std::clamp<std::int64_t>(film->numMetascoreRatings, 0, kMostReviewCards);
  for (std::int64_t i = 0; i < criticCount; ++i) {
    CriticReview review;
    review.review = criticReviewText(criticBand, film->title, random);
    // Critic gender comes from randomBelow(2), while audience gender below comes from coinFlip;
    // both take part in the same draw sequence.
    const bool female = random.randomBelow(2) == 1;
    const std::string& surname = drawFrom(commonSurnames(), random);
    const std::string& first = drawFrom(female ? femaleFirstNames() : maleFirstNames(), random);
    review.image = drawPicture(reviewerPictureNames(female), page.allReviews, random);
    review.newsOutlet = drawFrom(criticOutlets(), random);
    review.name = first + " " + surname;
    review.dateText = reviewDateText(week, now, random);
    page.allReviews.push_back(std::move(review));
  }

  const auto audienceBand = reviewBand(wholeScore(audience));
  const auto audienceCount = std::clamp<std::int64_t>(film->numImbdRatings, 0, kMostReviewCards);
  for (std::int64_t i = 0; i < audienceCount; ++i) {
    AudienceReview review;
    review.review = audienceReviewText(audienceBand, film->title, random);
    review.stars = audienceStars(audienceBand, random);
    const bool female = random.coinFlip();
    const std::string& surname = drawFrom(commonSurnames(), random);
    const std::string& first = drawFrom(female ? femaleFirstNames() : maleFirstNames(), random);
    review.name = first + " " + surname;
    review.dateText = reviewDateText(week, now, random);
    page.allAudienceReviews.push_back(std::move(review));
  }
  return page;
}

}  // namespace lumora
