/*
 * Runs a live auction screen. startBidding opens the auction through a game action and shows its
 * opening price, then a repeating 1.5-second timer calls bidTick, which steps the auction through
 * another action and reads the auction back from the game's shown selection. A new bid starts a
 * fast timer that counts the price label up to it, flashes the "NEW BID" ticker for one second and
 * reloads the bidder table from the Bidders copy. When a step reports the end, the ticker turns
 * pink, the sale button appears and the auction timer stops. viewWillDisappear calls
 * invalidateTimers.
 */
#include "studio/finance/screens/NetworkBiddingViewController.hpp"

#include "platform/uikit/ImageView.hpp"
#include "state/Game.hpp"
#include "studio/finance/StudioFinancialActions.hpp"
#include "studio/finance/screens/StudioFinancialPage.hpp"
#include "ui/common/screens/TapFeedback.hpp"

namespace lumora {

using namespace kit;

namespace {

// Seconds between auction steps.
constexpr double kBidInterval = 1.5;
// Period of the count-up timer in seconds; each tick moves the shown price one step through
// countUpPrice.
constexpr double kCountUpInterval = 0.001;
// Seconds the ticker stays visible after a step before it hides.
constexpr double kTickerFade = 1.0;

}  // namespace

NetworkBiddingViewController::NetworkBiddingViewController(Game& game) : game_(game) {}

void NetworkBiddingViewController::loadView() {
  studio_finance::DarkPage page = studio_finance::makeDarkPage(this);
  headerLabel = page.header;
  closeButton = page.close;
  descriptionLabel = studio_finance::greyLabel(this, "descriptionLabel");
  page.column->addWidget(descriptionLabel);

  biddingView = makeCard(this, "biddingView", palette::night, 33);
  auto* bidding = new QVBoxLayout(biddingView);
  bidding->setContentsMargins(Spacing::WideMargin, Spacing::Loose, Spacing::WideMargin, Spacing::Loose);
  bidding->setSpacing(4);
  biddingFeedLabel = makeLabel(biddingView, "biddingFeedLabel", 1);
  biddingFeedLabel->setTextColor(toQColor(palette::blackUI));
  biddingFeedLabel->setFontName(kBold, TextSize::Caption);
  biddingFeedLabel->setAlignment(Qt::AlignCenter);
  // A fixed width keeps the badge the same size for "NEW BID" and "END".
  biddingFeedLabel->setFixedWidth(72);
  highestBidLabel = studio_finance::greyLabel(biddingView, "highestBidLabel", 1);
  highestBidLabel->setFontName(kDemiBold, TextSize::Caption);
  highestBidLabel->setAlignment(Qt::AlignCenter);
  biddingPriceLabel = lightLabel(biddingView, "biddingPriceLabel", 1);
  biddingPriceLabel->setFontName(kBold, TextSize::Figure);
  biddingPriceLabel->setAlignment(Qt::AlignCenter);
  biddingPriceLabel->setAdjustsFontSizeToFitWidth(true, 0.5);
  topBidderLabel = lightLabel(biddingView, "topBidderLabel", 1);
  topBidderLabel->setFontName(kDemiBold, TextSize::Subhead);
  topBidderLabel->setAlignment(Qt::AlignCenter);
  interestLabel = studio_finance::greyLabel(biddingView, "interestLabel", 1);
  interestLabel->setFontName(kDemiBold, TextSize::Caption);
  interestLabel->setAlignment(Qt::AlignCenter);
  // The ticker and the top bidder come and go without moving the price.
  for (Label* comesAndGoes : {biddingFeedLabel, topBidderLabel}) {
    QSizePolicy policy = comesAndGoes->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    comesAndGoes->setSizePolicy(policy);
  }
  bidding->addWidget(biddingFeedLabel, 0, Qt::AlignHCenter);
  bidding->addWidget(highestBidLabel);
  bidding->addWidget(biddingPriceLabel);
  bidding->addWidget(topBidderLabel);
  bidding->addWidget(interestLabel);
  page.column->addWidget(biddingView);

  biddingTableView = makeTable(this, "biddingTableView", 65);
  fillTableBackground(biddingTableView, palette::charcoal);
  page.column->addWidget(biddingTableView, 1);
  saveButton = tileButton(this, "COMPLETE SALE", toQColor(palette::greenPaletteUI));
  saveButton->setObjectName(QStringLiteral("saveButton"));
  saveButton->setTitleColor(palette::blackUI);
  page.column->addWidget(saveButton);
  saveButton->onTap([this] { completeButton(); });
  closeButton->onTap([this] { closeButtonAction(); });
}

void NetworkBiddingViewController::viewDidLoad() {
  // The list starts empty, so no bidders show before the first bid of this visit.
  Bidders.clear();
  rows_ = bindRecords<BiddingTableViewCell>(
      biddingTableView, Bidders, "biddingViewCell", [](BiddingTableViewCell& cell, const Bidder& bid, int) {
        cell.titleLabel->setAttributedText(AttributedString(bid.name, face(kDemiBold, TextSize::Small)));
        cell.bidLabel->setText(wholeCurrencyFormatter().format(bid.amount));
        cell.biddingImageView->setImageNamed(bid.image);
      });
  // Bidding starts only after the binding, so the first reloadData finds the list in place.
  startBidding();
}

void NetworkBiddingViewController::viewWillDisappear() {
  invalidateTimers();
}

void NetworkBiddingViewController::startBidding() {
  const ActionOutcome opened = runAction(game_, kNetworkBiddingAction, {}, this);
  // If the open action yields no NetworkAuction, nothing below runs: no timer starts, and the
  // close button stays visible because it is hidden only further down.
  if (!opened.holds<NetworkAuction>()) return;
  const NetworkAuction auction = opened.valueOr(NetworkAuction{});
  AttributedString header(auction.title + " ", face(kDemiBold, TextSize::Title1));
  header.append("(", face(kMedium, TextSize::Small, palette::standardGrey));
  header.append(std::to_string(auction.rating), face(kMedium, TextSize::Small, scoreColor(auction.rating)));
  header.append(")", face(kMedium, TextSize::Small, palette::standardGrey));
  headerLabel->setAttributedText(header);
  descriptionLabel->setAttributedText(
      AttributedString(biddingDescription(auction), face(kMedium, TextSize::Small, palette::standardGrey)));
  // The auction is left only by completing the sale.
  closeButton->setHidden(true);
  lumora::setBackgroundColor(biddingFeedLabel, toQColor(palette::greenPaletteUI));
  // The ticker stays hidden until the first bid, and the sale button until the auction ends.
  showTicker(false);
  saveButton->setHidden(true);
  topBidderLabel->setHidden(true);
  latestBid = auction.latestBid;
  // Until the first bid the box shows the asking price the networks open at; the first bid
  // counts up from it.
  highestBidLabel->setText("OPENING BID");
  animateLastestPrice = latestBid;
  biddingPriceLabel->setText(wholeCurrencyFormatter().format(latestBid));
  interestLabel->setText("WAITING FOR THE FIRST BID");
  // The timer repeats; its pointer is kept so bidTick can stop it on failure or at the end.
  auctionTimer_ = scheduledTimer(kBidInterval, true, [this](Timer&) { bidTick(); });
}

void NetworkBiddingViewController::bidTick() {
  const ActionOutcome stepped = runAction(game_, kNetworkBidAction, {}, this);
  // The auction is read after the step, so its bidders and latest bid reflect that step.
  const auto* auction = game_.selection.shown.find<NetworkAuction>();
  // A failed step or a missing auction stops the auction timer and leaves the screen as it is,
  // with the sale button still hidden.
  if (!stepped.holds<BidStep>() || !auction) {
    if (auctionTimer_) auctionTimer_->invalidate();
    return;
  }
  const BidStep step = stepped.valueOr(BidStep{});
  // At the end, the pending fade is cancelled so "END" stays visible, and no further ticks run.
  if (step == BidStep::Ended) {
    if (tickerFade_) tickerFade_->invalidate();
    biddingFeedLabel->setText("END");
    lumora::setBackgroundColor(biddingFeedLabel, toQColor(palette::pinkPaletteUI));
    showTicker(true);
    saveButton->setHidden(false);
    if (auctionTimer_) auctionTimer_->invalidate();
    return;
  }
  biddingFeedLabel->setText("NEW BID");
  // Any other step only sets the ticker text and restarts the fade; the ticker is not shown, and
  // the price, bidder and table stay unchanged.
  if (step == BidStep::Bid) {
    topBidderLabel->setHidden(false);
    // The leading bidder is taken from the front of the auction's list.
    topBidderLabel->setText(auction->bidders.front().name);
    highestBidLabel->setText("HIGHEST BID");
    showTicker(true);
    latestBid = auction->latestBid;
    // The bidders are copied into the vector the table is bound to, and then reloadData redraws
    // it.
    Bidders = auction->bidders;
    interestLabel->setText(biddingInterestText(*auction));
    // A count-up still running is replaced without resetting animateLastestPrice, so a bid that
    // arrives mid-count continues from the price already shown up to the new bid.
    if (animateBid_) animateBid_->invalidate();
    animateBid_ = scheduledTimer(kCountUpInterval, true, [this](Timer&) { animateLatestBid(); });
    biddingTableView->reloadData();
  }
  // The ticker fades out before the next step.
  if (tickerFade_) tickerFade_->invalidate();
  // Each step restarts the one-second fade; with steps 1.5 s apart, the ticker shows for about two
  // thirds of each interval.
  tickerFade_ = after(kTickerFade, [this] { showTicker(false); });
}

void NetworkBiddingViewController::animateLatestBid() {
  animateLastestPrice = countUpPrice(animateLastestPrice, latestBid);
  // Once the shown price is no longer below the bid, the timer is stopped and cleared, so the next
  // bid starts a fresh one. The label is still written with that final value.
  if (!(animateLastestPrice < latestBid) && animateBid_) {
    animateBid_->invalidate();
    animateBid_ = nullptr;
  }
  biddingPriceLabel->setText(wholeCurrencyFormatter().format(animateLastestPrice));
}

void NetworkBiddingViewController::completeButton() {
  tapBounceWithHaptic(saveButton);
  const ActionOutcome sale = runAction(game_, kCompleteSaleAction, {}, this);
  // The screen closes only on a true result; a failed action or a false result keeps it open with
  // the sale button still shown.
  if (sale.valueOr(false)) dismiss();
}

void NetworkBiddingViewController::closeButtonAction() {
  dismiss();
}

void NetworkBiddingViewController::showTicker(bool shown) {
  // Only visibility changes; the label keeps its space, so the price below does not move.
  biddingFeedLabel->setHidden(!shown);
}

}  // namespace lumora
