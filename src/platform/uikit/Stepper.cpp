/*
 * Holds a value clamped to a range, moved by one step when the player releases on the left (minus)
 * or right (plus) half. Player changes go through changeTo, which reports through onValueChanged;
 * setValue and setRange only clamp and repaint.
 */
#include "platform/uikit/Stepper.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/uikit/PhoneWindow.hpp"
#include "platform/uikit/Style.hpp"

namespace lumora {

Stepper::Stepper(QWidget* parent) : QWidget(parent) {
  setFixedSize(94, 32);
  setCursor(Qt::PointingHandCursor);
}

void Stepper::setValue(double value) {
  value_ = std::clamp(value, min_, max_);
  update();
}

void Stepper::setRange(double minimum, double maximum) {
  min_ = minimum;
  // A maximum below the minimum collapses the range onto the minimum: setRange(10, 5) gives
  // 10...10, and the value is clamped again.
  max_ = std::max(minimum, maximum);
  setValue(value_);
}

void Stepper::step(int direction) { changeTo(value_ + (direction < 0 ? -step_ : step_)); }

void Stepper::changeTo(double value) {
  if (!isEnabled()) return;
  const double next = std::clamp(value, min_, max_);
  // A change that clamps to the current value is not reported: at the maximum of 100, plus does
  // nothing.
  if (next == value_) return;
  value_ = next;
  update();
  if (onValueChanged) runAsAction(this, onValueChanged);
}

void Stepper::mouseReleaseEvent(QMouseEvent* event) {
  // Releases outside the widget are ignored.
  if (rect().contains(event->position().toPoint())) step(event->position().x() < width() / 2.0 ? -1 : 1);
}

void Stepper::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(118, 118, 128, 30));
  painter.drawRoundedRect(QRectF(rect()), 8, 8);
  painter.setPen(Qt::black);
  painter.setFont(uiFont("Avenir Next Medium", 20));
  painter.drawText(QRectF(0, 0, width() / 2.0, height()), Qt::AlignCenter, QStringLiteral("−"));
  painter.drawText(QRectF(width() / 2.0, 0, width() / 2.0, height()), Qt::AlignCenter, QStringLiteral("+"));
  painter.drawLine(QPointF(width() / 2.0, 6), QPointF(width() / 2.0, height() - 6));
}

}  // namespace lumora
