#include "ui/input_dispatcher.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>

#include "game/mouse.h"

namespace zurpa {

namespace {

// 0 for a button that the game does not know.
int ButtonNumber(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return kLeftButton;
    case Qt::RightButton:
      return kRightButton;
    case Qt::MiddleButton:
      return kMiddleButton;
    default:
      return 0;
  }
}

int ModifierState(Qt::KeyboardModifiers modifiers) {
  int state = 0;
  if (modifiers.testFlag(Qt::ShiftModifier)) state += kShiftMask;
  if (modifiers.testFlag(Qt::ControlModifier)) state += kCtrlMask;
  if (modifiers.testFlag(Qt::AltModifier)) state += kAltMask;
  return state;
}

QWidget& MouseSurface(QWidget& control) {
  if (auto* scrollArea = qobject_cast<QAbstractScrollArea*>(&control)) return *scrollArea->viewport();
  return control;
}

}  // namespace

InputDispatcher::InputDispatcher(Sink sink, QObject* parent) : QObject(parent), sink_(std::move(sink)) {}

void InputDispatcher::Watch(QWidget& control, Handler handler, int index) {
  QWidget& surface = MouseSurface(control);
  Binding& binding = bindings_[&surface];
  binding.index = index;
  (TakesPress(handler) ? binding.press : binding.click) = handler;
  surface.installEventFilter(this);
}

bool InputDispatcher::eventFilter(QObject* watched, QEvent* event) {
  const auto found = bindings_.find(watched);
  if (found == bindings_.end()) return false;
  switch (event->type()) {
    // The second press of a double click is a press like any other.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      Press(*watched, found->second, static_cast<QMouseEvent&>(*event));
      return true;
    case QEvent::MouseButtonRelease:
      Release(static_cast<QWidget&>(*watched), found->second, static_cast<QMouseEvent&>(*event));
      return true;
    default:
      return false;
  }
}

void InputDispatcher::Press(const QObject& control, const Binding& binding, const QMouseEvent& event) {
  const int button = ButtonNumber(event.button());
  held_ = {};
  if (button == 0) return;
  // A click is the left button's, as on any desktop control.
  if (binding.click && event.button() == Qt::LeftButton) held_ = {&control, event.button()};
  if (binding.press) sink_({*binding.press, binding.index, button, ModifierState(event.modifiers())});
}

void InputDispatcher::Release(const QWidget& control, const Binding& binding, const QMouseEvent& event) {
  const bool click = held_.control == &control && held_.button == event.button() &&
                     control.rect().contains(event.position().toPoint());
  held_ = {};
  if (click && binding.click) sink_({*binding.click, binding.index});
}

}  // namespace zurpa
