#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Label;

// One episode: its name and its viewers with the change.
class ImbdEpisodeRatingTableViewCell : public TableViewCell {
 public:
  explicit ImbdEpisodeRatingTableViewCell(QWidget* parent = nullptr);

  Label* episodeLabel = nullptr;
  Label* viewershipLabel = nullptr;
};

}  // namespace lumora
