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
  storyboard.registerScreen<BankabilityViewController>();
  storyboard.registerScreen<ChangeCastNamesViewController>();

  // Every page of the database is shown over the one that opened it.
  storyboard.registerSheet<ImbdViewController, ImbdFilmDetailViewController>("goToFilmDetail");
  storyboard.registerSheet<ImbdViewController, ImbdQuoteDetailViewController>("goToImbdQuotes");
  storyboard.registerSheet<ImbdViewController, ImbdAllAwardsViewController>("goToAllMyAwards");
  // Links of the profile's layout.
  storyboard.registerSheet<ImbdViewController, ImbdAllFilmographyViewController>("goToAllFilmography");
  storyboard.registerSheet<ImbdViewController, ImbdMiniBiographyViewController>("goToMiniBiography");
  storyboard.registerSheet<ImbdViewController, TopBoxOfficeWeekendViewController>("goToTopBoxOfficeWeekend");
  storyboard.registerSheet<ImbdViewController, TopTenRatingsViewController>("goToTopTenRatings");
  storyboard.registerSheet<ImbdMiniBiographyViewController, ImbdEditMiniBiographyViewController>(
      "goToEditMiniBiography");
  storyboard.registerSheet<ImbdAllFilmographyViewController, ImbdFilmDetailViewController>(
      "goToSelectedFilmDetail");
  storyboard.registerSheet<ImbdFilmDetailViewController, ImbdQuoteDetailViewController>("goToQuoteDetail");
  storyboard.registerSheet<ImbdFilmDetailViewController, Top250MoviesViewController>("goToTop250");
  storyboard.registerSheet<ImbdFilmDetailViewController, ImbdAllAwardsViewController>("goToAllMovieAwards");
  storyboard.registerSheet<ImbdFilmDetailViewController, ImbdBoxOfficeDetailViewController>(
      "goToBoxOfficeDetail");
  storyboard.registerSheet<ImbdFilmDetailViewController, ImbdEpisodeRatingsViewController>(
      "goToEpisodeRatingDetail");
  storyboard.registerSheet<ImbdFilmDetailViewController, ImbdMyRatingViewController>("goToMyImbdRating");
}

}  // namespace lumora
