#include "platform/uikit/CellListView.hpp"

#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/PhoneWindow.hpp"

namespace lumora {

ReusableCell::ReusableCell(QWidget* parent) : View(parent) {}

void ReusableCell::setSelected(bool selected) {
  selected_ = selected;
  update();
}

std::vector<std::string> ReusableCell::visibleTexts() const {
  std::vector<std::string> texts;
  for (QObject* child : findChildren<QObject*>()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget || widget->isHidden()) continue;
    std::string text;
    if (auto* label = qobject_cast<Label*>(widget))
      text = label->text();
    else if (auto* button = qobject_cast<Button*>(widget))
      text = button->visibleText();
    if (!text.empty()) texts.push_back(text);
  }
  return texts;
}

int ReusableCell::contentHeightForWidth(int width) const {
  QLayout* content = layout();
  if (!content) return 0;
  return content->hasHeightForWidth() ? content->totalHeightForWidth(width)
                                      : content->totalMinimumSize().height();
}

void ReusableCell::paintEvent(QPaintEvent* event) {
  View::paintEvent(event);
  if (selected_ && highlight_) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(209, 209, 214, 120));
  }
}

void ReusableCell::mouseReleaseEvent(QMouseEvent* event) {
  if (!rect().contains(event->position().toPoint())) return;
  for (QWidget* w = parentWidget(); w; w = w->parentWidget())
    if (auto* list = qobject_cast<CellListView*>(w)) {
      list->tapItem(indexPath_);
      return;
    }
}

CellListView::CellListView(QWidget* parent) : QScrollArea(parent), content_(new QWidget) {
  content_->setObjectName(QStringLiteral("qt_cellContent"));
  setWidget(content_);
  setWidgetResizable(false);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setObjectName(QStringLiteral("qt_viewport"));
}

void CellListView::registerCell(const std::string& reuseIdentifier, CellFactory factory) {
  factories_[reuseIdentifier] = std::move(factory);
}

