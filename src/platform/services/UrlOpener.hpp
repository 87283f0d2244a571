#pragma once

#include <string>
#include <vector>

namespace lumora {

// Opening addresses. On a desktop mailto, http and https can be opened; the phone apps'
// own schemes cannot. Opening goes through the desktop's services, never a shell.
class UrlOpener {
 public:
  static bool isValidUrl(const std::string& url);
  bool canOpenURL(const std::string& url) const;
  // False (and nothing opened) for an invalid address or one that cannot be opened.
  bool open(const std::string& url);
  const std::vector<std::string>& opened() const { return opened_; }
  // Tests and the scenario driver record only.
  void setLaunchesForReal(bool launches) { launches_ = launches; }

 private:
  std::vector<std::string> opened_;
  bool launches_ = true;
};

}  // namespace lumora
