/*
 * Gives View and the other layer-styled widgets a shared LayerStyle look: setters store into the
 * style, re-apply the clip where the shape changes and request a repaint, while paintEvent draws
 * the style through paintLayer. layerStyleOf finds the style only for the four widget kinds it
 * checks, so the free setters silently do nothing on any other widget. pageColorBehind walks up
 * the parents to find the colour a widget is drawn on.
 */
#include "platform/uikit/View.hpp"

#include <QPainter>
#include <optional>
#include <vector>

#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "theme/Theme.hpp"

namespace lumora {

View::View(QWidget* parent) : QWidget(parent) {}

void View::setBackgroundColor(const QColor& color) {
  layer_.backgroundColor = color;
  update();
}

void View::setCornerRadius(double radius, bool clipsToBounds) {
  layer_.cornerRadius = radius;
  layer_.clipsToBounds = clipsToBounds;
  applyLayerClip(*this, layer_);
  update();
}

void View::setBorder(double width, const QColor& color) {
  layer_.borderWidth = width;
  layer_.borderColor = color;
  update();
}

void View::insertGradient(GradientLayer gradient) {
  if (gradient.frame.isEmpty()) gradient.frame = QRectF(rect());
  // The front of the list is the lowest layer, so each new gradient goes beneath those inserted
  // before it.
  layer_.gradients.insert(layer_.gradients.begin(), std::move(gradient));
  update();
}

void View::removeGradients() {
  layer_.gradients.clear();
  update();
}

void View::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  applyWidgetScale(painter, *this);
  paintLayer(painter, QRectF(rect()), layer_);
}

void View::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The clip depends on the widget's size, so it is rebuilt after every resize.
  applyLayerClip(*this, layer_);
}

LayerStyle* layerStyleOf(QWidget* widget) {
  if (auto* v = qobject_cast<View*>(widget)) return &v->layer();
  if (auto* b = qobject_cast<Button*>(widget)) return &b->layer();
  if (auto* l = qobject_cast<Label*>(widget)) return &l->layer();
  if (auto* i = qobject_cast<ImageView*>(widget)) return &i->layer();
  return nullptr;
}

QColor pageColorBehind(const QWidget& widget) {
  std::vector<QColor> translucent;  // nearest first
  QColor page = toQColor(palette::whiteUI);
  for (QWidget* w = widget.parentWidget(); w; w = w->parentWidget()) {
    std::optional<QColor> colour;
    if (const LayerStyle* layer = layerStyleOf(w))
      colour = layer->backgroundColor;
    else if (w->autoFillBackground())
      colour = w->palette().color(w->backgroundRole());
    // A parent with no fill, or a fully transparent one, shows what is behind it, so the walk goes
    // on to the next parent.
    if (!colour || colour->alpha() == 0) continue;
    if (colour->alpha() == 255) {
      page = *colour;
      break;
    }
    translucent.push_back(*colour);
  }
  // Blends from the farthest translucent layer inward: with a half-alpha red parent inside an
  // opaque blue one, translucent holds only the red and page is blue, giving red laid over blue.
  for (auto c = translucent.rbegin(); c != translucent.rend(); ++c) page = colorOver(*c, page);
  return page;
}

QColor fieldEdgeColor(const QWidget& field) {
  return legibleColorOn(toQColor(palette::hairlineGrey), pageColorBehind(field), palette::kSymbolContrast);
}

void setCornerRadius(QWidget* widget, double radius, bool clipsToBounds) {
  if (auto* style = layerStyleOf(widget)) {
    style->cornerRadius = radius;
    style->clipsToBounds = clipsToBounds;
    applyLayerClip(*widget, *style);
    widget->update();
  }
}

void setBackgroundColor(QWidget* widget, const QColor& color) {
  if (auto* style = layerStyleOf(widget)) {
    style->backgroundColor = color;
    widget->update();
  }
}

void setBorder(QWidget* widget, double width, const QColor& color) {
  if (auto* style = layerStyleOf(widget)) {
    style->borderWidth = width;
    style->borderColor = color;
    widget->update();
  }
}

}  // namespace lumora
