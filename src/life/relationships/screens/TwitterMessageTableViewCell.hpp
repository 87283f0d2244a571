#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class Button;
class ImageView;
class Label;
class View;

// One post of the social profile: the poster's picture, the title text (name, mark, handle,
// age, then the post), the pinned mark, the three counts and, on the player's own posts, the
// option menu.
class TwitterMessageTableViewCell : public TableViewCell {
 public:
  explicit TwitterMessageTableViewCell(QWidget* parent = nullptr);

  Label* titleLabel = nullptr;
  Label* messageLabel = nullptr;
  Label* retweetLabel = nullptr;
  Label* likeLabel = nullptr;
  Label* pinnedTitleLabel = nullptr;
  Button* optionButton = nullptr;
  ImageView* profilePicture = nullptr;
  View* profilePictureView = nullptr;
  View* statsView = nullptr;
};

}  // namespace lumora
