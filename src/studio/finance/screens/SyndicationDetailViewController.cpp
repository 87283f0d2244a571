/*
 * Shows a title's syndication. viewDidLoad runs the detail action for the selected syndication
 * film and writes the header, a summary with a trend symbol and the history, then copies the
 * offers that the table is bound to. When no detail comes back, the offer and history labels are
 * blanked and the table stays empty. Closing only dismisses the screen.
 */
#include "studio/finance/screens/SyndicationDetailViewController.hpp"

#include "platform/uikit/ImageView.hpp"
#include "state/Game.hpp"
#include "studio/finance/StudioFinancialActions.hpp"
#include "studio/finance/screens/StudioFinancialPage.hpp"

namespace lumora {

using namespace kit;

SyndicationDetailViewController::SyndicationDetailViewController(Game& game) : game_(game) {}

void SyndicationDetailViewController::loadView() {
  studio_finance::DarkPage page = studio_finance::makeDarkPage(this);
  headerLabel = page.header;
  descriptionLabel = studio_finance::greyLabel(this, "descriptionLabel");
  page.column->addWidget(descriptionLabel);
  offerTitleLabel = lightLabel(this, "offerTitleLabel", 1);
  offerTitleLabel->setFontName(kDemiBold, TextSize::Callout);
  page.column->addWidget(offerTitleLabel);
  syndicationOfferTableView = makeTable(this, "syndicationOfferTableView", 65);
  fillTableBackground(syndicationOfferTableView, palette::charcoal);
  page.column->addWidget(syndicationOfferTableView, 1);
  historicalTitleLabel = lightLabel(this, "historicalTitleLabel", 1);
  historicalTitleLabel->setFontName(kDemiBold, TextSize::Callout);
  // These texts stay when a detail carries no history fields.
  historicalTitleLabel->setText("HISTORY");
  page.column->addWidget(historicalTitleLabel);
  historicalLabel = studio_finance::greyLabel(this, "historicalLabel");
  historicalLabel->setFontName(kMedium, TextSize::Small);
  historicalLabel->setText("No deal has been signed for this title yet.");
  page.column->addWidget(historicalLabel);
  page.close->onTap([this] { closeButton(); });
}

void SyndicationDetailViewController::viewDidLoad() {
  headerLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  const ActionOutcome shown = runAction(game_, kSyndicationDetailAction,
                                        std::to_string(game_.selection.selectedSyndicationFilmId), this);
  const std::optional<SyndicationDetail> detail =
      shown.valueOr<std::optional<SyndicationDetail>>(std::nullopt);
  // Without a detail, the header and description keep their built state and offers_ stays empty.
  if (!detail) {
    offerTitleLabel->setText("");
    historicalLabel->setText("");
    historicalTitleLabel->setText("");
  } else {
    headerLabel->setText(detail->header);
    offerTitleLabel->setText("OFFERS");
    const TextAttributes body = face(kMedium, TextSize::Small, palette::standardGrey);
    AttributedString summary(detail->lead, body);
    // Up and down add the change in brackets, coloured like their arrow; all three trends use the
    // same symbol size and offset.
    switch (detail->trend) {
      case PopularityTrend::Up:
        summary.appendSymbol("arrow.up.square.fill", palette::greenPaletteUI, 1 / 1.25, -2, TextSize::Small);
        summary.append(" (", body);
        summary.append(detail->change, face(kMedium, TextSize::Caption, palette::greenPaletteUI));
        summary.append(")", body);
        break;
      case PopularityTrend::Down:
        summary.appendSymbol("arrow.down.square.fill", palette::pinkPaletteUI, 1 / 1.25, -2, TextSize::Small);
        summary.append(" (", body);
        summary.append(detail->change, face(kMedium, TextSize::Caption, palette::pinkPaletteUI));
        summary.append(")", body);
        break;
      // A flat trend shows only a grey symbol, with no change figure.
      case PopularityTrend::Flat:
        summary.appendSymbol("minus.square.fill", palette::standardGrey, 1 / 1.25, -2, TextSize::Small);
        break;
    }
    // The rest of the summary follows the trend in every case, in the same grey body face.
    summary.append(detail->rest, body);
    descriptionLabel->setAttributedText(summary);
    // Each history field replaces its default text only when it is present.
    if (detail->historyTitle) historicalTitleLabel->setText(*detail->historyTitle);
    if (detail->history) historicalLabel->setText(*detail->history);
    // The offers are copied before the binding below, which reads offers_.
    offers_ = detail->offers;
  }
  // The list is bound in both branches; with no detail, offers_ is empty and the table shows no
  // rows.
  list_ = bindRecords<SyndicationOfferTableViewCell>(
      syndicationOfferTableView, offers_, "syndicationOfferViewCell",
      [](SyndicationOfferTableViewCell& cell, const SyndicationOffer& offer, int) {
        cell.offerView->setCornerRadius(5);
        cell.offerImageView->setCornerRadius(5);
        AttributedString title(offer.network, face(kDemiBold, TextSize::Callout));
        // The terms go on a second line and are followed directly by " YEAR CONTRACT" in a smaller
        // face.
        title.append("\n" + offer.terms, face(kDemiBold, TextSize::Small, palette::standardGrey));
        title.append(" YEAR CONTRACT", face(kMedium, TextSize::Tiny, palette::standardGrey));
        cell.titleLabel->setAttributedText(title);
        cell.offerImageView->setImageNamed(offer.image);
      });
}

void SyndicationDetailViewController::closeButton() {
  dismiss();
}

}  // namespace lumora
