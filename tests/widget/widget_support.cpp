/*
 * Drives the game window as a player would and answers the message boxes it opens. Mouse helpers
 * turn a control and a point in it into an event on its top-level window, so the window must be
 * shown first to have a native handle. A box blocks the code that opened it, so BoxAnswerer works
 * from inside: an application-wide event filter records each message box as it shows, and a timer
 * then answers it. The two halves meet in the counts of boxes seen and answered.
 */
#include "widget_support.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>

namespace zurpa::widget_testing {

namespace {

// A letter's position is its number, from 0: А is 0, Е is 5. Ё has no place here.
constexpr std::u16string_view kAlphabet = u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";

using MouseAction = void (*)(QWindow*, Qt::MouseButton, Qt::KeyboardModifiers, QPoint, int);

void SendMouse(MouseAction action, QWidget& control, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
               QPoint at) {
  // QPoint(0, 0) is null too, so it also means the centre; a press on the exact top left pixel
  // can't be requested.
  if (at.isNull()) at = control.rect().center();
  QWidget& window = *control.window();
  // Sent to the window rather than the control, so Qt picks the widget on top at that point and a
  // covering control takes the press.
  action(window.windowHandle(), button, modifiers, control.mapTo(&window, at), -1);
}

QAbstractButton* ButtonNamed(const QMessageBox& box, const QString& text) {
  for (QAbstractButton* button : box.buttons())
    if (button->text() == text) return button;
  return nullptr;
}

QString TextOf(const QAbstractButton* button) { return button ? button->text() : QString(); }

SeenBox Inspect(const QMessageBox& box) {
  SeenBox seen{box.text(), box.windowTitle(), box.icon(), {}, TextOf(box.defaultButton()),
               TextOf(box.escapeButton())};
  for (const QAbstractButton* button : box.buttons()) seen.buttons << button->text();
  return seen;
}

void Give(QMessageBox& box, Answer answer) {
  switch (answer) {
    case Answer::Yes:
      return ButtonNamed(box, QStringLiteral("Да"))->click();
    case Answer::No:
      return ButtonNamed(box, QStringLiteral("Нет"))->click();
    case Answer::Enter:
      return QTest::keyClick(&box, Qt::Key_Return);
    case Answer::Escape:
      return QTest::keyClick(&box, Qt::Key_Escape);
    case Answer::Close:
      box.close();
      return;
  }
}

}  // namespace

QWidget& Control(QWidget& window, const QString& name) {
  auto* control = window.findChild<QWidget*>(name);
  // Ends the test process, so callers may use the reference unchecked.
  if (!control) qFatal("no control %s", qPrintable(name));
  return *control;
}

QString Indexed(const char* name, int index) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index); }

void ShowWindow(QWidget& window) {
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) qFatal("the window never showed");
}

void Press(QWidget& control, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at) {
  SendMouse(&QTest::mousePress, control, button, modifiers, at);
}

void Release(QWidget& control, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at) {
  SendMouse(&QTest::mouseRelease, control, button, modifiers, at);
}

void Click(QWidget& control, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at) {
  SendMouse(&QTest::mouseClick, control, button, modifiers, at);
}

// A letter outside kAlphabet gives -1, for which no control is named.
int LetterNumber(char16_t letter) { return static_cast<int>(kAlphabet.find(letter)); }

void EnterWord(FoZurpaWindow& window, std::u16string_view word) {
  // Read once, before the clicks: with CurrentRow 2 the tiles start at 2 * kRowLength. The word
  // needs at least kRowLength letters.
  const int firstTile = kRowLength * window.game().CurrentRow;
  for (int column = 0; column < kRowLength; ++column) {
    Click(Control(window, Indexed("ImAlfa", LetterNumber(word[column]))), Qt::LeftButton);
    Click(Control(window, Indexed("ImLiter", firstTile + column)), Qt::LeftButton);
  }
}

BoxAnswerer::BoxAnswerer(std::vector<Answer> answers, std::function<void(const SeenBox&)> check)
    : answers_(std::move(answers)), check_(std::move(check)) {
  qApp->installEventFilter(this);
  connect(&poll_, &QTimer::timeout, this, &BoxAnswerer::AnswerOpenBox);
  poll_.start(10);
}

bool BoxAnswerer::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QMessageBox*>(watched);
  if (box && event->type() == QEvent::Show) {
    seen_.push_back(Inspect(*box));
    if (check_) check_(seen_.back());
  }
  // Lets the box handle its own show event.
  return false;
}

// Answered from the box's own event loop, once it runs.
void BoxAnswerer::AnswerOpenBox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  // Equal counts mean the recorded boxes are all answered: after one box, 1 == 1 stops further
  // ticks until a second show makes it 2.
  if (!box || !box->isVisible() || answered_ == seen_.size()) return;
  // Boxes beyond the given answers get No, so an unexpected one can't hang the run.
  Give(*box, answered_ < answers_.size() ? answers_[answered_] : Answer::No);
  ++answered_;
}

}  // namespace zurpa::widget_testing
