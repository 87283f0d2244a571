#pragma once

#include <QObject>
#include <QTextObjectInterface>

namespace lumora {

// Draws the symbols of a text: each is an inline object of its document (see insertSymbol) that
// stands on the baseline as tall as its ink above it, with the ink drawn from the icon font's
// outline, lowered as the text asks, in the object's foreground colour.
class SymbolTextObject : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  static constexpr int kType = QTextFormat::UserObject + 1;
  static constexpr int kName = QTextFormat::UserProperty + 1;     // the symbol's name
  static constexpr int kSize = QTextFormat::UserProperty + 2;     // see symbolExtent
  static constexpr int kLowered = QTextFormat::UserProperty + 3;  // pixels below the baseline

  QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                  const QTextFormat& format) override;
};

}  // namespace lumora
