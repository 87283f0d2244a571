#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/Game.hpp"
#include "state/content/GameContent.hpp"  // TextTable

namespace lumora {

// The draws shared by the roles the summary makes (agent bookings and series renewals).

// Absolute weeks of the audition, the shoot and the release, and the year of the shoot.
struct RoleSchedule {
  std::int64_t weekAudition = 0;
  std::int64_t weekToWork = 0;
  std::int64_t weekReleased = 0;
  std::int64_t workYear = 0;
};
// The audition 2 to 15 weeks ahead, the shoot 4 to 20 weeks after it, the release 8 to 15
// weeks after the shoot.
RoleSchedule drawRoleSchedule(Game& game);

// Rehearsal rating and the performance rating that follows from it.
struct RoleRatings {
  double rehearsal = 0.0;
  double performance = 0.0;
};
RoleRatings drawRoleRatings(Game& game);

// What a draw of 0 to 100 adds to a director's rating.
std::int64_t directorRatingAdjustment(std::int64_t draw);

// A new person's rating below 0 is replaced by 1 to 7.
std::int64_t floorCreditRating(Game& game, std::int64_t rating);

// One entry of a name pool, drawn uniformly.
inline const std::string& pickName(RandomSource& random, const std::vector<std::string>& pool) {
  return pool[static_cast<std::size_t>(random.randomBelow(static_cast<std::int64_t>(pool.size())))];
}

// A new person's full name: a first name of `firstNames`, then a common surname, trimmed.
std::string drawPersonName(Game& game, const TextTable& firstNames);

// A title's hype from the director's rating and the actor's talent.
double drawHype(Game& game, std::int64_t directorRating, std::int64_t talent);

// What a representative's booking of a project decides: the part, its terms, how far along the
// funnel it starts and the people on it.
struct BookedRoleTerms {
  std::string role;
  std::string characterName;
  std::int64_t episodesActed = 0;
  std::int64_t episodesTotal = 0;
  double payment = 0.0;
  double residual = 0.0;
  double royalty = 0.0;
  double budget = 0.0;
  std::int64_t funnelStage = 0;
  double difficulty = 0.0;
  std::int64_t directorRating = 0;
  std::string directorName;
  std::int64_t writerRating = 0;
  std::string writerName;
};

// A union principal part in `project`, found by `agent`, numbered `filmId`: a series starts at
// its first season, anything else is no series; then what every new role starts with
// (startNewRole).
Audition bookedRole(std::int64_t filmId, const Movie& project, const TalentAgent& agent,
                    const BookedRoleTerms& terms, const GameState& state, const RoleSchedule& schedule,
                    const RoleRatings& ratings, double hype);

// Sets what every role made in the summary starts with: made this week, the schedule, the
// ratings and hype, no boosts, no buyout, no negotiation, no equity, acted by the actor.
void startNewRole(Audition& role, const GameState& state, const RoleSchedule& schedule,
                  const RoleRatings& ratings, double hype);

}  // namespace lumora
