#pragma once

namespace lumora {

class Storyboard;

// The film database's screens and the segues between them. The segues into the database from
// screens of other parts of the game (the financial hub's "goToBankability", the studio cast
// list's "goToChangeNameScreen") are registered here for whichever of those screens is already
// registered, so this runs after them.
void registerDatabaseScreens(Storyboard& storyboard);

}  // namespace lumora
