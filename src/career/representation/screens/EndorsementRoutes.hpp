#pragma once

namespace lumora {

class Storyboard;

// The brand deals' screens and the segues that lead to them: the offer the weekly summary opens
// ("goToEndorsements", declared with the summary), the list of signed deals the financial hub's
// endorsements tile opens ("goToSignedEndorsements"), and each deal's page.
void registerEndorsementRoutes(Storyboard& storyboard);

}  // namespace lumora
