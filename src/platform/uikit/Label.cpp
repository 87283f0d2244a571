#include "platform/uikit/Label.hpp"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace lumora {

Label::Label(QWidget* parent) : QWidget(parent), document_(std::make_unique<QTextDocument>()) {
  QWidget::setFont(uiFont("Avenir Next Medium", 17));
  setAttribute(Qt::WA_TransparentForMouseEvents, false);
  rebuild();
}

Label::Label(const std::string& text, QWidget* parent) : Label(parent) {
  setText(text);
}

Label::~Label() = default;

void Label::setText(const std::string& text) {
  plain_ = text;
  content_ = AttributedString(text);
  attributed_ = false;
  rebuild();
}

void Label::setAttributedText(const AttributedString& text) {
  content_ = text;
  plain_ = text.plainText();
  attributed_ = true;
  rebuild();
}

void Label::setFont(const QFont& font) {
  QWidget::setFont(font);
  rebuild();
}

void Label::setTextColor(const QColor& color) {
  color_ = color;
  rebuild();
}

void Label::setAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  rebuild();
}

void Label::setNumberOfLines(int lines) {
  lines_ = std::max(0, lines);
  rebuild();
}

void Label::setAdjustsFontSizeToFitWidth(bool adjusts, double minimumScaleFactor) {
  adjustsFontSize_ = adjusts;
  minimumScale_ = std::clamp(minimumScaleFactor, 0.01, 1.0);
  update();
}

namespace {

// What a label lays out of a long text: no more than its lines can show (a line of the phone
// never shows 300 characters, even shrunk to fit), and with no limit on lines no more than a screen of it at
// its font; the rest would only cost layout time (a 100 KB biography took seconds). text() still holds all of
// it.
constexpr std::size_t kMostBytesPerLine = 300;

std::size_t mostBytesShown(int lines, const QFont& font) {
  if (lines > 0) return std::size_t(lines) * kMostBytesPerLine;
  const QFontMetricsF metrics(font);
  constexpr double kScreenWidth = 390, kScreenHeight = 844;
  const double perLine = kScreenWidth / std::max(1.0, metrics.averageCharWidth());
  const double linesOnScreen = kScreenHeight / std::max(1.0, metrics.height());
  return std::size_t(perLine * linesOnScreen);
}

}  // namespace

void Label::rebuild() {
  // A fresh document: every change to a document already laid out lays it out again, and filling
  // one makes a change per run, emoji and paragraph. This one is laid out once, when first measured.
  auto document = std::make_unique<QTextDocument>();
  const std::size_t most = mostBytesShown(lines_, font());
  // Attributed text keeps its own colours; plain text takes the label's.
  (plain_.size() > most ? content_.shortened(most) : content_)
      .fillDocument(*document, font(), color_, alignment_ & Qt::AlignHorizontal_Mask);
  QTextOption option = document->defaultTextOption();
  option.setWrapMode(lines_ == 1 ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
  document->setDefaultTextOption(option);
  document->setTextWidth(lines_ == 1 ? -1 : std::max(1, width()));
  document_ = std::move(document);
  measured_.fill({-1, 0});
  updateGeometry();
  update();
}

void Label::layOutAtWidth(int width) const {
  // Setting the same width again would still lay the document out again.
  if (lines_ != 1 && document_->textWidth() != width) document_->setTextWidth(width);
}

double Label::fittingScale() const {
  if (!adjustsFontSize_ || lines_ != 1 || width() <= 0) return 1.0;
  const double ideal = document_->idealWidth();
  if (ideal <= width()) return 1.0;
  return std::max(minimumScale_, double(width()) / ideal);
}

QSize Label::sizeHint() const {
  if (lines_ == 1)
    return QSize(int(std::ceil(document_->idealWidth())), int(std::ceil(document_->size().height())));
  const int height = heightForWidth(width() > 0 ? width() : 300);
  layOutAtWidth(std::max(1, width()));  // the widest line as drawn at the label's own width
  return QSize(int(std::ceil(document_->idealWidth())), height);
}

QSize Label::minimumSizeHint() const {
  return QSize(0, lines_ == 1 ? sizeHint().height() : 0);
}

int Label::heightForWidth(int width) const {
  for (const auto& [measuredWidth, height] : measured_)
    if (measuredWidth == width) return height;
  // A layout asks for the width the label is about to take: the document is laid out at it once,
  // and drawn at the label's own width (see textRect).
  layOutAtWidth(width);
  const int height = int(std::ceil(document_->size().height()));
  measured_[nextMeasured_] = {width, height};
  nextMeasured_ = (nextMeasured_ + 1) % measured_.size();
  return height;
}

void Label::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layOutAtWidth(std::max(1, width()));
  applyLayerClip(*this, layer_);
}

QRectF Label::textRect() const {
  layOutAtWidth(std::max(1, width()));
  const double scale = fittingScale();
  const QSizeF size = document_->size();
  const double drawnWidth = (lines_ == 1 ? document_->idealWidth() : size.width()) * scale;
  const double drawnHeight = size.height() * scale;
  double x = 0;
  if (lines_ == 1) {
    const auto h = alignment_ & Qt::AlignHorizontal_Mask;
    if (h & Qt::AlignHCenter)
      x = (width() - drawnWidth) / 2;
    else if (h & Qt::AlignRight)
      x = width() - drawnWidth;
    if (x < 0 && !(h & Qt::AlignLeft)) x = std::min(0.0, x);
  }
  double y = (height() - drawnHeight) / 2;
  if (alignment_ & Qt::AlignTop)
    y = 0;
  else if (alignment_ & Qt::AlignBottom)
    y = height() - drawnHeight;
  return QRectF(x, y, drawnWidth, drawnHeight);
}

void Label::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  applyWidgetScale(painter, *this);
  paintLayer(painter, QRectF(rect()), layer_);
  if (plain_.empty() || !drawsText_) return;
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  const double scale = fittingScale();
  const QRectF drawn = textRect();
  painter.setClipRect(rect());
  painter.translate(drawn.topLeft());
  painter.scale(scale, scale);
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette.setColor(QPalette::Text, color_);
  document_->documentLayout()->draw(&painter, context);
}

}  // namespace lumora
