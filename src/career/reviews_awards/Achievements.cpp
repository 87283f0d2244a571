/*
 * Works out which achievements the saved career has earned. Four checks scan the game's classes,
 * films, box office, auditions and awards, and each returns ids. recordCompletedAchievements first
 * drops unknown and repeated ids from the stored list, then appends each checked id not already
 * there, and saves the list. Tiered achievements go through climb, which grants the highest tier
 * reached and every lower id of its ladder, and skips a ladder whose top id is already stored.
 * Several checks also print their leading figures to the console.
 */
#include "career/reviews_awards/Achievements.hpp"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>
#include <type_traits>
#include <unordered_map>

#include "platform/foundation/Console.hpp"
#include "platform/foundation/Formatting.hpp"

namespace lumora {

namespace {

// A class counts as advanced when its difficulty equals 2. Fifteen such classes grant achievement
// 5.
constexpr std::int64_t kAdvancedClass = 2;
constexpr std::size_t kAdvancedClassesForEveryLevel = 15;
// A country row counts toward a title's reach only when it grossed at least 500,000. Country id 0
// supplies the domestic opening.
constexpr double kCountryGross = 500'000.0;
constexpr std::int64_t kDomesticCountry = 0;

struct Tier {
  double least;      // the figure the tier needs
  std::int64_t top;  // the tier's id; it proves every id down to the ladder's bottom
};

// A ladder that is checked every time, however far it was climbed.
constexpr std::int64_t kNoLastTier = -1;

// A linear search of the stored list, so a repeated id still answers true.
bool completed(const Game& game, std::int64_t id) {
  const auto& ids = game.state.AllCompletedAchievements;
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool contains(const std::string& text, const char* word) {
  return text.find(word) != std::string::npos;
}

// The highest tier `figure` reaches gives its id and every lower one down to `bottom`, unless the
// ladder's `last` id is already completed.
void climb(const Game& game, AchievementIds& ids, double figure, std::initializer_list<Tier> tiers,
           std::int64_t bottom, std::int64_t last) {
  // Once `last` is stored, the ladder grants nothing more, even if the figure later falls.
  // kNoLastTier turns this shortcut off.
  if (last != kNoLastTier && completed(game, last)) return;
  // Tiers must be listed from highest to lowest, because the first one reached wins. For example,
  // a showreel of 45 against {90,4},{60,3},{30,2},{6,1} stops at {30,2} and pushes 2, then 1.
  for (const Tier& tier : tiers) {
    if (figure >= tier.least) {
      // The pushed ids may already be completed. recordCompletedAchievements skips those when it
      // appends.
      for (std::int64_t id = tier.top; id >= bottom; --id) ids.push_back(id);
      return;
    }
  }
}

bool released(const Film& film, const GameState& state) {
  // A title counts only in a week after its release week. One released this week is not yet
  // counted.
  return film.weekReleased < state.weekNumberForTracking;
}

// Released titles of one type, newest first.
std::vector<const Film*> releasedTitles(const Game& game, std::int64_t typeOfFilm) {
  std::vector<const Film*> titles;
  for (const Film& film : game.allFilmList)
    if (film.typeOfFilm == typeOfFilm && released(film, game.state)) titles.push_back(&film);
  // stable_sort keeps list order among titles released in the same week.
  std::stable_sort(titles.begin(), titles.end(),
                   [](const Film* a, const Film* b) { return a->weekReleased > b->weekReleased; });
  return titles;
}

struct FilmBoxOffice {
  double gross = 0.0;
  std::int64_t countries = 0;
  double domesticOpening = 0.0;
  bool hasDomestic = false;
};

// Each title's box office, in one walk of the rows.
std::unordered_map<std::int64_t, FilmBoxOffice> boxOfficeByFilm(const Game& game) {
  std::unordered_map<std::int64_t, FilmBoxOffice> byFilm;
  for (const BoxOffice& row : game.allBoxOfficeList) {
    // operator[] creates a zeroed entry on a film's first row, so its totals start from zero.
    FilmBoxOffice& film = byFilm[row.filmId];
    film.gross += row.totalGross;
    if (row.totalGross >= kCountryGross) film.countries += 1;
    // Only the first domestic row's opening weekend is kept. Later domestic rows still add to the
    // gross.
    if (row.countryId == kDomesticCountry && !film.hasDomestic) {
      film.domesticOpening = row.openingWeekend;
      film.hasDomestic = true;
    }
  }
  return byFilm;
}

// A tally of wins by key; the top key is the one with the most, the first to be counted among
// equals (so a tie goes to the title that won first in list order).
template <class Key>
class WinTally {
 public:
  void add(const Key& key) {
    // try_emplace inserts 0 only for a new key, which is then added to order_, so top can break
    // ties by first appearance.
    auto [it, added] = counts_.try_emplace(key, 0);
    if (added) order_.push_back(key);
    it->second += 1;
  }
  bool empty() const { return order_.empty(); }
  // Callers check empty() first, since front() needs at least one key. For adds A, B, B, A the
  // counts tie at 2, and the strict > keeps A.
  const Key& top() const {
    const Key* best = &order_.front();
    for (const Key& key : order_)
      if (counts_.at(key) > counts_.at(*best)) best = &key;
    return *best;
  }
  std::int64_t count(const Key& key) const { return counts_.at(key); }
  void print() const {
    std::vector<Key> sorted = order_;
    // Sorted by count from highest down. The sort is stable, so ties keep first-seen order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [this](const Key& a, const Key& b) { return counts_.at(a) > counts_.at(b); });
    for (const Key& key : sorted) {
      std::string line;
      if constexpr (std::is_same_v<Key, std::string>)
        line = key;
      else
        line = std::to_string(key);
      consolePrint(line + " --- " + std::to_string(counts_.at(key)));
    }
  }

 private:
  std::map<Key, std::int64_t> counts_;
  std::vector<Key> order_;
};

struct ShowTallies {
  bool nominated = false;
  std::int64_t wins = 0;
  std::int64_t leadWins = 0;
  std::int64_t supportWins = 0;
  WinTally<std::int64_t> winsByFilm;
  WinTally<std::string> winsByTitle;
  WinTally<std::string> leadWinsByTitle;
};

}  // namespace

AchievementIds checkGeneralAchievements(const Game& game) {
  AchievementIds ids;
  // Achievement 4 is the showreel ladder's top, so once it is stored the ladder is no longer
  // checked.
  climb(game, ids, static_cast<double>(game.state.showreelScore), {{90, 4}, {60, 3}, {30, 2}, {6, 1}}, 1, 4);
  const auto advanced = std::count_if(game.allActingClassList.begin(), game.allActingClassList.end(),
                                      [](const ActingClass& c) { return c.difficulty == kAdvancedClass; });
  if (static_cast<std::size_t>(advanced) >= kAdvancedClassesForEveryLevel) ids.push_back(5);
  return ids;
}

AchievementIds checkFilmAchievements(const Game& game) {
  AchievementIds ids;
  const auto byFilm = boxOfficeByFilm(game);
  double largestGross = 0.0;
  double largestOpening = 0.0;
  std::int64_t mostCountries = 0;
  bool flop = false;
  for (const Film* film : releasedTitles(game, kFeatureFilm)) {
    const auto found = byFilm.find(film->filmId);
    // A feature with no box office rows counts as zero gross, so as a principal role with any
    // positive budget it marks a flop.
    const FilmBoxOffice figures = found == byFilm.end() ? FilmBoxOffice{} : found->second;
    largestGross = std::max(largestGross, figures.gross);
    largestOpening = std::max(largestOpening, figures.domesticOpening);
    // Only a strictly higher count is printed, so the console shows each new record as the walk
    // goes from newest to oldest.
    if (figures.countries > mostCountries) {
      mostCountries = figures.countries;
      consolePrint(film->title + " --- Countries " + std::to_string(mostCountries));
    }
    if (film->isPrincipal == 1 && figures.gross < film->budget) flop = true;
  }
  climb(game, ids, largestOpening,
        {{250'000'000, 110}, {100'000'000, 109}, {50'000'000, 108}, {25'000'000, 107}, {10'000'000, 106}},
        106, 110);
  climb(game, ids, largestGross,
        {{2'000'000'000, 116},
         {1'000'000'000, 115},
         {500'000'000, 114},
         {100'000'000, 113},
         {50'000'000, 112},
         {10'000'000, 111}},
        111, 116);
  climb(game, ids, static_cast<double>(mostCountries),
        {{50, 124}, {40, 123}, {30, 122}, {20, 121}, {10, 120}}, 120, 124);

  // Every submission counts, answered or not.
  bool unpaidStudent = false, commercialPrincipal = false, featureBackground = false, featureLead = false;
  for (const Audition& a : game.allAuditionList) {
    unpaidStudent |= a.typeOfFilm == kStudentFilm && a.payment == 0.0;
    commercialPrincipal |= a.typeOfFilm == kCommercial && a.isPrincipal == 1;
    featureBackground |= a.typeOfFilm == kFeatureFilm && a.isPrincipal == 0;
    featureLead |= a.typeOfFilm == kFeatureFilm && a.isPrincipal == 1 && a.payment > 0.0;
  }
  if (unpaidStudent) ids.push_back(100);
  if (commercialPrincipal) ids.push_back(101);
  if (featureBackground) ids.push_back(102);
  if (featureLead) ids.push_back(103);
  if (flop) ids.push_back(105);
  return ids;
}

AchievementIds checkAwardAchievements(const Game& game) {
  ShowTallies film, television;
  // How many records of any show and any nominee each title holds, by id and by title.
  std::unordered_map<std::int64_t, std::int64_t> recordsByFilm;
  std::unordered_map<std::string, std::int64_t> recordsByTitle;
  for (const Award& award : game.allMovieAwards) {
    recordsByFilm[award.filmId] += 1;
    recordsByTitle[award.filmTitle] += 1;
    // Every award row is counted into the record maps before the name filter, so a title's count
    // includes other nominees' rows and losses.
    if (award.name != game.state.myName) continue;
    // Awards of any other type count only toward the record maps.
    ShowTallies* show = award.filmType == kFeatureFilm        ? &film
                        : award.filmType == kTelevisionSeries ? &television
                                                              : nullptr;
    if (!show) continue;
    show->nominated = true;
    if (award.isWinner < 1) continue;
    show->wins += 1;
    show->winsByFilm.add(award.filmId);
    show->winsByTitle.add(award.filmTitle);
    // A name containing both "Lead" and "Support" counts only as a lead win.
    if (contains(award.nameOfAward, "Lead")) {
      show->leadWins += 1;
      show->leadWinsByTitle.add(award.filmTitle);
    } else if (contains(award.nameOfAward, "Support")) {
      show->supportWins += 1;
    }
  }

  AchievementIds ids;
  if (film.nominated) ids.push_back(150);
  if (film.wins > 0) ids.push_back(151);
  if (film.supportWins > 0) ids.push_back(152);
  if (film.leadWins > 0) ids.push_back(153);
  if (film.leadWins >= 3) ids.push_back(154);
  if (film.leadWins >= 2 && film.supportWins > 0) ids.push_back(155);
  if (film.leadWins >= 4) ids.push_back(156);
  if (!film.winsByFilm.empty()) {
    film.winsByFilm.print();
    // This compares every award row of the film with the most wins, not the actor's wins. Four
    // rows grant 157.
    if (recordsByFilm[film.winsByFilm.top()] >= 4) ids.push_back(157);
  }

  if (television.nominated) ids.push_back(250);
  if (television.wins > 0) ids.push_back(251);
  if (television.supportWins > 0) ids.push_back(252);
  if (television.leadWins > 0) ids.push_back(253);
  if (!television.leadWinsByTitle.empty()) {
    const WinTally<std::string>& tally = television.leadWinsByTitle;
    tally.print();
    const std::string& top = tally.top();
    consolePrint("Lead Title Series Wins === " + top + " --- TOTAL " + std::to_string(tally.count(top)));
    // For example, a leading series with 3 award rows reaches {2,254} and grants 254 only. There
    // is no last tier, so this ladder is checked on every run.
    climb(game, ids, static_cast<double>(recordsByTitle[top]), {{4, 255}, {2, 254}}, 254, kNoLastTier);
  }
  if (!television.winsByTitle.empty()) {
    const WinTally<std::string>& tally = television.winsByTitle;
    tally.print();
    const std::string& top = tally.top();
    consolePrint("Film Title Series Wins === " + top + " --- TOTAL " + std::to_string(tally.count(top)));
    climb(game, ids, static_cast<double>(recordsByTitle[top]),
          {{87, 261}, {59, 260}, {20, 259}, {15, 258}, {10, 257}}, 257, kNoLastTier);
    television.winsByFilm.print();
    // winsByFilm has entries whenever winsByTitle does, because each win is added to both.
    if (recordsByFilm[television.winsByFilm.top()] >= 4) ids.push_back(256);
  }
  return ids;
}

AchievementIds checkTelevisionAchievements(const Game& game) {
  AchievementIds ids;
  bool asDouble = false, recurring = false, everyEpisode = false;
  std::int64_t highestSeason = 0;
  for (const Film* series : releasedTitles(game, kTelevisionSeries)) {
    asDouble |= contains(series->role, "Double");
    recurring |= contains(series->role, "Recurring");
    // Eight or more episodes in any released series grants 202.
    everyEpisode |= series->numberOfEpisodes >= 8;
    if (series->seasonNumber > highestSeason) {
      highestSeason = series->seasonNumber;
      consolePrint("TV-Series " + series->title + " -- " + std::to_string(highestSeason));
    }
  }
  if (asDouble) ids.push_back(200);
  if (recurring) ids.push_back(201);
  if (everyEpisode) ids.push_back(202);
  // Ids 203 to 214 are granted when the highest released season meets each row's threshold, in
  // table order.
  for (const Achievement& row : achievementTable()) {
    if (row.id >= 203 && row.id <= 214 && highestSeason >= row.threshold) ids.push_back(row.id);
  }
  return ids;
}

void recordCompletedAchievements(Game& game) {
  // Ids from the table form the known set. Stored ids outside it are dropped below.
  std::set<std::int64_t> known;
  for (const Achievement& row : achievementTable()) known.insert(row.id);
  std::vector<std::int64_t> list;
  for (std::int64_t id : game.state.AllCompletedAchievements)
    if (known.count(id) && std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
  game.state.AllCompletedAchievements = list;
  // completed() sees ids appended by earlier checks, so an id returned by two checks is added
  // once.
  for (auto check : {checkGeneralAchievements, checkFilmAchievements, checkAwardAchievements,
                     checkTelevisionAchievements}) {
    for (std::int64_t id : check(game))
      if (!completed(game, id)) game.state.AllCompletedAchievements.push_back(id);
  }
  // Saves only this field of the state.
  game.save(&GameState::AllCompletedAchievements);
}

bool isAchievementCompleted(const Game& game, std::int64_t id) {
  return completed(game, id);
}

// Counts stored ids against table rows. For example, with 3 stored ids and a table of 10 rows it
// reads "Achieved 3 of 10".
std::string achievedCountText(const Game& game) {
  return "Achieved " + std::to_string(game.state.AllCompletedAchievements.size()) + " of " +
         std::to_string(achievementTable().size());
}

std::string achievementDescriptionText(const Achievement& row) {
  std::string text = row.description + " ";
  // Only rows of kind 0 with a nonzero threshold get the decimal-formatted threshold and a "+".
  // Other rows keep just the description and a trailing space.
  if (row.kind == 0 && row.threshold != 0) {
    NumberFormatter formatter(NumberFormatter::Style::Decimal);
    text += formatter.format(row.threshold) + "+";
  }
  return text;
}

}  // namespace lumora
