#pragma once

#include "platform/uikit/Storyboard.hpp"

namespace lumora {

class ManagerDetailViewController;
class ManagerViewController;
class MyAgentViewController;
class MyManagerViewController;
class TalentAgentDetailViewController;
class TalentAgentViewController;

// The agents' and managers' screens and the segues between them.
void registerRepresentationRoutes(Storyboard& storyboard);

// The segues that leave these screens: registered here, performed by the screen they leave.
inline constexpr Route<TalentAgentViewController, TalentAgentDetailViewController> kGoToTalentAgentDetail{
    "goToTalentAgentDetail", PresentationStyle::Sheet};
inline constexpr Route<TalentAgentViewController, MyAgentViewController> kGoToMyTalentAgent{
    "goToMyTalentAgent", PresentationStyle::Sheet};
inline constexpr Route<ManagerViewController, ManagerDetailViewController> kGoToManagerDetail{
    "goToManagerDetail", PresentationStyle::Sheet};
inline constexpr Route<ManagerViewController, MyManagerViewController> kGoToMyManagerDetail{
    "goToMyManagerDetail", PresentationStyle::Sheet};

}  // namespace lumora
