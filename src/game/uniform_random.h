#pragma once

#include <cstdint>
#include <random>

namespace zurpa {

// A uniform random source; the game seeds it from the clock, tests with a constant.
class UniformRandom {
 public:
  explicit UniformRandom(std::uint64_t seed) : engine_(seed) {}

  int Draw(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace zurpa
