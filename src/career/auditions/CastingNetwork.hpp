#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/Game.hpp"
#include "state/content/GameContent.hpp"

// The casting network: eight open role postings drawn from the film idea catalogue each time
// the screen loads, and the rules a tap on one of them must pass before the casting board
// opens. Postings live in memory only and are never stored.

namespace lumora {

// One open role posting: a row of the posting table.
struct RolePosting {
  Movie movie;                   // the catalogue idea the role is for
  std::string role;              // part word: "Extra" ... "Lead", "Co-Star", "Recurring"
  std::int64_t isPrincipal = 0;  // 1 principal (speaking) part, 0 background
  std::int64_t isUnion = 0;      // 1 union production
  std::int64_t payment = 0;      // session fee
  std::int64_t buyout = 0;       // 0 for none
  std::int64_t budget = 0;
  std::int64_t auditionWeek = 0;  // absolute weeks
  std::int64_t workWeek = 0;
  std::int64_t id = 0;        // becomes the submitted audition's filmId
  double residual = 0.0;      // fraction of the session fee, 0 for none
  std::int64_t episodes = 0;  // series only
  std::int64_t directorRating = 0;
  std::string directorName;

  friend bool operator==(const RolePosting&, const RolePosting&) = default;
};

using CastingNetworkPostings = std::vector<RolePosting>;

inline constexpr int kPostingsPerLoad = 8;

// The catalogue ideas a player may draw from: every idea for a union member, else only
// commercials, student films and short films; catalogue order.
std::vector<Movie> eligibleCastingRoles(std::int64_t isSAG);

// The screen's load step: the eligible ideas, and the filmId counter advanced by 1 and stored.
std::vector<Movie> loadEligibleRoles(Game& game);

// Eight fresh postings. Identifiers follow the filmId counter (which is read, not advanced),
// and never fall on a title the actor already holds, so a posting counts as submitted only
// once the player has submitted for that very posting.
CastingNetworkPostings generateRolePostings(Game& game, const std::vector<Movie>& eligibleRoles);

// The director's rating of a new posting from the actor's overall talent; never negative.
std::int64_t directorRatingRoll(RandomSource& random, std::int64_t overallTalent);

// "given family" from the two pools, trimmed.
std::string generatedPersonName(RandomSource& random, const TextTable& givenNames,
                                const TextTable& familyNames);

// The buyout of a non-union commercial offered at `percentage` (50 to 150) of its fee: only the
// multiples of 20 pay one, the product taken in double precision and cut to a whole amount.
std::int64_t nonUnionCommercialBuyout(std::int64_t percentage, std::int64_t payment);

// A posting has been submitted for when any audition carries its identifier.
bool isPostingSubmitted(const Game& game, const RolePosting& posting);

// What a tap on a posting leads to.
enum class PostingChoice {
  OpenCastingBoard,   // segue to the casting board
  AlreadySubmitted,   // "🎭 SUBMITTED! 🎭"
  UnionMembersOnly,   // a union posting for a non-member
  NonUnionForbidden,  // a non-union posting for a member
};
PostingChoice choosePosting(const Game& game, const RolePosting& posting);

}  // namespace lumora
