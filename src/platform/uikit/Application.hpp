#pragma once

#include <QApplication>

namespace lumora {

// The application object: every input event that reaches a widget of a phone window is
// handled inside one store action of that window (a tap's whole effect is one transaction).
class Application : public QApplication {
  Q_OBJECT
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace lumora
