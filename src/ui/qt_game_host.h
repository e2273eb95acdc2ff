#pragma once

#include <functional>

#include <QPointer>
#include <QWidget>

#include "game/game_host.h"
#include "game/uniform_random.h"

namespace zurpa {

// The game's host on the desktop: draws seeded from the clock, the used-word
// log in the user's data folder ($XDG_DATA_HOME/zurpa/System.lst), the
// questions as modal message boxes over the game window, and the end of the
// program.
class QtGameHost : public GameHost {
 public:
  QtGameHost();

  int DrawUniform(int low, int high) override;
  std::filesystem::path UsedWordLogPath() const override;

  // A box with the prompt, the title, the icon and the buttons "Да" and
  // "Нет"; Enter answers Yes, Escape and closing the box answer No.
  bool AskYesNo(std::u16string_view prompt, std::u16string_view title, MessageIcon icon) override;

  // Ends the program with exit status 0 there and then: no destructor runs
  // and the window raises no close request.
  [[noreturn]] void EndProgram() override;

  // The window that the boxes open over, and what brings it up to date on
  // the screen before each box opens.
  void SetBoard(QWidget* window, std::function<void()> showBoard);

 private:
  UniformRandom random_;
  QPointer<QWidget> window_;
  std::function<void()> showBoard_;
};

}  // namespace zurpa
