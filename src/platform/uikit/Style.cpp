#include "platform/uikit/Style.hpp"

#include <QBitmap>
#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>

namespace lumora {

namespace {
int gPlatformVersion = 17;

struct WeightSuffix {
  const char* suffix;
  QFont::Weight weight;
};
constexpr std::array<WeightSuffix, 10> kWeights{{
    {"Ultra Light", QFont::ExtraLight},
    {"UltraLight", QFont::ExtraLight},
    {"Thin", QFont::Thin},
    {"Light", QFont::Light},
    {"Regular", QFont::Normal},
    {"Medium", QFont::Medium},
    {"Demi Bold", QFont::DemiBold},
    {"DemiBold", QFont::DemiBold},
    {"Heavy", QFont::ExtraBold},
    {"Bold", QFont::Bold},
}};

bool endsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

QColor toQColor(const Color& c) {
  auto channel = [](double v) { return std::clamp(v, 0.0, 1.0); };
  return QColor::fromRgbF(float(channel(c.red)), float(channel(c.green)), float(channel(c.blue)),
                          float(channel(c.alpha)));
}

int platformMajorVersion() { return gPlatformVersion; }
void setPlatformMajorVersion(int major) { gPlatformVersion = major; }
bool platformAtLeast(int major) { return gPlatformVersion >= major; }

std::string boldFontName() { return platformAtLeast(14) ? "Avenir Next Bold" : "Avenir Next Demi Bold"; }

QFont uiFont(const std::string& faceName, double pointSize) {
  std::string family = faceName;
  QFont::Weight weight = QFont::Normal;
  bool italic = false;
  if (endsWith(family, " Italic")) {
    italic = true;
    family.resize(family.size() - 7);
  }
  for (const auto& w : kWeights) {
    std::string suffix = std::string(" ") + w.suffix;
    if (endsWith(family, suffix)) {
      family.resize(family.size() - suffix.size());
      weight = w.weight;
      break;
    }
  }
  if (family == "System" || family.empty()) family = "Avenir Next";
  QFont font;
  // A close sans serif stands in where the family is missing; emoji come from the colour font.
  font.setFamilies({QString::fromStdString(family), QStringLiteral("Avenir Next"), QStringLiteral("Nunito Sans"),
                    QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Color Emoji")});
  font.setWeight(weight);
  font.setItalic(italic);
  font.setPixelSize(std::max(1, int(std::lround(pointSize))));
  return font;
}

void paintLayer(QPainter& painter, const QRectF& rect, const LayerStyle& style) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  QPainterPath path;
  if (style.cornerRadius > 0) path.addRoundedRect(rect, style.cornerRadius, style.cornerRadius);
  else path.addRect(rect);
  if (style.backgroundColor && style.backgroundColor->alpha() > 0) painter.fillPath(path, *style.backgroundColor);
  for (const auto& g : style.gradients) {
    if (g.colors.empty()) continue;
    QRectF frame = g.frame.isEmpty() ? rect : g.frame;
    QLinearGradient gradient(frame.left() + g.startPoint.x() * frame.width(),
                             frame.top() + g.startPoint.y() * frame.height(),
                             frame.left() + g.endPoint.x() * frame.width(),
                             frame.top() + g.endPoint.y() * frame.height());
    const auto n = g.colors.size();
    for (std::size_t i = 0; i < n; ++i) gradient.setColorAt(n == 1 ? 0.0 : double(i) / double(n - 1), g.colors[i]);
    QPainterPath gradientPath;
    gradientPath.addRect(frame);
    painter.fillPath(style.clipsToBounds || style.cornerRadius > 0 ? gradientPath.intersected(path) : gradientPath,
                     gradient);
  }
  if (style.borderWidth > 0) {
    QPen pen(style.borderColor, style.borderWidth);
    painter.setPen(pen);
    const double inset = style.borderWidth / 2;
    QRectF inner = rect.adjusted(inset, inset, -inset, -inset);
    if (style.cornerRadius > 0) painter.drawRoundedRect(inner, style.cornerRadius, style.cornerRadius);
    else painter.drawRect(inner);
  }
  painter.restore();
}

void applyLayerClip(QWidget& widget, const LayerStyle& style) {
  if (!style.clipsToBounds || style.cornerRadius <= 0 || widget.width() <= 0 || widget.height() <= 0) {
    widget.clearMask();
    return;
  }
  QPainterPath path;
  path.addRoundedRect(QRectF(widget.rect()), style.cornerRadius, style.cornerRadius);
  widget.setMask(QRegion(path.toFillPolygon().toPolygon()));
}

double widgetScale(const QWidget& widget) {
  QVariant v = widget.property("lumoraScale");
  return v.isValid() ? v.toDouble() : 1.0;
}

void setWidgetScale(QWidget& widget, double scale) {
  widget.setProperty("lumoraScale", scale);
  widget.update();
}

void applyWidgetScale(QPainter& painter, const QWidget& widget) {
  const double s = widgetScale(widget);
  if (std::abs(s - 1.0) < 1e-9) return;
  const QPointF c = QRectF(widget.rect()).center();
  painter.translate(c);
  painter.scale(s, s);
  painter.translate(-c);
}

}  // namespace lumora
