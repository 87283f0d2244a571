/*
 * Declares the filmography screen. Its widgets are created in loadView, and buildFilmography fills
 * both credit vectors. Only allFilmography is bound to the table; the commercial credits are used
 * only for their count.
 */
#pragma once

#include <memory>
#include <vector>

#include "career/database/screens/ImbdTableViewCell.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Label;

// Every screen credit of the player, newest first, with the counts of credits and commercials.
class ImbdAllFilmographyViewController : public ViewController {
 public:
  explicit ImbdAllFilmographyViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  // Writes to headerLabel, numberOfTitlesLabel and actorTitleLabel, so it can only run after
  // loadView.
  void buildFilmography();
  void closeButton();

  TableView* imbdTableView = nullptr;
  Label* headerLabel = nullptr;
  Label* numberOfTitlesLabel = nullptr;
  Label* actorTitleLabel = nullptr;
  const Color blackUI = palette::blackUI;
  const Color yellowUI = palette::yellowUI;
  std::vector<Film> allFilmography;
  std::vector<Film> allCommercialCredits;

 private:
  // Owns the binding of the table to allFilmography, including the row-selection handler.
  std::unique_ptr<RecordList<Film, ImbdTableViewCell>> creditsList_;
  // Held by reference, so the Game must outlive this controller.
  Game& game_;
};

}  // namespace lumora
