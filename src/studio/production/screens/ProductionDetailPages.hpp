#pragma once

#include <string>

class QVBoxLayout;
class QWidget;

namespace lumora {

class Button;
class Label;

// The dark pages of the studio's production screens. A detail page: a close button beside a
// two-line `headerLabel`, over a scrolling column.
struct StudioDetailPage {
  QVBoxLayout* column = nullptr;
  Button* close = nullptr;
  Label* header = nullptr;
};
StudioDetailPage makeStudioDetailPage(QWidget* screen);

// A sortable list: a close button beside the one-line `headerLabel`, then the screen's own rows
// (added to `column`), the purple `ratingButton` and blue `nameButton`, then its table.
struct StudioListPage {
  QVBoxLayout* column = nullptr;
  Button* close = nullptr;
  Label* header = nullptr;
  Button* ratingButton = nullptr;
  Button* nameButton = nullptr;
};
StudioListPage makeStudioListPage(QWidget* screen, const std::string& nameTitle,
                                  QWidget* aboveSorts = nullptr);

}  // namespace lumora
