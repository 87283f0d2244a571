#include "platform/uikit/PickerView.hpp"

#include <QHBoxLayout>
#include <QListWidget>
#include <memory>

#include "platform/uikit/Label.hpp"
#include "platform/uikit/PhoneWindow.hpp"

namespace lumora {

namespace {

// One spinning column: its chosen row stays in the middle when the column is laid out again (a
// row chosen before the screen has its size is centred once it has).
class PickerColumn : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QListWidget::resizeEvent(event);
    if (QListWidgetItem* chosen = currentItem()) scrollToItem(chosen, QAbstractItemView::PositionAtCenter);
  }
};

}  // namespace

PickerView::PickerView(QWidget* parent) : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
}

void PickerView::reloadAllComponents() {
  for (auto* column : columns_) column->deleteLater();
  columns_.clear();
  if (!dataSource_) return;
  filling_ = true;
  const int components = std::max(0, dataSource_->numberOfComponents(*this));
  for (int c = 0; c < components; ++c) {
    auto* column = new PickerColumn(this);
    column->setObjectName(QStringLiteral("qt_pickerColumn"));
    column->setFrameShape(QFrame::NoFrame);
    // The chosen row is ringed in the system blue, which stands at 4:1 or more on light and dark
    // pages alike, and keeps its text as it is: a faint band beside rows of the same text could
    // not be told from its neighbours.
    column->setStyleSheet(
        QStringLiteral("QListWidget { background: transparent; outline: 0; } "
                       "QListWidget::item:selected { background: transparent; "
                       "border: 2px solid rgb(0,122,255); border-radius: 8px; }"));
    const int rows = std::max(0, dataSource_->numberOfRowsInComponent(*this, c));
    for (int r = 0; r < rows; ++r) {
      auto* item = new QListWidgetItem(column);
      std::unique_ptr<Label> label(delegate_ ? delegate_->viewForRow(*this, r, c) : nullptr);
      if (label) {
        item->setText(QString::fromStdString(label->text()));
        item->setFont(label->font());
        item->setForeground(label->textColor());
        item->setTextAlignment(Qt::AlignCenter);
      } else {
        item->setText(
            QString::fromStdString(delegate_ ? delegate_->titleForRow(*this, r, c) : std::string()));
        item->setFont(uiFont("Avenir Next Medium", 17));
        item->setTextAlignment(Qt::AlignCenter);
      }
    }
    if (rows > 0) column->setCurrentRow(0);
    connect(column, &QListWidget::itemClicked, this,
            [this, column, c](QListWidgetItem* item) { chooseRow(column->row(item), c); });
    layout()->addWidget(column);
    columns_.push_back(column);
  }
  filling_ = false;
}

int PickerView::numberOfRows(int component) const {
  return component >= 0 && component < int(columns_.size()) ? columns_[std::size_t(component)]->count() : 0;
}

int PickerView::selectedRow(int component) const {
  return component >= 0 && component < int(columns_.size()) ? columns_[std::size_t(component)]->currentRow()
                                                            : -1;
}

void PickerView::selectRow(int row, int component) {
  if (row < 0 || row >= numberOfRows(component)) return;
  QListWidget* column = columns_[std::size_t(component)];
  column->setCurrentRow(row);
  // The chosen row stands in the middle of its column, as a spun wheel leaves it.
  column->scrollToItem(column->item(row), QAbstractItemView::PositionAtCenter);
}

bool PickerView::chooseRow(int row, int component) {
  if (row < 0 || row >= numberOfRows(component)) return false;
  selectRow(row, component);
  if (delegate_ && !filling_) runAsAction(this, [&] { delegate_->didSelectRow(*this, row, component); });
  return true;
}

std::string PickerView::rowText(int row, int component) const {
  if (row < 0 || row >= numberOfRows(component)) return {};
  return columns_[std::size_t(component)]->item(row)->text().toStdString();
}

}  // namespace lumora
