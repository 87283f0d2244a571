#include "platform/uikit/AssetCatalog.hpp"

#include <QPainter>
#include <array>

#include "platform/foundation/EmbeddedResources.hpp"
#include "platform/uikit/Style.hpp"

namespace lumora {

namespace {
std::optional<std::string_view> findAsset(const std::string& name) {
  if (!AssetCatalog::isValidName(name)) return std::nullopt;
  for (const char* extension : {".png", ".jpg", ".jpeg"})
    if (auto bytes = embeddedResource("images/" + name + extension)) return bytes;
  return std::nullopt;
}
}  // namespace

bool AssetCatalog::isValidName(const std::string& name) {
  if (name.empty() || name.size() > 128 || name.find("..") != std::string::npos) return false;
  for (unsigned char c : name)
    if (c == '/' || c == '\\' || c < 0x20) return false;
  return true;
}

bool AssetCatalog::contains(const std::string& name) { return findAsset(name).has_value(); }

QImage AssetCatalog::image(const std::string& name) {
  if (auto bytes = findAsset(name)) {
    QImage image;
    if (image.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), int(bytes->size()))) return image;
  }
  QImage placeholder(120, 120, QImage::Format_ARGB32_Premultiplied);
  placeholder.fill(QColor(230, 230, 235));
  QPainter painter(&placeholder);
  painter.setPen(QColor(140, 140, 150));
  painter.setFont(uiFont("Avenir Next Bold", 48));
  const QString initial = name.empty() ? QStringLiteral("?") : QString::fromStdString(name).left(1).toUpper();
  painter.drawText(placeholder.rect(), Qt::AlignCenter, initial);
  return placeholder;
}

}  // namespace lumora
