/*
 * Builds the screenplay chooser and turns a chosen screenplay into a new studio title.
 * screenplayOptions puts the player's finished, unsold screenplays first and then adds freshly
 * made catalogue screenplays. launchStudioTitle checks and charges the price, then creates the
 * title with newStudioTitle and addStudioTitle, the same pair the renewal path uses. Each launch
 * draws its schedule from game.random and moves the state's filmId counter forward by three.
 * eligibleRenewals chooses which studio titles the renewal chooser offers.
 */
#include "studio/development/LaunchStudioTitle.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "money/MoneyText.hpp"
#include "platform/foundation/Numbers.hpp"
#include "studio/development/StudioHome.hpp"

namespace lumora {

namespace {

// Indexed by randomBelow(5), so each of the five ratings is equally likely, whatever the idea's
// type.
constexpr std::array<const char*, 5> kAgeRatingChoices = {"G", "PG", "PG-13", "R", "NC-17"};

// The film and series ideas of the catalogue, in catalogue order.
const std::vector<const Movie*>& filmAndSeriesIdeas() {
  // Built once, on first call. The pointers stay valid because the catalogue is the same list for
  // the whole run.
  static const std::vector<const Movie*> ideas = [] {
    std::vector<const Movie*> kept;
    for (const Movie& idea : movieIdeaCatalogue())
      if (idea.type == kFeatureFilm || idea.type == kTelevisionSeries) kept.push_back(&idea);
    return kept;
  }();
  return ideas;
}

// Gives an empty name, not a crash, when the pool yields no element.
std::string drawnName(Game& game, const TextTable& pool) {
  const std::string* name = game.random.randomElement(pool);
  return name ? *name : std::string();
}

}  // namespace

// The factor rises 0.05 for each full ten above 1. For example, quality 10 gives factor 1.0 and a
// price of 100,000. Quality 55 gives (54 / 10) = 5, a factor of 1.25 and 687,500. Quality 90 gives
// 1.4, 91 to 95 give 1.45, and anything above 95 gives 1.5.
double catalogueScreenplayPrice(std::int64_t quality) {
  double factor = 1.5;
  if (quality <= 10)
    factor = 1.0;
  else if (quality <= 90)
    factor = 1.0 + 0.05 * double((quality - 1) / 10);
  else if (quality <= 95)
    factor = 1.45;
  return double(quality) * 10'000.0 * factor;
}

Screenplay makeCatalogueScreenplay(Game& game, const Movie& idea) {
  Screenplay screenplay;
  // Ids run from 100,000 to 10,000,000. Each offer gets a new id, so the same idea drawn twice
  // makes two distinct screenplays.
  screenplay.id = 100'000 + game.random.randomBelow(9'900'001);
  screenplay.title = idea.title;
  screenplay.plot = idea.plot;
  screenplay.genre = idea.genre;
  screenplay.typeOfMedia = idea.type == kTelevisionSeries ? 1 : 0;
  screenplay.ageRating = kAgeRatingChoices[std::size_t(game.random.randomBelow(5))];
  screenplay.yearCreated = game.state.yearNumber;
  // The first name is drawn into its own variable. This keeps the draw order first name, then
  // surname, which evaluating both inside one + would leave unspecified.
  const std::string first = drawnName(game, commonFirstNames());
  screenplay.writerName = trimmedStudioText(first + " " + drawnName(game, commonSurnames()));
  const std::int64_t quality = game.random.randomBelow(90) + 10;
  screenplay.qualityRating = double(quality);
  // A negative value marks a finished screenplay, the same test screenplayOptions uses for the
  // player's own.
  screenplay.weeksLeftToComplete = -1;
  screenplay.sellingPrice = catalogueScreenplayPrice(quality);
  return screenplay;
}

std::vector<Screenplay> screenplayOptions(Game& game) {
  std::vector<Screenplay> options;
  for (const Screenplay& screenplay : game.allScreenplays)
    if (screenplay.weeksLeftToComplete < 0 && screenplay.result == 0) options.push_back(screenplay);
  const std::vector<const Movie*>& ideas = filmAndSeriesIdeas();
  // Ideas are drawn with replacement, so one idea can be offered twice. An empty idea list adds no
  // catalogue screenplays.
  for (std::int64_t i = 0; i < kCatalogueScreenplaysOffered && !ideas.empty(); ++i) {
    const Movie* idea = ideas[std::size_t(game.random.randomBelow(std::int64_t(ideas.size())))];
    options.push_back(makeCatalogueScreenplay(game, *idea));
  }
  return options;
}

bool isOwnScreenplay(const GameState& state, const Screenplay& screenplay) {
  return screenplay.writerName == state.myName;
}

bool screenplayIsFree(const GameState& state, const Screenplay& screenplay) {
  return screenplay.sellingPrice <= 0 || isOwnScreenplay(state, screenplay);
}

std::string launchPriceText(const GameState& state, const Screenplay& screenplay) {
  return isOwnScreenplay(state, screenplay) ? std::string("free") : fullMoneyText(screenplay.sellingPrice);
}

std::string launchConfirmationMessage(const GameState& state, const Screenplay& screenplay) {
  return "\nWould you like to purchase \"" + screenplay.title + "\" for " +
         launchPriceText(state, screenplay) + "?";
}

LaunchSchedule drawLaunchSchedule(Game& game) {
  const GameState& state = game.state;
  const std::int64_t r1 = game.random.randomBelow(14);
  const std::int64_t r2 = game.random.randomBelow(17);
  const std::int64_t now = state.weekNumberForTracking;
  // The audition week wraps around a 52-week year. For example, with now 50, r1 3 and r2 4, week =
  // 63 % 52 = 11. If the calendar week is 50, then 11 < 50 and the work year becomes next year,
  // while weekAudition is 50 + 2 + 3 = 55.
  const std::int64_t week = (now + r1 + r2 + 6) % 52;
  return {now + 2 + r1, state.yearNumber + (std::max<std::int64_t>(week, 1) < state.weekNumber ? 1 : 0)};
}

std::optional<std::int64_t> launchStudioTitle(Game& game, const Screenplay& screenplay) {
  GameState& state = game.state;
  // The schedule is drawn before the cash check, so even a refused launch consumes the two draws.
  const LaunchSchedule schedule = drawLaunchSchedule(game);
  const bool own = isOwnScreenplay(state, screenplay);
  if (!own && screenplay.sellingPrice > state.totalCashAvailable) return std::nullopt;
  const auto stored = std::find_if(game.allScreenplays.begin(), game.allScreenplays.end(),
                                   [&](const Screenplay& s) { return s.id == screenplay.id; });
  // A stored screenplay gets result 1, which removes it from later screenplayOptions lists.
  if (stored != game.allScreenplays.end()) stored->result = 1;
  // The budget records a zero screenplay cost only for a stored own screenplay. Any other
  // screenplay records its selling price.
  const double screenplayCost = stored != game.allScreenplays.end() && own ? 0.0 : screenplay.sellingPrice;
  // The new title takes the incremented id. The later += 2 reserves the next two ids, so each
  // launch moves the counter by three.
  const std::int64_t filmId = ++state.filmId;
  if (!own) state.totalCashAvailable -= screenplay.sellingPrice;

  Audition title = newStudioTitle(state, filmId, schedule);
  title.typeOfFilm = screenplay.typeOfMedia;
  title.title = screenplay.title;
  title.description = screenplay.plot;
  title.genres = {screenplay.genre};
  const bool series = screenplay.typeOfMedia == 1;
  title.numberOfEpisodesTotal = series ? 8 : 0;
  title.parentSeriesFilmId = -1;
  title.isContinued = 0;
  title.seasonNumber = series ? 1 : 0;
  title.writerName = screenplay.writerName;
  title.writerRating = wholeWithinQuadrillion(screenplay.qualityRating);
  addStudioTitle(game, title, screenplayCost);
  game.save(game.allScreenplays);
  state.filmId += 2;
  game.save(&GameState::filmId, &GameState::totalCashAvailable);
  return filmId;
}

Audition newStudioTitle(const GameState& state, std::int64_t filmId, const LaunchSchedule& schedule) {
  Audition title;
  title.filmId = filmId;
  // isPrincipal 2 marks a studio title; studioPortfolio and eligibleRenewals both select on it.
  title.isPrincipal = 2;
  title.isUnion = 1;
  title.role = "Director";
  title.submittedYear = state.yearNumber;
  title.workYear = schedule.workYear;
  title.weekSubmitted = state.weekNumberForTracking;
  title.weekAudition = schedule.weekAudition;
  title.sourceId = -1;
  title.isActive = true;
  title.directorName = state.myName;
  title.equityPercentage = 100.0;
  return title;
}

void addStudioTitle(Game& game, const Audition& title, double screenplayCost) {
  // The budget shares the title's filmId. The budget list is saved before the audition list.
  game.allAuditionList.push_back(title);
  Budget budget;
  budget.filmId = title.filmId;
  budget.screenplay = screenplayCost;
  game.allBudgets.push_back(budget);
  game.save(game.allBudgets);
  game.save(game.allAuditionList);
}

bool isReleasedStudioTitle(const Audition& title, std::int64_t now) {
  // A weekReleased of 0 means not yet released. The release week itself does not count as passed.
  return title.weekReleased != 0 && title.weekReleased < now;
}

std::vector<Audition> eligibleRenewals(const std::vector<Audition>& auditions) {
  std::vector<const Audition*> walked;
  // Per franchise parent: the newest id; and every parent that some title names.
  std::unordered_map<std::int64_t, std::int64_t> newestOfGroup;
  std::unordered_set<std::int64_t> parents;
  for (const Audition& title : auditions) {
    // Only studio feature films and series take part. Every parent id, including -1, goes into
    // parents and newestOfGroup.
    if (title.isPrincipal != 2 || title.typeOfFilm > 1) continue;
    walked.push_back(&title);
    parents.insert(title.parentSeriesFilmId);
    auto [newest, added] = newestOfGroup.emplace(title.parentSeriesFilmId, title.filmId);
    if (!added) newest->second = std::max(newest->second, title.filmId);
  }
  // The sort puts higher seasons first, and its stability keeps list order among equal seasons.
  // The title check below then keeps only each series' highest season.
  std::stable_sort(walked.begin(), walked.end(),
                   [](const Audition* a, const Audition* b) { return a->seasonNumber > b->seasonNumber; });
  std::vector<Audition> eligible;
  std::unordered_set<std::string> listedTitles;
  for (const Audition* title : walked) {
    if (listedTitles.contains(title->title)) continue;
    // A film is skipped if it has a sequel or if a higher filmId shares its parent key. The []
    // lookup never adds a key, since every walked title's parent was inserted above. For example,
    // film 10 (parent -1) and its sequel 13 (parent 10): 10 is a parent and is skipped, and 13 is
    // the newest of group 10 and is listed.
    if (title->typeOfFilm == kFeatureFilm &&
        (parents.contains(title->filmId) || newestOfGroup[title->parentSeriesFilmId] > title->filmId))
      continue;
    listedTitles.insert(title->title);
    eligible.push_back(*title);
  }
  return eligible;
}

}  // namespace lumora
