#pragma once

namespace lumora {

class Storyboard;

// The agents' and managers' screens and the segues between them.
void registerRepresentationRoutes(Storyboard& storyboard);

}  // namespace lumora
