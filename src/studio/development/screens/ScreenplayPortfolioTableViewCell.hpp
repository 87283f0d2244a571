#pragma once

#include "career/auditions/screens/ActiveAuditionTableViewCell.hpp"

namespace lumora {

// One screenplay of the portfolio: title, quality and kind on the left; the stage, the weeks of
// writing left and the quality bar on the right. The tracker's row, without its boost symbol.
class ScreenplayPortfolioTableViewCell : public ActiveAuditionTableViewCell {
 public:
  explicit ScreenplayPortfolioTableViewCell(QWidget* parent = nullptr);
};

}  // namespace lumora
