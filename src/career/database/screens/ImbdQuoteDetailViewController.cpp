#include "career/database/screens/ImbdQuoteDetailViewController.hpp"

#include <QFontMetrics>

#include "career/database/FilmDatabaseProfile.hpp"
#include "career/database/screens/FilmDatabaseKit.hpp"
#include "career/database/screens/ImbdQuoteTableViewCell.hpp"
#include "platform/foundation/Console.hpp"
#include "ui/common/SharedColors.hpp"

namespace lumora {

using namespace database_ui;

namespace {
constexpr const char* kQuoteCell = "imbdQuoteViewCell";
}

ImbdQuoteDetailViewController::ImbdQuoteDetailViewController(Game& game) : game_(game) {}

void ImbdQuoteDetailViewController::loadView() {
  const DatabasePage page = makeDatabasePage(this);
  QVBoxLayout* layout = page.column;
  Button* close = page.close;
  headerLabel = page.header;
  quoteCountLabel = darkLabel(this, "quoteCountLabel", 1);
  quoteCountLabel->setFontName(kDemiBold, 13);
  layout->addWidget(quoteCountLabel);
  quoteTableView = makeTable(this, "quoteTableView", 120);
  layout->addWidget(quoteTableView, 1);
  close->onTap([this] { closeButton(); });
}

void ImbdQuoteDetailViewController::viewDidLoad() {
  stringQuotes = quoteLines(game_.state.imbdQuotes);
  std::string all = "[";
  for (const std::string& quote : stringQuotes) {
    consolePrint(quote);
    all += (all.size() > 1 ? ", \"" : "\"") + quote + "\"";
  }
  consolePrint(all + "]");
  headerLabel->setText("Quotes: " + game_.state.myName);
  quoteCountLabel->setText(quoteCountText(game_.state.imbdQuotes.size()));
  quoteTableView->registerCell<ImbdQuoteTableViewCell>(kQuoteCell);
  attachTable(quoteTableView, this, this);
}

void ImbdQuoteDetailViewController::closeButton() {
  dismiss();
}

int ImbdQuoteDetailViewController::numberOfRowsInSection(TableView&, int) {
  return static_cast<int>(stringQuotes.size());
}

double ImbdQuoteDetailViewController::heightForRowAt(TableView& table, IndexPath path) {
  // Rows fit their quote, from the estimated 120 points.
  const QFontMetrics metrics(uiFont(kMedium, 12));
  const int width = std::max(100, table.viewport()->width() - 32);
  const QRect bounds =
      metrics.boundingRect(QRect(0, 0, width, 10'000), Qt::TextWordWrap,
                           QString::fromStdString(stringQuotes[static_cast<std::size_t>(path.row)]));
  return std::max(44, bounds.height() + 16);
}

TableViewCell* ImbdQuoteDetailViewController::cellForRowAt(TableView& table, IndexPath path) {
  auto* cell = table.dequeueReusableCell<ImbdQuoteTableViewCell>(kQuoteCell, path);
  cell->setSelectionHighlight(false);
  cell->quoteLabel->setAttributedText(
      AttributedString(stringQuotes[static_cast<std::size_t>(path.row)], face(kMedium, 12, standardGrey())));
  return cell;
}

}  // namespace lumora
