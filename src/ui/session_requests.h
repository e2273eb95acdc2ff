#pragma once

#include <QObject>

class QSessionManager;

namespace zurpa {

class FoZurpaWindow;
class QtGameHost;

// The desktop session's requests: a log-off or shutdown that lets programs
// ask their user puts the window's close request to the game, and the
// answer No cancels the log-off; the session's end stops the program at
// once. Qt hears of both only where it speaks to a session manager (X11
// session management).
class SessionRequests : public QObject {
 public:
  SessionRequests(FoZurpaWindow& window, QtGameHost& host);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CommitData(QSessionManager& manager);

  FoZurpaWindow& window_;
  QtGameHost& host_;
};

}  // namespace zurpa
