/*
 * Shows the awards and nominations list in a fixed-height table. loadView builds the labels and
 * table and wires the close button, which dismisses the screen. viewDidLoad then fills the header,
 * the optional sub-header and the award list from awardsListContent, and registers the cell type.
 * It must run after loadView because it uses the widgets loadView stores. The table callbacks then
 * read allAwards: one row per award, each rendered through awardsListRow and awardRowText.
 */
#include "career/database/ImbdAllAwardsViewController.hpp"

#include "career/database/FilmDatabaseAwards.hpp"
#include "career/database/FilmDatabaseKitUi.hpp"
#include "career/database/FilmDatabaseRowsUi.hpp"
#include "career/database/ImbdAllAwardsTableViewCell.hpp"

namespace lumora {

using namespace database_ui;

namespace {
// The reuse identifier passed to registerCell and dequeueReusableCell; the two must match, or
// dequeuing finds no registered cell type.
constexpr const char* kAllAwardsCell = "imbdAllAwardsViewCell";
}

ImbdAllAwardsViewController::ImbdAllAwardsViewController(Game& game) : game_(game) {}

void ImbdAllAwardsViewController::loadView() {
  const DatabasePage page = makeDatabasePage(this);
  QVBoxLayout* layout = page.column;
  Button* close = page.close;
  headerLabel = page.header;
  subHeaderLabel = darkLabel(this, "subHeaderLabel", 1);
  subHeaderLabel->setFontName(kDemiBold, 16);
  actorTitleLabel = darkLabel(this, "actorTitleLabel", 1);
  actorTitleLabel->setAttributedText(
      AttributedString("AWARDS & NOMINATIONS", kerned(kDemiBold, 12, std::nullopt, 1.5)));
  imbdAllAwardTableView = makeTable(this, "imbdAllAwardTableView", 90);
  layout->addWidget(subHeaderLabel);
  layout->addWidget(actorTitleLabel);
  layout->addWidget(imbdAllAwardTableView, 1);
  close->onTap([this] { closeButton(); });
}

void ImbdAllAwardsViewController::viewDidLoad() {
  headerLabel->setText("Awards");
  // The sub-header is optional, so the label keeps its empty text when awardsListContent supplies
  // none.
  AwardsListContent content = awardsListContent(game_);
  if (content.subHeader) subHeaderLabel->setText(*content.subHeader);
  allAwards = std::move(content.allAwards);
  headerLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  imbdAllAwardTableView->registerCell<ImbdAllAwardsTableViewCell>(kAllAwardsCell);
  // The table's callbacks read allAwards, so attaching happens only after the list is filled and
  // the cell type is registered.
  attachTable(imbdAllAwardTableView, this, this);
}

void ImbdAllAwardsViewController::closeButton() {
  dismiss();
}

int ImbdAllAwardsViewController::numberOfRowsInSection(TableView&, int) {
  return static_cast<int>(allAwards.size());
}

double ImbdAllAwardsViewController::heightForRowAt(TableView&, IndexPath) {
  // The row height is fixed at 90 for every row and does not depend on the award's text.
  return 90;
}

TableViewCell* ImbdAllAwardsViewController::cellForRowAt(TableView& table, IndexPath path) {
  auto* cell = table.dequeueReusableCell<ImbdAllAwardsTableViewCell>(kAllAwardsCell, path);
  cell->setSelectionHighlight(false);
  // path.row is in range because numberOfRowsInSection reports exactly allAwards.size().
  cell->titleLabel->setAttributedText(
      awardRowText(awardsListRow(allAwards[static_cast<std::size_t>(path.row)]), 13, blackUI));
  return cell;
}

}  // namespace lumora
