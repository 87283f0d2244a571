/*
 * Builds the episode cell as one row, with an episode title label and a viewership figure label.
 */
#include "career/database/screens/ImbdEpisodeRatingTableViewCell.hpp"

#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

ImbdEpisodeRatingTableViewCell::ImbdEpisodeRatingTableViewCell(QWidget* parent) : TableViewCell(parent) {
  makeTitleAndFigureRow(this, episodeLabel, "episodeLabel", viewershipLabel, "viewershipLabel");
}

}  // namespace lumora
