/*
 * Carries out what the game asks of its surroundings: random draws, a file path, yes/no questions
 * and the program's end. Until SetBoard has run, AskYesNo opens its box without a parent window
 * and brings no board up to date.
 */
#include "ui/qt_game_host.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace zurpa {

namespace {

std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

QMessageBox::Icon BoxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Stop:
      return QMessageBox::Critical;
    case MessageIcon::Exclamation:
      return QMessageBox::Warning;
    case MessageIcon::Question:
      break;
  }
  return QMessageBox::Question;
}

// The length is passed because a view need not end in a null character. The text is copied, so the
// view may end first.
QString FromUtf16(std::u16string_view text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

}  // namespace

QtGameHost::QtGameHost() : random_(ClockSeed()) {}

int QtGameHost::DrawUniform(int low, int high) { return random_.Draw(low, high); }

std::filesystem::path QtGameHost::UsedWordLogPath() const {
  const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  // Built from UTF-16, so a folder name in Cyrillic does not pass through a narrow encoding.
  return std::filesystem::path(dataFolder.toStdU16String()) / "zurpa" / "System.lst";
}

bool QtGameHost::AskYesNo(std::u16string_view prompt, std::u16string_view title, MessageIcon icon) {
  if (showBoard_) showBoard_();
  QMessageBox box(BoxIcon(icon), FromUtf16(title), FromUtf16(prompt), QMessageBox::Yes | QMessageBox::No, window_);
  box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
  box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void QtGameHost::EndProgram() {
  // _Exit need not flush C streams, so what they still buffer is written out here.
  std::fflush(nullptr);
  std::_Exit(EXIT_SUCCESS);
}

void QtGameHost::SetBoard(QWidget* window, std::function<void()> showBoard) {
  window_ = window;
  showBoard_ = std::move(showBoard);
}

}  // namespace zurpa
