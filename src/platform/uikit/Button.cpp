/*
 * Draws a one-line button whose title and optional symbol are joined into attributed text by
 * content(), laid out once into a text document and drawn at textRect(). Each setter that changes
 * what the document shows calls titleChanged(), which drops the cached document so that the next
 * paint or size query builds it again. The document is fetched from sharedLaidOutDocument under a
 * key made of the font, the colour and the runs. A click opens the menu when it is the primary
 * action and otherwise runs the tap handler.
 */
#include "platform/uikit/Button.hpp"

#include <QAbstractTextDocumentLayout>
#include <QDataStream>
#include <QIODevice>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>

#include "platform/uikit/LaidOutText.hpp"
#include "platform/uikit/PhoneWindow.hpp"
#include "platform/uikit/SymbolImages.hpp"

namespace lumora {

namespace {

// A button shows one line, and a line never shows this much: a longer title (a 100 KB name in
// it) is laid out with its middle elided, since laying out the rest only cost the screen time.
// title() keeps all of it.
constexpr std::size_t kMostTitleBytes = 240;

}  // namespace

Button::Button(QWidget* parent) : QAbstractButton(parent) {
  setFont(uiFont("Avenir Next Demi Bold", 15));
  setCursor(Qt::PointingHandCursor);
  connect(this, &QAbstractButton::clicked, this, [this] { handleClick(); });
}

Button::Button(const std::string& title, QWidget* parent) : Button(parent) {
  setTitle(title);
}

Button::~Button() = default;

void Button::setTitle(const std::string& title) {
  title_ = title;
  // Without an attributed title, content() falls back to the plain title drawn in
  // plainTitleColor().
  attributed_.reset();
  titleChanged();
  setText(QString::fromStdString(title));
  updateGeometry();
  update();
}

void Button::setAttributedTitle(const AttributedString& title) {
  attributed_ = title;
  title_ = title.plainText();
  titleChanged();
  setText(QString::fromStdString(title_));
  updateGeometry();
  update();
}

std::string Button::visibleText() const {
  const std::string glyph = symbol_.empty() ? std::string() : symbolGlyph(symbol_);
  // This uses the same elision as content(), so the text reported matches the text drawn: a
  // 300-byte title keeps its start and end around "…".
  const std::string title = AttributedString::elidedInTheMiddle(title_, kMostTitleBytes);
  if (glyph.empty()) return title;
  if (title.empty()) return glyph;
  return imageAfter_ ? title + glyph : glyph + title;
}

void Button::setSystemImage(const std::string& symbolName) {
  symbol_ = symbolName;
  titleChanged();
  updateGeometry();
  update();
}

void Button::setImageAfterTitle(bool after) {
  imageAfter_ = after;
  titleChanged();
  update();
}

void Button::setTitleFont(const QFont& font) {
  setFont(font);
  titleChanged();
  updateGeometry();
  update();
}

void Button::setTitleColor(const QColor& color) {
  titleColor_ = color;
  titleChanged();
  update();
}

void Button::setTintColor(const QColor& color) {
  tint_ = color;
  titleChanged();
  update();
}

// Alignment only moves textRect(), not the document's content, so the cached layout stays.
void Button::setContentAlignment(Qt::Alignment alignment) {
  contentAlignment_ = alignment;
  update();
}

// The background is painted by paintLayer and is not part of the title document, so no relayout is
// needed.
void Button::setBackgroundColor(const QColor& color) {
  layer_.backgroundColor = color;
  update();
}

void Button::setMenu(std::optional<Menu> menu, bool showsAsPrimaryAction) {
  menu_ = std::move(menu);
  menuIsPrimary_ = showsAsPrimaryAction;
}

void Button::handleClick() {
  // With a primary menu the tap handler is skipped even when no window is found for this widget.
  if (menu_ && menuIsPrimary_) {
    if (auto* window = PhoneWindow::forWidget(this)) window->presentMenu(this, *menu_);
    return;
  }
  if (tapHandler_) runAsAction(this, tapHandler_);
}

QSize Button::sizeHint() const {
  QFontMetrics metrics(font());
  // The text advance gets 24 points of padding. Size is at least 44 by 36: an advance of 50 gives
  // 74 wide, and a font height of 18 gives 36 high.
  const int w = textAdvance(font(), QString::fromStdString(visibleText())) + 24;
  return QSize(std::max(44, w), std::max(36, metrics.height() + 12));
}

bool Button::symbolIsWholeButton() const {
  // An empty title or one of spaces alone has no character other than ' ', so find_first_not_of
  // returns npos.
  return !symbol_.empty() && title_.find_first_not_of(' ') == std::string::npos;
}

void Button::resizeEvent(QResizeEvent* event) {
  QAbstractButton::resizeEvent(event);
  // A whole-button symbol is sized from width and height, so its layout must be rebuilt on each
  // resize.
  if (symbolIsWholeButton()) titleChanged();  // its symbol is as large as the button allows
  applyLayerClip(*this, layer_);
}

std::optional<Color> Button::plainTitleColor() const {
  // The tint colours the plain title only when there is no symbol and no attributed title;
  // otherwise the symbol takes the tint and the title uses titleColor_.
  const QColor c = tint_ && symbol_.empty() && !attributed_ ? *tint_ : titleColor_;
  return Color{c.redF(), c.greenF(), c.blueF(), c.alphaF()};
}

AttributedString Button::content() const {
  // The title and the symbol, as one line of attributed text.
  AttributedString content;
  auto toColor = [](const QColor& c) { return Color{c.redF(), c.greenF(), c.blueF(), c.alphaF()}; };
  AttributedString titlePart =
      attributed_ ? attributed_->shortened(kMostTitleBytes)
                  : AttributedString(AttributedString::elidedInTheMiddle(title_, kMostTitleBytes),
                                     TextAttributes{{}, 0, plainTitleColor()});
  const std::optional<Color> symbolTint = toColor(tint_ ? *tint_ : titleColor_);
  if (symbolIsWholeButton()) {
    constexpr double kMost = 28, kShare = 0.6;
    // A 40 by 30 button gives 0.6 × 30 = 18, which is clamped up to 20; a 100 by 60 button gives
    // 36, which is clamped down to 28. Dividing by the symbol's size at scale 1 turns pixels into
    // appendSymbol's scale.
    const double size = std::clamp(kShare * std::min(width(), height()), kLeastWholeSymbol, kMost);
    return content.appendSymbol(symbol_, symbolTint, size / symbolSizeInText(font(), 1));
  }
  // A leading symbol is followed by a space; a trailing symbol gets none.
  if (!symbol_.empty() && !imageAfter_) content.appendSymbol(symbol_, symbolTint).append(" ");
  content.append(titlePart);
  if (!symbol_.empty() && imageAfter_) content.appendSymbol(symbol_, symbolTint);
  return content;
}

void Button::titleChanged() {
  laidOut_.reset();
}

void Button::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) titleChanged();
  QAbstractButton::changeEvent(event);
}

