/*
 * Draws a rounded track across the whole widget with the tint over the leading fraction given by
 * the progress value. Each setter stores its value and asks for a repaint.
 */
#include "platform/uikit/ProgressView.hpp"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/foundation/Numbers.hpp"

namespace lumora {

ProgressView::ProgressView(QWidget* parent) : QWidget(parent) { setMinimumHeight(4); }

void ProgressView::setProgress(double progress) {
  progress_ = isNotANumber(progress) ? 0.0 : std::clamp(progress, 0.0, 1.0);
  update();
}

void ProgressView::setProgressTintColor(const QColor& color) {
  tint_ = color;
  update();
}

void ProgressView::setTrackTintColor(const QColor& color) {
  track_ = color;
  update();
}

void ProgressView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  // Half the height as corner radius makes both ends fully round; at progress 0 the tint rectangle
  // has zero width and nothing shows.
  const double r = height() / 2.0;
  painter.setBrush(track_);
  painter.drawRoundedRect(QRectF(rect()), r, r);
  painter.setBrush(tint_);
  painter.drawRoundedRect(QRectF(0, 0, width() * progress_, height()), r, r);
}

}  // namespace lumora
