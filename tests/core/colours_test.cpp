/*
 * Checks how colours spread over the attempt rows and how the count labels take theirs. The first
 * two tests lay out a board by hand and call Zakraska directly, so each tile and label state is
 * known beforehand. The last two reach the same result through mouse presses and a label click,
 * where the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "game_fixture.h"

namespace zurpa::testing {
namespace {

constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kRed{255, 0, 0};

// Rows 0 КОРАН and 1 НОРКА, the current row 2 with an О and four empty
// tiles; the hidden row 3 holds a blue О and К that nothing may touch.
// О stands on tiles 1, 6 and 10, К on 0 and 8, Н on 4 and 5.
void ShowSpreadBoard(FoZurpa& game, const std::vector<int>& red) {
  game.CurrentRow = 2;
  ShowRow(game, 0, u"КОРАН");
  ShowRow(game, 1, u"НОРКА");
  ShowRow(game, 2, u"О    ");
  ShowRow(game, 3, u"ОК   ");
  // Adding 34 turns a blue code into the red code of the same letter, so a tile must still be blue
  // here and be listed only once.
  for (int tile : red) ShowCode(game, game.ImLiter[tile], game.ImLiter[tile].code + 34);
}

TEST(Colours, TheReferenceTileGivesItsColourToItsLetterOnRowsPlayedSoFar) {
  // A marker for the table, not stored in the game: that case keeps the reference as loading left
  // it and expects it to act as tile 0, so the red К there also reddens tile 8.
  constexpr int kNeverSet = -1;
  const struct {
    const char* name;
    int reference;
    std::vector<int> red;
    std::vector<int> redAfter;
  } cases[] = {
      {"red О spreads red", 1, {1}, {1, 6, 10}},
      {"blue О spreads blue", 6, {1, 10}, {}},
      {"blue Н leaves К alone", 4, {5, 8}, {8}},
      {"empty reference changes nothing", 11, {1}, {1}},
      {"never set: tile 0", kNeverSet, {0}, {0, 8}},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    CaseGame played;
    FoZurpa& game = played.LoadWithSecret(u"ТУФЛЯ");
    ShowSpreadBoard(game, testCase.red);
    if (testCase.reference != kNeverSet) game.LastAttemptTile = static_cast<std::int16_t>(testCase.reference);
    FoZurpa expected = game;
    // The copy already has the same reference tile; laying the board out again turns its letters
    // blue, so redAfter alone decides which are red.
    ShowSpreadBoard(expected, {});
    for (int tile : testCase.redAfter) ShowCode(expected, expected.ImLiter[tile], expected.ImLiter[tile].code + 34);

    game.Zakraska();

    // Labels may be recoloured by the call too; taking them over limits this comparison to the
    // rest of the board.
    expected.LabKol = game.LabKol;
    ExpectSameBoard(expected, game);
  }
}

TEST(Colours, LabelIsGreenWhenTheNonRedTilesMatchItsCountRedWhenFewer) {
  // With three of five tiles red, two are left and match a count of 2: green. A fourth red leaves
  // one, fewer than 2: red. A caption of "?" compares as 0, and empty tiles count as not red.
  const struct {
    std::u16string caption;
    std::u16string_view letters;
    std::u16string_view red;
    bool visible;
    Rgb colour;
  } rows[] = {
      {u"2", u"КОРАН", u"012", true, kGreen},  {u"2", u"КОРАН", u"0123", true, kRed},
      {u"2", u"КОРАН", u"0", true, kWhite},    {u"0", u"КОРАН", u"01234", true, kGreen},
      {u"5", u"КОРАН", u"", true, kGreen},     {u"3", u"КОРАН", u"", true, kWhite},
      {u"?", u"КОРАН", u"01234", false, kGreen},
      {u"?", u"КО   ", u"", false, kWhite},  // the current row
  };
  CaseGame played;
  FoZurpa& game = played.LoadWithSecret(u"ТУФЛЯ");
  const int current = static_cast<int>(std::size(rows)) - 1;
  game.CurrentRow = static_cast<std::int16_t>(current);
  game.LastAttemptTile = static_cast<std::int16_t>(kRowLength * current + 4);  // empty: nothing spreads
  for (int row = 0; row <= current; ++row) {
    ShowRow(game, row, rows[row].letters, rows[row].red);
    // Each label starts in a colour other than the expected one, so a label that is skipped fails
    // the test.
    game.LabKol[row] = {rows[row].caption, rows[row].colour == kGreen ? kRed : kGreen, rows[row].visible};
  }
  // This row has five tiles that are not red against a count of 3, so colouring it by mistake
  // would turn the label white.
  game.LabKol[current + 1] = {u"3", kGreen, false};

  game.Zakraska();

  for (int row = 0; row <= current; ++row) {
    EXPECT_EQ(game.LabKol[row].colour, rows[row].colour) << "row " << row;
    EXPECT_EQ(game.LabKol[row].visible, rows[row].visible) << "row " << row;
    EXPECT_EQ(game.LabKol[row].caption, rows[row].caption) << "row " << row;
  }
  EXPECT_EQ(game.LabKol[current + 1].colour, kGreen);
}

using ColoursInPlay = PlayFixture;

TEST_F(ColoursInPlay, RightPressSpreadsToTheCurrentRowButNotToAlphabetOrWordRow) {
  FoZurpa& game = GameWithSecret(u"ТУФЛЯ");
  PlayAttempt(game, u"КОРАН");
  PlayAttempt(game, u"НОРКА");
  EnterWord(game, u"О");
  ShowCode(game, game.ImOtvet[0], BlueCode(u'О'));
  const Tile alphabetO = game.ImAlfa[LetterNumber(u'О')];

  game.ImLiter_MouseDown(1, kRightButton, 0);

  for (int tile : {1, 6, 10}) EXPECT_EQ(game.ImLiter[tile].code, RedCode(u'О')) << tile;
  for (int tile : {1, 6, 10}) EXPECT_EQ(game.ImLiter[tile].picture, RedPicture(LetterNumber(u'О'))) << tile;
  EXPECT_EQ(game.ImOtvet[0].code, BlueCode(u'О'));
  EXPECT_EQ(game.ImAlfa[LetterNumber(u'О')].code, alphabetO.code);

  // A second press through another О turns it blue again and makes tile 6 the reference, so blue
  // spreads as red did.
  game.ImLiter_MouseDown(6, kRightButton, 0);
  for (int tile : {1, 6, 10}) EXPECT_EQ(game.ImLiter[tile].code, BlueCode(u'О')) << tile;
}

TEST_F(ColoursInPlay, ScoringSpreadsTheReferenceBeforeColouringTheLabels) {
  FoZurpa& game = GameWithSecret(u"РОМАН");
  PlayAttempt(game, u"КОРАН");
  game.ImLiter_MouseDown(1, kRightButton, 0);  // a red О becomes the reference
  EnterWord(game, u"ПАРОМ");
  ASSERT_EQ(game.LastAttemptTile, 1);

  game.LabKol_Click(1);

  EXPECT_EQ(game.LabKol[1].caption, u"4");
  // ПАРОМ shares А, Р, О and М with the secret. Its О turns red first, leaving four tiles for a
  // count of 4, hence green; colouring the label before the spread would compare five with 4 and
  // give white.
  EXPECT_EQ(game.ImLiter[kRowLength + 3].code, RedCode(u'О'));
  EXPECT_EQ(game.LabKol[1].colour, kGreen);
  EXPECT_EQ(game.LabKol[0].colour, kGreen);
}

}  // namespace
}  // namespace zurpa::testing
