#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Label;

// One achievement: its emoji, title and description, and a check mark once completed.
class AchievementTableViewCell : public TableViewCell {
 public:
  explicit AchievementTableViewCell(QWidget* parent = nullptr);

  Label* titleLabel = nullptr;
  Label* descriptionLabel = nullptr;
  Label* emojiLabel = nullptr;
  Label* achievementCategory = nullptr;
  Label* checkmarkLabel = nullptr;
};

}  // namespace lumora
