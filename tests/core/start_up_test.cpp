/*
 * Checks the state that loading sets up and what a reset restores or leaves alone.
 * ExpectFreshBoard holds the common picture of a new game and is applied both after Form_Load and
 * after NewGame on a board that PlayUntilLost has spoiled. ClearPole is also called by itself, to
 * separate what belongs to the board from what carries over into the next game. The remaining
 * tests cover the phrases, the tile sets, the log file and the dictionary.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace zurpa::testing {
namespace {

// The board that every reset leaves, as the player sees it at a game's start.
void ExpectFreshBoard(const FoZurpa& game) {
  for (int letter = 0; letter < kLetterCount; ++letter) {
    const Tile& tile = game.ImAlfa[letter];
    EXPECT_EQ(tile.code, kBlueTileBase + letter) << "alphabet tile " << letter;
    EXPECT_EQ(tile.picture, BluePicture(letter)) << "alphabet tile " << letter;
    EXPECT_FALSE(tile.border) << "alphabet tile " << letter;
    EXPECT_TRUE(tile.visible) << "alphabet tile " << letter;
  }
  // The blank alphabet tile shows the same picture as an empty word or attempt tile, so the
  // picture alone does not identify it and the code is checked as well.
  EXPECT_EQ(game.ImAlfa[kBlankLetter].code, kBlankTileCode);
  EXPECT_EQ(game.ImAlfa[kBlankLetter].picture, BlankPicture());
  for (int index = 0; index < kWordTiles; ++index) {
    const Tile& tile = game.ImOtvet[index];
    EXPECT_EQ(tile.code, kEmptyTileCode) << "word tile " << index;
    EXPECT_EQ(tile.picture, BlankPicture()) << "word tile " << index;
    EXPECT_FALSE(tile.border) << "word tile " << index;
  }
  // The border is left out here on purpose: a reset does not clear the border of an attempt tile,
  // as ResetKeepsWhatCarriesOverToTheNextGame shows.
  for (int index = 0; index < kAttemptTiles; ++index) {
    const Tile& tile = game.ImLiter[index];
    EXPECT_EQ(tile.code, kEmptyTileCode) << "attempt tile " << index;
    EXPECT_EQ(tile.picture, BlankPicture()) << "attempt tile " << index;
    // Only the first row is open at the start; the other rows appear one by one as attempts are
    // scored.
    EXPECT_EQ(tile.visible, index < kRowLength) << "attempt tile " << index;
  }
  for (int row = 0; row < kAttemptRows; ++row) {
    EXPECT_FALSE(game.LabKol[row].visible) << "count label " << row;
    EXPECT_EQ(game.LabKol[row].caption, u"?") << "count label " << row;
    EXPECT_EQ(game.LabKol[row].colour, kWhite) << "count label " << row;
  }
  EXPECT_EQ(game.WindowHeight, 2655);
  EXPECT_EQ(game.FrVoprosHeight, 675);
  EXPECT_FALSE(game.GameOver);
  EXPECT_EQ(game.CurrentRow, 0);
}

// A board in the middle of a lost game, marked every way a player can.
void PlayUntilLost(FoZurpa& game) {
  // Runs over the whole array, so the stored tile sets get borders too, not just the alphabet the
  // player sees.
  for (Tile& tile : game.ImAlfa) {
    tile.border = true;
    // Shifts each blue code, so that the alphabet tiles no longer hold the codes a fresh board
    // expects and the reset has to restore them.
    if (tile.code >= kBlueTileBase && tile.code < kBlueTileBase + kLetterCount) tile.code += 34;
  }
  for (Tile& tile : game.ImLiter) {
    // Fills the tile with a red letter, so that a code or picture left behind by the reset is
    // noticed.
    PlaceFrom(tile, game.ImAlfa[kRedTileBase + 3]);
    tile.visible = true;
  }
  for (Tile& tile : game.ImOtvet) {
    PlaceFrom(tile, game.ImAlfa[kBlueTileBase + 7]);
    tile.border = true;
  }
  for (CountLabel& label : game.LabKol) label = {u"3", {0, 255, 0}, true};
  // The heights of a board with the whole left column open, the largest that opening rows reaches
  // from the starting size.
  game.WindowHeight = 4815;
  game.FrVoprosHeight = 2835;
  game.GameOver = true;
  // One past the last row, the value left after the fourteenth attempt fails. The state is written
  // directly, so no question is asked and no answer needs scripting.
  game.CurrentRow = 14;
}

using StartUp = GameFixture;

TEST_F(StartUp, FormLoadSetsTheGameStateAndShowsAFreshBoard) {
  const FoZurpa& game = LoadedGame();
  EXPECT_EQ(game.Alphabet, u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ ");
  EXPECT_EQ(game.AlphabetLetters[0], u'А');
  EXPECT_EQ(game.AlphabetLetters[31], u'Я');
  // The blank follows the 32 capitals, so it is element 32 of an alphabet counted from 0.
  EXPECT_EQ(game.AlphabetLetters[32], u' ');
  EXPECT_EQ(game.SecretRangeSize, 1055);
  EXPECT_FALSE(game.LetterPrizeDue);
  EXPECT_EQ(game.AbsentLettersPrizeDue, 0);
  EXPECT_FALSE(game.HeldFromAlphabet);
  EXPECT_FALSE(game.HeldFromGrid);
  EXPECT_FALSE(game.HeldFromWordRow);
  EXPECT_FALSE(game.AttemptInDictionary);
  // The first secret has already been drawn and accepted when loading returns.
  EXPECT_EQ(game.DrawAccepted, -1);
  ExpectFreshBoard(game);
}

TEST_F(StartUp, MovesPhrasesNameTheNumberOfMoves) {
  const FoZurpa& game = LoadedGame();
  // The element is the row index, one less than the number of moves: element 2 says 3 moves and
  // element 13 says 14. Elements 14 and 15 lie past the last row and hold only two blanks.
  const std::pair<int, std::u16string_view> phrases[] = {
      {0, u" с первого хода. "}, {1, u" со второго хода. "}, {2, u" за 3 хода. "},  {3, u" за 4 хода. "},
      {4, u" за 5 ходов. "},     {11, u" за 12 ходов. "},    {13, u" за 14 ходов. "}, {14, u"  "},
      {15, u"  "},
  };
  for (const auto& [element, phrase] : phrases) EXPECT_EQ(game.MovesPhrases[element], phrase) << element;
}

TEST_F(StartUp, TileSetsCarryTheirOwnIndexAsTileCode) {
  const FoZurpa& game = LoadedGame();
  // With the code equal to the index, a tile that received its code from one of these sets still
  // tells which set and letter it came from.
  for (int index = kBlueTileBase; index <= 133; ++index) EXPECT_EQ(game.ImAlfa[index].code, index);
  for (int letter = 0; letter < kLetterCount; ++letter) {
    EXPECT_EQ(game.ImAlfa[kBlueTileBase + letter].picture, BluePicture(letter));
    EXPECT_EQ(game.ImAlfa[kRedTileBase + letter].picture, RedPicture(letter));
  }
  // These tiles hold no letter after loading, so they carry the no-tile code and the blank
  // picture.
  for (int index : {kHeldLetterTile, kSpareTile, 134, 135}) {
    EXPECT_EQ(game.ImAlfa[index].code, kNoTileCode) << index;
    EXPECT_EQ(game.ImAlfa[index].picture, BlankPicture()) << index;
  }
  for (int index : {kBlankLetter, kHeldLetterTile, kSpareTile}) EXPECT_FALSE(game.ImAlfa[index].visible) << index;
}

TEST_F(StartUp, FirstStartCreatesAnEmptyLog) {
  // Loading alone must create the file; nothing has been won yet, so it stays at zero bytes.
  LoadedGame();
  ASSERT_TRUE(std::filesystem::is_regular_file(LogPath()));
  EXPECT_EQ(std::filesystem::file_size(LogPath()), 0u);
}

TEST_F(StartUp, NewGameAfterALossResetsTheBoardAndDrawsAgain) {
  FoZurpa& game = LoadedGame();
  PlayUntilLost(game);
  // Loading has drawn a secret already, so the count is taken here to make sure the new game draws
  // one of its own.
  const int drawsBefore = host_.draws;
  game.NewGame();
  ExpectFreshBoard(game);
  EXPECT_GT(host_.draws, drawsBefore);
}

TEST_F(StartUp, ResetKeepsWhatCarriesOverToTheNextGame) {
  FoZurpa& game = LoadedGame();
  // The values set from here on differ from those after loading, so a reset that touched one of
  // them would be noticed.
  game.HeldFromAlphabet = true;
  game.HeldFromGrid = true;
  game.HeldFromWordRow = true;
  game.HeldWordTile = 3;
  PlaceFrom(game.ImAlfa[kHeldLetterTile], game.ImAlfa[kRedTileBase + 5]);
  game.ImLiter[12].border = true;
  game.LastAttemptTile = 12;
  game.AttemptWord = u"КОРАН";
  game.AttemptInDictionary = true;
  game.LetterPrizeDue = true;
  game.AbsentLettersPrizeDue = -1;
  const Word secret = game.SecretWord;

  // Called directly because NewGame would also draw another secret and hand out the prizes that
  // are due.
  game.ClearPole();

  EXPECT_TRUE(game.HeldFromAlphabet);
  EXPECT_TRUE(game.HeldFromGrid);
  EXPECT_TRUE(game.HeldFromWordRow);
  EXPECT_EQ(game.HeldWordTile, 3);
  EXPECT_EQ(game.ImAlfa[kHeldLetterTile].code, kRedTileBase + 5);
  EXPECT_EQ(game.ImAlfa[kHeldLetterTile].picture, RedPicture(5));
  // The last marked attempt tile keeps its border and its index even though its row is hidden
  // again.
  EXPECT_TRUE(game.ImLiter[12].border);
  EXPECT_FALSE(game.ImLiter[12].visible);
  EXPECT_EQ(game.LastAttemptTile, 12);
  EXPECT_EQ(game.AttemptWord, u"КОРАН");
  EXPECT_TRUE(game.AttemptInDictionary);
  EXPECT_TRUE(game.LetterPrizeDue);
  EXPECT_EQ(game.AbsentLettersPrizeDue, -1);
  EXPECT_EQ(game.SecretWord, secret);
}

TEST_F(StartUp, NewGamesLeaveTheDictionaryAsLoaded) {
  FoZurpa& game = LoadedGame();
  // Secrets are picked by index, so drawing must neither remove nor reorder words; the log, not
  // the dictionary, keeps used words from coming back.
  const Dictionary loaded = game.Dictionary;
  for (int round = 0; round < 5; ++round) game.NewGame();
  EXPECT_EQ(game.Dictionary, loaded);
}

}  // namespace
}  // namespace zurpa::testing
