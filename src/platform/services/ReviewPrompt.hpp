#pragma once

#include <QPointer>

class QWidget;

namespace lumora {

// The store's rating prompt: a small in-game card over the window that never blocks and
// takes no part in the one-alert rule. Each request is recorded.
class ReviewPrompt {
 public:
  void requestReview(QWidget* origin);
  int requestCount() const { return requests_; }
  bool isShowing() const { return card_ != nullptr; }
  void close();

 private:
  int requests_ = 0;
  QPointer<QWidget> card_;
};

}  // namespace lumora
