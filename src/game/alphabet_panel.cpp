#include "game/fo_zurpa.h"

namespace zurpa {

namespace {

// Alphabet tile L turns to its letter's tile in the set that starts at tileBase.
void PaintLetter(FoZurpa& game, int letter, int tileBase) {
  PlaceFrom(game.ImAlfa[letter], game.ImAlfa[tileBase + letter]);
}

}  // namespace

// A press on an alphabet tile: Shift, Alt or Ctrl alone marks the whole
// panel; a plain press ends a word-row selection, then toggles the pressed
// letter's colour (right button) or picks it as the held letter.
void FoZurpa::ImAlfa_MouseDown(int index, int button, int shift) {
  if (GameOver) return;
  if (shift == kShiftMask) return MarkUsedLetters();
  if (shift == kAltMask) return PaintAlphabet(kRedTileBase);
  if (shift == kCtrlMask) return PaintAlphabet(kBlueTileBase);

  RemoveWordRowBorders();
  HeldFromWordRow = false;
  Tile& tile = ImAlfa[index];
  if (!IsRedCode(tile.code) && button == kLeftButton) PaintLetter(*this, index, kRedTileBase);
  if (button == kRightButton) {
    PaintLetter(*this, index, IsRedCode(tile.code) ? kBlueTileBase : kRedTileBase);
    tile.border = false;
    HeldFromAlphabet = false;
    return;
  }
  // The pick: the held letter is always the letter's blue tile.
  RemoveAttemptBorders();
  RemoveAlphabetBorders();
  const int code = IsRedCode(tile.code) ? tile.code - kColourShift : tile.code;
  PlaceFrom(ImAlfa[kHeldLetterTile], ImAlfa[code]);
  tile.border = true;
  HeldFromAlphabet = true;
}

// All 32 letters in one colour, none selected.
void FoZurpa::PaintAlphabet(int tileBase) {
  for (int letter = 0; letter < kLetterCount; ++letter) {
    ImAlfa[letter].border = false;
    PaintLetter(*this, letter, tileBase);
  }
}

// Red for exactly the letters that stand on rows 0..CurrentRow, in either
// colour, the current row included; blue for all others.
void FoZurpa::MarkUsedLetters() {
  std::u16string usedLetters;
  for (int index = 0; index <= LastVisibleAttemptTile(); ++index) {
    usedLetters += Alphabet[static_cast<std::size_t>(LetterOf(ImLiter[index].code))];
  }
  for (int letter = 0; letter < kLetterCount; ++letter) {
    const bool used = usedLetters.find(Alphabet[static_cast<std::size_t>(letter)]) != std::u16string::npos;
    PaintLetter(*this, letter, used ? kRedTileBase : kBlueTileBase);
  }
}

void FoZurpa::RemoveAlphabetBorders() {
  for (int letter = 0; letter < kLetterCount; ++letter) ImAlfa[letter].border = false;
}

void FoZurpa::RemoveAttemptBorders() {
  for (int index = 0; index <= LastVisibleAttemptTile(); ++index) ImLiter[index].border = false;
}

void FoZurpa::RemoveWordRowBorders() {
  for (Tile& tile : ImOtvet) tile.border = false;
}

}  // namespace zurpa
