#pragma once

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
  // Grey highlight of a selected row; none keeps the look unchanged.
  void setSelectionHighlight(bool highlight) {
    highlight_ = highlight;
    update();
  }

  // The least height that shows all of the cell's content at this width: a table row is never
  // shorter, whatever height its delegate asks for. 0 when the cell has no layout.
  virtual int contentHeightForWidth(int width) const;

  // The visible texts of the cell's labels and buttons, in layout order.
  std::vector<std::string> visibleTexts() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  friend class CellListView;
  std::string reuseIdentifier_;
  IndexPath indexPath_;
  bool selected_ = false;
  bool highlight_ = true;
};

// Shared by tables and collections: cells built through a data source, kept in a scroll
// area, reused by identifier, with single or multiple selection.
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
  // False when the item does not exist.
  bool tapItem(IndexPath path);

  int sectionCount() const { return int(counts_.size()); }
  int itemCount(int section) const;
  ReusableCell* cellAt(IndexPath path) const;
  // Every built cell in order (all rows are built: the game's lists are short).
  std::vector<ReusableCell*> cells() const;
  void setShowsScrollIndicator(bool shows);

 protected:
  ReusableCell* dequeue(const std::string& reuseIdentifier, IndexPath path);
  virtual int dataSectionCount() = 0;
  virtual int dataItemCount(int section) = 0;
  virtual ReusableCell* dataCell(IndexPath path) = 0;
  virtual QSize dataItemSize(IndexPath path, int availableWidth) = 0;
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

 private:
  void relayout();

  QWidget* content_;
  std::map<std::string, CellFactory> factories_;
  std::map<std::string, std::vector<ReusableCell*>> pool_;
  std::vector<std::vector<ReusableCell*>> cells_;
  std::vector<Label*> headers_;
  std::vector<int> counts_;
  std::set<IndexPath> selected_;
  bool allowsSelection_ = true;
  bool allowsMultiple_ = false;
};

}  // namespace lumora
