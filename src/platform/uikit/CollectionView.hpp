/*
 * Declares the collection view with its cell type, its data source and its delegate. The data
 * source supplies section and item counts and the cells; the delegate supplies item sizes and
 * hears about selection. Both are kept as plain pointers that the view never deletes. A cell type
 * is registered under an identifier, and the data source's cellForItemAt asks for a cell by that
 * same identifier through dequeueReusableCell.
 */
#pragma once

#include <QSize>

#include "platform/uikit/CellListView.hpp"

namespace lumora {

class CollectionView;

class CollectionViewCell : public ReusableCell {
  Q_OBJECT
 public:
  explicit CollectionViewCell(QWidget* parent = nullptr) : ReusableCell(parent) {}
};

class CollectionViewDataSource {
 public:
  virtual ~CollectionViewDataSource() = default;
  // A data source that does not override this has one section.
  virtual int numberOfSections(CollectionView&) { return 1; }
  virtual int numberOfItemsInSection(CollectionView& collection, int section) = 0;
  virtual CollectionViewCell* cellForItemAt(CollectionView& collection, IndexPath path) = 0;
};

class CollectionViewDelegate {
 public:
  virtual ~CollectionViewDelegate() = default;
  // An empty size: the collection's item size.
  virtual QSize sizeForItemAt(CollectionView&, IndexPath) { return {}; }
  virtual void didSelectItemAt(CollectionView&, IndexPath) {}
  virtual void didDeselectItemAt(CollectionView&, IndexPath) {}
};

// Items in a flow: rows that wrap (vertical) or one scrolling line (horizontal).
class CollectionView : public CellListView {
  Q_OBJECT
 public:
  enum class ScrollDirection { Vertical, Horizontal };
  explicit CollectionView(QWidget* parent = nullptr);

  // Stored, not owned: the object must outlive the view or be replaced. Passing nullptr makes the
  // view answer empty.
  void setDataSource(CollectionViewDataSource* dataSource) { dataSource_ = dataSource; }
  void setDelegate(CollectionViewDelegate* delegate) { delegate_ = delegate; }
  // Used only for items whose delegate answers an empty size, or when there is no delegate.
  void setItemSize(QSize size) { itemSize_ = size; }
  void setSpacing(int spacing) { spacing_ = spacing; }
  void setScrollDirection(ScrollDirection direction);

  // Each call of the stored factory makes a new Cell with no parent.
  template <class Cell>
  void registerCell(const std::string& reuseIdentifier) {
    CellListView::registerCell(reuseIdentifier, [] { return new Cell(); });
  }
  using CellListView::registerCell;
  CollectionViewCell* dequeueReusableCell(const std::string& reuseIdentifier, IndexPath path);
  template <class Cell>
  Cell* dequeueReusableCell(const std::string& reuseIdentifier, IndexPath path) {
    // nullptr when the cell that comes back is not a Cell.
    return dynamic_cast<Cell*>(dequeueReusableCell(reuseIdentifier, path));
  }
  // nullptr while the item has no cell built, for example out of view.
  CollectionViewCell* cellForItem(IndexPath path) const { return qobject_cast<CollectionViewCell*>(cellAt(path)); }
  int numberOfItems(int section) const { return itemCount(section); }
  // The same as a player's tap: returns false for an item that does not exist.
  bool tapItemAt(IndexPath path) { return tapItem(path); }

 protected:
  int dataSectionCount() override;
  int dataItemCount(int section) override;
  ReusableCell* dataCell(IndexPath path) override;
  QSize dataItemSize(IndexPath path, int availableWidth, bool& fitsContent) override;
  void notifySelect(IndexPath path) override;
  void notifyDeselect(IndexPath path) override;
  ReusableCell* makeDefaultCell() override { return new CollectionViewCell(); }

 private:
  CollectionViewDataSource* dataSource_ = nullptr;
  CollectionViewDelegate* delegate_ = nullptr;
  QSize itemSize_{100, 100};
};

}  // namespace lumora
