#pragma once

#include <QPointer>
#include <QScrollArea>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/uikit/View.hpp"

namespace lumora {

class Label;

struct IndexPath {
  int section = 0;
  int row = 0;
  auto operator<=>(const IndexPath&) const = default;
};

class CellListView;

// A row of a table or an item of a collection. Reused across reloads by identifier.
class ReusableCell : public View {
  Q_OBJECT
 public:
  explicit ReusableCell(QWidget* parent = nullptr);

  const std::string& reuseIdentifier() const { return reuseIdentifier_; }
  IndexPath indexPath() const { return indexPath_; }
  bool isSelected() const { return selected_; }
  virtual void setSelected(bool selected);
  // Called before the cell is handed out again by a dequeue.
  virtual void prepareForReuse() {}
  // The mark of a selected row, a tinted edge that leaves its content as it is; none keeps the
  // look unchanged.
  void setSelectionHighlight(bool highlight);
  bool showsSelection() const { return selected_ && highlight_; }

  // The least height that shows all of the cell's content at this width: a table row is never
  // shorter, whatever height its delegate asks for. 0 when the cell has no layout.
  virtual int contentHeightForWidth(int width) const;

  // The visible texts of the cell's labels and buttons, in layout order.
  std::vector<std::string> visibleTexts() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  friend class CellListView;
  // Shows or hides the mark along the row's edge.
  void updateSelectionMark();

  std::string reuseIdentifier_;
  IndexPath indexPath_;
  bool selected_ = false;
  bool highlight_ = true;
  QWidget* selectionMark_ = nullptr;  // made the first time the row shows a selection
};

// Shared by tables and collections: cells built through a data source for the items in view
// (and a small margin around it), kept in a scroll area and reused by identifier as the list
// scrolls, with single or multiple selection. Rows out of view have no cell: a long list
// costs its visible rows, not its length.
class CellListView : public QScrollArea {
  Q_OBJECT
 public:
  using CellFactory = std::function<ReusableCell*()>;

  explicit CellListView(QWidget* parent = nullptr);

  void registerCell(const std::string& reuseIdentifier, CellFactory factory);
  void reloadData();

  void setAllowsSelection(bool allows) { allowsSelection_ = allows; }
  void setAllowsMultipleSelection(bool allows) { allowsMultiple_ = allows; }
  bool allowsMultipleSelection() const { return allowsMultiple_; }
  // Selection from code: no delegate call, as on the phone.
  void selectItem(IndexPath path);
  void deselectItem(IndexPath path);
  std::vector<IndexPath> selectedIndexPaths() const { return {selected_.begin(), selected_.end()}; }
  bool isSelected(IndexPath path) const { return selected_.count(path) > 0; }
  // What a player's tap on the item does: selects or deselects it and tells the delegate.
  // False when the item does not exist. The item need not be in view. In a single selection,
  // an item whose tap opened something over the list (an alert, a detail screen) is deselected
  // when that closes, as a phone's list does: its row stays marked only while it is open.
  bool tapItem(IndexPath path);

  int sectionCount() const { return int(counts_.size()); }
  int itemCount(int section) const;
  bool hasItem(IndexPath path) const { return path.row >= 0 && path.row < itemCount(path.section); }
  // The item's cell while it is in view (or just beside it), else nullptr.
  ReusableCell* cellAt(IndexPath path) const;
  // The cells built now, in order: the items in view and a small margin around them.
  std::vector<ReusableCell*> cells() const;
  // Scrolls the least that shows the whole item (its top when it is taller than the view) and
  // returns its cell; nullptr when the item does not exist.
  ReusableCell* scrollToItem(IndexPath path);
  // The visible texts of an item's cell, whether or not it is in view: an item out of view is
  // filled in a spare cell for the reading.
  std::vector<std::string> itemTexts(IndexPath path);
  // Where the item sits in the list's content (its estimated place until it has been in view).
  QRect itemRect(IndexPath path) const;
  void setShowsScrollIndicator(bool shows);
  // A list inside a scrolling page: as tall as all its rows, as each grows to its content. A
  // list of a height of its own there cuts its last rows or scrolls them inside the page.
  void setSizesToRows(bool sizes) {
    sizesToRows_ = sizes;
    if (sizes) layoutVisible();
  }

 protected:
  ReusableCell* dequeue(const std::string& reuseIdentifier, IndexPath path);
  virtual int dataSectionCount() = 0;
  virtual int dataItemCount(int section) = 0;
  virtual ReusableCell* dataCell(IndexPath path) = 0;
  // The item's size; a table row whose height is only an estimate, to be replaced by its
  // content's height once built, sets `fitsContent`.
  virtual QSize dataItemSize(IndexPath path, int availableWidth, bool& fitsContent) = 0;
  virtual std::string dataHeader(int section) {
    (void)section;
    return {};
  }
  virtual void notifySelect(IndexPath path) = 0;
  virtual void notifyDeselect(IndexPath path) = 0;
  virtual ReusableCell* makeDefaultCell() = 0;
  // Flow layout: items wrap in rows (collections); else one full-width row each (tables).
  bool flow_ = false;
  bool horizontal_ = false;
  int spacing_ = 0;

  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int flatIndex(IndexPath path) const { return starts_[std::size_t(path.section)] + path.row; }
  IndexPath pathOf(int flat) const;
  // The data source's cell for an item, marked with its place and selection.
  ReusableCell* buildCell(int flat);
  void recycle(ReusableCell* cell);
  // Asks the delegate for every item's size (again when the width changes).
  void measureItems();
  // Places every item and header from the sizes known so far.
  void placeItems();
  // Builds the cells in view, lets go of the others and places them; rows measured for the
  // first time may grow, which moves the rows after them.
  void layoutVisible();
  // A table row's height from what is known of it so far.
  int rowHeight(int flat) const;
  void updateEmptyLook();
  // What is open over the list: the window's alert, or a screen presented over the list's screen.
  QWidget* cover() const;
  // Deselects `path` once `cover` closes.
  void deselectWhenClosed(QWidget* cover, IndexPath path);

  QWidget* content_;
  std::map<std::string, CellFactory> factories_;
  std::map<std::string, std::vector<ReusableCell*>> pool_;
  std::vector<Label*> headers_;
  std::vector<int> counts_;
  std::vector<int> starts_;        // flat index of each section's first item; one past the end last
  std::vector<QSize> sizes_;       // what the delegate asks for, per item
  std::vector<int> measured_;      // table rows: the content's height once built, else -1
  std::vector<bool> fitsContent_;  // table rows sized by their content alone
  std::vector<QRect> rects_;       // per item, in the content
  std::vector<QRect> headerRects_;
  std::map<int, ReusableCell*> built_;  // by flat index
  std::set<IndexPath> selected_;
  QPointer<QWidget> tapCover_;  // what the last tap opened over the list, while it is open
  IndexPath tapCoveredPath_;
  int measuredWidth_ = -1;
  int longestItem_ = 0;  // along the scrolling axis
  bool ordered_ = true;  // items start in scrolling order (a binary search finds the view)
  bool laying_ = false;
  bool allowsSelection_ = true;
  bool allowsMultiple_ = false;
  bool sizesToRows_ = false;
};

}  // namespace lumora
