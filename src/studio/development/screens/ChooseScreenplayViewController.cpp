/*
 * Shows the studio chooser in one of two modes read from the shared selection: screenplays to
 * launch a new title from, or studio titles to renew. Each mode loads its rows by running an
 * action, binds them to the table with its own fill method, and sends a row tap through
 * chooseScreenplayRow. A "mainNotification" refills the current mode's rows and reloads the table.
 * Launching goes through a confirmation alert and the launch action; renewing stores the chosen
 * filmId and moves to the renewal editor.
 */
#include "studio/development/screens/ChooseScreenplayViewController.hpp"

#include <QVBoxLayout>

#include "career/database/FilmDatabaseText.hpp"
#include "platform/uikit/Label.hpp"
#include "studio/development/LaunchStudioTitle.hpp"
#include "studio/development/StudioActions.hpp"
#include "studio/development/screens/ChooseScreenplayTableViewCell.hpp"
#include "studio/development/screens/StudioRoutes.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

namespace {

// The reuse name given to both modes' table bindings, which share one cell class.
constexpr const char* kChooserCell = "chooseScreenplayViewCell";

// Any type other than feature film or TV series gives empty text, so only the separator and the
// name follow.
std::string kindText(std::int64_t typeOfFilm, const std::string& genre) {
  if (typeOfFilm == kFeatureFilm) return "Feature Film (" + genre + ")";
  if (typeOfFilm == kTelevisionSeries) return "TV-Series (" + genre + ")";
  return {};
}

// Example: title "Ace" with rating 72 reads "Ace (72)", the title in headline size and the number
// in small type colored by scoreColor, between grey parentheses.
AttributedString ratedTitle(const std::string& title, std::int64_t rating) {
  const TextAttributes grey = face(kDemiBold, TextSize::Small, palette::standardGrey);
  return AttributedString(title, face(kDemiBold, TextSize::Headline))
      .append(" (", grey)
      .append(std::to_string(rating), face(kDemiBold, TextSize::Small, scoreColor(rating)))
      .append(")", grey);
}

}  // namespace

ChooseScreenplayViewController::ChooseScreenplayViewController(Game& game) : game_(game) {}

void ChooseScreenplayViewController::loadView() {
  setBackgroundColor(toQColor(palette::charcoal));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 16, 12, 0);
  layout->setSpacing(8);
  Button* close = makeCloseButton(this);
  headerLabel = lightLabel(this, "headerLabel", 1);
  headerLabel->setFontName(kDemiBold, TextSize::Title2);
  headerLabel->setAlignment(Qt::AlignHCenter);
  layout->addLayout(makeTopBar(close, headerLabel));
  descriptionLabel = makeLabel(this, "descriptionLabel");
  descriptionLabel->setFontName(kMedium, TextSize::Footnote);
  descriptionLabel->setTextColor(toQColor(palette::lightText));
  descriptionLabel->setAlignment(Qt::AlignHCenter);
  layout->addWidget(descriptionLabel);
  chooseScreenplayTableView = makeTable(this, "chooseScreenplayTableView", 130);
  fillTableBackground(chooseScreenplayTableView, palette::charcoal);
  layout->addWidget(chooseScreenplayTableView, 1);
  close->onTap([this] { closeButton(); });
}

void ChooseScreenplayViewController::viewDidLoad() {
  // The returned token is kept in mainObserver_; each post refills the rows and reloads the table.
  mainObserver_ = game_.notifications.addObserver(
      this, "mainNotification", [this](const Notification& n) { onNotificationWithNotification(n); });
  formatter = wholeCurrencyFormatter();
  loadForMode();
  // The mode is read once here to choose the binding; only one of screenplayList_ and renewalList_
  // is created per controller.
  if (renewalMode()) {
    renewalList_ = bindRecords<ChooseScreenplayTableViewCell>(
        chooseScreenplayTableView, eligibleRenewals, kChooserCell,
        [this](ChooseScreenplayTableViewCell& cell, const Audition& title, int) {
          fillRenewal(cell, title);
        });
    // Both modes pass only the row index on; the tapped record is looked up again in the current
    // vector.
    renewalList_->setSelect([this](const Audition&, int row) { chooseScreenplayRow(row); });
    renewalList_->setHighlightsSelection(false);
  } else {
    screenplayList_ = bindRecords<ChooseScreenplayTableViewCell>(
        chooseScreenplayTableView, myScreenplayOptions, kChooserCell,
        [this](ChooseScreenplayTableViewCell& cell, const Screenplay& s, int) { fillScreenplay(cell, s); });
    screenplayList_->setSelect([this](const Screenplay&, int row) { chooseScreenplayRow(row); });
    screenplayList_->setHighlightsSelection(false);
  }
}

void ChooseScreenplayViewController::loadForMode() {
  if (renewalMode())
    loadEligibleRenewals();
  else
    loadScreenplayOptions();
}

void ChooseScreenplayViewController::loadScreenplayOptions() {
  const ActionOutcome outcome = runAction(game_, kScreenplayOptionsAction, {}, this);
  // An outcome with no value leaves the list empty rather than failing.
  myScreenplayOptions = outcome.valueOr(ScreenplayOptions{}).options;
  headerLabel->setText("Choose a Screenplay");
  descriptionLabel->setText(
      "Choose a screenplay to start development and planning of your new film. Self written screenplays are "
      "free.");
}

