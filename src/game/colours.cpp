#include <cstdlib>
#include <string>

#include "game/fo_zurpa.h"

namespace zurpa {

namespace {

constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kRed{255, 0, 0};

// A caption's leading decimal number; 0 for "?".
int LeadingNumber(const std::u16string& caption) {
  int number = 0;
  for (char16_t digit : caption) {
    if (digit < u'0' || digit > u'9') break;
    number = number * 10 + (digit - u'0');
  }
  return number;
}

}  // namespace

// Spreads the reference tile's colour to every tile of its letter on rows
// 0..CurrentRow, then colours those rows' count labels.
void FoZurpa::Zakraska() {
  const Tile& reference = ImLiter[LastAttemptTile];
  for (int index = 0; index <= LastVisibleAttemptTile(); ++index) {
    Tile& tile = ImLiter[index];
    if (std::abs(tile.code - reference.code) == kColourShift) PlaceFrom(tile, reference);
  }
  SetCountLabelColours();
}

// Green where the row's tiles that are not red are exactly its count, red
// where they are fewer, white otherwise.
void FoZurpa::SetCountLabelColours() {
  for (int row = 0; row <= CurrentRow; ++row) {
    int notRed = kRowLength;
    for (int column = 0; column < kRowLength; ++column) {
      if (IsRedCode(ImLiter[kRowLength * row + column].code)) --notRed;
    }
    CountLabel& label = LabKol[row];
    const int count = LeadingNumber(label.caption);
    label.colour = kWhite;
    if (count == notRed) label.colour = kGreen;
    if (notRed < count) label.colour = kRed;
  }
}

}  // namespace zurpa
