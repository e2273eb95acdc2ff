#include "ui/session_requests.h"

#include <QApplication>
#include <QSessionManager>

#include "ui/fo_zurpa_window.h"
#include "ui/qt_game_host.h"

namespace zurpa {

SessionRequests::SessionRequests(FoZurpaWindow& window, QtGameHost& host) : window_(window), host_(host) {
  connect(qApp, &QGuiApplication::commitDataRequest, this, &SessionRequests::CommitData, Qt::DirectConnection);
  qApp->installEventFilter(this);
}

// A log-off that allows no questions asks none; otherwise the exit question,
// whose Yes ends the program there and then.
void SessionRequests::CommitData(QSessionManager& manager) {
  if (!manager.allowsInteraction()) return;
  if (!window_.QueryUnload()) manager.cancel();
}

// The session's end reaches the program as a request to quit, which would
// otherwise close the window through the exit question. Nothing may hold up
// the log-off and nothing is lost: every won word is logged as it is won.
bool SessionRequests::eventFilter(QObject* watched, QEvent* event) {
  if (watched == qApp && event->type() == QEvent::Quit) host_.EndProgram();
  return QObject::eventFilter(watched, event);
}

}  // namespace zurpa
