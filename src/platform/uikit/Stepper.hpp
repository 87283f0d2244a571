#pragma once

#include <QWidget>
#include <functional>

namespace lumora {

// A minus/plus pair that moves a value by a step within bounds.
class Stepper : public QWidget {
  Q_OBJECT
 public:
  explicit Stepper(QWidget* parent = nullptr);

  double value() const { return value_; }
  void setValue(double value);  // clamped; reports nothing
  void setRange(double minimum, double maximum);
  void setStepValue(double step) { step_ = step; }
  double minimumValue() const { return min_; }
  double maximumValue() const { return max_; }
  std::function<void()> onValueChanged;
  // What a tap on minus (-1) or plus (+1) does.
  void step(int direction);
  // A player's change to an exact value (the scenario driver's "select").
  void changeTo(double value);

  QSize sizeHint() const override { return QSize(94, 32); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  double value_ = 0, min_ = 0, max_ = 100, step_ = 1;
};

}  // namespace lumora
