#include "support/ui/UnfilledTextAudit.hpp"

#include <QWidget>
#include <string_view>

#include "platform/uikit/Label.hpp"
#include "platform/uikit/Outlets.hpp"
#include "platform/uikit/ViewController.hpp"

namespace lumora::testing {

namespace {

bool isLowercase(char c) {
  return c >= 'a' && c <= 'z';
}

// Two spaces inside a sentence, between two lowercase words ("You and  liked"): a name or a
// title left out between them. The game's own wider spacing sets apart a figure, a capital, a
// bracket or a symbol ("Post-production  TV-PG", "returned  (+124%)", "💼  Nurse"), never two
// words of a sentence.
bool hasGapBetweenWords(std::string_view text) {
  for (std::size_t gap = text.find("  "); gap != std::string_view::npos; gap = text.find("  ", gap + 1)) {
    const std::size_t after = text.find_first_not_of(' ', gap);
    if (gap > 0 && after != std::string_view::npos && isLowercase(text[gap - 1]) && isLowercase(text[after]))
      return true;
  }
  return false;
}

bool startsWithPossessive(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \n\t");
  if (first == std::string_view::npos) return false;
  text.remove_prefix(first);
  return text.starts_with("'s ") || text.starts_with("\u2019s ");
}

bool endsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A label the screen names as its title or a name: one the game always fills when it shows it.
bool namesATitle(const QWidget& widget) {
  const std::string name = widget.objectName().toStdString();
  return endsWith(name, "TitleLabel") || endsWith(name, "titleLabel") || endsWith(name, "NameLabel") ||
         endsWith(name, "nameLabel");
}

void auditText(const std::string& where, const std::string& text, std::vector<std::string>& problems) {
  if (hasGapBetweenWords(text)) problems.push_back("a word left out: " + where + " \"" + text + "\"");
  if (startsWithPossessive(text)) problems.push_back("a name left out: " + where + " \"" + text + "\"");
}

}  // namespace

std::vector<std::string> auditUnfilledText(ViewController& screen, QWidget& window) {
  std::vector<std::string> problems;
  for (QWidget* widget : screen.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&window)) continue;
    const std::string name = widget->objectName().toStdString();
    auditText(name, outletText(widget), problems);
    for (const std::string& row : outletRowsInView(widget)) {
      // A row's texts are joined by " | ": each is read on its own.
      std::string_view rest = row;
      for (std::size_t bar; !rest.empty();
           rest.remove_prefix(bar == std::string_view::npos ? rest.size() : bar + 3)) {
        bar = rest.find(" | ");
        auditText(name + " row \"" + row + "\"", std::string(rest.substr(0, bar)), problems);
      }
    }
  }
  // The screen's own title and name labels (a row's may be empty by design).
  for (QWidget* widget : outletsOf(screen)) {
    if (!widget->isVisibleTo(&window) || !dynamic_cast<Label*>(widget) || !namesATitle(*widget)) continue;
    if (outletText(widget).find_first_not_of(" \n\t") == std::string::npos)
      problems.push_back("left empty: " + widget->objectName().toStdString());
  }
  return problems;
}

}  // namespace lumora::testing
