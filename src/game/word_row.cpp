#include "game/fo_zurpa.h"

namespace zurpa {

// A press on a word tile. Ctrl alone asks for the hint list and does nothing
// else; every other press first clears the attempt tiles' selection borders,
// then empties the tile (right button), drops the held letter on it, selects
// it or swaps it with the selected tile. Only the right button is told apart:
// a middle press acts as a left one.
void FoZurpa::ImOtvet_MouseDown(int index, int button, int shift) {
  if (GameOver) return;
  if (shift == kCtrlMask) return Podskaz();

  RemoveAttemptBorders();
  Tile& pressed = ImOtvet[index];
  // Emptied, its border and the held letter stay.
  if (button == kRightButton) return ShowTileCode(pressed, kEmptyTileCode);
  const bool heldFromElsewhere = HeldFromGrid || HeldFromAlphabet;
  if (!HeldFromWordRow && heldFromElsewhere) return DropOnWordTile(pressed);
  if (!HeldFromWordRow) return SelectWordTile(index);
  if (!heldFromElsewhere) SwapWordTiles(pressed);
}

// The letter picked on the alphabet panel or from the attempt grid lands on
// the pressed tile and is no longer held from either.
void FoZurpa::DropOnWordTile(Tile& tile) {
  RemoveWordRowBorders();
  RemoveAlphabetBorders();
  DropHeldLetter(tile);
  HeldFromAlphabet = false;
  HeldFromGrid = false;
}

// The pressed tile's content, a letter or the empty tile, becomes the held letter.
void FoZurpa::SelectWordTile(int index) {
  Tile& tile = ImOtvet[index];
  tile.border = true;
  PlaceFrom(ImAlfa[kHeldLetterTile], tile);
  HeldWordTile = static_cast<std::int16_t>(index);
  HeldFromWordRow = true;
}

// The selected tile takes the pressed tile's content and the pressed tile the
// content the selected one had when it was selected.
void FoZurpa::SwapWordTiles(Tile& tile) {
  RemoveWordRowBorders();
  PlaceFrom(ImOtvet[HeldWordTile], tile);
  DropHeldLetter(tile);
  HeldFromWordRow = false;
}

}  // namespace zurpa
