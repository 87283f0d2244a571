#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "state/Game.hpp"
#include "text/StyledText.hpp"

// The player's standing among the Bankable 100: career domestic box office of the films the
// player was billed in, the role the player is best known for, and the return on budgets.

namespace lumora {

inline constexpr std::int64_t kPlayerBankableId = 100000;

// The films (or studio cast offers) of the title of `rows[index]`, in list order; empty when
// `index` is past the end of `rows`.
std::vector<Film> filmsForBoxOfficeAt(const std::vector<Film>& films, const std::vector<BoxOffice>& rows,
                                      std::size_t index);
std::vector<CastMember> castMembersForBoxOfficeAt(const std::vector<CastMember>& castMembers,
                                                  const std::vector<BoxOffice>& rows, std::size_t index);

// A domestic row counts when its film was acted in as a principal, or the player (by the
// current name) is in the studio's cast of it.
struct PlayerStanding {
  std::int64_t filmCount = 0;  // N
  double totalGross = 0;       // S, domestic
  double totalBudget = 0;      // B
  double average = 0;          // S / N, 0 without films
  std::string bestRole;        // the most frequent credit; ties go to the role counted first
  std::int64_t bestRoleCount = 0;
};
PlayerStanding playerStanding(const Game& game);

// The player's own entry (never stored) and the ranking with it: the stars and the player by
// gross, largest first, the player behind a star with the same gross.
Bankable playerBankableEntry(const Game& game, const PlayerStanding& standing);
std::vector<Bankable> rankedWithPlayer(std::vector<Bankable> stars, const Bankable& player);

// "Leading Actor", "Supporting Actress"; any other credit as it is.
std::string rolePhrase(const std::string& role, bool isMale);

// The paragraph on the player's standing; `headingFace` is the platform's heavy face.
StyledText standingParagraph(const Game& game, const PlayerStanding& standing, Face headingFace);

// Raises mostBankableStar to the gross and mostReturnPerDollar to gross per budget dollar when
// they are higher; both only ever rise, and a budget of 0 leaves the return alone.
void recordBankableHighs(Game& game, const PlayerStanding& standing);

// A ranking row's texts.
struct BankableRowText {
  std::string name;          // "12. Name", or "- Name" past the hundredth row
  bool highlighted = false;  // the player's own row past the hundredth, in gold
  std::string movies;        // "\n36 "
  std::string gross;         // "$1,693,798,558"
  std::string average;       // "\n$47,049,960 "
};
BankableRowText bankableRowText(const std::vector<Bankable>& ranking, std::size_t row,
                                const std::string& myName);

}  // namespace lumora
