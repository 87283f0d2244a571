/*
 * Runs the casting screen for the selected studio title. loadView lays out the page; viewDidLoad
 * runs the casting action, binds two record lists to castMembers and castLocations, and fills the
 * header. Each change re-reads the header and both lists from the game, replacing the vectors
 * wholesale; changes are a toggled act segment, an accepted revised offer, or a mainNotification.
 * The ring shows movieBudgetPercentage, animated from empty over one second. Closing and starting
 * filming both remove the ring before dismissing. Offers, the player's part and filming are all
 * handed to game actions.
 */
#include "studio/production/screens/MovieStudioCastingViewController.hpp"

#include <algorithm>

#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/SegmentedControl.hpp"
#include "studio/production/Budget.hpp"
#include "studio/production/CastReplies.hpp"
#include "studio/production/Casting.hpp"
#include "studio/production/CastingActions.hpp"
#include "studio/production/screens/CastOfferTableViewCell.hpp"
#include "studio/production/screens/CircularProgressView.hpp"
#include "studio/production/screens/ProductionRoutes.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/AttributedStyledText.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

namespace {

// These row heights feed both makeTable and fitRows, so each table's fixed height is an exact
// multiple of its row height.
constexpr double kOfferRowHeight = 66;
constexpr double kLocationRowHeight = 110;

// A pale-yellow tile 40 high with a black title, used for the cast and locations buttons.
Button* yellowButton(QWidget* parent, const char* name, const std::string& title) {
  Button* button = tileButton(parent, title, toQColor(palette::paleYellowPaletteUI), 40);
  button->setObjectName(QString::fromLatin1(name));
  button->setTitleColor(palette::blackUI);
  return button;
}

// A table inside the scrolling page is as tall as its rows (one row's room when empty).
void fitRows(TableView* table, std::size_t rows, double height) {
  // For example, three offers give 66 × 3 = 198 points of height.
  table->setFixedHeight(int(height * double(std::max<std::size_t>(rows, 1))));
}

}  // namespace

MovieStudioCastingViewController::MovieStudioCastingViewController(Game& game) : game_(game) {}

MovieStudioCastingViewController::~MovieStudioCastingViewController() = default;

void MovieStudioCastingViewController::loadView() {
  const DarkSheet sheet = makeDarkSheet(this, "titleLabel", TextSize::Title2, Spacing::Tight);
  titleLabel = sheet.header;
  Button* close = sheet.close;
  QVBoxLayout* column = sheet.column;

  movieDescriptionLabel = lightLabel(this, "movieDescriptionLabel", 0);
  movieDescriptionLabel->setFontName(kMedium, TextSize::Small);
  movieDescriptionLabel->setTextColor(toQColor(palette::lightText));
  column->addWidget(movieDescriptionLabel);

  auto* figures = new QHBoxLayout();
  // The ring holds its own layout, so the allocation label sits centred inside the circle.
  circularProgress = new CircularProgressView(this);
  circularProgress->setObjectName(QStringLiteral("circularProgress"));
  auto* ringLayout = new QVBoxLayout(circularProgress);
  circularLabel = lightLabel(circularProgress, "circularLabel", 2);
  circularLabel->setAlignment(Qt::AlignCenter);
  ringLayout->addWidget(circularLabel, 0, Qt::AlignCenter);
  figures->addWidget(circularProgress);
  auto* energy = new QVBoxLayout();
  totalEnergyAvailableLabel = lightLabel(this, "totalEnergyAvailableLabel", 1);
  totalEnergyAvailableLabel->setFontName(kDemiBold, TextSize::Figure);
  totalEnergyAvailableLabel->setAlignment(Qt::AlignCenter);
  energy->addStretch(1);
  energy->addWidget(totalEnergyAvailableLabel);
  Label* energyCaption = figureCaption(this, "ENERGY");
  energyCaption->setTextColor(toQColor(palette::standardGrey));
  energy->addWidget(energyCaption);
  energy->addStretch(1);
  figures->addLayout(energy, 1);
  column->addLayout(figures);

  principalCastLabel = sectionHeaderLabel(this, "PRINCIPAL CAST");
  principalCastLabel->setObjectName(QStringLiteral("principalCastLabel"));
  principalCastLabel->setTextColor(toQColor(palette::standardGrey));
  column->addWidget(principalCastLabel);
  actSegmentController = new SegmentedControl({"Direct", "Direct & Act"}, this);
  actSegmentController->setObjectName(QStringLiteral("actSegmentController"));
  column->addWidget(actSegmentController);
  castOfferTableView = makeTable(this, "castOfferTableView", kOfferRowHeight, 1);
  fillTableBackground(castOfferTableView, palette::charcoal);
  column->addWidget(castOfferTableView);
  castButton = yellowButton(this, "castButton", "CAST");
  column->addWidget(castButton);

  castLocationTableView = makeTable(this, "castLocationTableView", kLocationRowHeight, 1);
  fillTableBackground(castLocationTableView, palette::charcoal);
  column->addWidget(castLocationTableView);
  chooseButton = yellowButton(this, "chooseButton", "LOCATIONS");
  column->addWidget(chooseButton);

  startFilmingButton = tileButton(this, "START FILMING", toQColor(palette::greenPaletteUI), 48);
  startFilmingButton->setObjectName(QStringLiteral("startFilmingButton"));
  startFilmingButton->setTitleColor(palette::blackUI);
  column->addWidget(startFilmingButton);
  column->addStretch(1);

  close->onTap([this] { closeButton(); });
  actSegmentController->onValueChanged = [this] { segmentController(); };
  // Each lambda bounces the same button it is attached to before performing the segue.
  castButton->onTap([this] { bounceAndPerformSegue(*this, castButton, kGoToCastList); });
  chooseButton->onTap([this] { bounceAndPerformSegue(*this, chooseButton, kGoToStudioLocations); });
  startFilmingButton->onTap([this] { confirmStartFilming(); });
}

