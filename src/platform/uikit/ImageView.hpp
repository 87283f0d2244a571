#pragma once

#include <QImage>
#include <QWidget>
#include <string>

#include "platform/uikit/Style.hpp"

namespace lumora {

// Shows a picture of the asset table, a system symbol, or a decoded picture (a headshot).
class ImageView : public QWidget {
  Q_OBJECT
 public:
  enum class ContentMode { ScaleAspectFill, ScaleAspectFit, ScaleToFill };

  explicit ImageView(QWidget* parent = nullptr);

  void setImageNamed(const std::string& assetName);
  void setSystemImage(const std::string& symbolName, const QColor& tint = Qt::black);
  void setImage(const QImage& image, const std::string& description = "picture");
  void clearImage();
  // What is shown: the asset name, "symbol:NAME", the description of a set picture, or "".
  const std::string& imageName() const { return name_; }
  const QImage& image() const { return image_; }
  // The colour of the symbol shown.
  const QColor& tintColor() const { return tint_; }

  void setContentMode(ContentMode mode);
  LayerStyle& layer() { return layer_; }
  void setCornerRadius(double radius, bool clipsToBounds = true) {
    layer_.cornerRadius = radius;
    layer_.clipsToBounds = clipsToBounds;
    applyLayerClip(*this, layer_);
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QImage image_;
  std::string name_;
  std::string symbol_;
  QColor tint_;
  ContentMode mode_ = ContentMode::ScaleAspectFill;
  LayerStyle layer_;
};

}  // namespace lumora
