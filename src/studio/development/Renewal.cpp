/*
 * Gathers what the renewal screen shows about a released studio title and creates the franchise's
 * next title from it. renewalSource joins the title with its accepted cast, film record, ratings,
 * box office, payouts and sales. The text helpers build the summary and prompt from that source.
 * renewalVerdict checks the typed title and plot, and createRenewal then adds the new title
 * through newStudioTitle and addStudioTitle and offers the earlier cast their roles again.
 */
#include "studio/development/Renewal.hpp"

#include <algorithm>
#include <cmath>

#include "career/database/FilmDatabaseSorts.hpp"
#include "money/MoneyText.hpp"
#include "platform/foundation/Numbers.hpp"
#include "state/TalentScore.hpp"
#include "studio/development/LaunchStudioTitle.hpp"
#include "studio/development/ScreenplayQuality.hpp"
#include "studio/finance/ContentSales.hpp"
#include "studio/production/Casting.hpp"  // kPlayerCastId

namespace lumora {

namespace {

std::string wholeDecimalText(double value) {
  // A non-finite viewer count prints as empty text instead of going through the formatter.
  if (!isFinite(value)) return {};
  NumberFormatter formatter(NumberFormatter::Style::Decimal);
  formatter.setMaximumFractionDigits(0);
  return formatter.format(value);
}

}  // namespace

std::vector<EquityPayout> equityPayoutsOfType4ForFilm(const std::vector<EquityPayout>& payouts,
                                                      const Audition& title) {
  std::vector<EquityPayout> kept;
  for (const EquityPayout& payout : payouts)
    if (payout.filmId == title.filmId && payout.typeOfPayment == 4) kept.push_back(payout);
  return kept;
}

std::vector<BoxOffice> domesticBoxOfficeForFilm(const std::vector<BoxOffice>& rows, const Audition& title) {
  std::vector<BoxOffice> kept;
  for (const BoxOffice& row : rows)
    if (row.filmId == title.filmId && row.countryId == 0) kept.push_back(row);
  return kept;
}

std::vector<BoxOffice> foreignBoxOfficeForFilm(const std::vector<BoxOffice>& rows, const Audition& title) {
  std::vector<BoxOffice> kept;
  for (const BoxOffice& row : rows)
    if (row.filmId == title.filmId && row.countryId != 0) kept.push_back(row);
  return kept;
}

std::vector<Bankable> bankableEntriesForCastMember(const std::vector<Bankable>& stars,
                                                   const CastMember& member) {
  std::vector<Bankable> kept;
  for (const Bankable& star : stars)
    if (star.id == member.castId) kept.push_back(star);
  return kept;
}

RenewalSource renewalSource(const Game& game, std::int64_t filmId) {
  RenewalSource source;
  // Only cast members with typeOfResponse 2 (accepted) are copied. They are ordered by name, with
  // ties kept in list order.
  for (const CastMember& member : game.allCastMembers)
    if (member.filmId == filmId && member.typeOfResponse == 2) source.cast.push_back(member);
  std::stable_sort(source.cast.begin(), source.cast.end(),
                   [](const CastMember& a, const CastMember& b) { return a.name < b.name; });

  const auto found = std::find_if(game.allAuditionList.begin(), game.allAuditionList.end(),
                                  [&](const Audition& a) { return a.filmId == filmId; });
  // Without a matching title the source keeps only its cast and defaults, such as genre "Drama"
  // and typeOfFilm 1, and hasTitle stays false.
  if (found == game.allAuditionList.end()) return source;
  const Audition& title = *found;
  source.hasTitle = true;
  source.plot = title.description;
  source.seasonNumber = title.seasonNumber;
  source.title = title.title;
  if (!title.genres.empty()) source.genre = title.genres.front();
  source.writerName = title.writerName;
  source.writerRating = title.writerRating;
  source.typeOfFilm = title.typeOfFilm;
  source.budget = title.budget;
  // Every later season and every sequel points at the franchise's first title.
  source.parentFilmId = title.filmId;
  // A first title points at itself. A later season or a sequel passes on the stored parent
  // instead, so every renewal names the franchise's first title.
  if (title.typeOfFilm == kTelevisionSeries && title.seasonNumber >= 2)
    source.parentFilmId = title.parentSeriesFilmId;
  if (title.typeOfFilm == kFeatureFilm && title.parentSeriesFilmId != -1)
    source.parentFilmId = title.parentSeriesFilmId;

  const Film* film = findFilm(game.allFilmList, filmId);
  if (!film) return source;
  source.hasFilm = true;
  source.ageRating = film->ageRating;
  source.yearReleased = film->yearReleased;
  source.audienceScore = film->imbdRating;
  source.criticScore = film->imbdMetascore;
  // Integer average of the critic score and ten times the audience score. For example, a metascore
  // of 70 and a rating of 7.4 give (70 + 74) / 2 = 72.
  source.reviewScore = (film->imbdMetascore + wholeWithinQuadrillion(film->imbdRating * 10.0)) / 2;

  const auto ratings = std::find_if(game.allRatings.begin(), game.allRatings.end(),
                                    [&](const Ratings& r) { return r.filmId == filmId; });
  if (ratings != game.allRatings.end() && !ratings->premiereViews.empty()) {
    // The premiere and finale are the first and last of the stored views. A title without views
    // keeps both at 0.
    source.premiere = ratings->premiereViews.front();
    source.finale = ratings->premiereViews.back();
  }
  // Box office counts only for a feature film whose release week has come. The first matching row
  // seeds the largest opening, and gross sums the rows of every country.
  if (title.typeOfFilm == kFeatureFilm && game.state.weekNumberForTracking >= title.weekReleased) {
    bool firstRow = true;
    for (const BoxOffice& row : game.allBoxOfficeList) {
      if (row.filmId != filmId) continue;
      source.openingWeekend =
          firstRow ? row.openingWeekend : std::max(source.openingWeekend, row.openingWeekend);
      source.gross += row.totalGross;
      firstRow = false;
    }
  }
  // The total return adds the film's gross (series add none), every type-4 payout, and only the
  // first content sale's price.
  double total = title.typeOfFilm == kFeatureFilm ? source.gross : 0.0;
  for (const EquityPayout& payout : equityPayoutsOfType4ForFilm(game.allEquityPayouts, title))
    total += payout.payOut;
  const std::vector<ContentSale> sales = contentSalesForFilm(game.allContentSales, filmId);
  if (!sales.empty()) total += sales.front().purchasePrice;
  source.totalReturn = total;
  return source;
}

std::string viewerChangeText(double premiere, double finale) {
  const std::string direction = finale >= premiere ? "an increase of " : "a decrease of ";
  // No viewing yet: there is nothing to compare, so no change.
  const double change = premiere > 0 ? std::abs(premiere - finale) / premiere * 100.0 : 0.0;
  return direction + fixedPointText(change, 0) + "%";
}

std::string renewalSummaryLead(const RenewalSource& source) {
  const std::string year = std::to_string(source.yearReleased);
  if (source.typeOfFilm == kFeatureFilm)
    return source.title + " was released in " + year + ". The film grossed " +
           fullMoneyText(source.openingWeekend) +
           " (US) in its opening weekend and finished it's worldwide box office run with " +
           fullMoneyText(source.gross) + ". Audience reviews settled at ";
  // Types other than film and series get no summary text.
  if (source.typeOfFilm != kTelevisionSeries) return {};
  return "Season " + std::to_string(source.seasonNumber) + " of " + source.title + " was released in " +
         year + ". The premiere debuted to " + wholeDecimalText(source.premiere) + " viewers while " +
         wholeDecimalText(source.finale) + " viewers tuned into the finale, " +
         viewerChangeText(source.premiere, source.finale) + ". Audience reviews settled at ";
}

std::string renewalEditPrompt(const RenewalSource& source) {
  if (source.typeOfFilm == kFeatureFilm)
    return "Edit the plot in the sequel to " + source.title +
           ". You can tap the title of the movie to change the name.";
  if (source.typeOfFilm == kTelevisionSeries)
    return "Edit the plot from season " + std::to_string(source.seasonNumber) + " for the new season of " +
           source.title + ".";
  return {};
}

Verdict renewalVerdict(const std::string& title, const std::string& plot) {
  // An empty plot is refused before the title is checked, so a form with both fields empty reports
  // the missing plot.
  if (plot.empty()) return Verdict::no("🎭 Plot Missing 🎭", "\nWrite a brief plot for your new screenplay.");
  if (title.empty()) return Verdict::no("🎭 Title Missing 🎭", "\nWrite a title for your new movie.");
  return Verdict::yes();
}

std::int64_t createRenewal(Game& game, const RenewalSource& source, const std::string& title,
                           const std::string& plot) {
  GameState& state = game.state;
  const LaunchSchedule schedule = drawLaunchSchedule(game);
  const std::int64_t filmId = ++state.filmId;
  // Every type that is not a feature film is handled as a series: eight episodes and the next
  // season.
  const bool series = source.typeOfFilm != kFeatureFilm;

  Audition renewal = newStudioTitle(state, filmId, schedule);
  renewal.typeOfFilm = source.typeOfFilm;
  renewal.title = title;
  renewal.description = plot;
  renewal.genres = {source.genre};
  renewal.numberOfEpisodesTotal = series ? 8 : -1;
  // A series and a film with season 1 or more go one season up. A first film, which launches with
  // season 0, gets 2. So a first film's sequel is 2, and the next is 3.
  renewal.seasonNumber = series || source.seasonNumber >= 1 ? source.seasonNumber + 1 : 2;
  renewal.parentSeriesFilmId = source.parentFilmId;
  renewal.isContinued = 1;
  renewal.writerName = source.writerName;
  // Integer average of a new quality roll, the review score and the earlier writer rating. For
  // example, 60, 72 and 81 give 213 / 3 = 71.
  renewal.writerRating = (screenplayQualityRoll(game) + source.reviewScore + source.writerRating) / 3;
  addStudioTitle(game, renewal, 0.0);

  for (const CastMember& earlier : source.cast) {
    // Both draws happen for every cast member, including the player, so each member consumes the
    // same two draws.
    const double raise = game.random.randomDouble(1.05, 1.75);
    const std::int64_t extraRoyalty = game.random.randomInRange(0, 3);
    const std::vector<Bankable> ranked = bankableEntriesForCastMember(game.listOfBankableStars, earlier);
    CastMember offer;
    offer.filmId = filmId;
    offer.castId = earlier.castId;
    offer.name = earlier.name;
    // The first bankable entry with the member's id supplies the current rating. Without one, the
    // earlier rating is kept.
    offer.rating = ranked.empty() ? earlier.rating : double(ranked.front().rating);
    offer.isLead = earlier.isLead;
    offer.revisedCashOffer = earlier.cashOffer * raise;
    offer.weeksRemaining = -1;
    offer.chanceOfAccepting = earlier.chanceOfAccepting;
    // The player is re-signed as already accepted, with the current overall talent score. Everyone
    // else becomes a pending offer (response 1) with the old terms and raised cash and royalty.
    if (earlier.castId == kPlayerCastId) {
      offer.rating = double(overallTalentScore(state));
      offer.typeOfResponse = 2;
    } else {
      offer.cashOffer = earlier.cashOffer;
      offer.royaltyPercentage = earlier.royaltyPercentage;
      offer.revisedRoyaltyPercentage = earlier.royaltyPercentage + double(extraRoyalty);
      offer.typeOfResponse = 1;
    }
    game.allCastMembers.push_back(offer);
  }

  game.save(game.allCastMembers);
  // As with a launch, the counter moves three in all: one id for the title and two reserved.
  state.filmId += 2;
  game.save(&GameState::filmId, &GameState::totalCashAvailable);
  return filmId;
}

}  // namespace lumora
