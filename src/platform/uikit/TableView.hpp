/*
 * Declares a table of sectioned rows in the phone's style on top of CellListView. The table asks a
 * TableViewDataSource for its shape and cells and a TableViewDelegate for row heights, and tells
 * the delegate of selections. Both are held as bare pointers set by the caller. Rows are
 * TableViewCell, made through registered factories and reused by identifier. Row height comes from
 * the delegate, else the table's fixed height (44 unless set), else, at kAutomaticDimension, the
 * cell's content with an estimate until it is built.
 */
#pragma once

#include <string>

#include "platform/uikit/CellListView.hpp"

namespace lumora {

class Label;
class TableView;

// A table row. The plain style offers a text label and a detail label.
class TableViewCell : public ReusableCell {
  Q_OBJECT
 public:
  // The accessory sets the labels' right margin and the symbol drawn at the right edge.
  enum class Accessory { None, Checkmark, DisclosureIndicator };
  explicit TableViewCell(QWidget* parent = nullptr);

  Label* textLabel();
  Label* detailTextLabel();
  void setAccessory(Accessory accessory);
  Accessory accessory() const { return accessory_; }
  int contentHeightForWidth(int width) const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  Label* text_ = nullptr;
  Label* detail_ = nullptr;
  Accessory accessory_ = Accessory::None;
};

// Supplies a table's rows; unless overridden it gives one section with no header title.
class TableViewDataSource {
 public:
  virtual ~TableViewDataSource() = default;
  virtual int numberOfSections(TableView&) { return 1; }
  virtual int numberOfRowsInSection(TableView& table, int section) = 0;
  virtual TableViewCell* cellForRowAt(TableView& table, IndexPath path) = 0;
  virtual std::string titleForHeaderInSection(TableView&, int) { return {}; }
};

// Hears of the table's rows; every method has a default, so a delegate overrides only what it
// needs.
class TableViewDelegate {
 public:
  virtual ~TableViewDelegate() = default;
  // Negative: the table's row height.
  virtual double heightForRowAt(TableView&, IndexPath) { return -1; }
  virtual void didSelectRowAt(TableView&, IndexPath) {}
  virtual void didDeselectRowAt(TableView&, IndexPath) {}
};

// A table of rows in sections, filled by a data source; a delegate hears of selections.
class TableView : public CellListView {
  Q_OBJECT
 public:
  explicit TableView(QWidget* parent = nullptr);

  // Stored as given and never deleted here, so the source must live as long as the table uses it.
  void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
  void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }
  // Rows as tall as their content, with `estimatedRowHeight` for a row not yet built.
  static constexpr double kAutomaticDimension = -1;
  void setRowHeight(double height) { rowHeight_ = height; }
  double rowHeight() const { return rowHeight_; }
  void setEstimatedRowHeight(double height) { estimatedRowHeight_ = height; }

  template <class Cell>
  void registerCell(const std::string& reuseIdentifier) {
    // The factory makes each cell with no parent.
    CellListView::registerCell(reuseIdentifier, [] { return new Cell(); });
  }
  using CellListView::registerCell;
  TableViewCell* dequeueReusableCell(const std::string& reuseIdentifier, IndexPath path);
  template <class Cell>
  Cell* dequeueReusableCell(const std::string& reuseIdentifier, IndexPath path) {
    // Null when the dequeued cell is not a TableViewCell or not of type Cell.
    return dynamic_cast<Cell*>(dequeueReusableCell(reuseIdentifier, path));
  }
  TableViewCell* cellForRow(IndexPath path) const { return qobject_cast<TableViewCell*>(cellAt(path)); }
  int numberOfRows(int section) const { return itemCount(section); }

  void selectRow(IndexPath path) { selectItem(path); }
  void deselectRow(IndexPath path) { deselectItem(path); }
  std::vector<IndexPath> indexPathsForSelectedRows() const { return selectedIndexPaths(); }
  bool tapRow(IndexPath path) { return tapItem(path); }

 protected:
  int dataSectionCount() override;
  int dataItemCount(int section) override;
  ReusableCell* dataCell(IndexPath path) override;
  QSize dataItemSize(IndexPath path, int availableWidth, bool& fitsContent) override;
  std::string dataHeader(int section) override;
  void notifySelect(IndexPath path) override;
  void notifyDeselect(IndexPath path) override;
  // The cell the base view uses when the data source gives none.
  ReusableCell* makeDefaultCell() override { return new TableViewCell(); }

 private:
  TableViewDataSource* dataSource_ = nullptr;
  TableViewDelegate* delegate_ = nullptr;
  double rowHeight_ = 44;
  double estimatedRowHeight_ = 44;
};

}  // namespace lumora
