/*
 * Checks addresses against a fixed list of schemes and opens them through Qt's desktop services.
 */
#include "platform/services/UrlOpener.hpp"

#include <QDesktopServices>
#include <QUrl>

namespace lumora {

bool UrlOpener::isValidUrl(const std::string& url) {
  const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
  return parsed.isValid() && !parsed.scheme().isEmpty();
}

bool UrlOpener::canOpenURL(const std::string& url) const {
  if (!isValidUrl(url)) return false;
  // Lower-cased, so an upper-case HTTPS scheme passes too.
  const QString scheme = QUrl(QString::fromStdString(url)).scheme().toLower();
  return scheme == QLatin1String("mailto") || scheme == QLatin1String("http") ||
         scheme == QLatin1String("https");
}

bool UrlOpener::open(const std::string& url) {
  if (!canOpenURL(url)) return false;
  // Recorded whether or not it launches; the launch's result is not looked at, so true means only
  // that the address was accepted.
  opened_.push_back(url);
  if (launches_) QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
  return true;
}

}  // namespace lumora
