/*
 * Reuses the active-audition row for screenplays, hiding its boost preview label and clearing that
 * label's object name.
 */
#include "studio/development/screens/ScreenplayPortfolioTableViewCell.hpp"

#include "platform/uikit/ImageView.hpp"

namespace lumora {

ScreenplayPortfolioTableViewCell::ScreenplayPortfolioTableViewCell(QWidget* parent)
    : ActiveAuditionTableViewCell(parent) {
  boostPreviewLabel->hide();
  boostPreviewLabel->setObjectName(QString());
}

}  // namespace lumora
