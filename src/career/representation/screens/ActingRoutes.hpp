#pragma once

namespace lumora {

class Storyboard;

// The acting tab, the acting classes and the class tracker, with the segues that leave them.
void registerActingRoutes(Storyboard& storyboard);

}  // namespace lumora
