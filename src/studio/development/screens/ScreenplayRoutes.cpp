/*
 * Registers the four screenplay screens with the storyboard, and the two sheet segues between
 * them: portfolio to detail, and detail to the sale listing.
 */
#include "studio/development/screens/ScreenplayRoutes.hpp"

#include "platform/uikit/Storyboard.hpp"
#include "studio/development/screens/ScreenplayDetailViewController.hpp"
#include "studio/development/screens/ScreenplayForSaleViewController.hpp"
#include "studio/development/screens/ScreenplayPortfolioViewController.hpp"
#include "studio/development/screens/WriteScreenplayViewController.hpp"

namespace lumora {

void registerScreenplayRoutes(Storyboard& storyboard) {
  // Each screen is registered by type. The writing screen has no segue registered in this
  // function.
  storyboard.registerScreen<WriteScreenplayViewController>();
  storyboard.registerScreen<ScreenplayPortfolioViewController>();
  storyboard.registerScreen<ScreenplayDetailViewController>();
  storyboard.registerScreen<ScreenplayForSaleViewController>();

  // The screens underneath stay as they are while these are shown over them.
  storyboard.registerSegue(kGoToScreenplayDetail);
  storyboard.registerSegue(kGoToScreenplayForSale);
}

}  // namespace lumora
