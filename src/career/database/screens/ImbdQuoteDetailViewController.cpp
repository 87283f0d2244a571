/*
 * Lists every talk-show quote of the player, one per table row, under a "Quotes: name" header and
 * a count line. viewDidLoad turns game_.state.imbdQuotes into strings with quoteLines and keeps
 * them in stringQuotes. It then binds those strings to the table, each row drawn as medium
 * footnote text.
 */
#include "career/database/screens/ImbdQuoteDetailViewController.hpp"

#include "career/database/FilmDatabaseProfile.hpp"
#include "career/database/screens/ImbdQuoteTableViewCell.hpp"
#include "platform/foundation/Console.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

namespace {
constexpr const char* kQuoteCell = "imbdQuoteViewCell";
}

ImbdQuoteDetailViewController::ImbdQuoteDetailViewController(Game& game) : game_(game) {}

void ImbdQuoteDetailViewController::loadView() {
  const DatabasePage page = makeDatabasePage(this);
  QVBoxLayout* layout = page.column;
  Button* close = page.close;
  headerLabel = page.header;
  // "Quotes: " and a long name wrap rather than running past the screen's edge.
  headerLabel->setNumberOfLines(0);
  quoteCountLabel = darkLabel(this, "quoteCountLabel", 1);
  quoteCountLabel->setFontName(kDemiBold, TextSize::Small);
  layout->addWidget(quoteCountLabel);
  // Rows fit their quote, from the estimated 120 points; a row is measured once it is built.
  quoteTableView = makeTable(this, "quoteTableView", TableView::kAutomaticDimension);
  quoteTableView->setEstimatedRowHeight(120);
  layout->addWidget(quoteTableView, 1);
  close->onTap([this] { closeButton(); });
}

void ImbdQuoteDetailViewController::viewDidLoad() {
  stringQuotes = quoteLines(game_.state.imbdQuotes);
  // Prints each quote, then the whole set as a bracketed, quoted, comma-separated list. The size
  // check skips the comma before the first quote, so quotes a and b give ["a", "b"].
  std::string all = "[";
  for (const std::string& quote : stringQuotes) {
    consolePrint(quote);
    all += (all.size() > 1 ? ", \"" : "\"") + quote + "\"";
  }
  consolePrint(all + "]");
  headerLabel->setText("Quotes: " + game_.state.myName);
  // The count is taken from imbdQuotes itself, not from the converted strings.
  quoteCountLabel->setText(quoteCountText(game_.state.imbdQuotes.size()));
  quoteList_ = bindRecords<ImbdQuoteTableViewCell>(
      quoteTableView, stringQuotes, kQuoteCell,
      [](ImbdQuoteTableViewCell& cell, const std::string& quote, int) {
        cell.quoteLabel->setAttributedText(AttributedString(
            quote,
            face(kMedium, TextSize::Footnote, palette::legibleOn(palette::standardGrey, palette::whiteUI))));
      });
}

void ImbdQuoteDetailViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
