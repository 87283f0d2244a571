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

void registerDatabaseScreens(Storyboard& storyboard) {
  storyboard.registerScreen<ImbdViewController>("ImbdViewController");
  storyboard.registerScreen<ImbdFilmDetailViewController>("ImbdFilmDetailViewController");
  storyboard.registerScreen<Top250MoviesViewController>("Top250MoviesViewController");
  storyboard.registerScreen<ImbdQuoteDetailViewController>("ImbdQuoteDetailViewController");
  storyboard.registerScreen<ImbdMyRatingViewController>("ImbdMyRatingViewController");
  storyboard.registerScreen<ImbdBoxOfficeDetailViewController>("ImbdBoxOfficeDetailViewController");
  storyboard.registerScreen<ImbdEpisodeRatingsViewController>("ImbdEpisodeRatingsViewController");
  storyboard.registerScreen<ImbdAllFilmographyViewController>("ImbdAllFilmographyViewController");
  storyboard.registerScreen<ImbdMiniBiographyViewController>("ImbdMiniBiographyViewController");
  storyboard.registerScreen<ImbdEditMiniBiographyViewController>("ImbdEditMiniBiographyViewController");
  storyboard.registerScreen<ImbdAllAwardsViewController>("ImbdAllAwardsViewController");
  storyboard.registerScreen<TopBoxOfficeWeekendViewController>("TopBoxOfficeWeekendViewController");
  storyboard.registerScreen<TopTenRatingsViewController>("TopTenRatingsViewController");
  storyboard.registerScreen<RenewalNegotiationViewController>("RenewalNegotiationViewController");
  storyboard.registerScreen<BankabilityViewController>("BankabilityViewController");
  storyboard.registerScreen<ChangeCastNamesViewController>("ChangeCastNamesViewController");

  // Every page of the database is shown over the one that opened it.
  auto sheet = [&](const char* source, const char* identifier, const char* destination) {
    storyboard.registerSegue(source, identifier, destination, SegueKind::Modal, PresentationStyle::Sheet);
  };
  sheet("ImbdViewController", "goToFilmDetail", "ImbdFilmDetailViewController");
  sheet("ImbdViewController", "goToImbdQuotes", "ImbdQuoteDetailViewController");
  sheet("ImbdViewController", "goToAllMyAwards", "ImbdAllAwardsViewController");
  // Links of the profile's layout.
  sheet("ImbdViewController", "goToAllFilmography", "ImbdAllFilmographyViewController");
  sheet("ImbdViewController", "goToMiniBiography", "ImbdMiniBiographyViewController");
  sheet("ImbdViewController", "goToTopBoxOfficeWeekend", "TopBoxOfficeWeekendViewController");
  sheet("ImbdViewController", "goToTopTenRatings", "TopTenRatingsViewController");
  sheet("ImbdMiniBiographyViewController", "goToEditMiniBiography", "ImbdEditMiniBiographyViewController");
  sheet("ImbdAllFilmographyViewController", "goToSelectedFilmDetail", "ImbdFilmDetailViewController");
  sheet("ImbdFilmDetailViewController", "goToQuoteDetail", "ImbdQuoteDetailViewController");
  sheet("ImbdFilmDetailViewController", "goToTop250", "Top250MoviesViewController");
  sheet("ImbdFilmDetailViewController", "goToAllMovieAwards", "ImbdAllAwardsViewController");
  sheet("ImbdFilmDetailViewController", "goToBoxOfficeDetail", "ImbdBoxOfficeDetailViewController");
  sheet("ImbdFilmDetailViewController", "goToEpisodeRatingDetail", "ImbdEpisodeRatingsViewController");
  sheet("ImbdFilmDetailViewController", "goToMyImbdRating", "ImbdMyRatingViewController");

  // Ways in from other parts of the game, once their screens exist.
  if (storyboard.hasScreen("FinancialViewController")) {
    sheet("FinancialViewController", "goToBankability", "BankabilityViewController");
  }
  if (storyboard.hasScreen("CastViewController")) {
    sheet("CastViewController", "goToChangeNameScreen", "ChangeCastNamesViewController");
  }
}

}  // namespace lumora
