#pragma once

namespace lumora {

class Storyboard;

// The screenplay screens: writing, the portfolio, a screenplay's detail and its sale listing.
void registerScreenplayRoutes(Storyboard& storyboard);

}  // namespace lumora
