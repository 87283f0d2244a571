/*
 * Builds table rows and routes a table's questions to its data source and delegate. A
 * TableViewCell creates its text and detail labels on first request and places them in
 * resizeEvent, leaving a right margin of 16 pixels, or 40 when an accessory (checkmark or chevron)
 * is drawn. TableView overrides CellListView's data hooks: counts, cells and headers come from the
 * data source, row heights and selection news from the delegate. Without a data source the table
 * has no sections, cells or headers.
 */
#include "platform/uikit/TableView.hpp"

#include <QPainter>

#include "platform/uikit/Label.hpp"
#include "platform/uikit/SymbolImages.hpp"

namespace lumora {

TableViewCell::TableViewCell(QWidget* parent) : ReusableCell(parent) {
  setBackgroundColor(QColor(Qt::white));
}

Label* TableViewCell::textLabel() {
  if (!text_) {
    text_ = new Label(this);
    text_->setObjectName(QStringLiteral("textLabel"));
    text_->show();
    // Passing no event lays the new label out at once without running the base class's resize
    // handling.
    resizeEvent(nullptr);
  }
  return text_;
}

Label* TableViewCell::detailTextLabel() {
  if (!detail_) {
    detail_ = new Label(this);
    detail_->setObjectName(QStringLiteral("detailTextLabel"));
    detail_->setFont(uiFont("Avenir Next Regular", 13));
    detail_->setTextColor(QColor(99, 99, 102));
    detail_->show();
    resizeEvent(nullptr);
  }
  return detail_;
}

void TableViewCell::setAccessory(Accessory accessory) {
  accessory_ = accessory;
  update();
}

int TableViewCell::contentHeightForWidth(int width) const {
  if (layout()) return ReusableCell::contentHeightForWidth(width);
  // 16 pixels on the left, and on the right 16 or 40 with an accessory: at width 320 with a
  // checkmark, the labels get 264.
  const int textWidth = width - 16 - (accessory_ == Accessory::None ? 16 : 40);
  auto need = [&](const Label* label) { return label ? label->heightForWidth(textWidth) : 0; };
  // The built-in labels share the row: the text in the top half and the detail in the bottom.
  if (text_ && detail_) return 2 * std::max(need(text_) + 2, need(detail_) + 4);
  return need(text_);
}

void TableViewCell::resizeEvent(QResizeEvent* event) {
  if (event) ReusableCell::resizeEvent(event);
  const int right = accessory_ == Accessory::None ? 16 : 40;
  if (text_ && detail_) {
    text_->setGeometry(16, 4, width() - 16 - right, height() / 2 - 2);
    detail_->setGeometry(16, height() / 2, width() - 16 - right, height() / 2 - 4);
  } else if (text_) {
    text_->setGeometry(16, 0, width() - 16 - right, height());
  }
}

void TableViewCell::paintEvent(QPaintEvent* event) {
  ReusableCell::paintEvent(event);
  if (accessory_ == Accessory::None) return;
  QPainter painter(this);
  // A 24-pixel square whose right edge is 12 pixels from the cell's, centred vertically; the
  // disclosure indicator is drawn as a grey chevron.
  drawSymbol(painter, QRectF(width() - 36, (height() - 24) / 2.0, 24, 24),
             accessory_ == Accessory::Checkmark ? "checkmark" : "chevron.right",
             accessory_ == Accessory::Checkmark ? QColor(0, 122, 255) : QColor(199, 199, 204));
}

TableView::TableView(QWidget* parent) : CellListView(parent) {}

TableViewCell* TableView::dequeueReusableCell(const std::string& reuseIdentifier, IndexPath path) {
  // Null when the dequeued cell is not a TableViewCell.
  return qobject_cast<TableViewCell*>(dequeue(reuseIdentifier, path));
}

int TableView::dataSectionCount() {
  return dataSource_ ? dataSource_->numberOfSections(*this) : 0;
}
int TableView::dataItemCount(int section) {
  return dataSource_ ? dataSource_->numberOfRowsInSection(*this, section) : 0;
}
ReusableCell* TableView::dataCell(IndexPath path) {
  return dataSource_ ? dataSource_->cellForRowAt(*this, path) : nullptr;
}

QSize TableView::dataItemSize(IndexPath path, int availableWidth, bool& fitsContent) {
  double h = delegate_ ? delegate_->heightForRowAt(*this, path) : -1;
  if (h < 0) h = rowHeight_;
  // The height falls back from the delegate to rowHeight_; only a negative row height
  // (kAutomaticDimension) asks for fitting to content, and then the estimate sizes the row until
  // it is built. 43.6 rounds to 44.
  fitsContent = h < 0;
  if (fitsContent) h = estimatedRowHeight_;
  return QSize(availableWidth, int(h + 0.5));
}

std::string TableView::dataHeader(int section) {
  return dataSource_ ? dataSource_->titleForHeaderInSection(*this, section) : std::string();
}

void TableView::notifySelect(IndexPath path) {
  if (delegate_) delegate_->didSelectRowAt(*this, path);
}

void TableView::notifyDeselect(IndexPath path) {
  if (delegate_) delegate_->didDeselectRowAt(*this, path);
}

}  // namespace lumora
