#pragma once

#include "platform/uikit/Storyboard.hpp"

namespace lumora {

class ChildDetailViewController;
class DynastyDetailViewController;
class EditChildNameViewController;
class FamilyDynastyViewController;
class TakeOverDetailViewController;

// The family's screens and the segues that reach them: the child page and its take-over and
// name screens, adoption, the vault from the money tab and the dynasty from the lifestyle tab.
void registerFamilyRoutes(Storyboard& storyboard);

// The segues that leave these screens: registered here, performed by the screen they leave.
inline constexpr Route<ChildDetailViewController, EditChildNameViewController> kGoToEditChildName{
    "goToEditChildName", PresentationStyle::Sheet};
inline constexpr Route<ChildDetailViewController, TakeOverDetailViewController> kGoToTakeOver{
    "goToTakeOver", PresentationStyle::Sheet};
inline constexpr Route<FamilyDynastyViewController, DynastyDetailViewController> kGoToDynastyDetail{
    "goToDynastyDetail", PresentationStyle::Sheet};

}  // namespace lumora
