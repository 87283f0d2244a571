#include "platform/uikit/Label.hpp"

#include <QAbstractTextDocumentLayout>
#include <QDataStream>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "platform/uikit/LaidOutText.hpp"
#include "theme/Theme.hpp"

namespace lumora {

Label::Label(QWidget* parent) : QWidget(parent) {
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

void Label::setCutsFirstRunOnly(bool only) {
  cutsFirstRunOnly_ = only;
  rebuild();
}

namespace {

// What a label lays out of a long text: no more than its lines can show (a line of the phone
// never shows 300 characters, even shrunk to fit), and with no limit on lines (a label that grows
// in a scrolling page) a few screens of lines at its font, each paragraph at least a line and none
// more than a screen: more than any list the game writes into one label (the activity history's
// 51 entries, each a short paragraph, once ended mid-line in a card with room when counted as full
// lines of bytes), and the rest of a typed text would only cost layout time (a 100 KB biography
// took seconds). text() still holds all of it.
constexpr std::size_t kMostBytesPerLine = 300;
constexpr double kMostScreens = 3;

std::size_t mostBytesShown(int lines, const QFont& font, const std::string& text) {
  if (lines > 0) return std::size_t(lines) * kMostBytesPerLine;
  const QFontMetricsF metrics(font);
  constexpr double kScreenWidth = 390, kScreenHeight = 844;
  const auto perLine = std::size_t(std::max(1.0, kScreenWidth / std::max(1.0, metrics.averageCharWidth())));
  const auto screen = std::size_t(kScreenHeight / std::max(1.0, metrics.height()));
  auto left = std::size_t(kMostScreens * double(screen));
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::size_t paragraphLines = std::max<std::size_t>(1, (end - at + perLine - 1) / perLine);
    if (paragraphLines > std::min(left, screen)) return at + std::min(left, screen) * perLine;
    left -= paragraphLines;
    at = end + 1;
  }
  return text.size();
}

// The text a label lays out: all of it, or its start cut to `most` bytes.
AttributedString shownText(const AttributedString& content, std::size_t bytes, std::size_t most,
                           bool cutsFirstRunOnly) {
  if (bytes <= most) return content;
  return cutsFirstRunOnly ? content.shortenedInFirstRun(most) : content.shortened(most);
}

}  // namespace

std::unique_ptr<QTextDocument> Label::filledDocument() const {
  auto document = std::make_unique<QTextDocument>();
  // Attributed text keeps its own colours; plain text takes the label's.
  shownText(content_, plain_.size(), mostBytesShown(lines_, font(), plain_), cutsFirstRunOnly_)
      .fillDocument(*document, font(), color_, alignment_ & Qt::AlignHorizontal_Mask);
  QTextOption option = document->defaultTextOption();
  option.setWrapMode(lines_ == 1 ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
  document->setDefaultTextOption(option);
  return document;
}

void Label::rebuild() {
  // The document is filled when the text is first measured or drawn: a label is set up by a few
  // calls in a row (text, font, colour, lines), and each would otherwise fill one.
  shared_.reset();
  wrapped_.reset();
  wrappedSize_ = QSize(-1, -1);
  cut_.reset();
  cutWidth_ = -1;
  keyed_ = false;
  measured_.fill({-1, 0});
  updateGeometry();
  update();
}

const QTextDocument& Label::laidOutAt(int width) const {
  if (!keyed_) {
    keyed_ = true;
    // What the document is filled from (see filledDocument).
    sharedKey_.clear();
    QDataStream out(&sharedKey_, QIODevice::WriteOnly);
    out << font() << color_ << int(alignment_) << lines_ << quint64(mostBytesShown(lines_, font(), plain_))
        << cutsFirstRunOnly_;
    content_.appendLayoutKey(sharedKey_);
  }
  const int wrapped = lines_ == 1 ? -1 : width;
  if (shared_)
    layOutAt(*shared_, wrapped);
  else
    shared_ = sharedLaidOutDocument(sharedKey_, wrapped, [this] { return filledDocument(); });
  return *shared_;
}

namespace {

// The smallest scale a text may shrink to: its label's minimum, but none of its runs drawn smaller
// than a caption (a run already smaller does not shrink at all). What still does not fit is cut
// and ends with "…": a shrunk text a player cannot read is no better than a cut one.
double smallestScale(double minimumScale, const AttributedString& text, const QFont& font) {
  double smallest = 0;
  for (const TextRun& run : text.runs()) {
    if (run.text.find_first_not_of(" \n") == std::string::npos) continue;
    const double size = run.attributes.fontSize > 0 ? run.attributes.fontSize : font.pixelSize();
    if (size > 0 && (smallest == 0 || size < smallest)) smallest = size;
  }
  if (smallest == 0) return minimumScale;
  return std::clamp(TextSize::Caption / smallest, minimumScale, 1.0);
}

}  // namespace

double Label::fittingScale() const {
  if (!adjustsFontSize_ || lines_ != 1 || width() <= 0) return 1.0;
  const double ideal = laidOutAt(-1).idealWidth();
  if (ideal <= width()) return 1.0;
  return std::max(smallestScale(minimumScale_, content_, font()), double(width()) / ideal);
}

QSize Label::sizeHint() const {
  if (lines_ == 1) {
    const QTextDocument& line = laidOutAt(-1);
    return QSize(int(std::ceil(line.idealWidth())), int(std::ceil(line.size().height())));
  }
  const int height = heightForWidth(width() > 0 ? width() : 300);
  // The widest line as drawn at the label's own width.
  return QSize(int(std::ceil(laidOutAt(std::max(1, width())).idealWidth())), height);
}

QSize Label::minimumSizeHint() const {
  return QSize(0, lines_ == 1 ? sizeHint().height() : 0);
}

int Label::heightForWidth(int width) const {
  for (const auto& [measuredWidth, height] : measured_)
    if (measuredWidth == width) return height;
  // A layout asks for the width the label is about to take: the document is laid out at it once,
  // and drawn at the label's own width (see textRect).
  const int height = int(std::ceil(laidOutAt(width).size().height()));
  measured_[nextMeasured_] = {width, height};
  nextMeasured_ = (nextMeasured_ + 1) % measured_.size();
  return height;
}

void Label::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  laidOutAt(std::max(1, width()));
  applyLayerClip(*this, layer_);
}

QRectF Label::textRect() const {
  const QTextDocument* wrapped = wrappedToFit();
  const QTextDocument& document = wrapped ? *wrapped : laidOutAt(std::max(1, width()));
  const double scale = fittingScale();
  const QSizeF size = document.size();
  const double drawnWidth = (lines_ == 1 && !wrapped ? document.idealWidth() : size.width()) * scale;
  const double drawnHeight = size.height() * scale;
  double x = 0;
  if (lines_ == 1 && !wrapped) {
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
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette.setColor(QPalette::Text, color_);
  if (const QTextDocument* cut = cutToFit()) {
    // The cut line is placed as a line that fits would be.
    const double cutWidth = cut->idealWidth() * scale;
    double x = 0;
    if (alignment_ & Qt::AlignHCenter)
      x = (width() - cutWidth) / 2;
    else if (alignment_ & Qt::AlignRight)
      x = width() - cutWidth;
    painter.translate(x, drawn.top());
    painter.scale(scale, scale);
    cut->documentLayout()->draw(&painter, context);
    return;
  }
  painter.translate(drawn.topLeft());
  painter.scale(scale, scale);
  const QTextDocument* wrapped = wrappedToFit();
  (wrapped ? *wrapped : laidOutAt(std::max(1, width()))).documentLayout()->draw(&painter, context);
}

const QTextDocument* Label::wrappedToFit() const {
  if (lines_ != 1 || !adjustsFontSize_ || width() <= 0) return nullptr;
  if (wrappedSize_ == size()) return wrapped_.get();
  wrappedSize_ = size();
  wrapped_.reset();
  const double scale = fittingScale();
  const QTextDocument& whole = laidOutAt(-1);
  if (whole.idealWidth() * scale <= width() + 0.5) return nullptr;
  auto document = std::unique_ptr<QTextDocument>(whole.clone());
  keepShapedGlyphs(*document);
  QTextOption option = document->defaultTextOption();
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  document->setDefaultTextOption(option);
  document->setTextWidth(width() / scale);
  if (document->size().height() * scale <= height() + 0.5) wrapped_ = std::move(document);
  return wrapped_.get();
}

const QTextDocument* Label::cutToFit() const {
  if (lines_ != 1 || width() <= 0 || wrappedToFit()) return nullptr;
  const double room = width() / fittingScale();
  const QTextDocument& whole = laidOutAt(-1);
  if (whole.idealWidth() <= room + 0.5 || whole.blockCount() != 1) return nullptr;
  if (cut_ && cutWidth_ == room) return cut_.get();
  cut_.reset(whole.clone());
  keepShapedGlyphs(*cut_);
  cutWidth_ = room;
  cut_->setTextWidth(-1);
  cut_->idealWidth();  // lays the copy out, so its line can be read
  QTextCursor cursor(cut_.get());
  cursor.movePosition(QTextCursor::End);
  // What is cut ends where the kept tail begins: the end of the line, or of its first run.
  const int end = cursor.position();
  int tail = end;
  if (cutsFirstRunOnly_) {
    int tailLength = 0;
    for (std::size_t i = 1; i < content_.runs().size(); ++i) {
      const TextRun& run = content_.runs()[i];
      tailLength += run.symbolName.empty() ? int(QString::fromStdString(run.text).size()) : 1;
    }
    tail = std::max(0, tail - tailLength);
  }
  const QTextLine line = cut_->firstBlock().layout()->lineAt(0);
  const double ellipsis = QFontMetricsF(font()).horizontalAdvance(QStringLiteral("…"));
  const double tailWidth = line.isValid() ? line.cursorToX(end) - line.cursorToX(tail) : 0;
  int keep = line.isValid() ? std::min(tail, line.xToCursor(std::max(0.0, room - ellipsis - tailWidth))) : 0;
  // Cut further while the line and its "…" do not fit (a wider run at the cut can push it past).
  for (;;) {
    cursor.setPosition(keep);
    const QTextCharFormat format = cursor.charFormat();  // of the last character kept
    cursor.setPosition(tail, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    while (keep > 0 && cut_->characterAt(keep - 1).isSpace()) {  // no space before the "…"
      cursor.deletePreviousChar();
      --keep;
    }
    cursor.insertText(QStringLiteral("…"), format);
    if (keep == 0 || cut_->idealWidth() <= room + 0.5) break;
    cursor.deletePreviousChar();
    tail = cursor.position();                             // the "…" gone, the tail begins here
    cursor.movePosition(QTextCursor::PreviousCharacter);  // a whole character, emoji included
    keep = cursor.position();
  }
  return cut_.get();
}

std::string Label::drawnText() const {
  if (const QTextDocument* cut = cutToFit()) return cut->toPlainText().toStdString();
  const std::size_t most = mostBytesShown(lines_, font(), plain_);
  if (plain_.size() > most) return shownText(content_, plain_.size(), most, cutsFirstRunOnly_).plainText();
  return plain_;
}

}  // namespace lumora
