#include "life/lifestyle/screens/LifestyleRoutes.hpp"

#include "career/database/screens/TopBoxOfficeWeekendViewController.hpp"
#include "career/database/screens/TopTenRatingsViewController.hpp"
#include "life/lifestyle/screens/LifestyleChoicesViewController.hpp"
#include "life/lifestyle/screens/LifestyleViewController.hpp"
#include "life/lifestyle/screens/PersonalSecurityViewController.hpp"
#include "life/lifestyle/screens/PropertyListingViewController.hpp"
#include "life/lifestyle/screens/SecurityEventDetailListViewController.hpp"
#include "life/lifestyle/screens/TransportationOptionsViewController.hpp"
#include "life/relationships/screens/RelationshipHomeViewController.hpp"
#include "life/relationships/screens/TwitterProfileViewController.hpp"
#include "platform/uikit/Storyboard.hpp"
#include "week/screens/JobBoardViewController.hpp"

namespace lumora {

void registerLifestyleRoutes(Storyboard& storyboard) {
  using Hub = LifestyleViewController;
  storyboard.registerScreen<Hub>();
  storyboard.registerScreen<LifestyleChoicesViewController>();
  storyboard.registerScreen<TransportationOptionsViewController>();
  storyboard.registerScreen<PropertyListingViewController>();
  storyboard.registerScreen<PersonalSecurityViewController>();
  storyboard.registerScreen<SecurityEventDetailListViewController>();

  storyboard.registerSegue<Hub, JobBoardViewController>("goToJobBoard");
  storyboard.registerSegue<Hub, LifestyleChoicesViewController>("goToLifestyleChoices");
  storyboard.registerSegue<Hub, TransportationOptionsViewController>("goToExotics");
  storyboard.registerSegue<Hub, PropertyListingViewController>("goToPropertyListings");
  storyboard.registerSegue<Hub, PersonalSecurityViewController>("goToSecurity");
  storyboard.registerSegue<Hub, TwitterProfileViewController>("goToTwitterProfile");
  storyboard.registerSegue<Hub, RelationshipHomeViewController>("goToRelationships");
  storyboard.registerSheet<Hub, TopTenRatingsViewController>("goToTopTenRatings");
  storyboard.registerSheet<Hub, TopBoxOfficeWeekendViewController>("goToTopBoxOfficeWeekend");
  storyboard.registerSheet<PersonalSecurityViewController, SecurityEventDetailListViewController>(
      "goToSecurityHistory");

  // Screens built with other parts of the life; until then the window logs the missing one.
  storyboard.registerModalSegues<Hub>(PresentationStyle::FullScreen,
                                      {
                                          std::pair{"goToExpenseScreen", "ExpenseViewController"},
                                      });
}

}  // namespace lumora
