#pragma once

#include <QProxyStyle>

namespace lumora {

// The phone's look for what Qt draws itself: scroll areas scroll by dragging, and their
// scroll bars are thin overlays that show while the content moves, with no arrows and no
// reserved margin. Set once on the application, so every list and scrolling page has it.
class PhoneStyle : public QProxyStyle {
  Q_OBJECT
 public:
  PhoneStyle();

  int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
  void polish(QWidget* widget) override;
  void unpolish(QWidget* widget) override;
  using QProxyStyle::polish;
  using QProxyStyle::unpolish;
};

}  // namespace lumora