void CellListView::setShowsScrollIndicator(bool shows) {
  setVerticalScrollBarPolicy(shows ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(shows && horizontal_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

ReusableCell* CellListView::dequeue(const std::string& reuseIdentifier, IndexPath path) {
  ReusableCell* cell = nullptr;
  auto& pool = pool_[reuseIdentifier];
  if (!pool.empty()) {
    cell = pool.back();
    pool.pop_back();
    cell->prepareForReuse();
  } else {
    auto it = factories_.find(reuseIdentifier);
    cell = it != factories_.end() ? it->second() : makeDefaultCell();
    cell->setParent(content_);
    cell->reuseIdentifier_ = reuseIdentifier;
  }
  cell->indexPath_ = path;
  cell->selected_ = false;
  return cell;
}

void CellListView::reloadData() {
  // Every cell goes back to its pool; the data source takes them out again.
  for (auto& section : cells_)
    for (ReusableCell* cell : section) {
      cell->hide();
      pool_[cell->reuseIdentifier_].push_back(cell);
    }
  // A section without a title has no header: its slot holds nullptr.
  for (Label* header : headers_)
    if (header) header->deleteLater();
  headers_.clear();
  cells_.clear();
  counts_.clear();
  selected_.clear();
  const int sections = std::max(0, dataSectionCount());
  for (int s = 0; s < sections; ++s) {
    const int count = std::max(0, dataItemCount(s));
    counts_.push_back(count);
    std::vector<ReusableCell*> row;
    for (int i = 0; i < count; ++i) {
      ReusableCell* cell = dataCell(IndexPath{s, i});
      if (!cell) cell = dequeue("", IndexPath{s, i});
      cell->setParent(content_);
      cell->indexPath_ = IndexPath{s, i};
      cell->show();
      row.push_back(cell);
    }
    cells_.push_back(std::move(row));
    const std::string title = dataHeader(s);
    Label* header = nullptr;
    if (!title.empty()) {
      header = new Label(title, content_);
      header->setObjectName(QStringLiteral("qt_sectionHeader"));
      header->setFont(uiFont("Avenir Next Demi Bold", 13));
      header->setTextColor(QColor(99, 99, 102));
      header->show();
    }
    headers_.push_back(header);
  }
  relayout();
}

int CellListView::itemCount(int section) const {
  return section >= 0 && section < int(counts_.size()) ? counts_[std::size_t(section)] : 0;
}

ReusableCell* CellListView::cellAt(IndexPath path) const {
  if (path.section < 0 || path.section >= int(cells_.size())) return nullptr;
  const auto& section = cells_[std::size_t(path.section)];
  return path.row >= 0 && path.row < int(section.size()) ? section[std::size_t(path.row)] : nullptr;
}

std::vector<ReusableCell*> CellListView::cells() const {
  std::vector<ReusableCell*> all;
  for (const auto& section : cells_) all.insert(all.end(), section.begin(), section.end());
  return all;
}

void CellListView::selectItem(IndexPath path) {
  if (!cellAt(path)) return;
  if (!allowsMultiple_)
    for (IndexPath other : selectedIndexPaths())
      if (auto* cell = cellAt(other)) cell->setSelected(false);
  if (!allowsMultiple_) selected_.clear();
  selected_.insert(path);
  cellAt(path)->setSelected(true);
}

void CellListView::deselectItem(IndexPath path) {
  selected_.erase(path);
  if (auto* cell = cellAt(path)) cell->setSelected(false);
}

bool CellListView::tapItem(IndexPath path) {
  if (!cellAt(path)) return false;
  if (!allowsSelection_ || !isEnabled()) return true;
  runAsAction(this, [&] {
    if (allowsMultiple_ && isSelected(path)) {
      deselectItem(path);
      notifyDeselect(path);
      return;
    }
    if (!allowsMultiple_) {
      for (IndexPath other : selectedIndexPaths())
        if (other != path) {
          deselectItem(other);
          notifyDeselect(other);
        }
    }
    selectItem(path);
    notifySelect(path);
  });
  return true;
}

void CellListView::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  relayout();
}

void CellListView::relayout() {
  const int available = viewport()->width();
  int x = 0, y = 0, lineHeight = 0, extent = 0;
  for (std::size_t s = 0; s < cells_.size(); ++s) {
    if (Label* header = headers_[s]) {
      if (x > 0) {
        y += lineHeight + spacing_;
        x = 0;
        lineHeight = 0;
      }
      header->setGeometry(16, y, std::max(0, available - 32), 28);
      y += 28;
    }
    for (std::size_t i = 0; i < cells_[s].size(); ++i) {
      ReusableCell* cell = cells_[s][i];
      QSize size = dataItemSize(IndexPath{int(s), int(i)}, available);
      if (!flow_) {
        const int height = std::max(size.height(), cell->contentHeightForWidth(available));
        cell->setGeometry(0, y, available, height);
        y += height;
        continue;
      }
      if (!horizontal_ && x > 0 && x + size.width() > available) {
        x = 0;
        y += lineHeight + spacing_;
        lineHeight = 0;
      }
      cell->setGeometry(x, y, size.width(), size.height());
      x += size.width() + spacing_;
      lineHeight = std::max(lineHeight, size.height());
      extent = std::max(extent, x);
    }
    if (flow_ && !horizontal_ && x > 0) {
      y += lineHeight + spacing_;
      x = 0;
      lineHeight = 0;
    }
  }
  if (flow_ && horizontal_)
    content_->resize(std::max(available, extent), std::max(viewport()->height(), lineHeight));
  else
    content_->resize(available, std::max(y, 1));

  // An empty list lets the screen behind it show through, so the chart's headers stand on the
  // screen's own background and not over a blank box; the list's fill returns with its rows.
  QWidget* port = viewport();
  const char* kFillsWithRows = "lumoraFillsWithRows";
  const bool empty =
      cells().empty() && std::none_of(headers_.begin(), headers_.end(), [](Label* h) { return h; });
  if (empty && port->autoFillBackground()) {
    port->setProperty(kFillsWithRows, true);
    port->setAutoFillBackground(false);
  } else if (!empty && port->property(kFillsWithRows).toBool()) {
    port->setProperty(kFillsWithRows, false);
    port->setAutoFillBackground(true);
  }
}

}  // namespace lumora
