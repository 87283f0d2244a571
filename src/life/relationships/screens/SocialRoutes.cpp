/*
 * Registers the social network's profile and chirp-writing screens with a storyboard, then the
 * single segue from the profile to the writing screen, shown as a sheet.
 */
#include "life/relationships/screens/SocialRoutes.hpp"

#include "life/relationships/screens/CreateTwitterMessageViewController.hpp"
#include "life/relationships/screens/TwitterProfileViewController.hpp"
#include "platform/uikit/Storyboard.hpp"

namespace lumora {

void registerSocialRoutes(Storyboard& storyboard) {
  storyboard.registerScreen<TwitterProfileViewController>();
  storyboard.registerScreen<CreateTwitterMessageViewController>();
  storyboard.registerSegue(kGoToCreateChirp);
}

}  // namespace lumora
