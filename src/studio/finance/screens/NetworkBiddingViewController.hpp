#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/uikit/ViewController.hpp"
#include "studio/finance/NetworkBidding.hpp"
#include "studio/finance/screens/BiddingTableViewCell.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Button;
class Game;
class Label;
class TableView;
class View;

// The live auction of a studio series: a step every 1.5 s, each new bid counted up on the
// price. The screen is left only by completing the sale.
class NetworkBiddingViewController : public ViewController {
 public:
  explicit NetworkBiddingViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void viewWillDisappear() override;
  void startBidding();
  void bidTick();
  void animateLatestBid();
  void completeButton();
  void closeButtonAction();

  Label* headerLabel = nullptr;
  Label* descriptionLabel = nullptr;
  View* biddingView = nullptr;
  Label* biddingFeedLabel = nullptr;
  Label* biddingPriceLabel = nullptr;
  Label* highestBidLabel = nullptr;
  Label* topBidderLabel = nullptr;
  Label* interestLabel = nullptr;
  TableView* biddingTableView = nullptr;
  Button* saveButton = nullptr;
  Button* closeButton = nullptr;

  std::vector<Bidder> Bidders;
  double animateLastestPrice = 0.0;
  double latestBid = 0.0;

 private:
  void showTicker(bool shown);

  Game& game_;
  Timer* auctionTimer_ = nullptr;
  Timer* animateBid_ = nullptr;
  Timer* tickerFade_ = nullptr;
  std::unique_ptr<RecordList<Bidder, BiddingTableViewCell>> rows_;
};

}  // namespace lumora