void MovieStudioCastingViewController::viewDidLoad() {
  // Runs before the lists are bound and before the header and lists are first read below.
  runAction(game_, kStudioCastingAction, {}, this);
  // A notification re-reads the header and lists but doesn't re-animate the ring. The ring keeps
  // its last end value until an offer is accepted or the screen reopens.
  mainObserver_ = game_.notifications.addObserver(this, "mainNotification", [this](const Notification&) {
    showCastingHeader();
    reloadCastingLists();
  });
  titleLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  castButton->setCornerRadius(10);
  chooseButton->setCornerRadius(10);
  startFilmingButton->setCornerRadius(15);

  // Reply types 0 to 3 get a word and an envelope tinted grey, yellow, green or pink in that
  // order. Any other type leaves the mail label and image as they were.
  offerList_ = std::make_unique<RecordList<CastMember, CastOfferTableViewCell>>(
      castMembers, "castOfferViewCell", [](CastOfferTableViewCell& cell, const CastMember& m, int) {
        cell.featureView->setCornerRadius(10);
        cell.titleLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
        cell.titleLabel->setAttributedText(attributedString(castOfferRowText(m)));
        cell.mailTitleLabel->setTextColor(toQColor(palette::standardGrey));
        static const Color kTints[] = {palette::standardGrey, palette::yellowUI, palette::greenPaletteUI,
                                       palette::pinkPaletteUI};
        if (m.typeOfResponse >= 0 && m.typeOfResponse < 4) {
          cell.mailTitleLabel->setText(castResponseWord(m.typeOfResponse));
          cell.mailImageView->setSystemImage("envelope.fill", toQColor(kTints[m.typeOfResponse]));
        }
      });
  // Tapping a row may offer revised terms; selection leaves no highlight on the row.
  offerList_->setSelect([this](const CastMember&, int row) { showRevisedOffer(row); });
  offerList_->setHighlightsSelection(false);
  offerList_->attach(castOfferTableView);
  locationList_ = std::make_unique<RecordList<StudioLocation, CastLocationsTableViewCell>>(
      castLocations, "castLocationViewCell",
      [this](CastLocationsTableViewCell& cell, const StudioLocation& location, int) {
        cell.mainView->setCornerRadius(10);
        cell.ratingLabel->setText(std::to_string(location.rating));
        // The rating colour is chosen from the same number the label shows.
        cell.ratingLabel->setTextColor(toQColor(castingRatingColor(double(location.rating))));
        cell.titleLabel->setAttributedText(attributedString(castLocationRowText(game_, location)));
        cell.titleLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
      });
  locationList_->attach(castLocationTableView);

  showCastingHeader();
  reloadCastingLists();
  animateRing();
}

