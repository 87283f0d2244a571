#pragma once

#include "career/reviews_awards/NewReleasePage.hpp"
#include "platform/uikit/Storyboard.hpp"
#include "week/RandomEvents.hpp"

namespace lumora {

class AngelInvestingViewController;
class EndorsementViewController;
class HomeViewController;
class MovieAwardViewController;
class NewReleaseViewController;
class RoyaltyOfferViewController;
class WeeklySummaryViewController;

// The week's screens and the segues that leave them: the home screen, the weekly summary and
// what its announcements open, the activity history and the week's report cards.
void registerWeekRoutes(Storyboard& storyboard);

// The segues that leave these screens: registered here, performed by the screen they leave.
inline constexpr Route<WeeklySummaryViewController, NewReleaseViewController> kGoToNewRelease{
    kNewReleaseSegue, PresentationStyle::Sheet};
inline constexpr Route<HomeViewController, WeeklySummaryViewController> kGoToWeeklySummary{
    "goToWeeklySummary"};
inline constexpr Route<WeeklySummaryViewController, AngelInvestingViewController> kGoToAngelInvesting{
    kAngelInvestingSegue, PresentationStyle::Sheet};
inline constexpr Route<WeeklySummaryViewController, RoyaltyOfferViewController> kGoToRoyaltyDeal{
    kRoyaltyDealSegue, PresentationStyle::Sheet};
inline constexpr Route<WeeklySummaryViewController, MovieAwardViewController> kGoToWeeklyAwardDetail{
    "goToWeeklyAwardDetail", PresentationStyle::Sheet};
inline constexpr Route<WeeklySummaryViewController, EndorsementViewController> kGoToEndorsements{
    kEndorsementsSegue, PresentationStyle::Sheet};

}  // namespace lumora
