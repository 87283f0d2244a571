/*
 * Declares the database screens' entry point and the typed route constants for segues between
 * those screens. Each route names its source and destination screen classes and a segue
 * identifier, and all fifteen open as sheets. The screen classes are only forward-declared,
 * because the routes use them solely as template arguments. The registration function registers
 * these same constants, and the source screens perform them.
 */
#pragma once

#include "platform/uikit/Storyboard.hpp"

namespace lumora {

// Forward declarations are enough here; the full screen headers are included by the registration
// source.
class ImbdAllAwardsViewController;
class ImbdAllFilmographyViewController;
class ImbdBoxOfficeDetailViewController;
class ImbdEditMiniBiographyViewController;
class ImbdEpisodeRatingsViewController;
class ImbdFilmDetailViewController;
class ImbdMiniBiographyViewController;
class ImbdMyRatingViewController;
class ImbdQuoteDetailViewController;
class ImbdViewController;
class Top250MoviesViewController;
class TopBoxOfficeWeekendViewController;
class TopTenRatingsViewController;

// The film database's screens and the segues that leave them. The ways in from the financial
// hub ("goToBankability") and the studio's cast list ("goToChangeNameScreen") leave those
// screens and are declared with them.
void registerDatabaseRoutes(Storyboard& storyboard);

// The segues that leave these screens: registered here, performed by the screen they leave.
inline constexpr Route<ImbdViewController, ImbdFilmDetailViewController> kGoToFilmDetail{
    "goToFilmDetail", PresentationStyle::Sheet};
inline constexpr Route<ImbdViewController, ImbdQuoteDetailViewController> kGoToImbdQuotes{
    "goToImbdQuotes", PresentationStyle::Sheet};
// Shares its destination with kGoToAllMovieAwards, so the awards screen opens both from the
// profile and from a film page.
inline constexpr Route<ImbdViewController, ImbdAllAwardsViewController> kGoToAllMyAwards{
    "goToAllMyAwards", PresentationStyle::Sheet};
inline constexpr Route<ImbdViewController, ImbdAllFilmographyViewController> kGoToAllFilmography{
    "goToAllFilmography", PresentationStyle::Sheet};
inline constexpr Route<ImbdViewController, ImbdMiniBiographyViewController> kGoToMiniBiography{
    "goToMiniBiography", PresentationStyle::Sheet};
inline constexpr Route<ImbdViewController, TopBoxOfficeWeekendViewController> kGoToTopBoxOfficeWeekend{
    "goToTopBoxOfficeWeekend", PresentationStyle::Sheet};
inline constexpr Route<ImbdViewController, TopTenRatingsViewController> kGoToTopTenRatings{
    "goToTopTenRatings", PresentationStyle::Sheet};
// The only route here that leaves the mini biography page.
inline constexpr Route<ImbdMiniBiographyViewController, ImbdEditMiniBiographyViewController>
    kGoToEditMiniBiography{"goToEditMiniBiography", PresentationStyle::Sheet};
// Shares its destination with kGoToFilmDetail, but starts from the filmography list instead of the
// profile.
inline constexpr Route<ImbdAllFilmographyViewController, ImbdFilmDetailViewController>
    kGoToSelectedFilmDetail{"goToSelectedFilmDetail", PresentationStyle::Sheet};
// The quote detail likewise has two ways in: this one from the film page, and kGoToImbdQuotes from
// the profile.
inline constexpr Route<ImbdFilmDetailViewController, ImbdQuoteDetailViewController> kGoToQuoteDetail{
    "goToQuoteDetail", PresentationStyle::Sheet};
inline constexpr Route<ImbdFilmDetailViewController, Top250MoviesViewController> kGoToTop250{
    "goToTop250", PresentationStyle::Sheet};
inline constexpr Route<ImbdFilmDetailViewController, ImbdAllAwardsViewController> kGoToAllMovieAwards{
    "goToAllMovieAwards", PresentationStyle::Sheet};
inline constexpr Route<ImbdFilmDetailViewController, ImbdBoxOfficeDetailViewController> kGoToBoxOfficeDetail{
    "goToBoxOfficeDetail", PresentationStyle::Sheet};
inline constexpr Route<ImbdFilmDetailViewController, ImbdEpisodeRatingsViewController>
    kGoToEpisodeRatingDetail{"goToEpisodeRatingDetail", PresentationStyle::Sheet};
inline constexpr Route<ImbdFilmDetailViewController, ImbdMyRatingViewController> kGoToMyImbdRating{
    "goToMyImbdRating", PresentationStyle::Sheet};

}  // namespace lumora
