/*
 * Shows the player's profile in the film database as one scrolling page: name and roles, photo and
 * short biography, personal details, known-for credits, a quote, awards and chart links. loadView
 * builds the widgets top to bottom through four builders and wires the taps. viewDidLoad
 * subscribes to "imbdNotification", loads data and text through buildProfile(), binds credits and
 * awards to short tables, and loads any stored headshot. Each tap either dismisses or performs a
 * segue. Credit and award rows first store their film id in game_.selection.selectedFilmId.
 */
#include "career/database/screens/ImbdViewController.hpp"

#include <QHBoxLayout>
#include <algorithm>

#include "career/database/FilmDatabaseAwards.hpp"
#include "career/database/FilmDatabaseProfile.hpp"
#include "career/database/screens/DatabaseRoutes.hpp"
#include "career/database/screens/FilmDatabaseRows.hpp"
#include "platform/uikit/ImageView.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

namespace {

constexpr const char* kCreditCell = "imbdViewCell";
constexpr const char* kAwardCell = "imbdAwardViewCell";
// Both short tables cap at this many rows of kImbdRowHeight each, so a full one is 3 × 90 = 270
// high.
constexpr int kShortListRows = 3;
constexpr double kImbdRowHeight = 90;

}  // namespace

ImbdViewController::ImbdViewController(Game& game) : game_(game) {}

void ImbdViewController::loadView() {
  const DatabasePage scrolling = makeDatabasePage(this, true);
  QVBoxLayout* page = scrolling.column;
  Button* close = scrolling.close;
  headerLabel = scrolling.header;

  // Each builder appends to the same column, so this call order is the order of sections on the
  // page.
  buildProfile(page);
  buildDetailsAndCredits(page);
  buildQuotesAndAwards(page);
  buildChartLinks(page);
  close->onTap([this] { closeButton(); });
  // quoteButton and awardButton exist only after the builders above have run, so these taps must
  // be wired after them.
  quoteButton->onTap([this] { quoteButtonAction(); });
  awardButton->onTap([this] { awardButtonAction(); });
  // These two link buttons are not kept as members, so they are found by object name. Renaming
  // either one in its builder would make this lookup return null.
  findChild<Button*>(QStringLiteral("filmographyButton"))->onTap([this] { filmographyButton(); });
  findChild<Button*>(QStringLiteral("biographyButton"))->onTap([this] { biographyButton(); });
}

void ImbdViewController::buildProfile(QVBoxLayout* page) {
  imbdNameLabel = darkLabel(this, "imbdNameLabel");
  page->addWidget(imbdNameLabel);
  auto* aboutRow = new QHBoxLayout();
  aboutRow->setSpacing(10);
  profileImageView = new ImageView(this);
  profileImageView->setObjectName(QStringLiteral("profileImageView"));
  // The photo box is fixed at 100 by 140 and shows a placeholder icon unless loadProfileHeadshot
  // finds a stored picture.
  profileImageView->setFixedSize(100, 140);
  profileImageView->setImageNamed("castIcon.png");
  imbdAboutDescriptionLabel = darkLabel(this, "imbdAboutDescriptionLabel");
  imbdAboutDescriptionLabel->setFontName(kMedium, TextSize::Small);
  imbdAboutDescriptionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* aboutColumn = new QVBoxLayout();
  aboutColumn->addWidget(imbdAboutDescriptionLabel, 1);
  aboutColumn->addWidget(makeLinkButton(this, "biographyButton", "Mini Biography ›"));
  aboutRow->addWidget(profileImageView);
  aboutRow->addLayout(aboutColumn, 1);
  page->addLayout(aboutRow);
  addToFavoritesButton = makeButton(this, "addToFavoritesButton");
  addToFavoritesButton->setBackgroundColor(toQColor(palette::gold));
  addToFavoritesButton->setTitleColor(toQColor(palette::blackUI));
  addToFavoritesButton->setTitleFontName(kDemiBold, TextSize::Body);
  addToFavoritesButton->setMinimumHeight(40);
  page->addWidget(addToFavoritesButton);
}

