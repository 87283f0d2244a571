/*
 * Creates the year's award nominations, but only in the show's own week. A Nominations object
 * collects last year's qualifying titles and the show's category rows. It visits every title,
 * highest critic score first, against every category and appends Award records to allMovieAwards,
 * advancing state.awardId as it goes. The player gets at most one lead and one supporting
 * nomination per run; the other non-acting categories name the writer or the director. Both the
 * award list and the counter are saved afterwards. weekSteps registers both shows at the end of
 * the week.
 */
#include "career/reviews_awards/AwardNominations.hpp"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "state/content/GameContent.hpp"

namespace lumora {

namespace {

bool hasWord(const std::string& text, const char* word) {
  return text.find(word) != std::string::npos;
}

struct Show {
  std::int64_t week;
  std::int64_t typeOfFilm;  // the table rows and the titles of this show
  bool television;
};

constexpr Show kFilmShow{3, kFeatureFilm, false};
constexpr Show kTelevisionShow{7, kTelevisionSeries, true};

// The categories whose nominee is the writer; the other non-acting ones name the director.
constexpr std::int64_t kFilmWritingCategory = 6;
constexpr std::int64_t kTelevisionWritingCategory = 9;

// A title qualifies if it was released in the year before the current one, has a metascore of 85
// or more, and is of the show's type. A television title must also list "Drama" among its genres.
bool isCandidate(const Film& film, const Show& show, std::int64_t lastYear) {
  if (film.yearReleased != lastYear || film.imbdMetascore <= 84 || film.typeOfFilm != show.typeOfFilm)
    return false;
  return !show.television || std::find(film.genres.begin(), film.genres.end(), "Drama") != film.genres.end();
}

// When randomElement yields no entry, the name part becomes the shared empty string.
const std::string& drawFrom(RandomSource& random, const std::vector<std::string>& pool) {
  static const std::string kNone;
  const std::string* entry = random.randomElement(pool);
  return entry ? *entry : kNone;
}

class Nominations {
 public:
  Nominations(Game& game, const Show& show) : game_(game), state_(game.state), show_(show) {}

  void run() {
    std::vector<Film> candidates;
    for (const Film& film : game_.allFilmList) {
      if (isCandidate(film, show_, state_.yearNumber - 1)) candidates.push_back(film);
    }
    std::vector<AwardOptions> categories;
    for (const AwardOptions& row : awardOptionsTable()) {
      if (row.typeOfFilm == show_.typeOfFilm) categories.push_back(row);
    }
    // With no candidates nothing is appended, but the list and the counter are still saved below.
    if (!candidates.empty()) {
      sortFilmsByMetascore(candidates);
      for (const Film& film : candidates) {
        for (const AwardOptions& category : categories) consider(film, category);
      }
    }
    game_.save(game_.allMovieAwards);
    // The counter is read back at launch, so award ids stay unique across launches.
    game_.save(&GameState::awardId);
  }

 private:
  void consider(const Film& film, const AwardOptions& category) {
    // The counter advances for every title and category pair visited, even when nothing is
    // appended, so award ids are not consecutive.
    state_.awardId += 1;
    // A category's gender of 0 matches a male player and 1 a female player. A value of -1 marks a
    // category open to anyone. Categories of the other gender are skipped.
    const std::int64_t playerGender = state_.isMale ? 0 : 1;
    if (category.gender == playerGender) {
      // The nomination needs a draw below the metascore: with a metascore of 90, the draws 0 to 89
      // pass.
      if (!(game_.random.randomBelow(121) < film.imbdMetascore)) return;
      const bool won = game_.random.coinFlip();
      // The win coin is tossed before the role is matched, so it is drawn even when no nomination
      // follows. A title matching both tests takes the lead slot while that slot is free.
      if (!leadNominated_ && leadMatches(film, category)) {
        nominatePlayer(film, category, won);
        leadNominated_ = true;
      } else if (!supportNominated_ && supportMatches(film, category)) {
        nominatePlayer(film, category, won);
        supportNominated_ = true;
      }
    } else if (category.gender == -1) {
      if (!(game_.random.randomBelow(121) < film.imbdMetascore)) return;
      const bool won = game_.random.coinFlip();
      // Each category can have only one winner per run: the first winning draw takes it, and later
      // records in that category are stored as non-winners.
      bool& alreadyWon = categoryWon_[category.id];
      const bool winner = won && !alreadyWon;
      if (won) alreadyWon = true;
      const bool writing = category.id == kFilmWritingCategory || category.id == kTelevisionWritingCategory;
      append(film, category, writing ? film.writerName : film.directorName, winner, {}, {});
    }
  }

