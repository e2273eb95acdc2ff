#include <cstdio>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "ui/fo_zurpa_window.h"
#include "ui/qt_game_host.h"

namespace {

// Prints each box's text and answers it with its button "Да".
void AnswerYes() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || !box->isVisible()) return;
  std::printf("%s\n", qPrintable(box->text()));
  std::fflush(stdout);
  for (QAbstractButton* button : box->buttons())
    if (button->text() == QStringLiteral("Да")) button->click();
}

}  // namespace

// The game window asked to close, every question answered Yes. Should the
// close request come back, the probe says so and ends with status 3.
int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  zurpa::QtGameHost host;
  zurpa::FoZurpaWindow window(host);
  window.show();
  QTimer answers;
  QObject::connect(&answers, &QTimer::timeout, &AnswerYes);
  answers.start(10);
  QTimer::singleShot(0, [&window] {
    window.close();
    std::printf("the close request returned\n");
    QCoreApplication::exit(3);
  });
  return QApplication::exec();
}