void ImbdViewController::buildDetailsAndCredits(QVBoxLayout* page) {
  // makePanel hands back the panel's inner layout through this out-parameter, which stays null
  // until that call.
  QVBoxLayout* details = nullptr;
  personalDetailVerticalView = makePanel(this, "personalDetailVerticalView", details);
  personalDetailLabel = darkLabel(this, "personalDetailLabel", 1);
  personalDetailLabel->setFontName(kDemiBold, TextSize::Small);
  personalDetailLabel->setText("PERSONAL DETAILS");
  birthdayLabel = darkLabel(this, "birthdayLabel", 1);
  details->addWidget(personalDetailLabel);
  details->addWidget(birthdayLabel);
  page->addWidget(personalDetailVerticalView);

  QVBoxLayout* credits = nullptr;
  filmographyVerticalView = makePanel(this, "filmographyVerticalView", credits);
  knownForTitleLabel = darkLabel(this, "knownForTitleLabel", 1);
  imbdTableView = makeTable(this, "imbdTableView", kImbdRowHeight, kShortListRows);
  noCreditsLabel = darkLabel(this, "noCreditsLabel");
  noCreditsLabel->setFontName(kMedium, TextSize::Footnote);
  // The empty-state line is hidden by viewDidLoad whenever the player has at least one screen
  // credit.
  noCreditsLabel->setText("No screen credits yet: your first role will show here.");
  credits->addWidget(knownForTitleLabel);
  credits->addWidget(noCreditsLabel);
  credits->addWidget(imbdTableView);
  credits->addWidget(makeLinkButton(this, "filmographyButton", "See full filmography ›"));
  page->addWidget(filmographyVerticalView);
}

void ImbdViewController::buildQuotesAndAwards(QVBoxLayout* page) {
  QVBoxLayout* quotes = nullptr;
  quoteView = makePanel(this, "quoteView", quotes);
  quoteLabel = darkLabel(this, "quoteLabel");
  quoteButton = makeLinkButton(this, "quoteButton", "See all quotes ›");
  quotes->addWidget(quoteLabel);
  quotes->addWidget(quoteButton);
  page->addWidget(quoteView);

  QVBoxLayout* awards = nullptr;
  awardVerticalView = makePanel(this, "awardVerticalView", awards);
  awardsSubtitleLabel = darkLabel(this, "awardsSubtitleLabel", 2);
  awardButton = makeLinkButton(this, "awardButton", "See all awards ›");
  awardTableView = makeTable(this, "awardTableView", kImbdRowHeight, kShortListRows);
  awards->addWidget(awardsSubtitleLabel);
  awards->addWidget(awardTableView);
  awards->addWidget(awardButton);
  page->addWidget(awardVerticalView);
}

void ImbdViewController::buildChartLinks(QVBoxLayout* page) {
  auto* charts = new QHBoxLayout();
  Button* weekend = makeLinkButton(this, "weekendBoxOfficeButton", "Weekend Box Office ›");
  Button* television = makeLinkButton(this, "topTenRatingsButton", "Top 10 TV ›");
  charts->addWidget(weekend);
  charts->addWidget(television);
  page->addLayout(charts);
  // The stretch keeps every section packed at the top when the content is shorter than the page.
  page->addStretch(1);
  weekend->onTap([this] { weekendBoxOfficeButton(); });
  television->onTap([this] { topTenRatingsButton(); });
}

void ImbdViewController::viewDidLoad() {
  imbdObserver_ = game_.notifications.addObserver(
      this, "imbdNotification", [this](const Notification& n) { onNotificationWithNotification(n); });
  // buildProfile() fills allFilmography and allAwardedFilmography, whose sizes the short tables
  // below use, so it must run before the lists are made.
  buildProfile();
  headerLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  awardsSubtitleLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  creditList_ = std::make_unique<RecordList<Film, ImbdTableViewCell>>(
      allFilmography, kCreditCell, [this](ImbdTableViewCell& cell, const Film& film, int) {
        cell.filmTitleLabel->setAttributedText(
            filmCreditRowText(filmCreditRow(game_, film), blackUI, yellowUI));
      });
  creditList_->setSelect([this](const Film& film, int) { openFilm(film.filmId); });
  awardList_ = std::make_unique<RecordList<Award, ImbdAwardTableViewCell>>(
      allAwardedFilmography, kAwardCell, [this](ImbdAwardTableViewCell& cell, const Award& award, int) {
        cell.filmTitleLabel->setAttributedText(
            awardRowText(profileAwardRow(award), TextSize::Footnote, blackUI));
      });
  awardList_->setSelect([this](const Award& award, int) { openFilm(award.filmId); });
  // Short lists of the latest few; a row opens its title's page but stays unmarked.
  // The boxes fit their rows, and an empty one closes.
  const auto showShortList = [](auto& list, TableView* table, std::size_t count) {
    list.setMostRows(kShortListRows);
    list.setHighlightsSelection(false);
    list.attach(table);
    const std::size_t rows = std::min<std::size_t>(count, kShortListRows);
    table->setFixedHeight(static_cast<int>(kImbdRowHeight * double(rows)));
    table->setHidden(rows == 0);
  };
  showShortList(*creditList_, imbdTableView, allFilmography.size());
  showShortList(*awardList_, awardTableView, allAwardedFilmography.size());
  noCreditsLabel->setHidden(!allFilmography.empty());
  profileImageView->setCornerRadius(5);
  addToFavoritesButton->setCornerRadius(5);
  for (View* panel : {filmographyVerticalView, awardVerticalView, personalDetailVerticalView, quoteView}) {
    panel->setCornerRadius(2);
  }
  showNameAndBiography();
  loadProfileHeadshot();
}

