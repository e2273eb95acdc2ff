#include "game/fo_zurpa.h"

namespace zurpa {

// A press on a visible attempt tile: unpicks the picked-up tile, recolours
// all visible tiles (Ctrl or Alt alone), drops the held letter on the
// current row, picks up a letter of an earlier row, or toggles one tile's
// colour. The first step that applies ends the press.
void FoZurpa::ImLiter_MouseDown(int index, int button, int shift) {
  if (GameOver) return;
  Tile& tile = ImLiter[index];
  if (tile.border) {
    tile.border = false;
    HeldFromGrid = false;
    return;
  }
  if (shift == kCtrlMask || shift == kAltMask) {
    PaintVisibleAttemptTiles(shift == kAltMask);
    return Zakraska();
  }
  // Only the current row lies at or after its first tile: later rows are hidden.
  if (index >= kRowLength * CurrentRow && HeldFromAlphabet) {
    RemoveAlphabetBorders();
    DropHeldLetter(tile);
    HeldFromAlphabet = false;
    return Podschet();
  }
  LastAttemptTile = static_cast<std::int16_t>(index);
  const bool onCurrentRow = index / kRowLength == CurrentRow;
  if (onCurrentRow && !HeldFromGrid && !HeldFromWordRow) return;
  const bool left = button == kLeftButton;
  if (left && !HeldFromAlphabet && !HeldFromGrid && !HeldFromWordRow) {
    PlaceFrom(ImAlfa[kHeldLetterTile], tile);
    tile.border = true;
    HeldFromGrid = true;
    return Podschet();
  }
  if (left && onCurrentRow && HeldFromGrid) {
    RemoveWordRowBorders();
    HeldFromWordRow = false;
    DropHeldLetter(tile);
    RemoveAttemptBorders();
    HeldFromGrid = false;
    return Podschet();
  }
  if (left && onCurrentRow && HeldFromWordRow) {
    RemoveWordRowBorders();
    DropHeldLetter(tile);
    HeldFromWordRow = false;
    return Podschet();
  }
  if (button == kRightButton && !HeldFromAlphabet) {
    ToggleAttemptColour(tile);
    Zakraska();
  }
}

// Every visible attempt letter blue (Ctrl) or red (Alt), no border left;
// an empty tile stays empty with tile code 32.
void FoZurpa::PaintVisibleAttemptTiles(bool red) {
  for (int index = 0; index <= LastVisibleAttemptTile(); ++index) {
    Tile& tile = ImLiter[index];
    tile.border = false;
    int code = tile.code;
    if (red && code < kRedTileBase) code += kColourShift;
    if (!red && code >= kRedTileBase) code -= kColourShift;
    if (code == kEmptyTileCode + kColourShift) code = kEmptyTileCode;
    ShowTileCode(tile, code);
  }
}

// A blue letter turns red and a red one blue; an empty tile stays empty.
void FoZurpa::ToggleAttemptColour(Tile& tile) {
  if (tile.code == kEmptyTileCode) return ShowTileCode(tile, kEmptyTileCode);
  ShowTileCode(tile, IsRedCode(tile.code) ? tile.code - kColourShift : tile.code + kColourShift);
}

}  // namespace zurpa
