#pragma once

#include <filesystem>

namespace zurpa {

// What the game needs of the world outside: chance and the log's place.
class GameHost {
 public:
  virtual ~GameHost() = default;

  // A uniform draw of a whole number from low to high, both included.
  virtual int DrawUniform(int low, int high) = 0;

  // The file that keeps the words already won.
  virtual std::filesystem::path UsedWordLogPath() const = 0;
};

}  // namespace zurpa
