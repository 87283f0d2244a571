/*
 * Installs the phone style and wraps the delivery of input events in a store action.
 */
#include "platform/uikit/Application.hpp"

#include <QWidget>

#include "platform/foundation/KeyValueStore.hpp"
#include "platform/uikit/PhoneStyle.hpp"
#include "platform/uikit/PhoneWindow.hpp"

namespace lumora {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  setStyle(new PhoneStyle);
}

bool Application::notify(QObject* receiver, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
    case QEvent::InputMethod:
      // Only when the receiver is a widget of a phone window that has a store; anything else is
      // delivered as usual below.
      if (auto* widget = qobject_cast<QWidget*>(receiver)) {
        PhoneWindow* window = PhoneWindow::forWidget(widget);
        if (window && window->context().store) {
          // The scope lives until delivery returns, so everything the handlers do runs inside it.
          ActionScope scope(*window->context().store);
          return QApplication::notify(receiver, event);
        }
      }
      break;
    default:
      break;
  }
  return QApplication::notify(receiver, event);
}

}  // namespace lumora
