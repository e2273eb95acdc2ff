#pragma once

#include <filesystem>
#include <string_view>

namespace zurpa {

// The icon of a question's box.
enum class MessageIcon { Stop, Exclamation, Question };

// What the game needs of the world outside: chance, the log's place, the
// player's answers and the end of the program.
class GameHost {
 public:
  virtual ~GameHost() = default;

  // A uniform draw of a whole number from low to high, both included.
  virtual int DrawUniform(int low, int high) = 0;

  // The file that keeps the words already won.
  virtual std::filesystem::path UsedWordLogPath() const = 0;

  // A modal question with the buttons Yes and No, Yes the default; true for
  // Yes, false for every other answer.
  virtual bool AskYesNo(std::u16string_view prompt, std::u16string_view title, MessageIcon icon) = 0;

  // Ends the program at once, from inside any handler; never returns.
  [[noreturn]] virtual void EndProgram() = 0;
};

}  // namespace zurpa
