#include "game/fo_zurpa.h"
#include "game/used_word_log.h"

namespace zurpa {

namespace {

// The phrase of the victory message for a win on row r is element r.
const std::array<std::u16string, 16> kMovesPhrases = {
    u" с первого хода. ", u" со второго хода. ", u" за 3 хода. ",   u" за 4 хода. ",
    u" за 5 ходов. ",     u" за 6 ходов. ",       u" за 7 ходов. ",  u" за 8 ходов. ",
    u" за 9 ходов. ",     u" за 10 ходов. ",      u" за 11 ходов. ", u" за 12 ходов. ",
    u" за 13 ходов. ",    u" за 14 ходов. ",      u"  ",             u"  ",
};

}  // namespace

void FoZurpa::Form_Load() {
  Alphabet = u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ ";
  CurrentRow = 0;
  AttemptInDictionary = false;
  DrawAccepted = 0;
  HeldFromGrid = false;
  HeldFromWordRow = false;
  SecretRangeSize = kSecretRangeLast;
  LetterPrizeDue = false;
  AbsentLettersPrizeDue = 0;
  MovesPhrases = kMovesPhrases;
  ClearPole();
  Slovar01(Dictionary);
  Slovar02(Dictionary);
  Slovar03(Dictionary);
  Slovar04(Dictionary);
  Slovar05(Dictionary);
  Slovar06(Dictionary);
  Slovar07(Dictionary);
  Slovar08(Dictionary);
  Slovar09(Dictionary);
  Slovar10(Dictionary);
  ZagadSlovo();
}

// Resets the board for a new game. The held letter with its flags, the
// attempt tiles' selection borders, the prize flags and the secret word
// are left as they are.
void FoZurpa::ClearPole() {
  GameOver = false;
  FrVoprosHeight = kResetGridHeight;
  WindowHeight = kResetWindowHeight;
  ResetTileCodes();
  ResetAlphabetPanel();
  ResetAttemptGrid();
  ResetWordRow();
  ResetCountLabels();
  ApplyLogDeletionRule();
}

void FoZurpa::NewGame() {
  CurrentRow = 0;
  ClearPole();
  ZagadSlovo();
}

// The blue set with its two blanks carries 68..101, the red set 102..133;
// each tile's code is its own index.
void FoZurpa::ResetTileCodes() {
  for (int index = kBlueTileBase; index < kRedTileBase + kLetterCount; ++index) ImAlfa[index].code = index;
}

// All 32 letters blue and unselected; the blank tile takes the blank's code 100.
void FoZurpa::ResetAlphabetPanel() {
  for (int index = 0; index <= kBlankLetter; ++index) {
    PlaceFrom(ImAlfa[index], ImAlfa[index + kBlueTileBase]);
    ImAlfa[index].border = false;
    AlphabetLetters[index] = Alphabet[index];
  }
}

// Every attempt tile empty and hidden, then row 0 shown as the only open row.
// Selection borders stay: a picked-up tile shows its border when its row opens again.
void FoZurpa::ResetAttemptGrid() {
  for (Tile& tile : ImLiter) {
    ShowTileCode(tile, kEmptyTileCode);
    tile.visible = false;
  }
  for (int column = 0; column < kRowLength; ++column) ImLiter[column].visible = true;
}

void FoZurpa::ResetWordRow() {
  for (Tile& tile : ImOtvet) {
    ShowTileCode(tile, kEmptyTileCode);
    tile.border = false;
  }
}

// Hidden, "?" and white: a count label as it stands before its row is scored.
void FoZurpa::ResetCountLabels() { LabKol.fill(CountLabel{}); }

// A log of 1,000 whole records or more is deleted before the next draw, so
// that every word can be drawn again.
void FoZurpa::ApplyLogDeletionRule() {
  const UsedWordLog log(host_.UsedWordLogPath());
  log.CreateIfMissing();
  if (log.RecordCount() + 1 > kLogDeletionRecords) log.Delete();
}

}  // namespace zurpa
