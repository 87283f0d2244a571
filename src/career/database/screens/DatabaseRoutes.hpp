#pragma once

namespace lumora {

class Storyboard;

// The film database's screens and the segues that leave them. The ways in from the financial
// hub ("goToBankability") and the studio's cast list ("goToChangeNameScreen") leave those
// screens and are declared with them.
void registerDatabaseRoutes(Storyboard& storyboard);

}  // namespace lumora
