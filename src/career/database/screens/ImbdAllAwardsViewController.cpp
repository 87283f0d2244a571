/*
 * Shows an awards list in a table. loadView creates the header, subheader, kerned title label and
 * table. viewDidLoad then sets the header, takes the optional subheader and the awards from
 * awardsListContent, and binds the table so each cell shows awardRowText for its award.
 * viewDidLoad uses the labels and table that loadView creates, so loadView must run first.
 */
#include "career/database/screens/ImbdAllAwardsViewController.hpp"

#include "career/database/FilmDatabaseAwards.hpp"
#include "career/database/screens/FilmDatabaseRows.hpp"
#include "career/database/screens/ImbdAllAwardsTableViewCell.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

namespace {
// Reuse identifier passed to bindRecords for the award cells.
constexpr const char* kAllAwardsCell = "imbdAllAwardsViewCell";
}

ImbdAllAwardsViewController::ImbdAllAwardsViewController(Game& game) : game_(game) {}

void ImbdAllAwardsViewController::loadView() {
  const DatabasePage page = makeDatabasePage(this);
  QVBoxLayout* layout = page.column;
  Button* close = page.close;
  // The header comes from makeDatabasePage; its text is set later, in viewDidLoad.
  headerLabel = page.header;
  subHeaderLabel = darkLabel(this, "subHeaderLabel", 1);
  subHeaderLabel->setFontName(kDemiBold, TextSize::Callout);
  actorTitleLabel = darkLabel(this, "actorTitleLabel", 1);
  actorTitleLabel->setAttributedText(
      AttributedString("AWARDS & NOMINATIONS", kerned(kDemiBold, TextSize::Footnote, std::nullopt, 1.5)));
  imbdAllAwardTableView = makeTable(this, "imbdAllAwardTableView", 90);
  layout->addWidget(subHeaderLabel);
  layout->addWidget(actorTitleLabel);
  layout->addWidget(imbdAllAwardTableView, 1);
  close->onTap([this] { closeButton(); });
}

void ImbdAllAwardsViewController::viewDidLoad() {
  headerLabel->setText("Awards");
  AwardsListContent content = awardsListContent(game_);
  // With no subheader in the content, the label keeps the empty text it was created with.
  if (content.subHeader) subHeaderLabel->setText(*content.subHeader);
  // allAwards is filled before bindRecords is called with it as the table's data.
  allAwards = std::move(content.allAwards);
  headerLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  allAwardsList_ = bindRecords<ImbdAllAwardsTableViewCell>(
      imbdAllAwardTableView, allAwards, kAllAwardsCell,
      [this](ImbdAllAwardsTableViewCell& cell, const Award& award, int) {
        // Award rows use TextSize::Small as their body size, below the Headline-sized heading.
        cell.titleLabel->setAttributedText(awardRowText(awardsListRow(award), TextSize::Small, blackUI));
      });
}

void ImbdAllAwardsViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