QTextDocument& Button::laidOutTitle() const {
  if (!laidOut_) {
    const AttributedString title = content();
    // plainTitleColor() always holds a value, and it becomes the document's default colour.
    const QColor textColor = toQColor(*plainTitleColor());
    // What the document is filled from: a title's key never meets a label's.
    QByteArray key;
    {
      QDataStream out(&key, QIODevice::WriteOnly);
      // The font and colour enter the key because fillDocument uses them as defaults.
      out << QByteArray("button") << font() << textColor;
    }
    title.appendLayoutKey(key);
    laidOut_ = sharedLaidOutDocument(key, -1, [&] {
      auto document = std::make_unique<QTextDocument>();
      title.fillDocument(*document, font(), textColor, Qt::AlignLeft);
      QTextOption option = document->defaultTextOption();
      // Without wrapping, idealWidth() is the whole line's width, which textRect() centres or
      // aligns.
      option.setWrapMode(QTextOption::NoWrap);
      document->setDefaultTextOption(option);
      return document;
    });
  }
  return *laidOut_;
}

QRectF Button::textRect() const {
  QTextDocument& document = laidOutTitle();
  const double w = document.idealWidth();
  const double h = document.size().height();
  // Centred by default; left and right alignment use an 8-pixel inset, and x never drops below 0,
  // so an overlong title starts at the left edge.
  double x = (width() - w) / 2;
  if (contentAlignment_ & Qt::AlignLeft)
    x = 8;
  else if (contentAlignment_ & Qt::AlignRight)
    x = width() - w - 8;
  return QRectF(std::max(0.0, x), (height() - h) / 2, w, h);
}

void Button::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  applyWidgetScale(painter, *this);
  paintLayer(painter, QRectF(rect()), layer_);
  if (isDown())
    painter.setOpacity(0.6);
  else if (!isEnabled())
    painter.setOpacity(0.4);
  // The layer is already painted, so hiding the text still shows the background.
  if (!drawsText_) return;

  painter.translate(textRect().topLeft());
  QAbstractTextDocumentLayout::PaintContext context;
  laidOutTitle().documentLayout()->draw(&painter, context);
}

}  // namespace lumora
