/*
 * Registers the six lifestyle-tab screens with the storyboard, then the twelve segues declared in
 * LifestyleRoutes.hpp. Segues to screens outside this set, such as the job board, are registered
 * here as well, because a segue belongs to the screen it leaves.
 */
#include "life/lifestyle/screens/LifestyleRoutes.hpp"

#include "life/lifestyle/screens/LifestyleChoicesViewController.hpp"
#include "life/lifestyle/screens/LifestyleViewController.hpp"
#include "life/lifestyle/screens/PersonalSecurityViewController.hpp"
#include "life/lifestyle/screens/PropertyListingViewController.hpp"
#include "life/lifestyle/screens/SecurityEventDetailListViewController.hpp"
#include "life/lifestyle/screens/TransportationOptionsViewController.hpp"
#include "platform/uikit/Storyboard.hpp"

namespace lumora {

void registerLifestyleRoutes(Storyboard& storyboard) {
  using Hub = LifestyleViewController;
  storyboard.registerScreen<Hub>();
  storyboard.registerScreen<LifestyleChoicesViewController>();
  storyboard.registerScreen<TransportationOptionsViewController>();
  storyboard.registerScreen<PropertyListingViewController>();
  storyboard.registerScreen<PersonalSecurityViewController>();
  storyboard.registerScreen<SecurityEventDetailListViewController>();

  storyboard.registerSegue(kGoToJobBoard);
  storyboard.registerSegue(kGoToLifestyleChoices);
  storyboard.registerSegue(kGoToExotics);
  storyboard.registerSegue(kGoToPropertyListings);
  storyboard.registerSegue(kGoToSecurity);
  storyboard.registerSegue(kGoToTwitterProfile);
  storyboard.registerSegue(kGoToRelationships);
  storyboard.registerSegue(kLifestyleGoToTopTenRatings);
  storyboard.registerSegue(kLifestyleGoToTopBoxOfficeWeekend);
  // The only segue here whose source is the security screen rather than the hub.
  storyboard.registerSegue(kGoToSecurityHistory);

  // The expense and dynasty segues also leave the hub.
  storyboard.registerSegue(kGoToExpenseScreen);
  storyboard.registerSegue(kGoToDynasty);
}

}  // namespace lumora
