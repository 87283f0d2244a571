/*
 * Registers the database screens with the storyboard, along with the bankability and rename
 * screens. It then registers each segue whose route constant is declared in the header. Sixteen
 * screens and fifteen segues are registered here. Each segue names its source and destination
 * screens by type, and the screen it leaves performs it.
 */
#include "career/database/screens/DatabaseRoutes.hpp"

#include "career/database/screens/BankabilityViewController.hpp"
#include "career/database/screens/ChangeCastNamesViewController.hpp"
#include "career/database/screens/ImbdAllAwardsViewController.hpp"
#include "career/database/screens/ImbdAllFilmographyViewController.hpp"
#include "career/database/screens/ImbdBoxOfficeDetailViewController.hpp"
#include "career/database/screens/ImbdEditMiniBiographyViewController.hpp"
#include "career/database/screens/ImbdEpisodeRatingsViewController.hpp"
#include "career/database/screens/ImbdFilmDetailViewController.hpp"
#include "career/database/screens/ImbdMiniBiographyViewController.hpp"
#include "career/database/screens/ImbdMyRatingViewController.hpp"
#include "career/database/screens/ImbdQuoteDetailViewController.hpp"
#include "career/database/screens/ImbdViewController.hpp"
#include "career/database/screens/RenewalNegotiationViewController.hpp"
#include "career/database/screens/Top250MoviesViewController.hpp"
#include "career/database/screens/TopBoxOfficeWeekendViewController.hpp"
#include "career/database/screens/TopTenRatingsViewController.hpp"
#include "platform/uikit/Storyboard.hpp"

namespace lumora {

void registerDatabaseRoutes(Storyboard& storyboard) {
  // Screens come first; every segue below names two of these screen types.
  storyboard.registerScreen<ImbdViewController>();
  storyboard.registerScreen<ImbdFilmDetailViewController>();
  storyboard.registerScreen<Top250MoviesViewController>();
  storyboard.registerScreen<ImbdQuoteDetailViewController>();
  storyboard.registerScreen<ImbdMyRatingViewController>();
  storyboard.registerScreen<ImbdBoxOfficeDetailViewController>();
  storyboard.registerScreen<ImbdEpisodeRatingsViewController>();
  storyboard.registerScreen<ImbdAllFilmographyViewController>();
  storyboard.registerScreen<ImbdMiniBiographyViewController>();
  storyboard.registerScreen<ImbdEditMiniBiographyViewController>();
  storyboard.registerScreen<ImbdAllAwardsViewController>();
  storyboard.registerScreen<TopBoxOfficeWeekendViewController>();
  storyboard.registerScreen<TopTenRatingsViewController>();
  storyboard.registerScreen<RenewalNegotiationViewController>();
  // Registered here although no segue below leads to them; the routes into them belong to the
  // screens that open them.
  storyboard.registerScreen<BankabilityViewController>();
  storyboard.registerScreen<ChangeCastNamesViewController>();

  // Every page of the database is shown over the one that opened it.
  storyboard.registerSegue(kGoToFilmDetail);
  storyboard.registerSegue(kGoToImbdQuotes);
  storyboard.registerSegue(kGoToAllMyAwards);
  // Links of the profile's layout.
  storyboard.registerSegue(kGoToAllFilmography);
  storyboard.registerSegue(kGoToMiniBiography);
  storyboard.registerSegue(kGoToTopBoxOfficeWeekend);
  storyboard.registerSegue(kGoToTopTenRatings);
  // Unlike its neighbours, this one leaves the mini biography page rather than the profile.
  storyboard.registerSegue(kGoToEditMiniBiography);
  // A second way into the film page, this time from the full filmography list.
  storyboard.registerSegue(kGoToSelectedFilmDetail);
  // From here on the segues leave the film page: quote detail, Top 250, its awards, box office
  // detail, episode ratings and the player's own rating.
  storyboard.registerSegue(kGoToQuoteDetail);
  storyboard.registerSegue(kGoToTop250);
  storyboard.registerSegue(kGoToAllMovieAwards);
  storyboard.registerSegue(kGoToBoxOfficeDetail);
  storyboard.registerSegue(kGoToEpisodeRatingDetail);
  storyboard.registerSegue(kGoToMyImbdRating);
}

}  // namespace lumora
