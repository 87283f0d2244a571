// The floor of a first launch: the least a Qt Widgets program does before its first frame, to
// time the game's own launch against on the same machine. A phone-sized window, a label with one
// emoji and four buttons, drawn once; it prints one line when drawn, as `lumora --time-launch`
// does, and quits.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  QApplication app(argc, argv);
  QWidget window;
  window.resize(390, 844);
  auto* column = new QVBoxLayout(&window);
  column->addWidget(new QLabel(QStringLiteral("🎬 Lumora"), &window));
  for (const char* title : {"Career", "Acting", "Home", "Lifestyle"})
    column->addWidget(new QPushButton(QString::fromLatin1(title), &window));
  window.show();
  window.grab();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  std::printf("floor: %.1f ms from the program's start to its window drawn\n", ms);
  return 0;
}
