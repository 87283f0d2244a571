#pragma once

#include "career/auditions/WeekRun.hpp"
#include "state/Game.hpp"

namespace lumora {

// What the week's first step does with a wrapped title (stage 3).

// In its release week: critic score, audience rating, votes and a featured review; the
// film's popularity from that score; a feature film opens territory by territory, a
// television season records its premiere viewers.
void releaseTitle(Game& game, Audition& audition, WeekRun& run);

// In every other week (acting only on titles released earlier): a feature film's weekly
// take per territory in weeks 1 to 7 after its release, with the payouts in week 7; a
// season's viewers while it has episodes left.
void trackRunningTitle(Game& game, const Audition& audition, WeekRun& run);

// Publishes the week's domestic figures as one post of "Box Office Gogo" and stores the posts.
void postBoxOfficeChirp(Game& game, const WeekRun& run);

}  // namespace lumora
