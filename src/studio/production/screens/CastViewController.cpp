/*
 * Runs the studio's casting list for the selected title. viewDidLoad clears earlier picks, binds
 * AllCastList to the table, and builds the rows from castListRows. Selecting a row runs
 * kPickCastMemberAction and may segue to the offer or rename screen, while deselecting runs
 * kDropCastMemberAction. Sorting, toggling edit mode and reloading all clear the picks through
 * kClearCastPicksAction. Closing runs kCloseCastListAction before dismissing. Any
 * "mainNotification" post reloads the table.
 */
#include "studio/production/screens/CastViewController.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/foundation/TextTransforms.hpp"
#include "studio/production/CastActions.hpp"
#include "studio/production/CastList.hpp"
#include "studio/production/screens/CastingRoutes.hpp"
#include "studio/production/screens/ProductionDetailColours.hpp"
#include "studio/production/screens/ProductionDetailPages.hpp"
#include "ui/common/screens/ScreenKit.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

namespace {
constexpr const char* kCastCell = "castViewCell";
}

CastViewController::CastViewController(Game& game) : game_(game) {}

void CastViewController::loadView() {
  setBackgroundColor(toQColor(palette::charcoal));
  const StudioListPage page = makeStudioListPage(this, "NAME");
  QVBoxLayout* outer = page.column;
  closeButton = page.close;
  headerLabel = page.header;
  ratingButton = page.ratingButton;
  nameButton = page.nameButton;
  castTableView = makeTable(this, "castTableView", 66);
  fillTableBackground(castTableView, palette::charcoal);
  outer->addWidget(castTableView, 1);
  featureOrEditButton = makeButton(this, "featureOrEditButton", "TURN ON EDITING");
  featureOrEditButton->setTitleFontName(kDemiBold, TextSize::Footnote);
  featureOrEditButton->setTitleColor(palette::standardGrey);
  outer->addWidget(featureOrEditButton);

  // Closing is the point where pending offers are committed, not just a dismiss.
  closeButton->onTap([this] { commitPendingOffers(); });
  ratingButton->onTap([this] { sortCastByRating(); });
  nameButton->onTap([this] { sortCastByName(); });
  featureOrEditButton->onTap([this] { toggleCastEditMode(); });
}

void CastViewController::viewDidLoad() {
  formatter_ = wholeCurrencyFormatter();
  // The names the player gave the stars, through the store's own reader: a value of another
  // kind is set aside and the names stay as they were.
  game_.load(&GameState::featureArtistNamedChanges);
  // Every "mainNotification" post redraws the rows from the current AllCastList without rebuilding
  // it.
  mainObserver_ = game_.notifications.addObserver(this, "mainNotification",
                                                  [this](const Notification&) { reloadCastTable(); });
  // Picks from an earlier visit are cleared before the table shows any selection.
  runAction(game_, kClearCastPicksAction, {}, this);
  ratingButton->setCornerRadius(12);
  nameButton->setCornerRadius(12);
  // Several rows can be selected at once, and each select or deselect runs its own action.
  castTableView->setAllowsMultipleSelection(true);
  castList_ = bindRecords<CastTableViewCell>(
      castTableView, AllCastList, kCastCell,
      [this](CastTableViewCell& cell, const Bankable& star, int) { fillCastCell(cell, star); });
  castList_->setSelect([this](const Bankable& star, int) { selectCastRow(star); });
  castList_->setDeselect([this](const Bankable& star, int) { deselectCastRow(star); });
  // The list is built only after binding, so its reload fills a table that already knows its
  // cells.
  buildCastList();
}

void CastViewController::buildCastList() {
  headerLabel->setText("CASTING");
  // Without a budget, availableBudget keeps its previous value.
  if (const auto left = castBudgetLeft(game_, game_.selection.selectedStudioFilmId))
    availableBudget = left->money;
  AllCastList = castListRows(game_);
  reloadCastTable();
}

void CastViewController::reloadCastTable() {
  castTableView->reloadData();
}

