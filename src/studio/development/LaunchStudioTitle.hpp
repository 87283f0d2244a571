#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/Game.hpp"
#include "state/content/GameContent.hpp"

// Choosing a screenplay or a released title, and launching a new studio title from a screenplay.

namespace lumora {

inline constexpr std::int64_t kCatalogueScreenplaysOffered = 5;

// What a catalogue screenplay of quality q (10 to 99) costs: q × 10,000 × its band's factor.
double catalogueScreenplayPrice(std::int64_t quality);

// A screenplay for sale made from one film or series idea; it is offered, never stored.
Screenplay makeCatalogueScreenplay(Game& game, const Movie& idea);

// The chooser's screenplays: the player's finished ones not yet sold or launched (listed for
// sale or not), in list order, then five fresh catalogue screenplays.
std::vector<Screenplay> screenplayOptions(Game& game);

// The player wrote it (its writer is the player's name).
bool isOwnScreenplay(const GameState& state, const Screenplay& screenplay);
// The chooser's price word: "Free" for an own screenplay or one without a price.
bool screenplayIsFree(const GameState& state, const Screenplay& screenplay);
// The confirmation's price text: "free" for an own screenplay, else the price as currency.
std::string launchPriceText(const GameState& state, const Screenplay& screenplay);
// The confirmation's message.
std::string launchConfirmationMessage(const GameState& state, const Screenplay& screenplay);

// A new title's budget deadline and provisional year of wrapping, from the two draws r1 (below
// 14) and r2 (below 17).
struct LaunchSchedule {
  std::int64_t weekAudition = 0;
  std::int64_t workYear = 0;
};
LaunchSchedule drawLaunchSchedule(Game& game);

// A new title of the studio with the fields every launch and renewal sets: the player directs,
// it waits in planning for its budget until the schedule's deadline, the studio owns all of it.
Audition newStudioTitle(const GameState& state, std::int64_t filmId, const LaunchSchedule& schedule);
// Adds the title and its empty budget (but for the screenplay's cost) and saves both lists.
void addStudioTitle(Game& game, const Audition& title, double screenplayCost);

// Launches a studio title from the screenplay: false, changing nothing, when the cash cannot
// cover a bought screenplay. Marks a stored screenplay launched, takes the price of a bought
// one, adds the title and its budget and advances the filmId counter by 3. The new title's id.
std::optional<std::int64_t> launchStudioTitle(Game& game, const Screenplay& screenplay);

// A studio title counts as released once its release week has passed.
bool isReleasedStudioTitle(const Audition& title, std::int64_t now);

// The titles the chooser offers for renewal: each series once (its highest season) and, of each
// group of films sharing a parent, only the newest without a sequel. First titles all share the
// parent -1, so only the newest of them is offered.
std::vector<Audition> eligibleRenewals(const std::vector<Audition>& auditions);

}  // namespace lumora
