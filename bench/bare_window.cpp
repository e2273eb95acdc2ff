// The yardstick for the game's start-up: a bare Qt Widgets window of the
// game's client size with one label, and nothing else.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("bare window"));
  window.resize(401, 145);
  QLabel label(QStringLiteral("Алфавит"), &window);
  window.show();
  return QApplication::exec();
}
