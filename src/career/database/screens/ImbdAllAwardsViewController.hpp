#pragma once

#include <vector>

#include "platform/uikit/TableView.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"

namespace lumora {

class Label;

// The player's awards, or one title's, with their shows, categories and years.
class ImbdAllAwardsViewController : public ViewController,
                                    public TableViewDataSource,
                                    public TableViewDelegate {
  Q_OBJECT
 public:
  explicit ImbdAllAwardsViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void closeButton();

  int numberOfRowsInSection(TableView& table, int section) override;
  TableViewCell* cellForRowAt(TableView& table, IndexPath path) override;
  double heightForRowAt(TableView& table, IndexPath path) override;

  TableView* imbdAllAwardTableView = nullptr;
  Label* headerLabel = nullptr;
  Label* actorTitleLabel = nullptr;
  Label* subHeaderLabel = nullptr;
  const Color blackUI{0, 0, 0, 1};
  std::vector<Award> allAwards;

 private:
  Game& game_;
};

}  // namespace lumora
