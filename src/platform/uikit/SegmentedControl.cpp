/*
 * Paints a track split into equal-width segments, with the selected one as a tinted rounded
 * rectangle inset from the track, and maps a released click to a segment. Player taps go through
 * tapSegment, which reports through onValueChanged as a player action. The setters called from
 * code only store and repaint.
 */
#include "platform/uikit/SegmentedControl.hpp"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include "platform/uikit/PhoneWindow.hpp"
#include "platform/uikit/Style.hpp"
#include "platform/uikit/View.hpp"

namespace lumora {

SegmentedControl::SegmentedControl(std::vector<std::string> titles, QWidget* parent)
    : QWidget(parent),
      titles_(std::move(titles)),
      normalFont_(uiFont("Avenir Next Medium", 13)),
      selectedFont_(uiFont("Avenir Next Demi Bold", 13)) {
  setMinimumHeight(32);
  setCursor(Qt::PointingHandCursor);
}

void SegmentedControl::setTitles(std::vector<std::string> titles) {
  titles_ = std::move(titles);
  // The selection falls back when the titles shrink past it: selected 3 with two new titles
  // becomes 0, and with no titles it becomes -1.
  if (selected_ >= int(titles_.size())) selected_ = titles_.empty() ? -1 : 0;
  update();
}

void SegmentedControl::setSelectedSegmentIndex(int index) {
  // -1 is accepted and means nothing is selected; other out-of-range indices are ignored.
  if (index < -1 || index >= int(titles_.size())) return;
  selected_ = index;
  update();
}

std::string SegmentedControl::selectedTitle() const {
  return selected_ >= 0 && selected_ < int(titles_.size()) ? titles_[std::size_t(selected_)] : std::string();
}

void SegmentedControl::setSelectedSegmentTintColor(const QColor& color) {
  tint_ = color;
  update();
}

void SegmentedControl::setTitleAttributes(const QFont& font, const QColor& color, bool forSelected) {
  (forSelected ? selectedFont_ : normalFont_) = font;
  (forSelected ? selectedColor_ : normalColor_) = color;
  update();
}

void SegmentedControl::tapSegment(int index) {
  if (!isEnabled() || index < 0 || index >= int(titles_.size())) return;
  selected_ = index;
  update();
  if (onValueChanged) runAsAction(this, onValueChanged);
}

void SegmentedControl::mouseReleaseEvent(QMouseEvent* event) {
  if (titles_.empty() || !rect().contains(event->position().toPoint())) return;
  // The x position is scaled by segment count over width, so with a width of 200 and three titles,
  // x 150 gives segment 2. max(1, width) avoids dividing by zero, and the clamp catches x at the
  // right edge.
  const int index = int(event->position().x() * double(titles_.size()) / std::max(1, width()));
  tapSegment(std::clamp(index, 0, int(titles_.size()) - 1));
}

QRectF SegmentedControl::segmentRect(int index) const {
  // The same half-pixel inset as in paintEvent keeps the segments aligned with the drawn track.
  const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const double w = bounds.width() / double(std::max<std::size_t>(1, titles_.size()));
  return QRectF(bounds.left() + w * index, bounds.top(), w, bounds.height());
}

QRectF SegmentedControl::titleRect(int index) const {
  if (index < 0 || index >= int(titles_.size())) return {};
  // The title is measured in the font of its own state, since selected and normal titles may use
  // different fonts.
  const QFontMetricsF metrics(titleFont(index == selected_));
  const QRectF segment = segmentRect(index);
  const QSizeF size(metrics.horizontalAdvance(QString::fromStdString(titles_[std::size_t(index)])), metrics.height());
  return QRectF(segment.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

QColor SegmentedControl::trackColor() const {
  // The normal titles are the screen's; the track is the control's own, so it gives way.
  constexpr double kTitleContrast = 4.6;
  // The system grey at alpha 30 is blended over the page colour behind the control. It is kept
  // only if the normal titles reach a contrast of 4.6 on it.
  const QColor track = colorOver(QColor(118, 118, 128, 30), pageColorBehind(*this));
  return contrastOf(track, normalColor_) >= kTitleContrast ? track
                                                           : legibleColorOn(track, normalColor_, kTitleContrast);
}

void SegmentedControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  applyWidgetScale(painter, *this);
  const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(Qt::NoPen);
  painter.setBrush(trackColor());
  painter.drawRoundedRect(bounds, 8, 8);
  for (int i = 0; i < int(titles_.size()); ++i) {
    const QRectF segment = segmentRect(i);
    const bool selected = i == selected_;
    if (selected) {
      painter.setBrush(tint_);
      // Inset by 2 with radius 7, the selection sits just inside the track's radius of 8.
      painter.drawRoundedRect(segment.adjusted(2, 2, -2, -2), 7, 7);
    }
    if (!drawsText_) continue;
    painter.setFont(titleFont(selected));
    painter.setPen(titleColor(selected));
    drawTextLine(painter, segment, Qt::AlignCenter, QString::fromStdString(titles_[std::size_t(i)]));
    // The pen is reset so that the next selection fill is drawn without an outline.
    painter.setPen(Qt::NoPen);
  }
}

}  // namespace lumora
