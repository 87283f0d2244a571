#pragma once

#include <QByteArray>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "platform/uikit/AttributedString.hpp"
#include "platform/uikit/Style.hpp"

class QTextDocument;

namespace lumora {

// A label with plain or attributed text, the phone label's shrink-to-fit and line count.
// Text is vertically centred, as on the phone.
class Label : public QWidget {
  Q_OBJECT
 public:
  explicit Label(QWidget* parent = nullptr);
  explicit Label(const std::string& text, QWidget* parent = nullptr);
  ~Label() override;

  void setText(const std::string& text);
  void setAttributedText(const AttributedString& text);
  // The visible text (symbols as their glyphs).
  const std::string& text() const { return plain_; }
  bool hasAttributedText() const { return attributed_; }
  const AttributedString& attributedText() const { return content_; }

  void setFont(const QFont& font);
  void setFontName(const std::string& faceName, double size) { setFont(uiFont(faceName, size)); }
  void setTextColor(const QColor& color);
  void setTextColor(const Color& color) { setTextColor(toQColor(color)); }
  QColor textColor() const { return color_; }
  void setAlignment(Qt::Alignment alignment);
  // 0: as many lines as needed; 1 (the default): one line.
  void setNumberOfLines(int lines);
  int numberOfLines() const { return lines_; }
  // One line shrinks to fit its width, down to `minimumScaleFactor` but with no text under
  // caption size; what still does not fit wraps where the label is tall enough for its lines,
  // else ends with "…".
  void setAdjustsFontSizeToFitWidth(bool adjusts, double minimumScaleFactor = 0.5);
  // A line that does not fit is cut inside its first run (a title a player typed), and the runs
  // after it (its tag, " (In Development)") stay whole after the "…".
  void setCutsFirstRunOnly(bool only);
  // The scale the text is drawn at after shrinking to fit (1 when it fits).
  double fittingScale() const;
  // Where the whole text goes, in the label's coordinates, after alignment and shrinking; it
  // reaches outside the label where the text does not fit (the layout checks look for that).
  QRectF textRect() const;
  // The text as drawn: a line that does not fit even at the smallest scale shows its start and
  // ends with "…", as on the phone; so does a text longer than a label lays out.
  std::string drawnText() const;
  // Off: the label draws its background only (the layout checks read what is behind the text).
  void setDrawsText(bool draws) {
    drawsText_ = draws;
    update();
  }

  LayerStyle& layer() { return layer_; }
  void setCornerRadius(double radius, bool clipsToBounds = true) {
    layer_.cornerRadius = radius;
    layer_.clipsToBounds = clipsToBounds;
    applyLayerClip(*this, layer_);
    update();
  }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return lines_ != 1; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void rebuild();
  std::unique_ptr<QTextDocument> filledDocument() const;
  // The text laid out at `width` (a text of one line is not wrapped): a document shared with
  // every label of the same content and look (see LaidOutText.hpp), good until the next call.
  const QTextDocument& laidOutAt(int width) const;
  // The one line of a label that shrinks to fit, wrapped at its smallest scale where even that
  // is too wide and the label's height has room for the lines; null otherwise.
  const QTextDocument* wrappedToFit() const;
  // The one line cut to `width` (at the drawing scale) with "…" at its end; null when it fits.
  const QTextDocument* cutToFit() const;

  std::string plain_;
  AttributedString content_;
  bool attributed_ = false;
  QColor color_{Qt::black};
  Qt::Alignment alignment_ = Qt::AlignLeft;
  int lines_ = 1;
  bool adjustsFontSize_ = false;
  bool cutsFirstRunOnly_ = false;
  double minimumScale_ = 0.5;
  bool drawsText_ = true;
  LayerStyle layer_;
  // What the text is laid out from, and the shared document last used. `keyed_` is false until
  // the key is made again after a change.
  mutable bool keyed_ = false;
  mutable QByteArray sharedKey_;
  mutable std::shared_ptr<QTextDocument> shared_;
  // The last heights laid out, by width: a layout asks for a few widths, again and again, while
  // the text stays.
  mutable std::array<std::pair<int, int>, 4> measured_{};
  mutable std::size_t nextMeasured_ = 0;
  // The line wrapped at the size it was last drawn at (see wrappedToFit).
  mutable std::unique_ptr<QTextDocument> wrapped_;
  mutable QSize wrappedSize_{-1, -1};
  // The line cut to the width it was last drawn at (see cutToFit).
  mutable std::unique_ptr<QTextDocument> cut_;
  mutable double cutWidth_ = -1;
};

}  // namespace lumora
