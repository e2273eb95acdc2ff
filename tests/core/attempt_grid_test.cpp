/*
 * Checks what presses on the attempt grid do, single ones by a table and longer moves by playing
 * them out. A table case prepares PlayedBoard with Hold and LeaveStrayMarks, then copies the game.
 * The press runs on the game, Expected applies the case's outcome to the copy, and the two boards
 * are compared whole. The closing tests follow held letters through several presses.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace zurpa::testing {
namespace {

constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kRed{255, 0, 0};

const std::vector<int> kAllButtons = {kLeftButton, kRightButton, kMiddleButton};
const std::vector<int> kAllShifts = {0, 1, 2, 3, 4, 5, 6, 7};
// Two or three keys together count as no key at all.
const std::vector<int> kPlainShifts = {0, kShiftMask, 3, 5, 6, 7};

// Row 0 holds КОРАН, scored 4 against РОМАН, its А marked red, so its label is
// green; row 1 holds П in column 0 and four empty tiles.
FoZurpa& PlayedBoard(CaseGame& played) {
  // КОРАН and РОМАН share О, Р, А and Н, hence the score of 4. In the press table one red tile in
  // row 0 goes with a green label, none with white, and two or five with red.
  FoZurpa& game = played.LoadWithSecret(u"РОМАН");
  PlayAttempt(game, u"КОРАН");
  EnterWord(game, u"П");
  game.ImLiter_MouseDown(3, kRightButton, 0);
  return game;
}

// Selects word tile 2 holding a blue Т, as the word row's handler leaves it.
void SelectWordTile(FoZurpa& game) {
  ShowCode(game, game.ImOtvet[2], BlueCode(u'Т'));
  game.ImOtvet[2].border = true;
  PlaceFrom(game.ImAlfa[kHeldLetterTile], game.ImOtvet[2]);
  game.HeldWordTile = 2;
  game.HeldFromWordRow = true;
}

// What the player holds when the press comes.
enum class Held { Nothing, Alphabet, Grid, WordRow, AlphabetAndGrid, GridAndWordRow };

// The grid comes before the alphabet because a tile of an earlier row gives up no letter while an
// alphabet letter is held. The last source decides the letter: С for AlphabetAndGrid, Т for
// GridAndWordRow, though HeldFromGrid stays set in both.
void Hold(FoZurpa& game, Held held) {
  if (held == Held::Grid || held == Held::AlphabetAndGrid || held == Held::GridAndWordRow) {
    game.ImLiter_MouseDown(1, kLeftButton, 0);  // picks up the О of row 0
  }
  if (held == Held::Alphabet || held == Held::AlphabetAndGrid) {
    game.ImAlfa_MouseDown(LetterNumber(u'С'), kLeftButton, 0);
  }
  if (held == Held::WordRow || held == Held::GridAndWordRow) SelectWordTile(game);
}

// Borders that outlived their flags, so that a step removing borders shows
// which ones it removes, and a reference tile from an earlier press: the Н,
// the only one on the board, so that it spreads nothing.
void LeaveStrayMarks(FoZurpa& game) {
  // Must follow Hold, since an alphabet press removes the borders of the alphabet letters and of
  // grid tiles 0 to 9.
  game.ImAlfa[25].border = true;
  game.ImOtvet[4].border = true;
  game.ImLiter[0].border = true;
  game.ImLiter[30].border = true;  // hidden, from an earlier game
  game.LastAttemptTile = 4;
}

// The step of the handler that takes the press.
enum class Outcome {
  Ignored,
  // Goes by the pressed tile's border, so a stray border is enough even when HeldFromGrid is
  // unset.
  Unpick,
  AllBlue,
  AllRed,
  AlphabetDrop,
  RecordOnly,
  PickUp,
  GridDrop,
  WordRowDrop,
  Toggle
};

// One case covers every pairing of its buttons and shifts: three buttons and eight shifts make 24
// boards. The defaults are the values PlayedBoard leaves. Empty tiles add nothing to the word, so
// П on tile 5 and С on tile 7 read as ПС.
struct PressCase {
  const char* name;
  Held held;
  bool gameOver;
  int tile;
  std::vector<int> buttons;
  std::vector<int> shifts;
  Outcome outcome;
  Rgb rowZeroColour = kGreen;        // after the press
  std::u16string attemptWord = u"П";  // after the press
};

// The red and blue codes of a letter lie 34 apart, so the step swaps the colour and keeps the
// letter. An empty tile has no colour to swap.
void ShowOtherColour(FoZurpa& game, Tile& tile) {
  if (tile.code == kEmptyTileCode) return;
  ShowCode(game, tile, IsRedCode(tile.code) ? tile.code - 34 : tile.code + 34);
}

// With CurrentRow at 1 this covers tiles 0 to 9, so hidden tile 30 keeps its stray border. Tiles
// already in the wanted colour are skipped, as a swap would turn them the wrong way; all-blue
// flips just the А on tile 3.
void RecolourVisibleTiles(FoZurpa& game, bool red) {
  for (int index = 0; index < kRowLength * (game.CurrentRow + 1); ++index) {
    Tile& tile = game.ImLiter[index];
    tile.border = false;
    if (tile.code != kEmptyTileCode && IsRedCode(tile.code) != red) ShowOtherColour(game, tile);
  }
}

void RemoveBorders(std::span<Tile> tiles) {
  for (Tile& tile : tiles) tile.border = false;
}

// The outcomes left out, such as Unpick and AlphabetDrop, must leave LastAttemptTile at the 4 from
// LeaveStrayMarks.
bool RecordsThePress(Outcome outcome) {
  return outcome == Outcome::RecordOnly || outcome == Outcome::PickUp || outcome == Outcome::GridDrop ||
         outcome == Outcome::WordRowDrop || outcome == Outcome::Toggle;
}

// The game as the press should leave it: the effects of its one step.
FoZurpa Expected(const FoZurpa& before, const PressCase& press) {
  FoZurpa expected = before;
  Tile& pressed = expected.ImLiter[press.tile];
  const Tile& held = before.ImAlfa[kHeldLetterTile];
  switch (press.outcome) {
    case Outcome::Ignored:
    case Outcome::RecordOnly:
      break;
    case Outcome::Unpick:
      pressed.border = false;
      expected.HeldFromGrid = false;
      break;
    case Outcome::AllBlue:
    case Outcome::AllRed:
      RecolourVisibleTiles(expected, press.outcome == Outcome::AllRed);
      break;
    case Outcome::AlphabetDrop:
      // Grid borders and HeldFromGrid are left alone, so a letter held from both sources can be
      // dropped once more.
      RemoveBorders(std::span(expected.ImAlfa).first(kLetterCount));
      PlaceFrom(pressed, held);
      expected.HeldFromAlphabet = false;
      break;
    case Outcome::PickUp:
      PlaceFrom(expected.ImAlfa[kHeldLetterTile], pressed);
      pressed.border = true;
      expected.HeldFromGrid = true;
      break;
    case Outcome::GridDrop:
      // Ends a word tile's selection too, so under GridAndWordRow one press uses up both holds.
      RemoveBorders(expected.ImOtvet);
      expected.HeldFromWordRow = false;
      PlaceFrom(pressed, held);
      RemoveBorders(std::span(expected.ImLiter).first(kRowLength * (expected.CurrentRow + 1)));
      expected.HeldFromGrid = false;
      break;
    case Outcome::WordRowDrop:
      // Unlike GridDrop, this leaves the grid's borders, so tile 0 must still wear its stray one.
      RemoveBorders(expected.ImOtvet);
      PlaceFrom(pressed, held);
      expected.HeldFromWordRow = false;
      break;
    case Outcome::Toggle:
      // On an empty tile this does nothing, and the new LastAttemptTile is the press's sole
      // effect.
      ShowOtherColour(expected, pressed);
      break;
  }
  if (RecordsThePress(press.outcome)) expected.LastAttemptTile = static_cast<std::int16_t>(press.tile);
  expected.LabKol[0].colour = press.rowZeroColour;
  expected.AttemptWord = press.attemptWord;
  return expected;
}

// Tiles 0..4: К О Р А(red) Н; tile 5: П; tiles 6..9 empty; tile 0 and the
// hidden tile 30 wear stray borders.
const PressCase kPresses[] = {
    {"game over, picked-up tile", Held::Grid, true, 1, kAllButtons, kAllShifts, Outcome::Ignored},
    {"game over, current row", Held::Alphabet, true, 7, kAllButtons, kAllShifts, Outcome::Ignored},
    {"game over, earlier row", Held::Nothing, true, 2, kAllButtons, kAllShifts, Outcome::Ignored},

    {"picked-up tile, any press", Held::Grid, false, 1, kAllButtons, kAllShifts, Outcome::Unpick},
    {"bordered tile, nothing held", Held::Nothing, false, 0, {kRightButton}, {0}, Outcome::Unpick},

    {"Ctrl alone, grid letter held", Held::Grid, false, 2, kAllButtons, {kCtrlMask}, Outcome::AllBlue, kWhite},
    {"Ctrl alone, current row", Held::Nothing, false, 7, kAllButtons, {kCtrlMask}, Outcome::AllBlue, kWhite},
    {"Alt alone, grid letter held", Held::Grid, false, 6, kAllButtons, {kAltMask}, Outcome::AllRed, kRed},
    {"Alt alone, alphabet letter held", Held::Alphabet, false, 2, {kLeftButton}, {kAltMask}, Outcome::AllRed, kRed},

    {"alphabet letter, current row", Held::Alphabet, false, 7, kAllButtons, kPlainShifts, Outcome::AlphabetDrop,
     kGreen, u"ПС"},
    {"alphabet and grid letter, current row", Held::AlphabetAndGrid, false, 7, {kLeftButton}, {0},
     Outcome::AlphabetDrop, kGreen, u"ПС"},

    {"nothing held, current row", Held::Nothing, false, 7, kAllButtons, kPlainShifts, Outcome::RecordOnly},
    {"alphabet letter, earlier row", Held::Alphabet, false, 2, kAllButtons, kPlainShifts, Outcome::RecordOnly},
    {"grid letter, earlier row, left or middle", Held::Grid, false, 2, {kLeftButton, kMiddleButton}, {0},
     Outcome::RecordOnly},
    {"word tile, earlier row, left or middle", Held::WordRow, false, 2, {kLeftButton, kMiddleButton}, {0},
     Outcome::RecordOnly},
    {"word tile, current row, middle", Held::WordRow, false, 8, {kMiddleButton}, {0}, Outcome::RecordOnly},
    {"nothing held, earlier row, middle", Held::Nothing, false, 2, {kMiddleButton}, kPlainShifts,
     Outcome::RecordOnly},

    {"nothing held, earlier row, left", Held::Nothing, false, 2, {kLeftButton}, kPlainShifts, Outcome::PickUp},
    {"nothing held, red tile, left", Held::Nothing, false, 3, {kLeftButton}, {0}, Outcome::PickUp},

    {"grid letter, current row", Held::Grid, false, 8, {kLeftButton}, kPlainShifts, Outcome::GridDrop, kGreen,
     u"ПО"},
    {"grid letter and word tile, current row", Held::GridAndWordRow, false, 8, {kLeftButton}, {0},
     Outcome::GridDrop, kGreen, u"ПТ"},

    {"word tile, current row", Held::WordRow, false, 9, {kLeftButton}, kPlainShifts, Outcome::WordRowDrop, kGreen,
     u"ПТ"},

    {"nothing held, blue tile, right", Held::Nothing, false, 2, {kRightButton}, kPlainShifts, Outcome::Toggle,
     kRed},
    {"nothing held, red tile, right", Held::Nothing, false, 3, {kRightButton}, {0}, Outcome::Toggle, kWhite},
    {"grid letter, earlier row, right", Held::Grid, false, 2, {kRightButton}, {0}, Outcome::Toggle, kRed},
    {"grid letter, empty tile, right", Held::Grid, false, 6, {kRightButton}, {0}, Outcome::Toggle},
    {"word tile, current row letter, right", Held::WordRow, false, 5, {kRightButton}, {0}, Outcome::Toggle},
};

TEST(AttemptGrid, EachPressIsTakenByItsFirstMatchingStepAlone) {
  for (const PressCase& press : kPresses) {
    for (int button : press.buttons) {
      for (int shift : press.shifts) {
        SCOPED_TRACE(::testing::Message() << press.name << ", button " << button << ", shift " << shift);
        CaseGame played;
        FoZurpa& game = PlayedBoard(played);
        Hold(game, press.held);
        LeaveStrayMarks(game);
        // Set after Hold, whose presses a finished game would ignore.
        game.GameOver = press.gameOver;
        const FoZurpa before = game;

        game.ImLiter_MouseDown(press.tile, button, shift);

        ExpectSameBoard(Expected(before, press), game);
      }
    }
  }
}

using AttemptGridPlay = PlayFixture;

TEST_F(AttemptGridPlay, LettersTakenFromAnEarlierRowCompleteTheCurrentOne) {
  FoZurpa& game = GameWithSecret(u"РОМАН");
  PlayAttempt(game, u"КОРАН");
  // НОРКА from the tiles Н, О, Р, К, А of row 0.
  for (int column = 0; const int source : {4, 1, 2, 0, 3}) {
    // A pick-up, then a drop: the first pair takes the Н of tile 4 to tile 5, the last the А of
    // tile 3 to tile 9.
    game.ImLiter_MouseDown(source, kLeftButton, 0);
    EXPECT_TRUE(game.ImLiter[source].border);
    game.ImLiter_MouseDown(kRowLength + column++, kLeftButton, 0);
  }
  EXPECT_EQ(game.AttemptWord, u"НОРКА");
  EXPECT_TRUE(game.LabKol[1].visible);
  // The string lists both rows in tile order. Row 0 must keep its letters, because a pick-up
  // copies a letter and does not move it.
  for (int index = 0; index < 2 * kRowLength; ++index) {
    EXPECT_FALSE(game.ImLiter[index].border) << index;
    EXPECT_EQ(game.ImLiter[index].code, BlueCode(u"КОРАННОРКА"[index])) << index;
  }

  // The content of an empty word tile empties the attempt tile.
  game.HeldFromWordRow = true;
  game.ImOtvet[0].border = true;
  PlaceFrom(game.ImAlfa[kHeldLetterTile], game.ImOtvet[0]);
  game.ImLiter_MouseDown(kRowLength + 4, kLeftButton, 0);
  EXPECT_EQ(game.ImLiter[kRowLength + 4].code, kEmptyTileCode);
  EXPECT_EQ(game.ImLiter[kRowLength + 4].picture, BlankPicture());
  EXPECT_EQ(game.AttemptWord, u"НОРК");
  EXPECT_FALSE(game.LabKol[1].visible);
}

TEST_F(AttemptGridPlay, LetterHeldFromBothAlphabetAndGridDropsTwice) {
  FoZurpa& game = GameWithSecret(u"РОМАН");
  PlayAttempt(game, u"КОРАН");
  game.ImLiter_MouseDown(1, kLeftButton, 0);
  game.ImAlfa_MouseDown(LetterNumber(u'С'), kLeftButton, 0);
  // The alphabet press took the border off tile 1 and replaced the held О with С, but left
  // HeldFromGrid set.
  EXPECT_FALSE(game.ImLiter[1].border);

  // The alphabet hold is served first, on tile 5, and the grid hold next, on tile 6. Both tiles
  // get С because the two holds share one held-letter tile.
  game.ImLiter_MouseDown(5, kLeftButton, 0);
  EXPECT_FALSE(game.HeldFromAlphabet);
  EXPECT_TRUE(game.HeldFromGrid);
  game.ImLiter_MouseDown(6, kLeftButton, 0);
  EXPECT_FALSE(game.HeldFromGrid);
  EXPECT_EQ(game.ImLiter[5].code, BlueCode(u'С'));
  EXPECT_EQ(game.ImLiter[6].code, BlueCode(u'С'));
  EXPECT_EQ(game.AttemptWord, u"СС");
}

TEST_F(AttemptGridPlay, CtrlOnAnotherTileKeepsTheGridLetterHeld) {
  FoZurpa& game = GameWithSecret(u"РОМАН");
  PlayAttempt(game, u"КОРАН");
  game.ImLiter_MouseDown(1, kLeftButton, 0);
  // Tile 2 has no border, so Ctrl turns the letters blue and its Р is not picked up. On tile 1 the
  // same press would be an Unpick and end the hold.
  game.ImLiter_MouseDown(2, kLeftButton, kCtrlMask);
  EXPECT_FALSE(game.ImLiter[1].border);
  EXPECT_TRUE(game.HeldFromGrid);

  game.ImLiter_MouseDown(7, kLeftButton, 0);
  EXPECT_EQ(game.ImLiter[7].code, BlueCode(u'О'));
  EXPECT_FALSE(game.HeldFromGrid);
}

}  // namespace
}  // namespace zurpa::testing
