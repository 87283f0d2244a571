#pragma once

#include "platform/uikit/TableView.hpp"

namespace lumora {

class ImageView;
class Label;
class ProgressView;
class View;

// One role of the audition tracker: title, score and terms on the left; the status word, the
// weeks to go, the rating bar and the boost preview on the right.
class ActiveAuditionTableViewCell : public TableViewCell {
 public:
  explicit ActiveAuditionTableViewCell(QWidget* parent = nullptr);

  Label* descriptionLabel = nullptr;
  View* filmView = nullptr;
  // The status word, in a rounded pill of its own (`stagePill`) with room at its ends: the word
  // once filled the pill from edge to edge and the corners cut its first and last letters.
  View* stagePill = nullptr;
  Label* stageLabel = nullptr;
  Label* numberLabel = nullptr;
  ProgressView* progressBar = nullptr;
  Label* descriptionSubLabel = nullptr;
  Label* numberSubLabel = nullptr;
  ImageView* boostPreviewLabel = nullptr;
};

}  // namespace lumora
