#pragma once

namespace lumora {

class Storyboard;

// The lifestyle tab's screens and the segues that leave them, the job board and the social
// profile among them.
void registerLifestyleRoutes(Storyboard& storyboard);

}  // namespace lumora
