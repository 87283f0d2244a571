/*
 * A fixed 51×31 on/off switch that paints a rounded track, tinted when on, and a white knob. A
 * release inside it calls toggle, which flips the state and reports through onValueChanged; setOn
 * changes the state silently.
 */
#include "platform/uikit/Switch.hpp"

#include <QMouseEvent>
#include <QPainter>

#include "platform/uikit/PhoneWindow.hpp"

namespace lumora {

Switch::Switch(QWidget* parent) : QWidget(parent) {
  setFixedSize(51, 31);
  setCursor(Qt::PointingHandCursor);
}

void Switch::setOn(bool on) {
  on_ = on;
  update();
}

void Switch::setOnTintColor(const QColor& color) {
  onTint_ = color;
  update();
}

void Switch::toggle() {
  // A disabled switch neither flips nor reports.
  if (!isEnabled()) return;
  on_ = !on_;
  update();
  if (onValueChanged) runAsAction(this, onValueChanged);
}

void Switch::mouseReleaseEvent(QMouseEvent* event) {
  // A press dragged out before release does not toggle.
  if (rect().contains(event->position().toPoint())) toggle();
}

void Switch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(on_ ? onTint_ : QColor(120, 120, 128, 50));
  painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
  painter.setBrush(Qt::white);
  // The knob is 4 pixels smaller than the height, leaving 2-pixel margins: at height 31 it is 27
  // across, at x 22 when on.
  const double d = height() - 4;
  painter.drawEllipse(QRectF(on_ ? width() - d - 2 : 2, 2, d, d));
}

}  // namespace lumora
