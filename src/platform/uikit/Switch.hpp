#pragma once

#include <QWidget>
#include <functional>

namespace lumora {

// An on/off switch. A tap flips it and reports the change.
class Switch : public QWidget {
  Q_OBJECT
 public:
  explicit Switch(QWidget* parent = nullptr);

  bool isOn() const { return on_; }
  void setOn(bool on);
  void setOnTintColor(const QColor& color);
  std::function<void()> onValueChanged;
  void toggle();  // what a tap does

  QSize sizeHint() const override { return QSize(51, 31); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool on_ = false;
  QColor onTint_{52, 199, 89};
};

}  // namespace lumora
