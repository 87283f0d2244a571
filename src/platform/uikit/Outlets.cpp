/*
 * Reads a screen's named widgets the way tests and the scenario driver see them. outletsOf walks
 * every descendant widget of the screen, keeps those that have a name not starting with "qt_", and
 * drops any that sit inside a cell, picker, text field, text view or nested screen. The other
 * functions each take one such widget and, by trying qobject_cast against a fixed list of classes,
 * give its kind, its text, its list rows, or whether it is enabled or hidden. findOutlet builds
 * the whole outlet list again on every call.
 */
#include "platform/uikit/Outlets.hpp"

#include <cxxabi.h>

#include <QScrollBar>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/uikit/Button.hpp"
#include "platform/uikit/CollectionView.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/PickerView.hpp"
#include "platform/uikit/ProgressView.hpp"
#include "platform/uikit/SegmentedControl.hpp"
#include "platform/uikit/Stepper.hpp"
#include "platform/uikit/Switch.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/TextField.hpp"
#include "platform/uikit/TextView.hpp"
#include "platform/uikit/ViewController.hpp"

namespace lumora {

namespace {
// Climbs from the widget's parent up to, but not including, the screen. An ancestor that is a
// cell, picker, text field, text view or another ViewController (a screen inside this one) makes
// the widget part of that thing rather than an outlet. The widget itself is not tested, so a named
// picker or text field is still an outlet while its inner widgets are not.
bool insideCellOrInternal(const QWidget* widget, const ViewController& screen) {
  for (const QWidget* w = widget->parentWidget(); w && w != &screen; w = w->parentWidget())
    if (qobject_cast<const ReusableCell*>(w) || qobject_cast<const PickerView*>(w) ||
        qobject_cast<const TextField*>(w) || qobject_cast<const TextView*>(w) ||
        qobject_cast<const ViewController*>(w))
      return true;
  return false;
}

// "%g" keeps at most six significant digits and drops trailing zeros: 3.0 gives "3", 0.25 gives
// "0.25", and 1234567 gives "1.23457e+06".
std::string formatNumber(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}
}  // namespace

std::vector<QWidget*> outletsOf(const ViewController& screen) {
  std::vector<QWidget*> outlets;
  for (QWidget* widget : screen.findChildren<QWidget*>()) {
    const QString name = widget->objectName();
    // The "qt_" prefix also covers Qt's own inner widgets, such as a scroll area's
    // "qt_scrollarea_viewport".
    if (name.isEmpty() || name.startsWith(QStringLiteral("qt_"))) continue;
    if (insideCellOrInternal(widget, screen)) continue;
    outlets.push_back(widget);
  }
  return outlets;
}

// A linear search over a freshly built list. When two outlets share a name, the one findChildren
// returns first wins.
QWidget* findOutlet(const ViewController& screen, const std::string& name) {
  for (QWidget* widget : outletsOf(screen))
    if (widget->objectName().toStdString() == name) return widget;
  return nullptr;
}

// The first cast that succeeds decides the kind. A widget matching none of them is a plain "view".
std::string outletKind(const QWidget* w) {
  if (qobject_cast<const Label*>(w)) return "label";
  if (qobject_cast<const Button*>(w)) return "button";
  if (qobject_cast<const TextField*>(w)) return "textField";
  if (qobject_cast<const TextView*>(w)) return "textView";
  if (qobject_cast<const TableView*>(w)) return "table";
  if (qobject_cast<const CollectionView*>(w)) return "collection";
  if (qobject_cast<const SegmentedControl*>(w)) return "segmented";
  if (qobject_cast<const Switch*>(w)) return "switch";
  if (qobject_cast<const Stepper*>(w)) return "stepper";
  if (qobject_cast<const ProgressView*>(w)) return "progress";
  if (qobject_cast<const PickerView*>(w)) return "picker";
  if (qobject_cast<const ImageView*>(w)) return "image";
  return "view";
}

std::string outletText(const QWidget* w) {
  if (auto* label = qobject_cast<const Label*>(w)) return label->text();
  if (auto* button = qobject_cast<const Button*>(w)) return button->visibleText();
  if (auto* field = qobject_cast<const TextField*>(w)) return field->textValue();
  if (auto* view = qobject_cast<const TextView*>(w)) return view->textValue();
  if (auto* segments = qobject_cast<const SegmentedControl*>(w)) return segments->selectedTitle();
  if (auto* toggle = qobject_cast<const Switch*>(w)) return toggle->isOn() ? "on" : "off";
  if (auto* stepper = qobject_cast<const Stepper*>(w)) return formatNumber(stepper->value());
  if (auto* progress = qobject_cast<const ProgressView*>(w)) return formatNumber(progress->progress());
  // Only component 0 of the picker is read, at its selected row.
  if (auto* picker = qobject_cast<const PickerView*>(w)) return picker->rowText(picker->selectedRow(0), 0);
  if (auto* image = qobject_cast<const ImageView*>(w)) return image->imageName();
  // Widgets of any other kind have no text, so they give an empty string.
  return {};
}

namespace {
// {"Rent", "$1,200"} gives "Rent | $1,200", and an empty list gives "".
std::string joinedTexts(const std::vector<std::string>& texts) {
  std::string joined;
  for (const auto& text : texts) joined += (joined.empty() ? "" : " | ") + text;
  return joined;
}
}  // namespace

// Goes through every item of every section, in section-then-row order, and reads it through
// itemTexts instead of through the cells on screen. A widget that is not a CellListView gives no
// rows.
std::vector<std::string> outletRows(QWidget* w) {
  std::vector<std::string> rows;
  auto* list = qobject_cast<CellListView*>(w);
  if (!list) return rows;
  for (int section = 0; section < list->sectionCount(); ++section)
    for (int row = 0; row < list->itemCount(section); ++row)
      rows.push_back(joinedTexts(list->itemTexts(IndexPath{section, row})));
  return rows;
}

std::vector<std::string> outletRowsInView(const QWidget* w) {
  std::vector<std::string> rows;
  auto* list = qobject_cast<const CellListView*>(w);
  if (!list) return rows;
  // The visible part of the content: the scroll bars' values give its top-left corner and the
  // viewport gives its size. A cell whose geometry overlaps it even partly counts, and rows come
  // in the order of cells().
  const QRect view(QPoint(list->horizontalScrollBar()->value(), list->verticalScrollBar()->value()),
                   list->viewport()->size());
  for (ReusableCell* cell : list->cells())
    if (cell->geometry().intersects(view)) rows.push_back(joinedTexts(cell->visibleTexts()));
  return rows;
}

int outletRowCount(const QWidget* w) {
  auto* list = qobject_cast<const CellListView*>(w);
  int count = 0;
  // The loop condition checks list, so a widget that is not a list counts 0.
  for (int section = 0; list && section < list->sectionCount(); ++section) count += list->itemCount(section);
  return count;
}

bool outletEnabled(const QWidget* widget) {
  return widget->isEnabled();
}

// isVisibleTo is false when the widget or any ancestor up to the screen is hidden, so hiding a
// container hides everything in it. Whether the screen itself is shown plays no part.
bool outletHidden(const QWidget* widget, const ViewController& screen) {
  return !widget->isVisibleTo(&screen);
}

std::string dynamicClassName(const QObject& object) {
  // On a polymorphic object, typeid gives the most derived type, not the static QObject.
  const char* mangled = typeid(object).name();
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, which the unique_ptr hands to std::free.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    std::free);
  // If demangling fails (non-zero status or a null result), the raw mangled name is returned
  // instead.
  return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

}  // namespace lumora
