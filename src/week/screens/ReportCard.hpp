#pragma once

#include <string>

class QVBoxLayout;
class QWidget;

namespace lumora {

class Button;
class Label;
class View;
class ViewController;

// The look the week's report screens share: a dimmed backdrop over the screen they were
// opened from, a dark card (the screen's `summaryView`) under a heading, and a close button
// (named "closeButton") at the top right.
struct ReportCard {
  View* summaryView = nullptr;
  QVBoxLayout* content = nullptr;  // the card's rows go here
  Button* closeButton = nullptr;
};

ReportCard buildReportCard(ViewController& screen, const std::string& heading);

// A small grey caption above or beside a figure ("BOX OFFICE POWER").
Label* reportCaption(QWidget* parent, const std::string& text);

// A label for a figure in the card's text colour; `name` becomes its outlet name.
Label* reportFigure(QWidget* parent, const char* name, double size);

}  // namespace lumora
