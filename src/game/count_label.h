#pragma once

#include <cstdint>
#include <string>

namespace zurpa {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr Rgb kWhite{255, 255, 255};

// The label beside an attempt row that shows its common-letter count; the
// defaults are the label as every reset leaves it.
struct CountLabel {
  std::u16string caption = u"?";
  Rgb colour = kWhite;
  bool visible = false;
};

}  // namespace zurpa
