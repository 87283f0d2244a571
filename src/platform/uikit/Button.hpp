#pragma once

#include <QAbstractButton>
#include <QRectF>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/AttributedString.hpp"
#include "platform/uikit/Style.hpp"

class QTextDocument;

namespace lumora {

// One item of a button's menu.
struct MenuItem {
  std::string title;
  std::string systemImage;
  bool destructive = false;
  std::function<void()> handler;
};

struct Menu {
  std::string title;
  std::vector<MenuItem> items;
};

// A button with a title (plain or attributed), an optional system symbol, a tag, a layer
// look and an optional menu. Taps run the tap handler as one player action.
class Button : public QAbstractButton {
  Q_OBJECT
 public:
  explicit Button(QWidget* parent = nullptr);
  explicit Button(const std::string& title, QWidget* parent = nullptr);
  ~Button() override;

  void setTitle(const std::string& title);
  const std::string& title() const { return title_; }
  void setAttributedTitle(const AttributedString& title);
  bool hasAttributedTitle() const { return attributed_.has_value(); }
  const std::optional<AttributedString>& attributedTitle() const { return attributed_; }
  // The text a player sees: the title, with the symbol's glyph where there is one.
  std::string visibleText() const;

  // A named system symbol shown beside the title ("arrow.right.circle.fill"); "" removes it.
  void setSystemImage(const std::string& symbolName);
  const std::string& systemImage() const { return symbol_; }
  // Whether the symbol is all the button shows (no words in its title): it is drawn as large as
  // most of the button, at least kLeastWholeSymbol pixels (see symbolExtent).
  bool symbolIsWholeButton() const;
  static constexpr double kLeastWholeSymbol = 20;
  // Forced right-to-left content puts the image after the title.
  void setImageAfterTitle(bool after);
  bool imageAfterTitle() const { return imageAfter_; }

  void setTitleFont(const QFont& font);
  void setTitleFontName(const std::string& faceName, double size) { setTitleFont(uiFont(faceName, size)); }
  void setTitleColor(const QColor& color);
  void setTitleColor(const Color& color) { setTitleColor(toQColor(color)); }
  QColor titleColor() const { return titleColor_; }
  void setTintColor(const QColor& color);
  void setTintColor(const Color& color) { setTintColor(toQColor(color)); }
  void setContentAlignment(Qt::Alignment alignment);

  void setTag(long long tag) { tag_ = tag; }
  long long tag() const { return tag_; }

  LayerStyle& layer() { return layer_; }
  void setCornerRadius(double radius, bool clipsToBounds = true) {
    layer_.cornerRadius = radius;
    layer_.clipsToBounds = clipsToBounds;
    applyLayerClip(*this, layer_);
    update();
  }
  void setBackgroundColor(const QColor& color);
  void setBackgroundColor(const Color& color) { setBackgroundColor(toQColor(color)); }

  // The action of a tap, run as one player action. Replaces any earlier handler.
  void onTap(std::function<void()> handler) { tapHandler_ = std::move(handler); }
  // A menu; when it is the primary action a plain tap opens it instead of the tap handler.
  void setMenu(std::optional<Menu> menu, bool showsAsPrimaryAction = true);
  const std::optional<Menu>& menu() const { return menu_; }

  QSize sizeHint() const override;

  // Where the title and symbol are drawn, in the button's coordinates.
  QRectF textRect() const;
  // The title and symbol as drawn: runs with their colours (for checks of what a player sees).
  AttributedString content() const;
  // Leaves the title and symbol out of the drawing (to see what is behind them).
  void setDrawsText(bool draws) {
    drawsText_ = draws;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void handleClick();
  std::optional<Color> plainTitleColor() const;
  // The title laid out, kept until what it shows changes: a paint used to lay it out twice.
  QTextDocument& laidOutTitle() const;
  void titleChanged();

  std::string title_;
  std::optional<AttributedString> attributed_;
  std::string symbol_;
  bool imageAfter_ = false;
  QColor titleColor_{QColor(0, 122, 255)};
  std::optional<QColor> tint_;
  Qt::Alignment contentAlignment_ = Qt::AlignCenter;
  long long tag_ = 0;
  LayerStyle layer_;
  std::function<void()> tapHandler_;
  std::optional<Menu> menu_;
  bool menuIsPrimary_ = true;
  bool drawsText_ = true;
  mutable std::shared_ptr<QTextDocument> laidOut_;  // shared with every title of the same look
};

}  // namespace lumora
