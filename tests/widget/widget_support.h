#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "game/uniform_random.h"
#include "ui/fo_zurpa_window.h"

namespace zurpa::widget_testing {

// Draws from a seeded generator and keeps its log in the test's folder. The
// program must never end inside the test runner: that fails the run.
class TestHost : public QtGameHost {
 public:
  explicit TestHost(std::filesystem::path logPath) : logPath_(std::move(logPath)) {}

  int DrawUniform(int low, int high) override { return random_.Draw(low, high); }
  std::filesystem::path UsedWordLogPath() const override { return logPath_; }
  [[noreturn]] void EndProgram() override { qFatal("the program ended inside the test runner"); }

 private:
  UniformRandom random_{20240601};
  std::filesystem::path logPath_;
};

// A freshly loaded game window whose used-word log lies in a folder of its own.
template <class Window = FoZurpaWindow>
struct WindowFixture {
  QTemporaryDir folder;
  TestHost host{folder.filePath(QStringLiteral("System.lst")).toStdU16String()};
  Window window{host};
};

QWidget& Control(QWidget& window, const QString& name);
QString Indexed(const char* name, int index);

// Shows the window and waits until it can take the mouse.
void ShowWindow(QWidget& window);

// Mouse events through the window system, as the player makes them: the
// window, not the test, finds the control under the pointer. `at` is a point
// of `control`, its centre by default.
void Press(QWidget& control, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {}, QPoint at = {});
void Release(QWidget& control, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {}, QPoint at = {});
void Click(QWidget& control, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {}, QPoint at = {});

// The letter number of a capital letter, 0 for А to 31 for Я.
int LetterNumber(char16_t letter);

// Builds the word on the current row with left presses: each letter on the
// alphabet panel, then the row's next tile.
void EnterWord(FoZurpaWindow& window, std::u16string_view word);

// How a test answers a message box.
enum class Answer { Yes, No, Enter, Escape, Close };

// A message box as it stood when it was answered.
struct SeenBox {
  QString text;
  QString title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  QString defaultButton;
  QString escapeButton;
};

// Answers the modal message boxes that open, in turn, and records them. The
// check runs as each box shows, before anything else has happened since
// the game asked.
class BoxAnswerer : public QObject {
 public:
  explicit BoxAnswerer(std::vector<Answer> answers, std::function<void(const SeenBox&)> check = {});

  const std::vector<SeenBox>& seen() const { return seen_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AnswerOpenBox();

  std::vector<Answer> answers_;
  std::function<void(const SeenBox&)> check_;
  std::vector<SeenBox> seen_;
  std::size_t answered_ = 0;
  QTimer poll_;
};

}  // namespace zurpa::widget_testing
