#include "platform/uikit/CellListView.hpp"

#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/PhoneWindow.hpp"
#include "platform/uikit/ViewController.hpp"

namespace lumora {

ReusableCell::ReusableCell(QWidget* parent) : View(parent) {}

namespace {

// The mark of a chosen row: a tinted edge around the row. It lies over the row (a card, a picture
// or a coloured panel covers the row's own background) but only along its edge, where a card
// leaves its margin, so the row's texts keep their full contrast and the row never reads as
// dimmed. The system blue stands at 4:1 or more on the phone's white rows and the game's dark pages.
class SelectionMark : public QWidget {
 public:
  static constexpr double kWidth = 3;

  explicit SelectionMark(QWidget* cell) : QWidget(cell) {
    setObjectName(QStringLiteral("qt_selectionMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 122, 255), kWidth));
    painter.setBrush(Qt::NoBrush);
    const double inset = kWidth / 2 + 0.5;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 12, 12);
  }
};

}  // namespace

void ReusableCell::setSelected(bool selected) {
  selected_ = selected;
  updateSelectionMark();
}

void ReusableCell::setSelectionHighlight(bool highlight) {
  highlight_ = highlight;
  updateSelectionMark();
}

void ReusableCell::updateSelectionMark() {
  if (!showsSelection()) {
    if (selectionMark_) selectionMark_->hide();
    return;
  }
  if (!selectionMark_) selectionMark_ = new SelectionMark(this);
  selectionMark_->setGeometry(rect());
  selectionMark_->raise();  // above whatever the row's filling added since
  selectionMark_->show();
}

void ReusableCell::resizeEvent(QResizeEvent* event) {
  View::resizeEvent(event);
  if (selectionMark_) selectionMark_->setGeometry(rect());
}

std::vector<std::string> ReusableCell::visibleTexts() const {
  std::vector<std::string> texts;
  for (QObject* child : findChildren<QObject*>()) {
    auto* widget = qobject_cast<QWidget*>(child);
    // Hidden by the cell's filling; a part of a cell that has not shown yet still counts.
    if (!widget || (widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide))) continue;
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
  starts_.push_back(0);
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
  if (cell->selected_) cell->setSelected(false);
  return cell;
}

void CellListView::recycle(ReusableCell* cell) {
  cell->hide();
  pool_[cell->reuseIdentifier_].push_back(cell);
}

IndexPath CellListView::pathOf(int flat) const {
  // The section whose items hold `flat`: the last start not after it.
  const auto it = std::upper_bound(starts_.begin(), starts_.end() - 1, flat);
  const int section = int(it - starts_.begin()) - 1;
  return IndexPath{section, flat - starts_[std::size_t(section)]};
}

ReusableCell* CellListView::buildCell(int flat) {
  const IndexPath path = pathOf(flat);
  ReusableCell* cell = dataCell(path);
  if (!cell) cell = dequeue("", path);
  if (cell->parentWidget() != content_) cell->setParent(content_);
  cell->indexPath_ = path;
  if (selected_.count(path)) cell->setSelected(true);
  return cell;
}

void CellListView::reloadData() {
  // Every cell goes back to its pool; the data source takes them out again for the rows in view.
  for (auto& [flat, cell] : built_) recycle(cell);
  built_.clear();
  // A section without a title has no header: its slot holds nullptr.
  for (Label* header : headers_)
    if (header) header->deleteLater();
  headers_.clear();
  counts_.clear();
  starts_.assign(1, 0);
  selected_.clear();
  const int sections = std::max(0, dataSectionCount());
  for (int s = 0; s < sections; ++s) {
    const int count = std::max(0, dataItemCount(s));
    counts_.push_back(count);
    starts_.push_back(starts_.back() + count);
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
  measureItems();
  layoutVisible();
}

int CellListView::itemCount(int section) const {
  return section >= 0 && section < int(counts_.size()) ? counts_[std::size_t(section)] : 0;
}

ReusableCell* CellListView::cellAt(IndexPath path) const {
  if (!hasItem(path)) return nullptr;
  const auto it = built_.find(flatIndex(path));
  return it != built_.end() ? it->second : nullptr;
}

std::vector<ReusableCell*> CellListView::cells() const {
  std::vector<ReusableCell*> all;
  all.reserve(built_.size());
  for (const auto& [flat, cell] : built_) all.push_back(cell);
  return all;
}

QRect CellListView::itemRect(IndexPath path) const {
  return hasItem(path) ? rects_[std::size_t(flatIndex(path))] : QRect();
}

ReusableCell* CellListView::scrollToItem(IndexPath path) {
  if (!hasItem(path)) return nullptr;
  QScrollBar* bar = horizontal_ ? horizontalScrollBar() : verticalScrollBar();
  const int span = horizontal_ ? viewport()->width() : viewport()->height();
  // A row measured as it comes into view may grow and move: aim again until it stays put.
  for (int pass = 0; pass < 4; ++pass) {
    const QRect rect = itemRect(path);
    const int start = horizontal_ ? rect.left() : rect.top();
    const int end = start + (horizontal_ ? rect.width() : rect.height());
    int value = bar->value();
    if (end > value + span) value = end - span;
    if (start < value) value = start;
    const int extent = horizontal_ ? content_->width() : content_->height();
    if (bar->maximum() < extent - span) bar->setRange(0, std::max(0, extent - span));
    bar->setValue(value);
    layoutVisible();
    if (itemRect(path) == rect) break;
  }
  return cellAt(path);
}

std::vector<std::string> CellListView::itemTexts(IndexPath path) {
  if (!hasItem(path)) return {};
  if (ReusableCell* cell = cellAt(path)) return cell->visibleTexts();
  ReusableCell* cell = buildCell(flatIndex(path));
  std::vector<std::string> texts = cell->visibleTexts();
  if (cell->selected_) cell->setSelected(false);
  recycle(cell);
  return texts;
}

void CellListView::selectItem(IndexPath path) {
  if (!hasItem(path)) return;
  if (!allowsMultiple_) {
    for (IndexPath other : selectedIndexPaths())
      if (auto* cell = cellAt(other)) cell->setSelected(false);
    selected_.clear();
  }
  selected_.insert(path);
  if (auto* cell = cellAt(path)) cell->setSelected(true);
}

void CellListView::deselectItem(IndexPath path) {
  selected_.erase(path);
  if (auto* cell = cellAt(path)) cell->setSelected(false);
}

bool CellListView::tapItem(IndexPath path) {
  if (!hasItem(path)) return false;
  if (!allowsSelection_ || !isEnabled()) return true;
  QWidget* const coverBefore = cover();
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
  if (QWidget* opened = cover(); !allowsMultiple_ && opened && opened != coverBefore && isSelected(path))
    deselectWhenClosed(opened, path);
  return true;
}

QWidget* CellListView::cover() const {
  PhoneWindow* window = PhoneWindow::forWidget(this);
  if (!window) return nullptr;
  if (window->presentedAlert())
    return window->findChild<QWidget*>(QStringLiteral("qt_alertOverlay"), Qt::FindDirectChildrenOnly);
  for (QWidget* w = parentWidget(); w; w = w->parentWidget())
    if (auto* screen = qobject_cast<ViewController*>(w))
      if (ViewController* over = window->presentedScreen(*screen)) return over;
  return nullptr;
}

void CellListView::deselectWhenClosed(QWidget* cover, IndexPath path) {
  if (tapCover_) tapCover_->removeEventFilter(this);
  tapCover_ = cover;
  tapCoveredPath_ = path;
  cover->installEventFilter(this);
}

bool CellListView::eventFilter(QObject* watched, QEvent* event) {
  // Closing hides an alert's cover and a dismissed screen at once; their deletion comes later.
  if (watched == tapCover_ && event->type() == QEvent::HideToParent) {
    tapCover_->removeEventFilter(this);
    tapCover_.clear();
    deselectItem(tapCoveredPath_);
  }
  return QScrollArea::eventFilter(watched, event);
}

void CellListView::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  if (viewport()->width() != measuredWidth_) measureItems();
  layoutVisible();
}

void CellListView::showEvent(QShowEvent* event) {
  QScrollArea::showEvent(event);
  layoutVisible();
}

void CellListView::scrollContentsBy(int dx, int dy) {
  QScrollArea::scrollContentsBy(dx, dy);
  layoutVisible();
}

void CellListView::measureItems() {
  const int available = viewport()->width();
  measuredWidth_ = available;
  const std::size_t total = std::size_t(starts_.back());
  sizes_.resize(total);
  fitsContent_.assign(flow_ ? 0 : total, false);
  for (std::size_t flat = 0; flat < total; ++flat) {
    bool fits = false;
    sizes_[flat] = dataItemSize(pathOf(int(flat)), available, fits);
    if (!flow_) fitsContent_[flat] = fits;
  }
  // A row's content height holds for one width only.
  measured_.assign(flow_ ? 0 : total, -1);
  placeItems();
}

void CellListView::placeItems() {
  const int available = viewport()->width();
  rects_.resize(sizes_.size());
  headerRects_.assign(headers_.size(), QRect());
  longestItem_ = 0;
  ordered_ = true;
  int x = 0, y = 0, lineHeight = 0, extent = 0, lastStart = 0;
  for (std::size_t s = 0; s < counts_.size(); ++s) {
    if (headers_[s]) {
      if (x > 0) {
        y += lineHeight + spacing_;
        x = 0;
        lineHeight = 0;
      }
      headerRects_[s] = QRect(16, y, std::max(0, available - 32), 28);
      y += 28;
    }
    for (int flat = starts_[s]; flat < starts_[s + 1]; ++flat) {
      const QSize size = sizes_[std::size_t(flat)];
      QRect rect;
      if (!flow_) {
        const int height = rowHeight(flat);
        rect = QRect(0, y, available, height);
        y += height;
      } else {
        if (!horizontal_ && x > 0 && x + size.width() > available) {
          x = 0;
          y += lineHeight + spacing_;
          lineHeight = 0;
        }
        rect = QRect(QPoint(x, y), size);
        x += size.width() + spacing_;
        lineHeight = std::max(lineHeight, size.height());
        extent = std::max(extent, x);
      }
      rects_[std::size_t(flat)] = rect;
      const int start = horizontal_ ? rect.left() : rect.top();
      ordered_ = ordered_ && start >= lastStart;
      lastStart = start;
      longestItem_ = std::max(longestItem_, horizontal_ ? rect.width() : rect.height());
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
}

int CellListView::rowHeight(int flat) const {
  const int asked = sizes_[std::size_t(flat)].height();
  const int content = measured_[std::size_t(flat)];
  if (content < 0) return asked;
  return fitsContent_[std::size_t(flat)] ? content : std::max(asked, content);
}

void CellListView::layoutVisible() {
  if (laying_) return;
  laying_ = true;
  if (viewport()->width() != measuredWidth_) measureItems();
  const int total = starts_.back();
  const bool vertical = !horizontal_;
  QScrollBar* bar = vertical ? verticalScrollBar() : horizontalScrollBar();
  for (int pass = 0; pass < 8; ++pass) {
    // The part of the content in view, and a margin each way so a short scroll finds its rows built.
    const int span = vertical ? viewport()->height() : viewport()->width();
    const int offset = bar->value();
    const int margin = std::max(100, span / 4);
    const int from = offset - margin, to = offset + span + margin;
    auto startOf = [&](int flat) {
      const QRect& r = rects_[std::size_t(flat)];
      return vertical ? r.top() : r.left();
    };
    auto inView = [&](int flat) {
      const QRect& r = rects_[std::size_t(flat)];
      const int start = vertical ? r.top() : r.left();
      const int end = start + (vertical ? r.height() : r.width());
      return end > from && start < to;
    };
    int first = 0;
    if (ordered_) {
      // Items start in order and none is longer than longestItem_: the first in view starts after this.
      first = int(std::partition_point(rects_.begin(), rects_.end(),
                                       [&](const QRect& r) {
                                         return (vertical ? r.top() : r.left()) + longestItem_ <= from;
                                       }) -
                  rects_.begin());
    }
    std::vector<int> wanted;
    for (int flat = first; flat < total; ++flat) {
      if (ordered_ && startOf(flat) >= to) break;
      if (inView(flat)) wanted.push_back(flat);
    }
    for (auto it = built_.begin(); it != built_.end();) {
      if (std::binary_search(wanted.begin(), wanted.end(), it->first)) {
        ++it;
        continue;
      }
      recycle(it->second);
      it = built_.erase(it);
    }
    for (int flat : wanted) {
      if (built_.count(flat)) continue;
      ReusableCell* cell = buildCell(flat);
      built_[flat] = cell;
      cell->show();
    }
    // A table row is never shorter than its content, whatever height its delegate asks for. A
    // cell's content is measured once it shows (before, its parts count as hidden) and again at
    // each pass, as the old relayout did, so a row whose text changes in place still fits.
    bool moved = false;
    for (const auto& [flat, cell] : built_) {
      if (flow_ || !cell->isVisible()) continue;
      const int content = cell->contentHeightForWidth(measuredWidth_);
      measured_[std::size_t(flat)] = content;
      moved = moved || rowHeight(flat) != rects_[std::size_t(flat)].height();
    }
    if (moved) placeItems();
    // Rows that grew, or a shorter content that pulled the scroll back, change what is in view.
    if (!moved && bar->value() == offset) break;
  }
  for (const auto& [flat, cell] : built_) {
    const QRect& rect = rects_[std::size_t(flat)];
    if (cell->geometry() != rect) cell->setGeometry(rect);
  }
  for (std::size_t s = 0; s < headers_.size(); ++s)
    if (headers_[s]) headers_[s]->setGeometry(headerRects_[s]);
  updateEmptyLook();
  laying_ = false;
  // Resized once laid out: the resize lays the list out again, the rows it now shows included.
  if (sizesToRows_ && !horizontal_) {
    const int rows = starts_.back() == 0 ? 0 : content_->height() + 2 * frameWidth();
    if (height() != rows || minimumHeight() != rows) setFixedHeight(rows);
  }
}

void CellListView::updateEmptyLook() {
  // An empty list lets the screen behind it show through, so the chart's headers stand on the
  // screen's own background and not over a blank box; the list's fill returns with its rows.
  QWidget* port = viewport();
  const char* kFillsWithRows = "lumoraFillsWithRows";
  const bool empty =
      starts_.back() == 0 && std::none_of(headers_.begin(), headers_.end(), [](Label* h) { return h; });
  if (empty && port->autoFillBackground()) {
    port->setProperty(kFillsWithRows, true);
    port->setAutoFillBackground(false);
  } else if (!empty && port->property(kFillsWithRows).toBool()) {
    port->setProperty(kFillsWithRows, false);
    port->setAutoFillBackground(true);
  }
}

}  // namespace lumora
