#include "platform/uikit/SegmentedControl.hpp"

#include <QMouseEvent>
#include <QPainter>

#include "platform/uikit/PhoneWindow.hpp"
#include "platform/uikit/Style.hpp"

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
  if (selected_ >= int(titles_.size())) selected_ = titles_.empty() ? -1 : 0;
  update();
}

void SegmentedControl::setSelectedSegmentIndex(int index) {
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
  const int index = int(event->position().x() * double(titles_.size()) / std::max(1, width()));
  tapSegment(std::clamp(index, 0, int(titles_.size()) - 1));
}

void SegmentedControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  applyWidgetScale(painter, *this);
  const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(118, 118, 128, 30));
  painter.drawRoundedRect(bounds, 8, 8);
  if (titles_.empty()) return;
  const double w = bounds.width() / double(titles_.size());
  for (std::size_t i = 0; i < titles_.size(); ++i) {
    QRectF segment(bounds.left() + w * double(i), bounds.top(), w, bounds.height());
    const bool selected = int(i) == selected_;
    if (selected) {
      painter.setBrush(tint_);
      painter.drawRoundedRect(segment.adjusted(2, 2, -2, -2), 7, 7);
    }
    painter.setFont(selected ? selectedFont_ : normalFont_);
    painter.setPen(selected ? selectedColor_ : normalColor_);
    drawTextLine(painter, segment, Qt::AlignCenter, QString::fromStdString(titles_[i]));
    painter.setPen(Qt::NoPen);
  }
}

}  // namespace lumora
