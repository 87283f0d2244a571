#pragma once

#include <string>
#include <vector>

namespace lumora {

class ViewController;

// The share sheet on a desktop: the text goes to the clipboard and a sheet says so.
class ShareSheet {
 public:
  // False when the presenter is busy (nothing copied then, as no sheet appeared).
  bool share(ViewController& presenter, const std::string& text);
  const std::vector<std::string>& sharedTexts() const { return shared_; }

 private:
  std::vector<std::string> shared_;
};

}  // namespace lumora