void ChooseScreenplayViewController::loadEligibleRenewals() {
  const ActionOutcome outcome = runAction(game_, kRenewalOptionsAction, {}, this);
  eligibleRenewals = outcome.valueOr(RenewalOptions{}).titles;
  headerLabel->setText("Choose a Renewal");
  descriptionLabel->setText("Select a running TV-Series to renew for another season.");
}

void ChooseScreenplayViewController::onNotificationWithNotification(const Notification&) {
  // Refills by the mode read now from the selection, then reloads so the table shows the refilled
  // vector.
  loadForMode();
  chooseScreenplayTableView->reloadData();
}

void ChooseScreenplayViewController::fillScreenplay(ChooseScreenplayTableViewCell& cell,
                                                    const Screenplay& screenplay) {
  cell.mainView->setCornerRadius(10);
  cell.titleLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  const GameState& state = game_.state;
  // Free or priced is decided by screenplayIsFree on the current state; a priced screenplay shows
  // its selling price as whole currency in pink.
  cell.priceLabel->setAttributedText(
      screenplayIsFree(state, screenplay)
          ? AttributedString("Free", face(kDemiBold, TextSize::Headline, palette::greenPaletteUI))
          : AttributedString(formatter.format(screenplay.sellingPrice),
                             face(kDemiBold, TextSize::Headline, palette::pinkPaletteUI)));
  cell.titleLabel->setAttributedText(ratedTitle(screenplay.title, std::int64_t(screenplay.qualityRating)));
  const TextAttributes plain = face(kMedium, TextSize::Caption);
  cell.descriptionLabel->setAttributedText(
      AttributedString(
          kindText(screenplay.typeOfMedia == 1 ? kTelevisionSeries : kFeatureFilm, screenplay.genre) + " • " +
              screenplay.writerName,
          plain)
          .append("\n\n" + screenplay.ageRating, face(kMedium, TextSize::Caption, palette::yellowUI))
          .append(" | " + screenplay.plot, plain));
}

void ChooseScreenplayViewController::fillRenewal(ChooseScreenplayTableViewCell& cell, const Audition& title) {
  cell.mainView->setCornerRadius(10);
  cell.titleLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  // Released is judged against the current tracking week, and the same test gates the tap in
  // chooseScreenplayRow.
  const bool released = isReleasedStudioTitle(title, game_.state.weekNumberForTracking);
  cell.priceLabel->setAttributedText(
      released ? AttributedString("Free", face(kDemiBold, TextSize::Headline, palette::greenPaletteUI))
               : AttributedString("", face(kDemiBold, TextSize::Headline)));
  const std::int64_t performance = std::int64_t(title.performanceRating);
  cell.titleLabel->setAttributedText(
      released ? ratedTitle(title.title, performance)
               : AttributedString(title.title, face(kDemiBold, TextSize::Headline))
                     .append(" (In Development)", face(kDemiBold, TextSize::Small, palette::standardGrey)));
  // Only the first genre is shown; a title without genres gets empty parentheses after its kind.
  const std::string genre = title.genres.empty() ? std::string() : title.genres.front();
  const TextAttributes plain = face(kMedium, TextSize::Caption);
  cell.descriptionLabel->setAttributedText(
      AttributedString(kindText(title.typeOfFilm, genre) + " • " + title.directorName + ", Director", plain)
          .append(title.typeOfFilm == kFeatureFilm
                      ? std::string("\n\n ")
                      : "\n\nSeason " + std::to_string(title.seasonNumber) + " | ",
                  face(kMedium, TextSize::Caption, palette::yellowUI))
          .append(title.description, plain));
}

void ChooseScreenplayViewController::chooseScreenplayRow(int row) {
  // Negative rows are ignored; each branch also checks the index against its own vector before
  // reading it.
  if (row < 0) return;
  const std::size_t index = std::size_t(row);
  if (renewalMode()) {
    if (index >= eligibleRenewals.size()) return;
    const Audition& title = eligibleRenewals[index];
    // Titles still in development are listed but a tap on them does nothing.
    if (!isReleasedStudioTitle(title, game_.state.weekNumberForTracking)) return;
    // The filmId is stored before the segue because the renewal screen's load reads
    // selectedRenewalFilmId.
    game_.selection.selectedRenewalFilmId = title.filmId;
    performSegue(kGoToEditRenewal);
    return;
  }
  if (index >= myScreenplayOptions.size()) return;
  const Screenplay& screenplay = myScreenplayOptions[index];
  AlertController alert("🎭 Purchase Screenplay? 🎭", launchConfirmationMessage(game_.state, screenplay));
  alert.addAction("No");
  alert.addAction("Yes", AlertActionStyle::Default, [this, index] {
    // The row index is sent as the choice text, e.g. "3" for the fourth row; the chooser closes
    // only when the verdict allows, and a refusal leaves it open.
    const ActionOutcome outcome = runAction(game_, kLaunchStudioTitleAction, std::to_string(index), this);
    if (outcome.verdict) dismiss();
  });
  present(std::move(alert));
}

void ChooseScreenplayViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
