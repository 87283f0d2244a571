/*
 * Gives Qt-drawn widgets a phone-like behaviour on top of the Fusion style: scroll bars are
 * reported as transient, and each scroll area's viewport becomes draggable with the left mouse
 * button through QScroller when Qt polishes it. A "lumoraDragScroll" property on the area records
 * that the gesture is grabbed. Because of it, repeated polishing sets the scroller up once, and
 * unpolish undoes only areas that polish changed.
 */
#include "platform/uikit/PhoneStyle.hpp"

#include <QAbstractScrollArea>
#include <QScroller>
#include <QScrollerProperties>
#include <QStyleFactory>

namespace lumora {

// QProxyStyle takes ownership of the Fusion style it is given, so the base style lives as long as
// this proxy.
PhoneStyle::PhoneStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int PhoneStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const {
  // A non-zero answer asks the base style to draw scroll bars as transient overlays instead of
  // fixed bars with arrows.
  if (hint == SH_ScrollBar_Transient) return 1;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void PhoneStyle::polish(QWidget* widget) {
  QProxyStyle::polish(widget);
  auto* area = qobject_cast<QAbstractScrollArea*>(widget);
  // Widgets other than scroll areas, and areas already set up, are only polished by the base
  // style.
  if (!area || area->property("lumoraDragScroll").toBool()) return;
  area->setProperty("lumoraDragScroll", true);
  // The left mouse button acts as a finger, so a mouse drag scrolls the list.
  QScroller::grabGesture(area->viewport(), QScroller::LeftMouseButtonGesture);
  QScroller* scroller = QScroller::scroller(area->viewport());
  QScrollerProperties properties = scroller->scrollerProperties();
  // A short pull past the ends that springs back, as on the phone; no sideways rubber band
  // on lists that only scroll down.
  properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                             QVariant::fromValue(QScrollerProperties::OvershootWhenScrollable));
  properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                             QVariant::fromValue(QScrollerProperties::OvershootWhenScrollable));
  properties.setScrollMetric(QScrollerProperties::OvershootDragResistanceFactor, 0.4);
  scroller->setScrollerProperties(properties);
}

void PhoneStyle::unpolish(QWidget* widget) {
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget);
      area && area->property("lumoraDragScroll").toBool()) {
    QScroller::ungrabGesture(area->viewport());
    area->setProperty("lumoraDragScroll", false);
  }
  QProxyStyle::unpolish(widget);
}

}  // namespace lumora
