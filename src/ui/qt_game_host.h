#pragma once

#include "game/game_host.h"
#include "game/uniform_random.h"

namespace zurpa {

// The game's host on the desktop: draws seeded from the clock, and the
// used-word log in the user's data folder ($XDG_DATA_HOME/zurpa/System.lst).
class QtGameHost : public GameHost {
 public:
  QtGameHost();

  int DrawUniform(int low, int high) override;
  std::filesystem::path UsedWordLogPath() const override;

 private:
  UniformRandom random_;
};

}  // namespace zurpa
