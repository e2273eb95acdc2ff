/*
 * Checks how an attempt row is evaluated and then scored. Podschet joins the letters of the
 * current row into AttemptWord, looks the word up and shows or hides the row's count label.
 * LabKol_Click turns that label into the number of letters shared with the secret, then opens the
 * next row or ends the game. Some tests write the row with ShowRow and call Podschet themselves,
 * others go through EnterWord and PlayAttempt. Where nothing else may change, the game is copied
 * first and the two boards are compared afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "game_fixture.h"

namespace zurpa::testing {
namespace {

constexpr Rgb kGreen{0, 255, 0};

std::u16string Text(const Word& word) { return {word.begin(), word.end()}; }

using Scoring = PlayFixture;

// Blank tiles drop out of the attempt word: "КО АН" becomes the four letters "КОАН" and is
// refused, and a blank row gives an empty word. The two КОРАН cases differ only in the red
// argument and must come out alike.
TEST_F(Scoring, RowEvaluationShowsTheLabelExactlyForADictionaryWord) {
  const Dictionary& words = FullDictionary();
  const struct {
    std::u16string letters;
    std::u16string red;
    std::u16string attemptWord;
    bool accepted;
  } cases[] = {
      {u"КОРАН", u"", u"КОРАН", true},
      {u"КОРАН", u"13", u"КОРАН", true},
      {u"КО АН", u"", u"КОАН", false},
      {u"     ", u"", u"", false},
      {u"ККОРА", u"", u"ККОРА", false},
      {u"АБВГД", u"", u"АБВГД", false},
      {Text(words[1]), u"", Text(words[1]), true},
      {Text(words[2271]), u"", Text(words[2271]), true},
      {Text(words[2272]), u"", Text(words[2272]), true},
      {Text(words[2273]), u"01234", Text(words[2273]), true},
      {Text(words[2274]), u"", Text(words[2274]), true},
      {Text(words[2275]), u"", Text(words[2275]), true},
      {Text(words[2276]), u"", Text(words[2276]), true},
  };
  FoZurpa& game = LoadedGame();
  game.CurrentRow = 8;
  // The label of the row before is shown with its own count, so that an evaluation touching the
  // wrong row is noticed below.
  game.LabKol[7] = {u"3", kGreen, true};
  for (const auto& testCase : cases) {
    SCOPED_TRACE(Utf8(MakeWord(testCase.letters)));
    ShowRow(game, 8, testCase.letters, testCase.red);
    // The label starts in the opposite state, so Podschet has to show or hide it itself; a call
    // that did nothing would fail in each case.
    game.LabKol[8] = {u"?", kGreen, !testCase.accepted};

    game.Podschet();

    EXPECT_EQ(game.AttemptWord, testCase.attemptWord);
    EXPECT_EQ(game.AttemptInDictionary, testCase.accepted);
    EXPECT_EQ(game.LabKol[8].visible, testCase.accepted);
    EXPECT_EQ(game.LabKol[8].caption, u"?");
    EXPECT_EQ(game.LabKol[8].colour, kGreen);
    EXPECT_TRUE(game.LabKol[7].visible);
    EXPECT_EQ(game.LabKol[7].caption, u"3");
  }
}

TEST_F(Scoring, EveryWordOfTheCheckRangeIsAccepted) {
  FoZurpa& game = LoadedGame();
  for (int index = kFirstReadIndex; index <= kCheckRangeLast; ++index) {
    const Word& word = FullDictionary()[index];
    // Words at even indexes also get a red argument, which must not affect the lookup. The label
    // stays shown from one word to the next, so this check relies on Podschet hiding it for a
    // refused word.
    ShowRow(game, 0, Text(word), index % 2 == 0 ? u"024" : u"");
    game.Podschet();
    ASSERT_TRUE(game.LabKol[0].visible) << index << " " << Utf8(word);
  }
}

// The same row is overwritten four times without being scored, with the last letter wrong and
// later the first, so the label must follow each change in both directions. The shown states use
// ASSERT, because a label that never appeared would let the hidden checks pass for nothing.
TEST_F(Scoring, ACompleteRowBrokenAgainHidesItsLabel) {
  FoZurpa& game = GameWithSecret(u"РОМАН");
  EnterWord(game, u"КОРАН");
  ASSERT_TRUE(game.LabKol[0].visible);
  EnterWord(game, u"КОРАР");
  EXPECT_FALSE(game.LabKol[0].visible);
  EnterWord(game, u"КОРАН");
  ASSERT_TRUE(game.LabKol[0].visible);
  EnterWord(game, u"ПОРАН");
  EXPECT_FALSE(game.LabKol[0].visible);
}

// Proverka only ever raises the flag: a word outside the dictionary leaves an earlier true in
// place. A caller that wants a fresh answer has to clear the flag before the lookup.
TEST_F(Scoring, LookupNeverClearsTheFlag) {
  FoZurpa& game = LoadedGame();
  game.AttemptWord = u"АБВГД";
  game.AttemptInDictionary = true;
  game.Proverka();
  EXPECT_TRUE(game.AttemptInDictionary);
}

TEST_F(Scoring, ClickScoresTheCurrentRowUnlessEarlierOrGameOver) {
  // Row 2 is current when the click comes. Labels 0 and 1 belong to earlier rows and do nothing,
  // while label 5, of a later row, scores row 2 just as label 2 does.
  const struct {
    int index;
    bool gameOver;
    bool scores;
  } cases[] = {{0, false, false}, {1, false, false}, {2, false, true}, {5, false, true}, {2, true, false}};
  for (const auto& testCase : cases) {
    SCOPED_TRACE(::testing::Message() << "label " << testCase.index << ", game over " << testCase.gameOver);
    CaseGame played;
    FoZurpa& game = played.LoadWithSecret(u"ТУФЛЯ");
    PlayAttempt(game, u"КОРАН");
    PlayAttempt(game, u"ПАРОМ");
    EnterWord(game, u"РОМАН");
    game.GameOver = testCase.gameOver;
    // Copied after GameOver is set, so that the test's own change does not count as a difference.
    const FoZurpa before = game;

    game.LabKol_Click(testCase.index);

    if (testCase.scores) {
      EXPECT_EQ(game.LabKol[2].caption, u"0");
      EXPECT_EQ(game.CurrentRow, 3);
      EXPECT_EQ(game.LabKol[5].caption, u"?");
    } else {
      ExpectSameBoard(before, game);
    }
  }
}

// The scored row gets its count and its colour, the next row opens, and
// nothing else on the board changes.
TEST(ScoringExamples, CountIsTheNumberOfSharedLetters) {
  // Position plays no part in the count: НОРКА and КОРАН hold the same five letters in another
  // order and score 5. ПАРОМ against РОМАН scores 4, because only П is missing from the secret.
  const struct {
    std::u16string_view secret;
    std::u16string_view attempt;
    std::u16string caption;
    Rgb colour;  // five blue letters: green only for a count of 5
  } cases[] = {
      {u"РОМАН", u"ПАРОМ", u"4", kWhite},
      {u"НОРКА", u"КОРАН", u"5", kGreen},
      {u"ТУФЛЯ", u"КОРАН", u"0", kWhite},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(Utf8(MakeWord(testCase.attempt)));
    CaseGame played;
    FoZurpa& game = played.LoadWithSecret(testCase.secret);
    EnterWord(game, testCase.attempt);
    // The expected board starts as a copy taken before the click and receives just the permitted
    // changes, so a change to another compared field shows up as a difference.
    FoZurpa expected = game;
    expected.LabKol[0].caption = testCase.caption;
    expected.LabKol[0].colour = testCase.colour;
    expected.CurrentRow = 1;
    for (int column = 0; column < kRowLength; ++column) expected.ImLiter[kRowLength + column].visible = true;
    // Opening the second row adds 360 to both heights: 675 becomes 1035 and 2655 becomes 3015.
    expected.FrVoprosHeight = 1035;
    expected.WindowHeight = 3015;

    game.LabKol_Click(0);

    ExpectSameBoard(expected, game);
    // Five shared letters alone do not win: the anagram НОРКА/КОРАН must pass without a question.
    EXPECT_TRUE(played.host.questions.empty());
  }
}

TEST_F(Scoring, TheSecretScoresFiveAndWinsOnItsOwnRow) {
  FoZurpa& game = GameWithSecret(u"КОРАН");
  // Two answers are queued because the win asks two questions; the host fails the test on a
  // question that has no answer left.
  host_.answers = {false, false};
  // Runs while each question is open, which fixes the order: the count and colour are already on
  // the label, but the row has not advanced.
  host_.onQuestion = [&game](const Question&) {
    EXPECT_EQ(game.CurrentRow, 0);
    EXPECT_EQ(game.LabKol[0].caption, u"5");
    EXPECT_EQ(game.LabKol[0].colour, kGreen);
  };
  PlayAttempt(game, u"КОРАН");
  ASSERT_EQ(host_.questions.size(), 2u);
  EXPECT_EQ(host_.questions[0].title, kVictoryTitle);
  // A win opens no further row, so the second row stays hidden and the window keeps its one-row
  // height.
  EXPECT_FALSE(game.ImLiter[kRowLength].visible);
  EXPECT_EQ(game.WindowHeight, 2655);
}

TEST_F(Scoring, EachNewRowOfTheLeftColumnMakesFrameAndWindowTaller) {
  // Rows 0 to 6 add 360 each after the first, from 675 to 2835 for the frame; from row 7 on both
  // heights stay put.
  const struct {
    int frame;
    int window;
  } heights[] = {{675, 2655},  {1035, 3015}, {1395, 3375}, {1755, 3735}, {2115, 4095},
                 {2475, 4455}, {2835, 4815}, {2835, 4815}, {2835, 4815}, {2835, 4815},
                 {2835, 4815}, {2835, 4815}, {2835, 4815}, {2835, 4815}};
  FoZurpa& game = GameWithSecret(u"ТУФЛЯ");
  for (int row = 0; row < kAttemptRows; ++row) {
    SCOPED_TRACE(::testing::Message() << "row " << row);
    ASSERT_EQ(game.CurrentRow, row);
    EXPECT_EQ(game.FrVoprosHeight, heights[row].frame);
    EXPECT_EQ(game.WindowHeight, heights[row].window);
    for (int index = 0; index < kAttemptTiles; ++index) {
      // Dividing the index by the row length gives the tile's row, so the rows up to the current
      // one are visible and later ones hidden.
      EXPECT_EQ(game.ImLiter[index].visible, index / kRowLength <= row) << index;
      if (index / kRowLength == row) {
        EXPECT_EQ(game.ImLiter[index].code, kEmptyTileCode) << index;
      }
    }
    EXPECT_FALSE(game.LabKol[row].visible);
    // The answer is queued just before the last attempt, so a question asked any earlier fails the
    // test.
    if (row == kAttemptRows - 1) host_.answers = {false};
    PlayAttempt(game, u"КОРАН");
  }
  // One past the last row index, 13, because the row still advances when the final attempt loses.
  EXPECT_EQ(game.CurrentRow, 14);
  EXPECT_TRUE(game.GameOver);
  EXPECT_EQ(game.FrVoprosHeight, 2835);
  EXPECT_EQ(game.WindowHeight, 4815);
  ASSERT_EQ(host_.questions.size(), 1u);
  EXPECT_EQ(host_.questions[0].title, kLossTitle);
}

TEST_F(Scoring, ANewRowAddsToTheHeightThePlayerSet) {
  FoZurpa& game = GameWithSecret(u"ТУФЛЯ");
  game.WindowHeight = 6000;
  PlayAttempt(game, u"КОРАН");
  // The step of 360 is added to the present height, 6000, and not to a height worked out from the
  // row number.
  EXPECT_EQ(game.WindowHeight, 6360);
  EXPECT_EQ(game.FrVoprosHeight, 1035);

  // Five more attempts leave row 6 open, the last one in the left column.
  for (int row = 1; row < 6; ++row) PlayAttempt(game, u"КОРАН");
  game.WindowHeight = 3000;
  PlayAttempt(game, u"КОРАН");  // opens row 7, in the right column
  EXPECT_EQ(game.CurrentRow, 7);
  EXPECT_EQ(game.WindowHeight, 3000);
}

}  // namespace
}  // namespace zurpa::testing
