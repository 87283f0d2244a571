#pragma once

#include <vector>

#include "platform/uikit/TableView.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "ui/common/screens/Theme.hpp"

namespace lumora {

class Label;

// Every screen credit of the player, newest first, with the counts of credits and commercials.
class ImbdAllFilmographyViewController : public ViewController,
                                         public TableViewDataSource,
                                         public TableViewDelegate {
  Q_OBJECT
 public:
  explicit ImbdAllFilmographyViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void buildFilmography();
  void closeButton();

  int numberOfRowsInSection(TableView& table, int section) override;
  TableViewCell* cellForRowAt(TableView& table, IndexPath path) override;
  double heightForRowAt(TableView& table, IndexPath path) override;
  void didSelectRowAt(TableView& table, IndexPath path) override;

  TableView* imbdTableView = nullptr;
  Label* headerLabel = nullptr;
  Label* numberOfTitlesLabel = nullptr;
  Label* actorTitleLabel = nullptr;
  const Color blackUI = palette::blackUI;
  const Color yellowUI = palette::yellowUI;
  std::vector<Film> allFilmography;
  std::vector<Film> allCommercialCredits;

 private:
  Game& game_;
};

}  // namespace lumora