void MovieStudioCastingViewController::showCastingHeader() {
  totalEnergyAvailableLabel->setText(std::to_string(game_.state.totalEnergyAvailable));
  const std::int64_t filmId = game_.selection.selectedStudioFilmId;
  const Budget* budget = findStudioBudget(game_, filmId);
  // Energy is updated even when the film has no budget or title; in that case the other figures
  // keep their previous values.
  if (!budget) return;
  const Audition* title = findStudioTitle(game_, filmId);
  if (!title) return;
  // Stored for animateRing, which reads it when the ring is restarted.
  movieBudgetPercentage = castingAllocation(*budget);
  circularLabel->setAttributedText(
      attributedString(castingAllocationText(movieBudgetPercentage, palette::whiteUI)));
  titleLabel->setText(title->title);
  movieDescriptionLabel->setText(title->description);
}

void MovieStudioCastingViewController::reloadCastingLists() {
  const std::int64_t filmId = game_.selection.selectedStudioFilmId;
  // Both vectors are replaced from the game, then each table is resized to its new row count and
  // reloaded.
  castMembers = castMembersForFilm(game_, filmId);
  castLocations = locationsForFilm(game_, filmId);
  fitRows(castOfferTableView, castMembers.size(), kOfferRowHeight);
  fitRows(castLocationTableView, castLocations.size(), kLocationRowHeight);
  castOfferTableView->reloadData();
  castLocationTableView->reloadData();
  startFilmingButton->show();
  // The segment follows the game, not the last tap. It shows 1 (Direct & Act) when the player's
  // cast id is among the cast, and 0 otherwise.
  const bool acts = std::any_of(castMembers.begin(), castMembers.end(),
                                [](const CastMember& m) { return m.castId == kPlayerCastId; });
  actSegmentController->setSelectedSegmentIndex(acts ? 1 : 0);
  actSegmentController->setSelectedSegmentTintColor(toQColor(palette::paleYellowPaletteUI));
  actSegmentController->setTitleAttributes(uiFont(kDemiBold, TextSize::Footnote), toQColor(palette::blackUI),
                                           true);
  actSegmentController->setTitleAttributes(uiFont(kMedium, TextSize::Footnote),
                                           toQColor(palette::paleYellowPaletteUI), false);
}

void MovieStudioCastingViewController::segmentController() {
  // Index 0 sends "0" and index 1 sends "1". The reload that follows sets the segment again from
  // the cast the game now reports.
  runAction(game_, kActInStudioTitleAction, actSegmentController->selectedSegmentIndex() == 0 ? "0" : "1",
            this);
  reloadCastingLists();
}

void MovieStudioCastingViewController::showRevisedOffer(int row) {
  // Rows outside the current castMembers are ignored.
  if (row < 0 || std::size_t(row) >= castMembers.size()) return;
  const CastMember offer = castMembers[std::size_t(row)];
  const auto alert = revisedOfferAlert(offer);
  // When revisedOfferAlert yields nothing, the tap shows nothing.
  if (!alert) return;
  present(AlertController(alert->title, alert->message)
              .addAction("Reject")
              .addAction("Accept", AlertActionStyle::Default, [this, row] { acceptRevisedOffer(row); }));
}

// Unlike a notification refresh, accepting an offer restarts the ring from empty toward the new
// allocation.
void MovieStudioCastingViewController::acceptRevisedOffer(int row) {
  runAction(game_, kAcceptRevisedOfferAction, std::to_string(row), this);
  showCastingHeader();
  reloadCastingLists();
  animateRing();
}

void MovieStudioCastingViewController::confirmStartFilming() {
  tapBounceWithHaptic(startFilmingButton);
  const StartFilmingQuestion question = startFilmingQuestion(game_);
  present(AlertController(question.title, question.message)
              .addAction("No")
              .addAction("Yes", AlertActionStyle::Default, [this] { startFilming(); }));
}

void MovieStudioCastingViewController::startFilming() {
  runAction(game_, kStartFilmingAction, {}, this);
  // Both exits, starting filming and closing, remove the ring before dismissing.
  removeRing();
  dismiss();
}

void MovieStudioCastingViewController::closeButton() {
  removeRing();
  dismiss();
}

void MovieStudioCastingViewController::animateRing() {
  // One second from empty to the current allocation, timed on this screen's clock.
  circularProgress->animateProgress(1.0, movieBudgetPercentage, clock());
}

void MovieStudioCastingViewController::removeRing() {
  // Cancels any pending frame first, then hides the track and arc for good.
  circularProgress->removeAllAnimations();
  circularProgress->removeRings();
}

}  // namespace lumora
