#pragma once

#include <cstdint>

#include "career/auditions/CastingNetwork.hpp"
#include "state/Game.hpp"
#include "week/WeekCalendar.hpp"

// The casting board: one posting in detail, and the submission that turns it into an audition
// at stage 0 for 20 energy.

namespace lumora {

inline constexpr std::int64_t kSubmissionEnergyCost = 20;
inline constexpr const char* kCastingBoardSource = "Casting Access";

// How hard a casting-board role is to get: residual × 100, 20 for a principal part (else 5),
// budget in hundred-thousands and fee in thousands (each at most 100), 10 for a union role to a
// member, 40 to a non-member, 5 for a non-union role, and a term by the kind of title.
double castingBoardDifficulty(std::int64_t isPrincipal, std::int64_t isUnion, std::int64_t isSAG,
                              std::int64_t payment, std::int64_t budget, std::int64_t typeOfFilm,
                              std::int64_t episodes, double residual);
double castingBoardDifficulty(const RolePosting& posting, std::int64_t isSAG);

// The audition and work weeks of a posting as the player is shown them.
struct PostingSchedule {
  CalendarWeek audition;
  CalendarWeek work;
};
PostingSchedule roleSchedule(const RolePosting& posting, const GameState& state);

// The stage-0 audition of a posting, appended to allAuditionList and stored with the filmId
// counter. The counter never goes down: it becomes the larger of itself and the posting's id.
Audition buildAuditionFromPosting(Game& game, const RolePosting& posting);

enum class SubmissionResult { Submitted, NotEnoughEnergy };

// Submits for a posting: 20 energy, the new audition, and the filmId counter at least the
// posting's id + 1, so no later title takes an identifier already given. With too little energy
// nothing changes.
SubmissionResult submitForPosting(Game& game, const RolePosting& posting);

}  // namespace lumora
