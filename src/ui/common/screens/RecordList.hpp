#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/uikit/TableView.hpp"

namespace lumora {

// A table bound to a list of records: one row per record, each cell filled by `fill`. It is
// the table's data source and delegate, so a screen writes only how a record looks.
template <class Record, class Cell>
class RecordList final : public TableViewDataSource, public TableViewDelegate {
 public:
  // Where the records are read from at each reload: a list the screen keeps, or the one its
  // current tab shows.
  using Source = std::function<const std::vector<Record>&()>;
  using Fill = std::function<void(Cell& cell, const Record& record, int row)>;
  using Height = std::function<double(TableView& table, const Record& record)>;
  using Select = std::function<void(const Record& record, int row)>;

  RecordList(Source source, std::string reuseIdentifier, Fill fill)
      : source_(std::move(source)), reuseIdentifier_(std::move(reuseIdentifier)), fill_(std::move(fill)) {}
  RecordList(const std::vector<Record>& records, std::string reuseIdentifier, Fill fill)
      : RecordList([&records]() -> const std::vector<Record>& { return records; }, std::move(reuseIdentifier),
                   std::move(fill)) {}

  // Rows of their own height; without this every row has the table's row height.
  void setHeight(Height height) { height_ = std::move(height); }
  // A tap on a row; without this rows take no selection.
  void setSelect(Select select) {
    select_ = std::move(select);
    refreshSelection();
  }
  // A tap that takes a row out of a multiple selection.
  void setDeselect(Select deselect) { deselect_ = std::move(deselect); }
  // Rows that act on a tap but stay unmarked.
  void setHighlightsSelection(bool highlights) {
    highlights_ = highlights;
    reload();
  }
  // Only the first `rows` records are shown (a short list on a longer page).
  void setMostRows(std::size_t rows) {
    mostRows_ = rows;
    reload();
  }

  // Registers the cell, takes the table over and fills it. A table that shows one of several
  // lists in turn is handed to the one it shows next.
  void attach(TableView* table) {
    table_ = table;
    table->registerCell<Cell>(reuseIdentifier_);
    table->setDataSource(this);
    table->setDelegate(this);
    refreshSelection();
    table->setShowsScrollIndicator(false);
    table->reloadData();
  }

  int numberOfRowsInSection(TableView&, int) override {
    return static_cast<int>(std::min(source_().size(), mostRows_));
  }
  TableViewCell* cellForRowAt(TableView& table, IndexPath path) override {
    auto* cell = table.dequeueReusableCell<Cell>(reuseIdentifier_, path);
    // Every time: a cell built before `setSelect` or reused from a list that hid its selection
    // keeps what it was last given.
    cell->setSelectionHighlight(highlights_);
    fill_(*cell, record(path), path.row);
    return cell;
  }
  double heightForRowAt(TableView& table, IndexPath path) override {
    return height_ ? height_(table, record(path)) : -1;
  }
  void didSelectRowAt(TableView&, IndexPath path) override {
    if (select_) select_(record(path), path.row);
  }
  void didDeselectRowAt(TableView&, IndexPath path) override {
    if (deselect_) deselect_(record(path), path.row);
  }

 private:
  const Record& record(IndexPath path) const { return source_()[static_cast<std::size_t>(path.row)]; }
  void reload() {
    if (table_) table_->reloadData();
  }
  void refreshSelection() {
    if (table_) table_->setAllowsSelection(bool(select_));
  }

  Source source_;
  TableView* table_ = nullptr;
  std::string reuseIdentifier_;
  Fill fill_;
  Height height_;
  Select select_;
  Select deselect_;
  bool highlights_ = true;
  std::size_t mostRows_ = std::numeric_limits<std::size_t>::max();
};

// Binds `records` to `table`: see RecordList.
template <class Cell, class Record, class Fill>
std::unique_ptr<RecordList<Record, Cell>> bindRecords(TableView* table, const std::vector<Record>& records,
                                                      std::string reuseIdentifier, Fill fill) {
  auto list =
      std::make_unique<RecordList<Record, Cell>>(records, std::move(reuseIdentifier), std::move(fill));
  list->attach(table);
  return list;
}

}  // namespace lumora
