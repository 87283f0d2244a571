#pragma once

#include <QWidget>
#include <string>
#include <vector>

class QListWidget;

namespace lumora {

class Label;
class PickerView;

class PickerViewDataSource {
 public:
  virtual ~PickerViewDataSource() = default;
  virtual int numberOfComponents(PickerView&) { return 1; }
  virtual int numberOfRowsInComponent(PickerView& picker, int component) = 0;
};

class PickerViewDelegate {
 public:
  virtual ~PickerViewDelegate() = default;
  virtual std::string titleForRow(PickerView&, int row, int component) {
    (void)row, (void)component;
    return {};
  }
  // A label to show instead of the title (its text, font, colour and alignment are used);
  // null: the title.
  virtual Label* viewForRow(PickerView&, int row, int component) {
    (void)row, (void)component;
    return nullptr;
  }
  virtual void didSelectRow(PickerView&, int row, int component) { (void)row, (void)component; }
};

// Spinning columns of rows, one selected per column.
class PickerView : public QWidget {
  Q_OBJECT
 public:
  explicit PickerView(QWidget* parent = nullptr);

  void setDataSource(PickerViewDataSource* dataSource) { dataSource_ = dataSource; }
  void setDelegate(PickerViewDelegate* delegate) { delegate_ = delegate; }
  void reloadAllComponents();
  int numberOfComponents() const { return int(columns_.size()); }
  int numberOfRows(int component) const;
  int selectedRow(int component) const;
  // From code: no delegate call.
  void selectRow(int row, int component);
  // What a player's spin to `row` does: selects it and tells the delegate.
  bool chooseRow(int row, int component = 0);
  std::string rowText(int row, int component) const;

 private:
  PickerViewDataSource* dataSource_ = nullptr;
  PickerViewDelegate* delegate_ = nullptr;
  std::vector<QListWidget*> columns_;
  bool filling_ = false;
};

}  // namespace lumora
