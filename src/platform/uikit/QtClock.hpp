#pragma once

#include <QObject>
#include <map>

#include "platform/foundation/Clock.hpp"

class QTimer;

namespace lumora {

// The app's clock: wall time, with blocks run by the Qt event loop in real time.
class QtClock : public QObject, public Clock {
  Q_OBJECT
 public:
  explicit QtClock(QObject* parent = nullptr);
  ~QtClock() override;

  double now() const override;
  TimerId schedule(double seconds, std::function<void()> block) override;
  void cancel(TimerId id) override;

 private:
  TimerId nextId_ = 1;
  std::map<TimerId, QTimer*> timers_;
};

}  // namespace lumora
