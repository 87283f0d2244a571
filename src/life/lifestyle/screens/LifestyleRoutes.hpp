/*
 * Declares the lifestyle routes. Each Route constant joins a source screen type, a destination
 * screen type and a segue identifier, with an optional presentation style. Because the screen
 * classes are only forward declared, a Route can name them without including their headers. The
 * constants are inline constexpr, so every file that includes this header shares one definition.
 */
#pragma once

#include "platform/uikit/Storyboard.hpp"

namespace lumora {

// Forward declarations are enough here because the routes only use these types as template
// arguments.
class ExpenseViewController;
class FamilyDynastyViewController;
class JobBoardViewController;
class LifestyleChoicesViewController;
class LifestyleViewController;
class PersonalSecurityViewController;
class PropertyListingViewController;
class RelationshipHomeViewController;
class SecurityEventDetailListViewController;
class TopBoxOfficeWeekendViewController;
class TopTenRatingsViewController;
class TransportationOptionsViewController;
class TwitterProfileViewController;

// The lifestyle tab's screens and the segues that leave them, the job board and the social
// profile among them.
void registerLifestyleRoutes(Storyboard& storyboard);

// The segues that leave these screens: registered here, performed by the screen they leave.
inline constexpr Route<LifestyleViewController, FamilyDynastyViewController> kGoToDynasty{"goToDynasty"};
inline constexpr Route<LifestyleViewController, JobBoardViewController> kGoToJobBoard{"goToJobBoard"};
inline constexpr Route<LifestyleViewController, LifestyleChoicesViewController> kGoToLifestyleChoices{
    "goToLifestyleChoices"};
inline constexpr Route<LifestyleViewController, TransportationOptionsViewController> kGoToExotics{
    "goToExotics"};
inline constexpr Route<LifestyleViewController, PropertyListingViewController> kGoToPropertyListings{
    "goToPropertyListings"};
inline constexpr Route<LifestyleViewController, PersonalSecurityViewController> kGoToSecurity{"goToSecurity"};
inline constexpr Route<LifestyleViewController, TwitterProfileViewController> kGoToTwitterProfile{
    "goToTwitterProfile"};
inline constexpr Route<LifestyleViewController, RelationshipHomeViewController> kGoToRelationships{
    "goToRelationships"};
// The top-ten and box-office screens open as sheets; routes with no style given use Route's
// default.
inline constexpr Route<LifestyleViewController, TopTenRatingsViewController> kLifestyleGoToTopTenRatings{
    "goToTopTenRatings", PresentationStyle::Sheet};
inline constexpr Route<LifestyleViewController, TopBoxOfficeWeekendViewController>
    kLifestyleGoToTopBoxOfficeWeekend{"goToTopBoxOfficeWeekend", PresentationStyle::Sheet};
// Also shown as a sheet. It is the only route here whose source is not the hub.
inline constexpr Route<PersonalSecurityViewController, SecurityEventDetailListViewController>
    kGoToSecurityHistory{"goToSecurityHistory", PresentationStyle::Sheet};
inline constexpr Route<LifestyleViewController, ExpenseViewController> kGoToExpenseScreen{
    "goToExpenseScreen"};

}  // namespace lumora