  bool leadMatches(const Film& film, const AwardOptions& category) const {
    // A television lead category is matched on its award name, not its role type, against a
    // "Series Regular" role.
    if (show_.television) return hasWord(category.awardName, "Lead") && hasWord(film.role, "Series Regular");
    return hasWord(category.roleType, "Lead") && hasWord(film.role, "Lead");
  }

  bool supportMatches(const Film& film, const AwardOptions& category) const {
    return hasWord(category.roleType, "Support") &&
           hasWord(film.role, show_.television ? "Recurring" : "Support");
  }

  void nominatePlayer(const Film& film, const AwardOptions& category, bool won) {
    std::vector<std::string> names;
    std::vector<std::string> titles;
    RandomSource& random = game_.random;
    // Each player nomination gets exactly three invented rivals, each with a drawn rival title.
    for (int i = 0; i < 3; ++i) {
      std::string first = drawFrom(random, largeFemaleFirstNamePool());
      const std::string& surname = drawFrom(random, commonSurnames());
      // Rivals share the player's gender: a male player's rival replaces the female first name
      // drawn above with a male one.
      if (state_.isMale) first = drawFrom(random, largeMaleFirstNamePool());
      names.push_back(first + " " + surname);
      titles.push_back(drawFrom(random, rivalFilmTitlePool()));
    }
    append(film, category, state_.myName, won, std::move(names), std::move(titles));
  }

  // Each nomination takes the id after one step of the counter and leaves one more behind it.
  void append(const Film& film, const AwardOptions& category, const std::string& nominee, bool won,
              std::vector<std::string> rivalNames, std::vector<std::string> rivalTitles) {
    state_.awardId += 1;
    Award award{};
    award.id = state_.awardId;
    award.awardOptionId = category.id;
    award.filmId = film.filmId;
    award.filmType = film.typeOfFilm;
    award.filmTitle = film.title;
    // Only television records keep the title's season; film records store 0.
    award.seasonNumber = show_.television ? film.seasonNumber : 0;
    award.nameOfAward = category.awardName;
    award.awardShow = category.awardShow;
    award.yearAwarded = state_.yearNumber;
    award.name = nominee;
    award.isWinner = won ? 1 : 0;
    award.otherNomineeNames = std::move(rivalNames);
    award.otherNomineeFilm = std::move(rivalTitles);
    game_.allMovieAwards.push_back(std::move(award));
    state_.awardId += 1;
  }

  Game& game_;
  GameState& state_;
  const Show& show_;
  bool leadNominated_ = false;
  bool supportNominated_ = false;
  std::map<std::int64_t, bool> categoryWon_;
};

void nominate(Game& game, const Show& show) {
  // Outside the show's week nothing runs and nothing is saved.
  if (game.state.weekNumber != show.week) return;
  Nominations(game, show).run();
}

}  // namespace

void nominateFilmAwards(Game& game) {
  nominate(game, kFilmShow);
}

void nominateTVAwards(Game& game) {
  nominate(game, kTelevisionShow);
}

// A stable sort, so titles with equal metascores keep their list order.
void sortFilmsByMetascore(std::vector<Film>& films) {
  std::stable_sort(films.begin(), films.end(),
                   [](const Film& a, const Film& b) { return a.imbdMetascore > b.imbdMetascore; });
}

namespace reviews_awards {

// Both rows run in the end-of-week half of every week; each does nothing outside its own week.
WeekSteps weekSteps() {
  using H = WeekHalf;
  using O = WeekOrder;
  return {
      {"film award nominations", H::EndWeek, O::FilmAwardNominations,
       [](Game& game, WeekOutcome&) { nominateFilmAwards(game); }},
      {"television award nominations", H::EndWeek, O::TelevisionAwardNominations,
       [](Game& game, WeekOutcome&) { nominateTVAwards(game); }},
  };
}

}  // namespace reviews_awards

}  // namespace lumora
