#pragma once

#include <QWidget>

#include "platform/uikit/Style.hpp"

namespace lumora {

// A plain view with a layer look (background, corners, border, clipping, gradients).
// Panels, cards and screen backgrounds are Views.
class View : public QWidget {
  Q_OBJECT
 public:
  explicit View(QWidget* parent = nullptr);

  LayerStyle& layer() { return layer_; }
  const LayerStyle& layer() const { return layer_; }
  void setBackgroundColor(const QColor& color);
  void setBackgroundColor(const Color& color) { setBackgroundColor(toQColor(color)); }
  void setCornerRadius(double radius, bool clipsToBounds = true);
  void setBorder(double width, const QColor& color);
  // Inserts a gradient as the lowest layer, sized to the view's bounds at this moment.
  void insertGradient(GradientLayer gradient);
  void removeGradients();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  LayerStyle layer_;
};

// Applies the corner radius and clipping the screens ask of a layer to any of our widgets.
void setCornerRadius(QWidget* widget, double radius, bool clipsToBounds = true);
void setBackgroundColor(QWidget* widget, const QColor& color);
void setBorder(QWidget* widget, double width, const QColor& color);
LayerStyle* layerStyleOf(QWidget* widget);

// The colour of the page `widget` stands on: the nearest view around it with a background of its
// own (translucent ones laid over what is below them), white where none has one.
QColor pageColorBehind(const QWidget& widget);
// The edge of a field a player types into, on the page behind it: the system's hairline grey,
// lightened or darkened until it shows there (3:1, as any boundary).
QColor fieldEdgeColor(const QWidget& field);

}  // namespace lumora
