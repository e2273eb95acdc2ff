#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/fo_zurpa_window.h"
#include "ui/qt_game_host.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // Qt's own texts, the buttons of message boxes among them, in Russian.
  QTranslator qtTexts;
  if (qtTexts.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTexts);
  zurpa::QtGameHost host;
  zurpa::FoZurpaWindow window(host);
  window.show();
  return QApplication::exec();
}
