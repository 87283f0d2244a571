/*
 * Registers every family screen type with the storyboard, then the three segues declared in the
 * header.
 */
#include "life/family/screens/FamilyRoutes.hpp"

#include "life/family/screens/AdoptionDetailViewController.hpp"
#include "life/family/screens/ChildDetailViewController.hpp"
#include "life/family/screens/DynastyDetailViewController.hpp"
#include "life/family/screens/EditChildNameViewController.hpp"
#include "life/family/screens/FamilyDynastyViewController.hpp"
#include "life/family/screens/MyVaultViewController.hpp"
#include "life/family/screens/TakeOverDetailViewController.hpp"
#include "platform/uikit/Storyboard.hpp"

namespace lumora {

void registerFamilyRoutes(Storyboard& storyboard) {
  storyboard.registerScreen<ChildDetailViewController>();
  storyboard.registerScreen<AdoptionDetailViewController>();
  storyboard.registerScreen<EditChildNameViewController>();
  storyboard.registerScreen<TakeOverDetailViewController>();
  storyboard.registerScreen<MyVaultViewController>();
  storyboard.registerScreen<FamilyDynastyViewController>();
  storyboard.registerScreen<DynastyDetailViewController>();

  // Only these three segues are registered here; adoption, the vault and the dynasty list are
  // registered only as screens.
  storyboard.registerSegue(kGoToEditChildName);
  storyboard.registerSegue(kGoToTakeOver);
  storyboard.registerSegue(kGoToDynastyDetail);
}

}  // namespace lumora
