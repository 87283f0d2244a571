#pragma once

#include <vector>

#include "state/Game.hpp"
#include "week/WeekStep.hpp"

namespace lumora {

// The two award shows, announced at the end of their week for the player's titles of the
// previous year with a critic score above 84: "Cademy Awards" (feature films) in week 3,
// "Emme Awards" (drama series) in week 7. Winners are decided at once; every acting
// nomination gets three invented rivals. Appends to allMovieAwards and stores it in the
// show's week, also when nothing was added.
void nominateFilmAwards(Game& game);
void nominateTVAwards(Game& game);

// Highest imbdMetascore first; equal scores keep their order.
void sortFilmsByMetascore(std::vector<Film>& films);

namespace reviews_awards {
// This subsystem's rows of the week's table: the two shows' nominations.
WeekSteps weekSteps();
}  // namespace reviews_awards

}  // namespace lumora
