/*
 * Paints one widget-sized picture from one of three sources: a system symbol, a picture (named
 * asset or given), or nothing. Each setter replaces the source, clears the others, records what
 * imageName() reports and schedules a repaint. paintEvent draws the layer, clips to any rounded
 * corners, then draws the symbol, else the picture scaled by the content mode.
 */
#include "platform/uikit/ImageView.hpp"

#include <QPainter>
#include <QPainterPath>

#include "platform/uikit/AssetCatalog.hpp"
#include "platform/uikit/SymbolImages.hpp"

namespace lumora {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {}

void ImageView::setImageNamed(const std::string& assetName) {
  image_ = AssetCatalog::image(assetName);
  name_ = assetName;
  symbol_.clear();
  update();
}

void ImageView::setSystemImage(const std::string& symbolName, const QColor& tint) {
  image_ = QImage();
  symbol_ = symbolName;
  tint_ = tint;
  name_ = "symbol:" + symbolName;
  update();
}

void ImageView::setImage(const QImage& image, const std::string& description) {
  image_ = image;
  symbol_.clear();
  // A null picture reports an empty name, as clearImage does.
  name_ = image.isNull() ? std::string() : description;
  update();
}

void ImageView::clearImage() {
  image_ = QImage();
  symbol_.clear();
  name_.clear();
  update();
}

void ImageView::setContentMode(ContentMode mode) {
  mode_ = mode;
  update();
}

void ImageView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The layer clip is applied again for the new size.
  applyLayerClip(*this, layer_);
}

void ImageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.setRenderHint(QPainter::Antialiasing, true);
  applyWidgetScale(painter, *this);
  const QRectF bounds(rect());
  paintLayer(painter, bounds, layer_);
  if (layer_.cornerRadius > 0) {
    QPainterPath clip;
    clip.addRoundedRect(bounds, layer_.cornerRadius, layer_.cornerRadius);
    painter.setClipPath(clip);
  }
  // A symbol is drawn in place of any picture.
  if (!symbol_.empty()) {
    drawSymbol(painter, bounds, symbol_, tint_);
    return;
  }
  if (image_.isNull()) return;
  QSizeF size = image_.size();
  if (mode_ == ContentMode::ScaleToFill) {
    painter.drawImage(bounds, image_);
    return;
  }
  // A 200×100 picture in 100×100 bounds: Fit gives 100×50 at y 25 to 75; Fill gives 200×100 at x
  // −50 to 150.
  size.scale(bounds.size(),
             mode_ == ContentMode::ScaleAspectFill ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
  QRectF target(QPointF(0, 0), size);
  target.moveCenter(bounds.center());
  painter.drawImage(target, image_);
}

}  // namespace lumora
