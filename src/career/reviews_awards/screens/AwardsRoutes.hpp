#pragma once

namespace lumora {

class Storyboard;

// The award pages: the nominations page (the weekly summary declares its way in) and the
// achievements, with the financial hub's way in ("goToAchievements"), declared here by name.
void registerAwardsRoutes(Storyboard& storyboard);

}  // namespace lumora
