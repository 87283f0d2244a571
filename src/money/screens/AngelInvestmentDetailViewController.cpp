/*
 * Shows one angel investment in detail: a report page with a header and description, three figures
 * (paid out, stake, return) and a table of payouts. showInvestmentDetail runs the detail action
 * for game_.selection.selectedAngelInvestmentFilmId, which the list screen sets before it segues
 * here. When the action fails or yields nothing, the screen stays as laid out, with empty labels
 * and no rows. The bound rows are kept in rows_ for as long as the screen lives.
 */
#include "money/screens/AngelInvestmentDetailViewController.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "money/MoneyActions.hpp"
#include "money/screens/RoyaltyReportPage.hpp"
#include "platform/uikit/ImageView.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/AttributedStyledText.hpp"
#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

namespace {

// A figure over its caption.
Label* detailFigure(QWidget* parent, QHBoxLayout* row, const char* name, const std::string& caption) {
  // Each figure gets its own column, added with stretch 1, so the three figures share the row's
  // width equally. Only the figure label is returned; its caption is fixed here and never touched
  // again.
  auto* column = new QVBoxLayout();
  column->setSpacing(0);
  Label* figure = lightLabel(parent, name, 1);
  figure->setFontName(kDemiBold, TextSize::Callout);
  figure->setAlignment(Qt::AlignCenter);
  figure->setAdjustsFontSizeToFitWidth(true, 0.5);
  column->addWidget(figure);
  Label* under = lightLabel(parent, "", 1);
  under->setText(caption);
  under->setFontName(kDemiBold, TextSize::Tiny);
  under->setTextColor(toQColor(palette::placeholder));
  under->setAlignment(Qt::AlignCenter);
  column->addWidget(under);
  row->addLayout(column, 1);
  return figure;
}

}  // namespace

AngelInvestmentDetailViewController::AngelInvestmentDetailViewController(Game& game) : game_(game) {}

void AngelInvestmentDetailViewController::loadView() {
  const ReportPage page = makeReportPage(this, "", "equityPayoutTableView", 65);
  headerLabel = page.header;
  descriptionLabel = page.description;
  equityPayoutTableView = page.table;
  // The image view is created hidden and is never added to a layout.
  imageView = new ImageView(this);
  imageView->setObjectName(QStringLiteral("imageView"));
  imageView->hide();
  auto* figures = new QHBoxLayout();
  figures->setSpacing(Spacing::Standard);
  detailLabel1 = detailFigure(this, figures, "detailLabel1", "PAID OUT");
  detailLabel2 = detailFigure(this, figures, "detailLabel2", "STAKE");
  detailLabel3 = detailFigure(this, figures, "detailLabel3", "RETURN");
  offerTitleLabel = lightLabel(this, "offerTitleLabel", 1);
  offerTitleLabel->setFontName(kDemiBold, TextSize::Caption);
  // Between the summary and the payouts.
  const int beforeTable = page.column->count() - 1;
  page.column->insertLayout(beforeTable, figures);
  page.column->insertWidget(beforeTable + 1, offerTitleLabel);
  page.close->onTap([this] { closeButton(); });
}

void AngelInvestmentDetailViewController::viewDidLoad() {
  showInvestmentDetail();
}

void AngelInvestmentDetailViewController::showInvestmentDetail() {
  const ActionOutcome shown = runAction(game_, kAngelInvestmentDetailAction,
                                        std::to_string(game_.selection.selectedAngelInvestmentFilmId), this);
  detail = shown.valueOr<std::optional<AngelInvestmentDetail>>(std::nullopt);
  // Without a detail nothing below runs, so rows_ keeps whatever it held before.
  if (!detail) return;
  headerLabel->setText(detail->header);
  offerTitleLabel->setText("PAYOUTS");
  AttributedString description = attributedString(detail->description);
  // The trend symbol sits between the two description parts only when a trend exists. Otherwise
  // the parts are simply joined.
  if (detail->trend)
    description.appendSymbol(detail->trend->symbolName, detail->trend->tint, 1 / 1.25, -2, TextSize::Small);
  description.append(attributedString(detail->descriptionAfterTrend));
  descriptionLabel->setAttributedText(description);
  detailLabel2->setText(detail->stake);
  detailLabel1->setText(detail->totalPaidOut);
  // The total paid out is always shown in green, whatever its value.
  detailLabel1->setTextColor(palette::greenPaletteUI);
  detailLabel3->setAttributedText(attributedString(detail->returnText));
  // Assigning rows_ replaces any earlier binding, so calling this again rebinds the table to the
  // new rows.
  rows_ = bindRecords<AngelInvestmentDetailTableViewCell>(
      equityPayoutTableView, detail->rows, "angelInvestmentDetailViewCell",
      [](AngelInvestmentDetailTableViewCell& cell, const EquityPayoutRow& row, int) {
        AttributedString title(row.title, face(kBold, TextSize::Body));
        // The subtitle is appended straight after the title, with no separator, in a smaller grey
        // face, and only when it is non-empty.
        if (!row.subtitle.empty())
          title.append(row.subtitle, face(kMedium, TextSize::Tiny, palette::standardGrey));
        cell.titleLabel->setAttributedText(title);
        cell.payoutLabel->setAttributedText(
            AttributedString(row.payout, face(kDemiBold, TextSize::Headline, palette::greenPaletteUI)));
      });
}

void AngelInvestmentDetailViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
