#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/fo_zurpa_window.h"
#include "ui/qt_game_host.h"
#include "ui/session_requests.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // Qt's own texts in Russian, such as the menu of a scroll bar.
  QTranslator qtTexts;
  if (qtTexts.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTexts);
  zurpa::QtGameHost host;
  zurpa::FoZurpaWindow window(host);
  zurpa::SessionRequests session(window, host);
  window.show();
  return QApplication::exec();
}
