/*
 * Drives the game's handler for presses on the five-tile word row and checks the result against
 * written-out boards. Board loads the game and overwrites the fields a press reads, the test calls
 * ImOtvet_MouseDown directly, and ExpectBoard or a comparison with an earlier copy judges the
 * outcome. Modifier state 2 asks for the hint list, a finished game ignores the press, and the
 * remaining presses empty, drop, select or swap. The last test goes without Board, because it
 * follows a selection through NewGame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game_fixture.h"

namespace zurpa::testing {
namespace {

// What a word-row press reads and writes.
struct WordRowBoard {
  // This default holds when a case leaves codes out. A shorter list would fill the remaining tiles
  // with 0 instead of this code, so the press table writes out all five.
  std::array<int, kWordTiles> codes{kEmptyTileCode, kEmptyTileCode, kEmptyTileCode, kEmptyTileCode,
                                    kEmptyTileCode};
  // A short list is enough here, since tiles left out become false: {false, true} borders tile 1
  // alone.
  std::array<bool, kWordTiles> borders{};
  int held = kEmptyTileCode;  // the held-letter tile's code
  bool fromAlphabet = false;
  bool fromGrid = false;
  bool fromWordRow = false;
  // Ending a selection leaves the old number in place, so the boards after a swap still expect 1
  // although fromWordRow is false.
  int heldWordTile = 0;
  bool alphabetBorder = true;  // the border of a picked alphabet tile
};

// One press and the full state around it. Whatever the press must leave alone has to be repeated
// in after, because ExpectBoard compares every field of the board.
struct WordRowCase {
  const char* name;
  WordRowBoard before;
  int index;
  int button;
  int shift;
  WordRowBoard after;
};

constexpr int kEmpty = kEmptyTileCode;
constexpr int kPickedLetter = 5;

// The word row's own tests play on row 1 with a picked-up attempt tile on
// each visible row and one on the hidden row 2.
constexpr int kCurrentRow = 1;
// Five tiles make a row: 2 / 5 = 0 and 7 / 5 = 1 lie on rows up to kCurrentRow, while 12 / 5 = 2
// is the first row beyond it.
constexpr std::array<int, 2> kVisibleBorderedTiles = {2, 7};
constexpr int kHiddenBorderedTile = 12;

class WordRow : public GameFixture {
 protected:
  // Builds the start of a case. ExpectBoard later reads the same game through game_, so the press
  // must be made on the returned reference and not on a copy.
  FoZurpa& Board(const WordRowBoard& board) {
    FoZurpa& game = LoadedGame();
    game.List1 = ListBox{};  // a reload leaves the list as an earlier case left it
    for (int index = 0; index < kWordTiles; ++index) {
      ShowCode(game, game.ImOtvet[index], board.codes[index]);
      game.ImOtvet[index].border = board.borders[index];
    }
    ShowCode(game, game.ImAlfa[kHeldLetterTile], board.held);
    game.HeldFromAlphabet = board.fromAlphabet;
    game.HeldFromGrid = board.fromGrid;
    game.HeldFromWordRow = board.fromWordRow;
    game.HeldWordTile = static_cast<std::int16_t>(board.heldWordTile);
    game.ImAlfa[kPickedLetter].border = board.alphabetBorder;
    game.CurrentRow = kCurrentRow;
    for (int index : kVisibleBorderedTiles) game.ImLiter[index].border = true;
    game.ImLiter[kHiddenBorderedTile].border = true;
    return game;
  }

  void ExpectBoard(const WordRowBoard& board) {
    for (int index = 0; index < kWordTiles; ++index) {
      EXPECT_EQ(game_.ImOtvet[index].code, board.codes[index]) << "word tile " << index;
      // A code is also an index into ImAlfa, so the alphabet tile with that number supplies the
      // expected picture. This catches a tile whose code changed while its image did not.
      EXPECT_EQ(game_.ImOtvet[index].picture, game_.ImAlfa[board.codes[index]].picture) << "word tile " << index;
      EXPECT_EQ(game_.ImOtvet[index].border, board.borders[index]) << "word tile " << index;
    }
    EXPECT_EQ(game_.ImAlfa[kHeldLetterTile].code, board.held);
    EXPECT_EQ(game_.ImAlfa[kHeldLetterTile].picture, game_.ImAlfa[board.held].picture);
    EXPECT_EQ(game_.HeldFromAlphabet, board.fromAlphabet);
    EXPECT_EQ(game_.HeldFromGrid, board.fromGrid);
    EXPECT_EQ(game_.HeldFromWordRow, board.fromWordRow);
    EXPECT_EQ(game_.HeldWordTile, board.heldWordTile);
    EXPECT_EQ(game_.ImAlfa[kPickedLetter].border, board.alphabetBorder);
  }
};

// Modifier states other than 2 are spread over the cases: each is a plain press.
std::vector<WordRowCase> PlainPresses() {
  const int b = BlueCode(u'Б');
  const int k = RedCode(u'К');
  const int m = BlueCode(u'М');
  const int s = BlueCode(u'С');
  return {
      {"right press empties a letter with nothing held",
       {.codes = {b, k, kEmpty, kEmpty, kEmpty}},
       1, kRightButton, 0,
       {.codes = {b, kEmpty, kEmpty, kEmpty, kEmpty}}},
      {"right press empties an empty tile and keeps a grid letter held (Shift alone)",
       {.held = k, .fromGrid = true},
       0, kRightButton, kShiftMask,
       {.held = k, .fromGrid = true}},
      {"right press on the selected tile empties it and keeps it selected",
       {.codes = {b, m, kEmpty, kEmpty, kEmpty}, .borders = {false, true}, .held = m, .fromWordRow = true,
        .heldWordTile = 1},
       1, kRightButton, 0,
       {.codes = {b, kEmpty, kEmpty, kEmpty, kEmpty}, .borders = {false, true}, .held = m, .fromWordRow = true,
        .heldWordTile = 1}},
      {"drop of an alphabet letter replaces a letter and clears every word and alphabet border (Alt alone)",
       {.codes = {b, m, kEmpty, kEmpty, kEmpty}, .borders = {false, false, false, false, true}, .held = s,
        .fromAlphabet = true},
       1, kLeftButton, kAltMask,
       {.codes = {b, s, kEmpty, kEmpty, kEmpty}, .held = s, .alphabetBorder = false}},
      {"middle press drops a red grid letter in its colour (Ctrl and Shift)",
       {.held = k, .fromGrid = true},
       3, kMiddleButton, kCtrlMask | kShiftMask,
       {.codes = {kEmpty, kEmpty, kEmpty, k, kEmpty}, .held = k, .alphabetBorder = false}},
      {"one drop clears both HeldFromAlphabet and HeldFromGrid (Ctrl and Alt)",
       {.codes = {s, kEmpty, kEmpty, kEmpty, kEmpty}, .held = s, .fromAlphabet = true, .fromGrid = true},
       2, kLeftButton, kCtrlMask | kAltMask,
       {.codes = {s, kEmpty, s, kEmpty, kEmpty}, .held = s, .alphabetBorder = false}},
      {"left press selects a letter (all three keys)",
       {.codes = {b, k, kEmpty, kEmpty, kEmpty}, .held = s},
       1, kLeftButton, kShiftMask | kCtrlMask | kAltMask,
       {.codes = {b, k, kEmpty, kEmpty, kEmpty}, .borders = {false, true}, .held = k, .fromWordRow = true,
        .heldWordTile = 1}},
      {"middle press selects an empty tile and holds the empty tile",
       {.codes = {b, kEmpty, kEmpty, kEmpty, kEmpty}, .held = s},
       3, kMiddleButton, 0,
       {.codes = {b, kEmpty, kEmpty, kEmpty, kEmpty}, .borders = {false, false, false, true}, .held = kEmpty,
        .fromWordRow = true, .heldWordTile = 3}},
      {"a swap exchanges the selected tile and the pressed one",
       {.codes = {b, k, kEmpty, m, kEmpty}, .borders = {false, true}, .held = k, .fromWordRow = true,
        .heldWordTile = 1},
       3, kLeftButton, 0,
       {.codes = {b, m, kEmpty, k, kEmpty}, .held = k, .heldWordTile = 1}},
      {"pressing the selected tile again ends the selection and leaves it as selected",
       {.codes = {b, k, kEmpty, m, kEmpty}, .borders = {false, true}, .held = k, .fromWordRow = true,
        .heldWordTile = 1},
       1, kMiddleButton, 0,
       {.codes = {b, k, kEmpty, m, kEmpty}, .held = k, .heldWordTile = 1}},
      {"a swap after the selected tile was emptied puts its letter as selected on the pressed tile",
       {.codes = {b, kEmpty, kEmpty, m, kEmpty}, .borders = {false, true}, .held = k, .fromWordRow = true,
        .heldWordTile = 1},
       3, kLeftButton, 0,
       {.codes = {b, m, kEmpty, k, kEmpty}, .held = k, .heldWordTile = 1}},
      {"a swap with an empty tile selected moves the pressed letter into it",
       {.codes = {b, kEmpty, kEmpty, m, kEmpty}, .borders = {false, true}, .held = kEmpty, .fromWordRow = true,
        .heldWordTile = 1},
       0, kLeftButton, 0,
       {.codes = {kEmpty, b, kEmpty, m, kEmpty}, .held = kEmpty, .heldWordTile = 1}},
  };
}

// The right button empties the pressed tile. With the other buttons the held flags decide:
// fromWordRow swaps, fromAlphabet or fromGrid drops, and no flag selects. A swap writes the held
// letter, not the selected tile's present code: with tile 1 emptied, К still held and М on tile 3,
// a press on 3 gives М to tile 1 and К to tile 3.
TEST_F(WordRow, EveryPlainPressClearsTheVisibleAttemptBordersThenEmptiesDropsSelectsOrSwaps) {
  for (const WordRowCase& press : PlainPresses()) {
    SCOPED_TRACE(press.name);
    FoZurpa& game = Board(press.before);
    game.ImOtvet_MouseDown(press.index, press.button, press.shift);
    ExpectBoard(press.after);
    for (int index : kVisibleBorderedTiles) EXPECT_FALSE(game.ImLiter[index].border) << "attempt tile " << index;
    EXPECT_TRUE(game.ImLiter[kHiddenBorderedTile].border) << "a hidden row keeps its border";
    EXPECT_FALSE(game.List1.visible);
  }
}

TEST_F(WordRow, CtrlAloneOpensTheHintListWithAnyButtonOnAnyTileAndChangesNothingElse) {
  // Tile 0 is selected and the grid flag is set as well, so a press taken for a plain one would
  // empty, swap or drop something and show in the comparison.
  const WordRowBoard selection{.codes = {BlueCode(u'Б'), kEmpty, RedCode(u'К'), kEmpty, kEmpty},
                               .borders = {true},
                               .held = BlueCode(u'Б'),
                               .fromGrid = true,
                               .fromWordRow = true};
  for (int button : {kLeftButton, kRightButton, kMiddleButton}) {
    for (int index : {1, 2}) {
      SCOPED_TRACE(::testing::Message() << "button " << button << ", word tile " << index);
      FoZurpa& game = Board(selection);
      // Must be a copy: game is a reference, and a second reference would compare the board with
      // itself.
      const FoZurpa before = game;
      game.ImOtvet_MouseDown(index, button, kCtrlMask);
      ExpectSameBoard(before, game);
      EXPECT_TRUE(game.List1.visible);
      EXPECT_FALSE(game.List1.items.empty());
    }
  }
}

// After a loss CurrentRow is 14, one row past the grid: the press must not
// reach the attempt tiles at all.
TEST_F(WordRow, EveryPressAfterAGameIsIgnoredTheHintRequestIncluded) {
  for (int button : {kLeftButton, kRightButton, kMiddleButton}) {
    for (int shift : {0, 1, 2, 3, 4, 6, 7}) {
      SCOPED_TRACE(::testing::Message() << "button " << button << ", modifier state " << shift);
      // With an alphabet letter held, a plain left press would drop it on tile 0 if the end of the
      // game were not respected.
      FoZurpa& game = Board({.codes = {BlueCode(u'Б')}, .held = RedCode(u'К'), .fromAlphabet = true});
      game.GameOver = true;
      // Has to follow Board, which sets row 1. Row 14 would start at tile 14 * 5 = 70, while the
      // grid's last tile is 69.
      game.CurrentRow = kAttemptRows;
      const FoZurpa before = game;
      game.ImOtvet_MouseDown(0, button, shift);
      ExpectSameBoard(before, game);
      EXPECT_FALSE(game.List1.visible);
    }
  }
}

// A new game empties the word row but keeps the selection: the next press
// swaps, giving the held letter of the earlier game to the pressed tile.
TEST_F(WordRow, ASelectionOutlastsANewGame) {
  FoZurpa& game = LoadedGame();
  ShowCode(game, game.ImOtvet[1], BlueCode(u'Б'));
  game.ImOtvet_MouseDown(1, kLeftButton, 0);
  game.NewGame();
  // The press below is a swap only under this condition: the selection flag is still set although
  // NewGame has removed the border.
  ASSERT_TRUE(game.HeldFromWordRow);
  ASSERT_FALSE(game.ImOtvet[1].border);

  // Taken as a swap with tile 1: tile 3 receives the held Б and tile 1 receives tile 3's empty
  // code.
  game.ImOtvet_MouseDown(3, kLeftButton, 0);

  EXPECT_EQ(game.ImOtvet[1].code, kEmptyTileCode);
  EXPECT_EQ(game.ImOtvet[1].picture, BlankPicture());
  EXPECT_EQ(game.ImOtvet[3].code, BlueCode(u'Б'));
  // Б is letter 1, counting А as 0.
  EXPECT_EQ(game.ImOtvet[3].picture, BluePicture(1));
  EXPECT_FALSE(game.HeldFromWordRow);
}

}  // namespace
}  // namespace zurpa::testing
