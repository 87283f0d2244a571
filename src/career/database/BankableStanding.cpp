/*
 * Works out the player's standing for the bankable-star ranking from the game's lists, then turns
 * it into a ranking entry, a paragraph, stored highs and row text. playerStanding first builds
 * lookup tables, then walks the box-office rows once. It totals gross and budget for the domestic
 * films that count and finds the most frequent credit. playerBankableEntry, standingParagraph and
 * recordBankableHighs all read that result. rankedWithPlayer places the player among the stars by
 * total gross, and bankableRowText formats one row of that ranking.
 */
#include "career/database/BankableStanding.hpp"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "career/database/FilmDatabaseText.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/foundation/Numbers.hpp"
#include "theme/Theme.hpp"

namespace lumora {

namespace {

// Returns every record whose filmId matches the row at index, in the records' order. An index past
// the last row gives an empty list.
template <class R>
std::vector<R> recordsOfRowFilm(const std::vector<R>& records, const std::vector<BoxOffice>& rows,
                                std::size_t index) {
  std::vector<R> same;
  if (index >= rows.size()) return same;
  std::copy_if(records.begin(), records.end(), std::back_inserter(same),
               [&](const R& r) { return r.filmId == rows[index].filmId; });
  return same;
}

NumberFormatter currencyFormatter(int maximumFractionDigits) {
  NumberFormatter formatter(NumberFormatter::Style::Currency);
  formatter.setMaximumFractionDigits(maximumFractionDigits);
  return formatter;
}

}  // namespace

std::vector<Film> filmsForBoxOfficeAt(const std::vector<Film>& films, const std::vector<BoxOffice>& rows,
                                      std::size_t index) {
  return recordsOfRowFilm(films, rows, index);
}

std::vector<CastMember> castMembersForBoxOfficeAt(const std::vector<CastMember>& castMembers,
                                                  const std::vector<BoxOffice>& rows, std::size_t index) {
  return recordsOfRowFilm(castMembers, rows, index);
}

PlayerStanding playerStanding(const Game& game) {
  // Each title's first film and whether the player is in its cast, found once: a long career
  // has a domestic row for nearly every film, and a search of both lists per row grew with
  // its square.
  std::unordered_map<std::int64_t, const Film*> firstFilm;
  // try_emplace keeps the first film seen for each id, so later films with the same id are
  // ignored.
  for (const Film& film : game.allFilmList) firstFilm.try_emplace(film.filmId, &film);
  std::unordered_set<std::int64_t> castAsPlayer;
  for (const CastMember& member : game.allCastMembers)
    if (member.name == game.state.myName) castAsPlayer.insert(member.filmId);
  PlayerStanding standing;
  std::vector<std::pair<std::string, std::int64_t>> roleCounts;  // in the order first counted
  for (const BoxOffice& row : game.allBoxOfficeList) {
    // Only rows with countryId 0 are counted. A row whose film is not in the film list is skipped.
    if (row.countryId != 0) continue;
    const auto found = firstFilm.find(row.filmId);
    if (found == firstFilm.end()) continue;
    const bool inCast = castAsPlayer.count(row.filmId) > 0;
    const Film& film = *found->second;
    // When didAct is 1, a film counts if the player is in its cast or the film is marked
    // principal. Otherwise only cast membership counts.
    const bool counts = film.didAct == 1 ? (inCast || film.isPrincipal == 1) : inCast;
    if (!counts) continue;
    ++standing.filmCount;
    standing.totalGross += row.totalGross;
    standing.totalBudget += film.budget;
    // A principal film credits its own role; every other counted film is credited as "Lead".
    const std::string credit = film.isPrincipal == 1 ? film.role : "Lead";
    auto count =
        std::find_if(roleCounts.begin(), roleCounts.end(), [&](const auto& c) { return c.first == credit; });
    if (count == roleCounts.end()) {
      roleCounts.emplace_back(credit, 1);
    } else {
      ++count->second;
    }
  }
  // The average is computed only when at least one film counts, so there is no division by zero.
  if (standing.filmCount >= 1)
    standing.average = standing.totalGross / static_cast<double>(standing.filmCount);
  // The strict > keeps the earliest counted role on a tie. With Lead 3 and then Support 3, Lead
  // wins.
  for (const auto& [role, count] : roleCounts) {
    if (count > standing.bestRoleCount) {
      standing.bestRole = role;
      standing.bestRoleCount = count;
    }
  }
  return standing;
}

Bankable playerBankableEntry(const Game& game, const PlayerStanding& standing) {
  Bankable player;
  player.id = kPlayerBankableId;
  // Both this week's and last week's rating take the current fame level, so the player shows no
  // change between weeks.
  player.rating = game.state.saveFameLevel;
  player.lastWeekRating = game.state.saveFameLevel;
  player.name = game.state.myName;
  player.totalGross = standing.totalGross;
  player.totalMovies = standing.filmCount;
  player.average = standing.average;
  player.relationship = 0.0;
  return player;
}

std::vector<Bankable> rankedWithPlayer(std::vector<Bankable> stars, const Bankable& player) {
  stars.push_back(player);
  // stable_sort keeps equal grosses in their input order. Since the player was pushed last, the
  // player sits after any star with the same gross.
  std::stable_sort(stars.begin(), stars.end(),
                   [](const Bankable& a, const Bankable& b) { return a.totalGross > b.totalGross; });
  return stars;
}

std::string rolePhrase(const std::string& role, bool isMale) {
  // Lead and Support become, for example, "Leading Actress" or "Supporting Actor"; any other role
  // is returned unchanged.
  if (role == "Lead" || role == "Support") return role + "ing " + (isMale ? "Actor" : "Actress");
  return role;
}

StyledText standingParagraph(const Game& game, const PlayerStanding& standing, Face headingFace) {
  const GameState& state = game.state;
  StyledText text;
  // With no counted film, the paragraph is only the unknown-actor sentence.
  if (standing.filmCount < 1) {
    text.append(state.myName + " is an unknown, struggling " + (state.isMale ? "Actor" : "Actress") +
                    ", with dreams of landing on the Bankable 100 one day.",
                Face::Medium, TextSize::Footnote);
    return text;
  }
  const bool plainRole = standing.bestRole == "Lead" || standing.bestRole == "Support";
  text.append(state.myName + " is best known as a ", Face::Medium, TextSize::Footnote);
  // Lead and Support are shown in demi-bold; any other credit uses headingFace.
  text.append(rolePhrase(standing.bestRole, state.isMale), plainRole ? Face::DemiBold : headingFace,
              TextSize::Footnote, palette::whiteUI);
  text.append(" based on credits in that role in", Face::Medium, TextSize::Footnote);
  text.append(" " + std::to_string(standing.bestRoleCount), Face::Medium, TextSize::Footnote,
              palette::yellowUI);
  text.append(" films, with", Face::Medium, TextSize::Footnote);
  text.append(" " + currencyFormatter(0).format(standing.totalGross), Face::Medium, TextSize::Footnote,
              palette::greenPaletteUI);
  text.append(" in domestic box office earnings.", Face::Medium, TextSize::Footnote);
  // The return sentence is added only when the budget is positive, which also guards the division.
  if (standing.totalBudget > 0) {
    const NumberFormatter cents = currencyFormatter(2);
    const double perDollar = standing.totalGross / standing.totalBudget;
    text.append(" On average, for every", Face::Medium, TextSize::Footnote);
    text.append(" " + cents.format(1.0), Face::Medium, TextSize::Footnote, palette::pinkPaletteUI);
    text.append(" invested into production, you returned ", Face::Medium, TextSize::Footnote);
    // Below 1, the figure is pink and gets an "x" suffix; from 1 up, it is green. A gross of 50
    // against a budget of 100 gives 0.5; 250 against 100 gives 2.5.
    if (perDollar < 1) {
      text.append(cents.format(perDollar) + "x", Face::Medium, TextSize::Footnote, palette::pinkPaletteUI);
    } else {
      text.append(cents.format(perDollar), Face::Medium, TextSize::Footnote, palette::greenPaletteUI);
    }
  }
  return text;
}

void recordBankableHighs(Game& game, const PlayerStanding& standing) {
  // Each record is stored only when it beats the stored value. The return uses the same guard as
  // the paragraph.
  if (standing.filmCount >= 1 && standing.totalBudget > 0) {
    const double perDollar = standing.totalGross / standing.totalBudget;
    if (perDollar > game.state.mostReturnPerDollar) game.set(&GameState::mostReturnPerDollar, perDollar);
  }
  if (standing.totalGross > game.state.mostBankableStar)
    game.set(&GameState::mostBankableStar, standing.totalGross);
}

BankableRowText bankableRowText(const std::vector<Bankable>& ranking, std::size_t row,
                                const std::string& myName) {
  BankableRowText text;
  if (row >= ranking.size()) return text;
  const Bankable& entry = ranking[row];
  // The first hundred rows are numbered from 1. Later rows get a dash, and only those are
  // highlighted when the name is the player's.
  if (row < 100) {
    text.name = std::to_string(row + 1) + ". " + entry.name;
  } else {
    text.name = "- " + entry.name;
    text.highlighted = entry.name == myName;
  }
  // The leading newline and trailing space are part of the displayed text.
  text.movies = "\n" + std::to_string(entry.totalMovies) + " ";
  const NumberFormatter currency = currencyFormatter(0);
  text.gross = currency.format(entry.totalGross);
  // The average is cut to a whole number, with saturation, before formatting, so any cents are
  // dropped.
  text.average = "\n" + currency.format(static_cast<double>(toInt64Saturating(entry.average))) + " ";
  return text;
}

}  // namespace lumora
