/*
 * Builds the report-card layout that the week's report screens share. buildReportCard sets a
 * screen's backdrop and centres a rounded card between two stretches. It puts the heading and a
 * 36-pixel close button in the card's top row, then returns the card's view, row layout and close
 * button so the caller fills the rows and wires the button. reportCaption and reportFigure make
 * the grey captions and bold figure labels that those rows use.
 */
#include "week/screens/ReportCard.hpp"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/ViewController.hpp"
#include "theme/Theme.hpp"

namespace lumora {

namespace {

const QColor kBackdrop = toQColor(palette::reportBackdrop);
const QColor kCard = toQColor(palette::reportCard);
const QColor kCardText = toQColor(palette::reportText);

}  // namespace

ReportCard buildReportCard(ViewController& screen, const std::string& heading) {
  ReportCard card;
  screen.setBackgroundColor(kBackdrop);
  // The outer layout is installed on the screen itself, so this runs once per screen and before
  // any other layout is set on it.
  auto* outer = new QVBoxLayout(&screen);
  outer->setContentsMargins(16, 70, 16, 40);
  // The stretches above and below keep the card vertically centred whatever its height.
  outer->addStretch(1);

  card.summaryView = screen.outlet(new View(&screen), "summaryView");
  card.summaryView->setBackgroundColor(kCard);
  card.summaryView->setCornerRadius(20);  // screens with a radius of their own set it when they load
  auto* inside = new QVBoxLayout(card.summaryView);
  inside->setContentsMargins(20, 14, 14, 20);
  inside->setSpacing(8);

  auto* top = new QHBoxLayout();
  auto* title = new Label(heading, card.summaryView);
  title->setFont(uiFont(boldFontName(), TextSize::Headline));
  title->setTextColor(kCardText);
  top->addWidget(title, 1);
  // The button gets no action here; each caller connects it to its own close method.
  card.closeButton = screen.outlet(new Button(card.summaryView), "closeButton");
  card.closeButton->setSystemImage("xmark");
  card.closeButton->setTitleColor(palette::standardGrey);
  card.closeButton->setTitleFont(uiFont(kDemiBold, TextSize::Headline));
  card.closeButton->setFixedSize(36, 36);
  top->addWidget(card.closeButton);
  inside->addLayout(top);

  card.content = new QVBoxLayout();
  card.content->setContentsMargins(0, 0, 6, 0);
  card.content->setSpacing(8);
  inside->addLayout(card.content);

  outer->addWidget(card.summaryView);
  outer->addStretch(1);
  return card;
}

Label* reportCaption(QWidget* parent, const std::string& text) {
  auto* caption = new Label(text, parent);
  caption->setFont(uiFont(kDemiBold, TextSize::Footnote));
  caption->setTextColor(palette::standardGrey);
  return caption;
}

Label* reportFigure(QWidget* parent, const char* name, double size) {
  auto* figure = new Label(parent);
  // The name is set as the label's Qt object name, not through a screen's outlet call.
  figure->setObjectName(QString::fromLatin1(name));
  figure->setFont(uiFont(boldFontName(), size));
  figure->setTextColor(kCardText);
  return figure;
}

}  // namespace lumora