void CastViewController::fillCastCell(CastTableViewCell& cell, const Bankable& star) {
  lumora::setCornerRadius(cell.featureView, 10);
  cell.productionRatingLabel->setText(std::to_string(star.rating));
  cell.productionRatingLabel->setTextColor(studioScoreColour(static_cast<double>(star.rating)));
  const std::int64_t change = starRatingChange(star);
  cell.viralRatingLabel->setTextColor(palette::whiteUI);
  // A change of -3 shows "-3↓" in pink, 4 shows "4↑" in green, and zero shows "0" in white. The
  // minus sign comes from std::to_string.
  if (change < 0) {
    cell.viralRatingLabel->setText(std::to_string(change) + "↓");
    cell.viralRatingLabel->setTextColor(palette::pinkPaletteUI);
  } else if (change > 0) {
    cell.viralRatingLabel->setText(std::to_string(change) + "↑");
    cell.viralRatingLabel->setTextColor(palette::greenPaletteUI);
  } else {
    cell.viralRatingLabel->setText("0");
  }
  const std::int64_t price = starListPrice(star);
  cell.artistLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  // The upper-cased name goes on the first line and the price below it. The price is green when
  // availableBudget covers it and pink when it does not.
  cell.artistLabel->setAttributedText(
      AttributedString(uppercasedText(castDisplayName(game_, star)) + "\n", face(kBold, TextSize::Title2))
          .append(formatter_.format(static_cast<double>(price)),
                  face(kDemiBold, TextSize::Body,
                       castPriceCovered(availableBudget, price) ? greenPaletteUI : pinkPaletteUI)));
}

void CastViewController::selectCastRow(const Bankable& star) {
  // The choice is the star's id, with " rename" added in edit mode. For example, "42 rename".
  const ActionChoice choice = std::to_string(star.id) + (featureOrEdit != 0 ? " rename" : "");
  const ActionOutcome outcome = runAction(game_, kPickCastMemberAction, choice, this);
  if (!outcome.verdict) {
    present(noticeAlert(outcome.verdict));
    return;
  }
  // An outcome without a CastRowTap stops here. Rename opens the name screen and OpenOffer opens
  // the offer card.
  if (!outcome.holds<CastRowTap>()) return;
  const CastRowTap tap = outcome.valueOr(CastRowTap{});
  if (tap == CastRowTap::Rename) performSegue(kGoToChangeNameScreen);
  if (tap == CastRowTap::OpenOffer) performSegue(kGoToCastOffer);
}

void CastViewController::deselectCastRow(const Bankable& star) {
  runAction(game_, kDropCastMemberAction, std::to_string(star.id), this);
}

void CastViewController::sortCastByRating() {
  tapBounceWithHaptic(ratingButton);
  // Sorts in the current direction and then flips it: the first tap passes false and the next
  // passes true. Picks are cleared because the rows have moved.
  lumora::sortCastByRating(AllCastList, ratingSortUp != 0);
  ratingSortUp = ratingSortUp != 0 ? 0 : 1;
  runAction(game_, kClearCastPicksAction, {}, this);
  reloadCastTable();
}

void CastViewController::sortCastByName() {
  tapBounceWithHaptic(nameButton);
  lumora::sortCastByName(AllCastList, nameSortUp != 0);
  nameSortUp = nameSortUp != 0 ? 0 : 1;
  runAction(game_, kClearCastPicksAction, {}, this);
  reloadCastTable();
}

// Edit mode flips between offering and renaming. Picks are cleared so a selection from one mode
// does not carry into the other.
void CastViewController::toggleCastEditMode() {
  if (featureOrEdit == 1) {
    featureOrEdit = 0;
    featureOrEditButton->setTitle("TURN ON EDITING");
    featureOrEditButton->setTitleColor(palette::standardGrey);
  } else {
    featureOrEdit = 1;
    featureOrEditButton->setTitle("SAVE CHANGES");
    featureOrEditButton->setTitleColor(palette::pinkPaletteUI);
  }
  runAction(game_, kClearCastPicksAction, {}, this);
  reloadCastTable();
}

// The close action runs before dismiss, so the pending picks are handled while the screen still
// exists.
void CastViewController::commitPendingOffers() {
  runAction(game_, kCloseCastListAction, {}, this);
  dismiss();
}

}  // namespace lumora
