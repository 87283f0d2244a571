/*
 * Declares the episode ratings screen. It holds the raw ratings records and the rows derived from
 * them; only the rows are bound to the table. Its widgets are created in loadView.
 */
#pragma once

#include <memory>
#include <vector>

#include "career/database/EpisodeRatings.hpp"
#include "career/database/screens/ImbdEpisodeRatingTableViewCell.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/ViewController.hpp"
#include "state/Game.hpp"
#include "theme/Theme.hpp"
#include "ui/common/screens/RecordList.hpp"

namespace lumora {

class Label;

// A series season's viewers, episode by episode, each with its change from the row above.
class ImbdEpisodeRatingsViewController : public ViewController {
 public:
  using RatingsCopy = lumora::RatingsCopy;

  explicit ImbdEpisodeRatingsViewController(Game& game);

  void loadView() override;
  void viewDidLoad() override;
  void buildPage();
  void closeButton();

  TableView* imbdEpisodeRatingTableView = nullptr;
  Label* headerLabel = nullptr;
  Label* budgetLabel = nullptr;
  Label* budgetDetailLabel = nullptr;
  Label* openingWeekendByCountryLabel = nullptr;
  const Color blackUI = palette::blackUI;
  // Raw ratings records for the selected title, which episodeRows turns into displayed rows.
  std::vector<Ratings> allEpisodeRatings;
  // Formats viewer counts as whole numbers for every row.
  NumberFormatter decimalformatter;
  // Displayed rows. Each row from index 1 on is compared with the one before it.
  std::vector<RatingsCopy> allRatingsCopy;

 private:
  // Owns the binding of the table to allRatingsCopy.
  std::unique_ptr<RecordList<RatingsCopy, ImbdEpisodeRatingTableViewCell>> episodeList_;
  // Held by reference, so the Game must outlive this controller.
  Game& game_;
};

}  // namespace lumora
