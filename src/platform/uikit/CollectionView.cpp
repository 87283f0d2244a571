/*
 * Connects the generic cell list to a collection's data source and delegate. Each hook answers
 * empty or does nothing while the matching object is unset: no sections, no items, no cells, the
 * default item size and no selection calls.
 */
#include "platform/uikit/CollectionView.hpp"

namespace lumora {

// Switches the shared list into flow layout, so items wrap in rows, with 10 points between items
// until setSpacing changes it.
CollectionView::CollectionView(QWidget* parent) : CellListView(parent) {
  flow_ = true;
  spacing_ = 10;
}

void CollectionView::setScrollDirection(ScrollDirection direction) {
  horizontal_ = direction == ScrollDirection::Horizontal;
  // A vertical collection never shows a horizontal scroll bar; a horizontal one shows it only when
  // the line is wider than the view.
  setHorizontalScrollBarPolicy(horizontal_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

CollectionViewCell* CollectionView::dequeueReusableCell(const std::string& reuseIdentifier, IndexPath path) {
  return qobject_cast<CollectionViewCell*>(dequeue(reuseIdentifier, path));
}

int CollectionView::dataSectionCount() { return dataSource_ ? dataSource_->numberOfSections(*this) : 0; }
int CollectionView::dataItemCount(int section) {
  return dataSource_ ? dataSource_->numberOfItemsInSection(*this, section) : 0;
}
ReusableCell* CollectionView::dataCell(IndexPath path) {
  return dataSource_ ? dataSource_->cellForItemAt(*this, path) : nullptr;
}

// The width and fitsContent go unused: a collection item keeps the size it is given and never
// grows to its content.
QSize CollectionView::dataItemSize(IndexPath path, int, bool&) {
  QSize size = delegate_ ? delegate_->sizeForItemAt(*this, path) : QSize();
  // A missing delegate and any empty answer both mean the collection's item size: a delegate
  // answer of QSize(0, 50) is empty, so the item gets 100×100 by default.
  return size.isEmpty() ? itemSize_ : size;
}

void CollectionView::notifySelect(IndexPath path) {
  if (delegate_) delegate_->didSelectItemAt(*this, path);
}

void CollectionView::notifyDeselect(IndexPath path) {
  if (delegate_) delegate_->didDeselectItemAt(*this, path);
}

}  // namespace lumora
