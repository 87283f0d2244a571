#pragma once

#include "career/auditions/screens/ActiveAuditionTableViewCell.hpp"

namespace lumora {

// One studio title: title, rating and kind on the left; the stage, the weeks to go or the year,
// the rating bar and the boost preview on the right. The same row as the audition tracker's.
class MovieStudioPortfolioTableViewCell : public ActiveAuditionTableViewCell {
 public:
  using ActiveAuditionTableViewCell::ActiveAuditionTableViewCell;
};

}  // namespace lumora
