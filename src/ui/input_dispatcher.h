#pragma once

#include <functional>
#include <optional>
#include <unordered_map>

#include <QObject>
#include <QWidget>

#include "ui/handler_call.h"

class QMouseEvent;

namespace zurpa {

// The one door from Qt's mouse events to the game's handlers. It watches
// the controls it is given and turns their presses and clicks into handler
// calls; the controls themselves handle no mouse event. A watched control
// keeps every mouse event it gets, so that nothing reaches its container.
class InputDispatcher : public QObject {
  Q_OBJECT

 public:
  using Sink = std::function<void(const HandlerCall&)>;

  explicit InputDispatcher(Sink sink, QObject* parent = nullptr);

  // The control's presses or clicks (as the handler takes them) go to the
  // handler with this index. A scroll area is watched on its viewport only,
  // so that its scroll bars keep working without raising the handler.
  void Watch(QWidget& control, Handler handler, int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Binding {
    int index = -1;
    std::optional<Handler> press;
    std::optional<Handler> click;
  };

  // The button held down on a control, which a release over it makes a click.
  struct HeldButton {
    const QObject* control = nullptr;
    Qt::MouseButton button = Qt::NoButton;
  };

  void Press(const QObject& control, const Binding& binding, const QMouseEvent& event);
  void Release(const QWidget& control, const Binding& binding, const QMouseEvent& event);

  Sink sink_;
  std::unordered_map<const QObject*, Binding> bindings_;
  HeldButton held_;
};

}  // namespace zurpa