// Only the header and biography are refreshed. Credits, awards, the quote and the award summary
// stay as viewDidLoad built them.
void ImbdViewController::onNotificationWithNotification(const Notification&) {
  showNameAndBiography();
}

// Unlike the overload that takes a layout, this one writes data and text. It needs every label to
// exist already, so it can only run after loadView.
void ImbdViewController::buildProfile() {
  const GameState& state = game_.state;
  allFilmography = screenCredits(game_.allFilmList);
  allAwardedFilmography = playerAwards(game_.allMovieAwards, state.myName);

  imbdNameLabel->setAttributedText(
      AttributedString(state.myName + "\n", face(kMedium, TextSize::Figure, blackUI))
          .append(profileRolesLine(game_), face(kMedium, TextSize::Subhead)));
  // The leading tab spaces the title away from the plus image, which setImageAfterTitle(false)
  // places before it.
  addToFavoritesButton->setTitle("\tAdd to favorites");
  addToFavoritesButton->setSystemImage("plus");
  addToFavoritesButton->setImageAfterTitle(false);
  knownForTitleLabel->setAttributedText(
      AttributedString("KNOWN FOR", kerned(kDemiBold, TextSize::Small, std::nullopt, 2.0)));
  birthdayLabel->setAttributedText(AttributedString("Born: ", face(kMedium, TextSize::Callout, blackUI))
                                       .append(state.birthYear, face(kMedium, TextSize::Callout)));
  // anyQuote is given game_.random, so the quote chosen may vary between loads of the page.
  quoteLabel->setAttributedText(
      AttributedString("Quotes", face(kDemiBold, TextSize::Callout, blackUI))
          .append("\n" + anyQuote(state.imbdQuotes, game_.random), face(kMedium, TextSize::Footnote)));
  // The summary's headline becomes the bold first line, and its win and nomination counts become
  // the footnote line under it.
  const AwardSummary summary = playerAwardSummary(allAwardedFilmography);
  awardsSubtitleLabel->setAttributedText(
      AttributedString(summary.headline, face(kDemiBold, TextSize::Callout, blackUI))
          .append("\n" + winsAndNominationsText(summary.wins, summary.nominations),
                  face(kMedium, TextSize::Footnote)));
}

void ImbdViewController::showNameAndBiography() {
  headerLabel->setText(game_.state.myName);
  imbdAboutDescriptionLabel->setText(profileBiographyText(game_.state));
}

void ImbdViewController::loadProfileHeadshot() {
  // Without a stored picture, the placeholder icon set while building the page stays.
  if (const std::optional<QImage> picture = storedHeadshotPicture(game_))
    profileImageView->setImage(*picture, "headshot");
}

void ImbdViewController::closeButton() {
  dismiss();
}

void ImbdViewController::quoteButtonAction() {
  tapBounceWithHaptic(quoteButton);
  performSegue(kGoToImbdQuotes);
}

void ImbdViewController::awardButtonAction() {
  tapBounceWithHaptic(awardButton);
  // The shared selection flag is set to 0 before the segue, so the awards screen reads it cleared,
  // whatever an earlier screen left in it.
  game_.selection.showSelectedFilmAwardsOnly = 0;
  performSegue(kGoToAllMyAwards);
}

void ImbdViewController::filmographyButton() {
  performSegue(kGoToAllFilmography);
}
void ImbdViewController::biographyButton() {
  performSegue(kGoToMiniBiography);
}
void ImbdViewController::weekendBoxOfficeButton() {
  performSegue(kGoToTopBoxOfficeWeekend);
}
void ImbdViewController::topTenRatingsButton() {
  performSegue(kGoToTopTenRatings);
}

void ImbdViewController::openFilm(std::int64_t filmId) {
  // selectedFilmId must be set before performSegue. ImbdMyRatingViewController reads this same
  // field to find its film.
  game_.selection.selectedFilmId = filmId;
  performSegue(kGoToFilmDetail);
}

}  // namespace lumora
