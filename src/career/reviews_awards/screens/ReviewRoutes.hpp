#pragma once

namespace lumora {

class Storyboard;

// The review site's pages, the new releases and the talk show, and the segues that leave them
// or lead to them from the weekly summary. The hub's way in ("goToRottenBananas") and the
// audition detail's ("goToFilmPromotion") are declared with their screens.
void registerReviewRoutes(Storyboard& storyboard);

}  // namespace lumora
