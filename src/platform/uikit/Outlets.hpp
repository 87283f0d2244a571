#pragma once

#include <QWidget>
#include <string>
#include <vector>

namespace lumora {

class ViewController;

// What tests and the scenario driver read of a screen: its outlets (named widgets that
// are not inside table or collection rows), each with a kind and its visible text.
std::vector<QWidget*> outletsOf(const ViewController& screen);
QWidget* findOutlet(const ViewController& screen, const std::string& name);

// "label", "button", "textField", "textView", "table", "collection", "segmented",
// "switch", "stepper", "progress", "picker", "image" or "view".
std::string outletKind(const QWidget* widget);
// The text a player sees: a label's or field's text, a button's title, the selected
// segment, "on"/"off", a stepper's value, the progress, an image's name.
std::string outletText(const QWidget* widget);
// For tables and collections: the visible text of every row, its texts joined by " | ". Rows
// out of view are filled in a spare cell for the reading, one by one: for short lists.
std::vector<std::string> outletRows(QWidget* widget);
// The same for the rows a player sees now, in order, and how many rows the list has in all.
std::vector<std::string> outletRowsInView(const QWidget* widget);
int outletRowCount(const QWidget* widget);
bool outletEnabled(const QWidget* widget);
// Hidden from a player on its screen: the outlet or any view it sits in is hidden. Taps, the
// monkey and what the scenario driver reports all use this one test.
bool outletHidden(const QWidget* widget, const ViewController& screen);

// The C++ name of the object's own class, "lumora::CastViewController": screens and cells are
// plain C++ classes, which the meta-object knows only by their nearest platform base.
std::string dynamicClassName(const QObject& object);

}  // namespace lumora
