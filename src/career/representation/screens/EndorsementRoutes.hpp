#pragma once

#include "platform/uikit/Storyboard.hpp"

namespace lumora {

class SignedEndorsementDetailViewController;
class SignedEndorsementViewController;

// The brand deals' screens and the segues that lead to them: the offer the weekly summary opens
// ("goToEndorsements", declared with the summary), the list of signed deals the financial hub's
// endorsements tile opens ("goToSignedEndorsements"), and each deal's page.
void registerEndorsementRoutes(Storyboard& storyboard);

// The segues that leave these screens: registered here, performed by the screen they leave.
inline constexpr Route<SignedEndorsementViewController, SignedEndorsementDetailViewController>
    kGoToSignedEndorsementDetail{"goToSignedEndorsementDetail", PresentationStyle::Sheet};

}  // namespace lumora
