#include "app/QuitSignals.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>

namespace lumora {

namespace {

int signalPipe[2] = {-1, -1};

// What a handler may do: write(2) is async-signal-safe; errno is kept for the code it interrupted.
void askToQuit(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

void quitOnSignals(QCoreApplication& app) {
  if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    std::perror("lumora: signals end the game without saving");
    return;
  }
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
  QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app] {
    char bytes[16];
    while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    // Queued: the quit is taken by the loop itself, after whatever it is doing now.
    QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
  });
  struct sigaction action {};
  action.sa_handler = askToQuit;
  sigemptyset(&action.sa_mask);
  // Restarted system calls; the default comes back after one signal, so a second one ends the
  // game even if its loop is stuck.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    // A signal the game was started ignoring (SIGHUP under nohup) stays ignored.
    struct sigaction before {};
    if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
}

}  // namespace lumora
