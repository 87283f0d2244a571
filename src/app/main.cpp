#include <QMessageBox>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppOptions.hpp"
#include "app/AppSession.hpp"
#include "app/QuitSignals.hpp"
#include "platform/foundation/CommandLine.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/KeyValueStore.hpp"
#include "platform/uikit/Application.hpp"
#include "platform/uikit/ScreenDriver.hpp"

#ifndef LUMORA_VERSION
#define LUMORA_VERSION "0"
#endif

namespace {

bool hasDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && *platform) return true;  // the player chose a platform (offscreen, vnc, ...)
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

double millisecondsBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

bool onRealScreen() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  return !(platform && std::string_view(platform).rfind("offscreen", 0) == 0);
}

}  // namespace

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  std::vector<std::string> arguments(argv + 1, argv + argc);
  const lumora::AppOptions options = lumora::parseAppOptions(arguments);
  if (!options.error.empty()) {
    std::fputs(lumora::commandLineFault("lumora", options.error, lumora::appUsage("lumora")).c_str(), stderr);
    return 2;
  }
  if (options.help) {
    std::fputs(lumora::appUsage("lumora").c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("lumora %s\n", LUMORA_VERSION);
    return 0;
  }
  if (!hasDisplay()) {
    std::fprintf(
        stderr,
        "lumora: no display found (DISPLAY and WAYLAND_DISPLAY are unset); run it in a desktop session, "
        "or headless with QT_QPA_PLATFORM=offscreen\n");
    return 2;
  }

  lumora::Application app(argc, argv);
  lumora::Application::setApplicationName(QStringLiteral("Lumora"));
  // A quit the system asks for (a logout, kill, Ctrl-C) is a quit: the save closes as it does
  // when the window closes.
  lumora::quitOnSignals(app);
  // Number parsing and printing in the game never follow the desktop's locale.
  std::setlocale(LC_NUMERIC, "C");
  const auto applicationMade = std::chrono::steady_clock::now();

  lumora::SessionOptions sessionOptions;
  const std::filesystem::path dataDirectory =
      options.dataDirectory ? *options.dataDirectory : lumora::defaultDataDirectory();
  sessionOptions.dataDirectory = dataDirectory;
  sessionOptions.seed = options.seed;
  const auto cannotOpen = [](const lumora::StoreError& error) {
    std::fprintf(stderr, "lumora: %s\n", error.what());
    if (onRealScreen())
      QMessageBox::critical(nullptr, QStringLiteral("Lumora cannot open its save"),
                            QString::fromUtf8(error.what()));
    return 1;
  };
  std::unique_ptr<lumora::AppSession> session;
  try {
    session = std::make_unique<lumora::AppSession>(sessionOptions);
  } catch (const lumora::StoreError& error) {
    return cannotOpen(error);
  }
  // The folder exists now that the save is open. The console lines are the game's own log,
  // kept beside the save; the terminal shows them only with --verbose.
  const std::string logProblem =
      lumora::logConsoleToFile(dataDirectory / lumora::AppSession::kLogFileName, options.verbose);
  if (!logProblem.empty())
    std::fprintf(stderr, "lumora: %s; its lines stay on the terminal\n", logProblem.c_str());
  session->window().show();
  const auto sessionMade = std::chrono::steady_clock::now();
  // The save's checks end with the launch's first read: a damaged save that cannot be set
  // right is said then.
  try {
    session->launch();
  } catch (const lumora::StoreError& error) {
    session.reset();
    return cannotOpen(error);
  }
  if (options.timeLaunch) {
    // The home screen drawn as the first frame draws it, then each step's share of the wait.
    const auto launched = std::chrono::steady_clock::now();
    lumora::ScreenDriver(session->window()).settle();
    session->window().grab();
    const auto drawn = std::chrono::steady_clock::now();
    std::printf("launch: %.1f ms from the game's start to the home screen drawn: the application %.1f ms, "
                "the save opened and the screens registered %.1f ms, the save loaded %.1f ms, the home "
                "screen made %.1f ms and drawn %.1f ms\n",
                millisecondsBetween(started, drawn), millisecondsBetween(started, applicationMade),
                millisecondsBetween(applicationMade, sessionMade), session->loadMilliseconds(),
                millisecondsBetween(sessionMade, launched) - session->loadMilliseconds(),
                millisecondsBetween(launched, drawn));
    std::fflush(stdout);
    return 0;
  }
  // The scene's comings and goings reach its delegate. The game saves as it goes; leaving the
  // screen or quitting also puts what was saved onto the disk, safe from a power cut.
  lumora::SceneDelegate& scene = session->sceneDelegate();
  lumora::AppSession& running = *session;
  QObject::connect(&app, &QGuiApplication::applicationStateChanged,
                   [&scene, &running](Qt::ApplicationState state) {
                     if (state == Qt::ApplicationActive) {
                       scene.sceneDidBecomeActive();
                     } else {
                       scene.sceneWillResignActive();
                       running.saveToDisk();
                     }
                   });
  QObject::connect(&app, &QCoreApplication::aboutToQuit, [&scene, &running] {
    scene.sceneDidDisconnect();
    running.saveToDisk();
  });
  return app.exec();
}
