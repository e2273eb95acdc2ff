#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "game/game_host.h"
#include "game/uniform_random.h"

namespace zurpa::testing {

// Draws from a seeded generator, or from a script of values while one is left.
class TestHost : public GameHost {
 public:
  explicit TestHost(std::filesystem::path logPath, std::uint64_t seed = 1)
      : logPath_(std::move(logPath)), random_(seed) {}

  int DrawUniform(int low, int high) override {
    ++draws;
    if (script.empty()) return random_.Draw(low, high);
    const int value = script.front();
    script.pop_front();
    EXPECT_TRUE(value >= low && value <= high) << value << " drawn from " << low << ".." << high;
    return value;
  }

  std::filesystem::path UsedWordLogPath() const override { return logPath_; }

  std::deque<int> script;
  int draws = 0;

 private:
  std::filesystem::path logPath_;
  UniformRandom random_;
};

}  // namespace zurpa::testing
