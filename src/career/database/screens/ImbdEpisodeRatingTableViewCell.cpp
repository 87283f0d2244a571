#include "career/database/screens/ImbdEpisodeRatingTableViewCell.hpp"

#include <QHBoxLayout>

#include "ui/common/screens/ScreenKit.hpp"

namespace lumora {

using namespace kit;

ImbdEpisodeRatingTableViewCell::ImbdEpisodeRatingTableViewCell(QWidget* parent) : TableViewCell(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(16, 4, 16, 4);
  layout->setSpacing(8);
  episodeLabel = darkLabel(this, "episodeLabel", 1);
  layout->addWidget(episodeLabel, 1);
  viewershipLabel = darkLabel(this, "viewershipLabel", 1);
  layout->addWidget(viewershipLabel);
  viewershipLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace lumora
