#pragma once

#include <cstddef>
#include <functional>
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
  using Fill = std::function<void(Cell& cell, const Record& record, int row)>;
  using Height = std::function<double(TableView& table, const Record& record)>;
  using Select = std::function<void(const Record& record, int row)>;

  RecordList(const std::vector<Record>& records, std::string reuseIdentifier, Fill fill)
      : records_(records), reuseIdentifier_(std::move(reuseIdentifier)), fill_(std::move(fill)) {}

  // Rows of their own height; without this every row has the table's row height.
  void setHeight(Height height) { height_ = std::move(height); }
  // A tap on a row; without this rows take no selection.
  void setSelect(Select select) {
    select_ = std::move(select);
    if (table_) table_->setAllowsSelection(bool(select_));
  }

  // Registers the cell, takes the table over and fills it.
  void attach(TableView* table) {
    table_ = table;
    table->registerCell<Cell>(reuseIdentifier_);
    table->setDataSource(this);
    table->setDelegate(this);
    table->setAllowsSelection(bool(select_));
    table->setShowsScrollIndicator(false);
    table->reloadData();
  }

  int numberOfRowsInSection(TableView&, int) override { return static_cast<int>(records_.size()); }
  TableViewCell* cellForRowAt(TableView& table, IndexPath path) override {
    auto* cell = table.dequeueReusableCell<Cell>(reuseIdentifier_, path);
    if (!select_) cell->setSelectionHighlight(false);
    fill_(*cell, records_[static_cast<std::size_t>(path.row)], path.row);
    return cell;
  }
  double heightForRowAt(TableView& table, IndexPath path) override {
    return height_ ? height_(table, records_[static_cast<std::size_t>(path.row)]) : -1;
  }
  void didSelectRowAt(TableView&, IndexPath path) override {
    if (select_) select_(records_[static_cast<std::size_t>(path.row)], path.row);
  }

 private:
  const std::vector<Record>& records_;
  TableView* table_ = nullptr;
  std::string reuseIdentifier_;
  Fill fill_;
  Height height_;
  Select select_;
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
