/*
 * Lists game_.allLegacyList in a table bound through a RecordList made in viewDidLoad. Each cell
 * is filled by configureDynastyCell. Choosing a row stores its index in
 * game_.selection.selectedDynastyRow and performs kGoToDynastyDetail, whose screen reads that
 * index.
 */
#include "life/family/screens/FamilyDynastyViewController.hpp"

#include "life/family/Legacy.hpp"
#include "life/family/screens/FamilyDynastyTableViewCell.hpp"
#include "life/family/screens/FamilyRoutes.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

FamilyDynastyViewController::FamilyDynastyViewController(Game& game) : game_(game) {}
// Defined here because the unique_ptr in rows_ needs FamilyDynastyTableViewCell complete to
// destroy its RecordList, and the header only forward-declares it.
FamilyDynastyViewController::~FamilyDynastyViewController() = default;

void FamilyDynastyViewController::loadView() {
  setBackgroundColor(toQColor(palette::charcoal));
  auto* outer = columnLayout(this, 0, Spacing::Standard);
  closeButton = makeCloseButton(this);
  titleLabel = lightLabel(this, "titleLabel", 2);
  titleLabel->setFontName(kBold, TextSize::LargeTitle);
  titleLabel->setAlignment(Qt::AlignCenter);
  QHBoxLayout* bar = makeTopBar(closeButton, titleLabel);
  bar->setContentsMargins(12, 12, 12, 0);
  outer->addLayout(bar);
  familyDynastyTableView = makeTable(this, "familyDynastyTableView", 150);
  fillTableBackground(familyDynastyTableView, palette::charcoal);
  outer->addWidget(familyDynastyTableView, 1);
  closeButton->onTap([this] { closeButtonAction(); });
}

void FamilyDynastyViewController::viewDidLoad() {
  titleLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  // rows_ keeps the binding alive as long as the controller holds it; the table's rows come from
  // the records given here.
  rows_ = bindRecords<FamilyDynastyTableViewCell>(
      familyDynastyTableView, game_.allLegacyList, "familyDynastyViewCell",
      [this](FamilyDynastyTableViewCell& cell, const Legacy& legacy, int) {
        configureDynastyCell(cell, legacy);
      });
  rows_->setHighlightsSelection(false);
  rows_->setSelect([this](const Legacy&, int row) {
    // The row is stored before the segue so the detail screen finds it when it loads.
    game_.selection.selectedDynastyRow = row;
    performSegue(kGoToDynastyDetail);
  });
  showDynastyTitle();
  // Reloaded only after the binding and the title are in place.
  familyDynastyTableView->reloadData();
}

void FamilyDynastyViewController::showDynastyTitle() {
  titleLabel->setText(dynastyTitle(game_));
}

void FamilyDynastyViewController::configureDynastyCell(FamilyDynastyTableViewCell& cell,
                                                       const Legacy& legacy) {
  cell.nameLabel->setAttributedText(AttributedString(legacy.name, face(kBold, TextSize::Figure))
                                        .append(dynastyRowLine(legacy), face(kDemiBold, TextSize::Title2)));
  cell.blurbLabel->setText(legacy.imbdBio);
}

void FamilyDynastyViewController::closeButtonAction() {
  dismiss();
}

}  // namespace lumora
