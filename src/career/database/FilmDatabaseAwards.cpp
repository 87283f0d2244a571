/*
 * Filters the award list to the player's or one title's entries and turns them into the database's
 * texts: a headline with win and nomination counts, category wording by award option id, and the
 * lines of an award row. The filters keep list order; only the player's awards list is re-sorted,
 * newest ceremony first. Wins are counted where isWinner equals 1, while a row heading calls any
 * positive isWinner a winner.
 */
#include "career/database/FilmDatabaseAwards.hpp"

#include <algorithm>

#include "career/database/FilmDatabaseSorts.hpp"

namespace lumora {

namespace {

template <class Keep>
std::vector<Award> awardsWhere(const std::vector<Award>& awards, Keep keep) {
  std::vector<Award> kept;
  std::copy_if(awards.begin(), awards.end(), std::back_inserter(kept), keep);
  return kept;
}

std::string bestPerformanceText(const Award& award) {
  return "Best Performance by an " + award.nameOfAward;
}

std::string nominatedText(std::int64_t count, const char* show) {
  // The plural is a trailing "s" unless the count is exactly 1: (2, "Oskar") gives "Nominated for
  // 2 Oskars".
  return "Nominated for " + std::to_string(count) + " " + show + (count == 1 ? "" : "s");
}

AwardRowText awardRow(const Award& award, std::string category) {
  AwardRowText row;
  // Any other filmType leaves the heading empty, while the other three lines are still filled.
  if (award.filmType == 0 || award.filmType == 1) {
    row.heading = std::string(award.filmType == 0 ? "Oskar [" : "Emme [") +
                  (award.isWinner > 0 ? "Winner" : "Nominee") + "] (" + std::to_string(award.yearAwarded) +
                  ")";
  }
  row.category = std::move(category);
  row.filmTitle = award.filmTitle;
  // The row shows the year before the ceremony: yearAwarded 2027 gives " (2026)".
  row.releaseYear = " (" + std::to_string(award.yearAwarded - 1) + ")";
  return row;
}

}  // namespace

std::vector<Award> playerAwards(const std::vector<Award>& awards, const std::string& myName) {
  return awardsWhere(awards, [&](const Award& a) { return a.name == myName; });
}

std::vector<Award> titleAwards(const std::vector<Award>& awards, std::int64_t filmId) {
  return awardsWhere(awards, [&](const Award& a) { return a.filmId == filmId; });
}

AwardSummary playerAwardSummary(const std::vector<Award>& awards) {
  // filmEntries counts every filmType 0 entry, won or not, and otherEntries every other filmType,
  // so both include wins.
  std::int64_t filmWins = 0, tvWins = 0, filmEntries = 0, otherEntries = 0;
  std::string lastWinText;
  for (const Award& award : awards) {
    if (award.isWinner == 1 && award.filmType == 0) {
      ++filmWins;
      // Each win overwrites lastWinText, so the single win shown below is the last win in list
      // order, film or television.
      lastWinText = bestPerformanceText(award);
    } else if (award.isWinner == 1 && award.filmType == 1) {
      ++tvWins;
      lastWinText = award.nameOfAward;
    }
    (award.filmType == 0 ? filmEntries : otherEntries) += 1;
  }
  // "Emmes" stands for a count of one too.
  const std::string emmes = ", " + std::to_string(otherEntries) + " Emmes";
  std::string headline;
  // The branches are tried in order: two film wins, then exactly one win of either kind, then
  // several television wins, then nominations. So 1 film win with 3 television wins gives the last
  // win's text, while 2 film wins with 1 television win give "Won 2 Oskars, 1 Emmes".
  if (filmWins >= 2) {
    headline = "Won " + std::to_string(filmWins) + " Oskars" +
               (tvWins >= 1 ? ", " + std::to_string(tvWins) + " Emmes" : "");
  } else if (filmWins == 1 || tvWins == 1) {
    headline = lastWinText;
  } else if (tvWins >= 2) {
    headline = "Won " + std::to_string(tvWins) + " Emmes";
  } else if (filmEntries >= 1) {
    headline = nominatedText(filmEntries, "Oskar") + (otherEntries >= 1 ? emmes : "");
  } else if (otherEntries >= 1) {
    headline = "Nominated for " + std::to_string(otherEntries) + " Emmes";
  } else {
    headline = "No Awards";
  }
  return {headline, filmWins + tvWins, filmEntries + otherEntries};
}

// Ids 0 to 3 share the performance wording built from nameOfAward; an id outside 0 to 13 gives an
// empty text.
std::string titleWinnerText(const Award& award) {
  switch (award.awardOptionId) {
    case 0:
    case 1:
    case 2:
    case 3:
      return bestPerformanceText(award);
    case 4:
      return "Oskar Winner for Best Director";
    case 5:
      return "Best Motion Picture of the Year";
    case 6:
      return "Oskar Winner for Best Original Screenplay";
    case 7:
      return "Outstanding Drama Series";
    case 8:
      return "Outstanding Directing for a Drama";
    case 9:
      return "Outstanding Writing For A Drama Series";
    case 10:
      return "Outstanding Lead Actor";
    case 11:
      return "Outstanding Lead Actress";
    case 12:
      return "Outstanding Supporting Actor";
    case 13:
      return "Outstanding Supporting Actress";
    default:
      return {};
  }
}

AwardSummary titleAwardSummary(const std::vector<Award>& awards, std::int64_t typeOfFilm) {
  std::int64_t wins = 0;
  std::string winnerText;
  for (const Award& award : awards) {
    if (award.isWinner == 1) {
      ++wins;
      winnerText = titleWinnerText(award);
    }
  }
  const auto nominations = static_cast<std::int64_t>(awards.size());
  // The show word follows the title's kind, not each award's filmType: only a feature film counts
  // Oskars.
  const char* show = typeOfFilm == kFeatureFilm ? "Oskar" : "Emme";
  std::string headline;
  if (awards.empty()) {
    headline = "No Awards";
  } else if (wins >= 2) {
    headline = "Won " + std::to_string(wins) + " " + show + "s";
  } else if (wins == 1) {
    headline = winnerText;
  } else {
    headline = nominatedText(nominations, show);
  }
  return {headline, wins, nominations};
}

std::string winsAndNominationsText(std::int64_t wins, std::int64_t nominations) {
  return std::to_string(wins) + " wins & " + std::to_string(nominations) + " nominations";
}

AwardRowText profileAwardRow(const Award& award) {
  return awardRow(award, bestPerformanceText(award));
}

AwardRowText awardsListRow(const Award& award) {
  std::string category;
  // Ids up to 3 name the performance, and 4 to 6 take short names unlike titleWinnerText's longer
  // ones; every other id falls back to nameOfAward.
  if (award.awardOptionId <= 3) {
    category = bestPerformanceText(award);
  } else if (award.awardOptionId == 4) {
    category = "Best Director";
  } else if (award.awardOptionId == 5) {
    category = "Best Motion Picture";
  } else if (award.awardOptionId == 6) {
    category = "Best Original Screenplay";
  } else {
    category = award.nameOfAward;
  }
  return awardRow(award, std::move(category));
}

AwardsListContent awardsListContent(const Game& game) {
  AwardsListContent content;
  // A missing selected title returns the content empty with subHeader unset, so the caller can
  // tell it apart from a title without awards.
  if (game.selection.showSelectedFilmAwardsOnly != 0) {
    const Film* film = findFilm(game.allFilmList, game.selection.selectedFilmId);
    if (!film) return content;
    std::string sub = film->title;
    if (film->typeOfFilm != kFeatureFilm) sub += " Season " + std::to_string(film->seasonNumber);
    content.subHeader = sub + " (" + std::to_string(film->yearReleased) + ")";
    content.allAwards = titleAwards(game.allMovieAwards, film->filmId);
  } else {
    content.subHeader = game.state.myName;
    content.allAwards = playerAwards(game.allMovieAwards, game.state.myName);
    sortAwardsNewestFirst(content.allAwards);
  }
  return content;
}

}  // namespace lumora
