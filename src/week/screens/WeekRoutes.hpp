#pragma once

namespace lumora {

class Storyboard;

// The week's screens and the segues that leave them: the home screen, the weekly summary and
// what its announcements open, the activity history and the week's report cards.
void registerWeekRoutes(Storyboard& storyboard);

}  // namespace lumora
