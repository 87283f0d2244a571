/*
 * Declares the syndication detail screen: its built widgets as public pointers, the game it reads
 * through, and the offers that back its table.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/uikit/ViewController.hpp"
#include "studio/finance/SyndicationList.hpp"
#include "studio/finance/screens/SyndicationTableViewCell.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Game;
class Label;
class TableView;

// A title's syndication: its summary, the networks' offers and the history of its deals.
class SyndicationDetailViewController : public ViewController {
 public:
  explicit SyndicationDetailViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void closeButton();

  TableView* syndicationOfferTableView = nullptr;
  Label* headerLabel = nullptr;
  Label* descriptionLabel = nullptr;
  Label* offerTitleLabel = nullptr;
  Label* historicalLabel = nullptr;
  Label* historicalTitleLabel = nullptr;

 private:
  // The screen keeps only a reference, so the game must outlive it; it supplies the selected film
  // id and runs the detail action.
  Game& game_;
  // Offers copied from the detail; the record list is bound to this vector.
  std::vector<SyndicationOffer> offers_;
  // Created in viewDidLoad; it holds the binding of the offer table to offers_.
  std::unique_ptr<RecordList<SyndicationOffer, SyndicationOfferTableViewCell>> list_;
};

}  // namespace lumora
