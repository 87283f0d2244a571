/*
 * Shows the titles that networks can syndicate, one card per title, and opens a title's detail
 * when its row is tapped. loadView builds the dark page: the description, the total energy figure
 * and the table. viewDidLoad then fetches the eligible films through the syndication list action
 * and binds them to cells, so it needs loadView to have run first. Each row's text comes from a
 * SyndicationRowMaker row: the title with a trend symbol, then the rating, the year, either the
 * gross or the season, and the state. A tap stores the film id in the game selection and then
 * segues to the detail screen.
 */
#include "studio/finance/screens/SyndicationViewController.hpp"

#include "platform/uikit/ImageView.hpp"
#include "state/Game.hpp"
#include "studio/finance/StudioFinancialActions.hpp"
#include "studio/finance/screens/StudioFinanceRoutes.hpp"
#include "studio/finance/screens/StudioFinancialPage.hpp"

namespace lumora {

using namespace kit;

SyndicationViewController::SyndicationViewController(Game& game) : game_(game) {}

void SyndicationViewController::loadView() {
  studio_finance::DarkPage page = studio_finance::makeDarkPage(this);
  headerLabel = page.header;
  headerLabel->setText("Syndication");
  descriptionLabel = studio_finance::greyLabel(this, "descriptionLabel");
  descriptionLabel->setFontName(kMedium, TextSize::Small);
  descriptionLabel->setText(
      "Networks bid for the rights to your titles once they have been out for a while. The best offer is "
      "accepted for you on the weekly summary.");
  page.column->addWidget(descriptionLabel);
  totalEnergyLabel = lightLabel(this, "totalEnergyLabel", 1);
  totalEnergyLabel->setFontName(kDemiBold, TextSize::Subhead);
  totalEnergyLabel->setAlignment(Qt::AlignRight);
  page.column->addWidget(totalEnergyLabel);
  syndicationTableView = makeTable(this, "syndicationTableView", 100);
  fillTableBackground(syndicationTableView, palette::charcoal);
  page.column->addWidget(syndicationTableView, 1);
  page.close->onTap([this] { closeButton(); });
}

void SyndicationViewController::viewDidLoad() {
  // If the action fails, the list is empty rather than an error, so the table simply shows no
  // rows.
  eligibleFilms = runAction(game_, kSyndicationListAction, {}, this).valueOr(std::vector<Film>{});
  // Built here and kept, because the bind callback below dereferences rowMaker_ for every row it
  // fills.
  rowMaker_.emplace(game_);
  totalEnergyLabel->setText(std::to_string(game_.state.totalEnergyAvailable));
  list_ = bindRecords<SyndicationTableViewCell>(
      syndicationTableView, eligibleFilms, "syndicationViewCell",
      [this](SyndicationTableViewCell& cell, const Film& film, int) {
        const SyndicationRow row = rowMaker_->row(film);
        AttributedString text(row.title + " ", face(kDemiBold, TextSize::Title3));
        // The first line's trend symbol is drawn at 80% of the title font. The small symbols below
        // are drawn at about 67% of the small font. Every symbol gets the same -2 argument, so
        // they line up with each other.
        const double bigSymbol = 1 / 1.25;
        const double smallSymbol = 1 / 1.5;
        // The switch handles the three trends; any other value adds no symbol.
        switch (row.trend) {
          case PopularityTrend::Up:
            text.appendSymbol("arrow.up.square.fill", palette::greenPaletteUI, bigSymbol, -2);
            break;
          case PopularityTrend::Down:
            text.appendSymbol("arrow.down.square.fill", palette::pinkPaletteUI, bigSymbol, -2);
            break;
          case PopularityTrend::Flat:
            text.appendSymbol("minus.square.fill", palette::standardGrey, bigSymbol, -2);
            break;
        }
        const TextAttributes small = face(kMedium, TextSize::Small, palette::standardGrey);
        text.append("\n", small);
        text.appendSymbol("star.fill", palette::standardGrey, smallSymbol, -2, TextSize::Small);
        text.append(" " + row.rating + " ", small);
        text.appendSymbol("calendar", palette::standardGrey, smallSymbol, -2, TextSize::Small);
        text.append(" " + row.year + " ", small);
        // A title with a gross shows the globe and its takings; otherwise the season text takes
        // that place. row.season and row.state are appended as given, with no space added, so any
        // spacing must come from the row maker.
        if (!row.gross.empty()) {
          text.appendSymbol("globe", palette::standardGrey, smallSymbol, -2, TextSize::Small);
          text.append(" " + row.gross, small);
        } else {
          text.append(row.season, small);
        }
        text.append(row.state, small);
        cell.syndicationLabel->setAttributedText(text);
        // Both radii are set again on every bind. The card keeps the 10 it was made with, and the
        // logo is rounded at 5.
        cell.syndicationView->setCornerRadius(10);
        cell.networkImageView->setCornerRadius(5);
        // Both branches set an image, so a cell bound again never keeps an earlier row's logo. A
        // network with no image shows a grey TV symbol.
        if (row.networkImage.empty())
          cell.networkImageView->setSystemImage("tv.fill", toQColor(palette::standardGrey));
        else
          cell.networkImageView->setImageNamed(row.networkImage);
      });
  list_->setHighlightsSelection(false);
  list_->setSelect([this](const Film& film, int) {
    // Written before the segue, so the detail screen finds this film's id when it loads.
    game_.selection.selectedSyndicationFilmId = film.filmId;
    performSegue(kGoToSyndicationDetail);
  });
}

// Only dismisses the screen; nothing is saved on close.
void SyndicationViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
