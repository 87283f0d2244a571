#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include <clocale>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const bool headless = platform && std::string_view(platform) == "offscreen";
  if (!headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::fprintf(stderr,
                 "lumora: no display found (DISPLAY and WAYLAND_DISPLAY are unset); "
                 "run it in a desktop session, or headless with QT_QPA_PLATFORM=offscreen\n");
    return 2;
  }
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  QMainWindow window;
  window.setFixedSize(390, 844);
  window.setWindowTitle("Lumora");
  window.setCentralWidget(new QLabel("Lumora"));
  window.show();
  return app.exec();
}
