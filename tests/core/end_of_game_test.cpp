/*
 * Plays whole games to their end and checks what a win, a loss, a give-up and an abandoned game
 * leave behind. Each test scripts the secret through the host's draws, queues the answers to the
 * coming questions, and then plays rows with real presses. A win logs the word, sets both prize
 * flags and asks the victory question, with an exit question after a no; a loss asks a single
 * question and leaves log and flags alone. Answers must be queued before the click that ends the
 * game, because the questions are asked inside that click.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game_fixture.h"

namespace zurpa::testing {
namespace {

constexpr std::u16string_view kLetterPrize = u"  ПРИЗ - одна буква следующего задуманного слова!  Продолжим?";
constexpr std::u16string_view kAbsentLettersPrize =
    u"  ПРИЗ - 8 букв, которых нет в следующем задуманном слове!  Продолжим?";
constexpr std::u16string_view kLossPrompt = u"Слово не угадано! Продолжим?";

// Misses on rows 0 .. misses - 1 against the secret РОМАН.
void Miss(FoZurpa& game, int misses) {
  // КОРАН shares О, Р, А and Н with РОМАН but has К for М, so it scores without winning. With 14
  // misses the last one ends the game and asks the loss question, so its answer must already be
  // queued.
  for (int row = 0; row < misses; ++row) PlayAttempt(game, u"КОРАН");
}

void ExpectSecretOnWordRow(const FoZurpa& game, std::u16string_view secret) {
  for (int tile = 0; tile < kWordTiles; ++tile) {
    // Compares pictures, not tile codes: the end of a game reveals the secret by picture and
    // leaves the codes as they were.
    EXPECT_EQ(game.ImOtvet[tile].picture, RedPicture(LetterNumber(secret[tile]))) << "word tile " << tile;
  }
}

TEST(EndOfGame, TheWinningRowChoosesThePrizeAndTheVictoryText) {
  // Entry i describes a win on row i. Rows 0 to 9 earn the letter prize, rows 10 and 11 the
  // absent-letters prize, whose flag is -1 when due, and rows 12 and 13 earn neither.
  const struct {
    std::u16string_view moves;
    std::u16string_view prize;
    bool letterPrize;
    std::int16_t absentLettersPrize;
  } rows[] = {
      {u"Слово угадано с первого хода.", kLetterPrize, true, 0},
      {u"Слово угадано со второго хода.", kLetterPrize, true, 0},
      {u"Слово угадано за 3 хода.", kLetterPrize, true, 0},
      {u"Слово угадано за 4 хода.", kLetterPrize, true, 0},
      {u"Слово угадано за 5 ходов.", kLetterPrize, true, 0},
      {u"Слово угадано за 6 ходов.", kLetterPrize, true, 0},
      {u"Слово угадано за 7 ходов.", kLetterPrize, true, 0},
      {u"Слово угадано за 8 ходов.", kLetterPrize, true, 0},
      {u"Слово угадано за 9 ходов.", kLetterPrize, true, 0},
      {u"Слово угадано за 10 ходов.", kLetterPrize, true, 0},
      {u"Слово угадано за 11 ходов.", kAbsentLettersPrize, false, -1},
      {u"Слово угадано за 12 ходов.", kAbsentLettersPrize, false, -1},
      {u"Слово угадано верно! Новое слово?", u"", false, 0},
      {u"Слово угадано верно! Новое слово?", u"", false, 0},
  };
  for (int row = 0; row < kAttemptRows; ++row) {
    SCOPED_TRACE(::testing::Message() << "won on row " << row);
    CaseGame played;
    FoZurpa& game = played.LoadWithSecret(u"РОМАН");
    // The opposite of every row's choice, so that both flags must be written.
    game.LetterPrizeDue = !rows[row].letterPrize;
    game.AbsentLettersPrizeDue = rows[row].absentLettersPrize == 0 ? -1 : 0;
    Miss(game, row);
    // No to the next game, then no to leaving, which keeps the finished board in place for the
    // checks.
    played.host.answers = {false, false};

    PlayAttempt(game, u"РОМАН");

    ASSERT_EQ(played.host.questions.size(), 2u);
    ExpectQuestion(played.host.questions[0], std::u16string(rows[row].moves) + std::u16string(rows[row].prize),
                   kVictoryTitle, MessageIcon::Question);
    ExpectQuestion(played.host.questions[1], kExitPrompt, kAttentionTitle, MessageIcon::Stop);
    EXPECT_EQ(game.LetterPrizeDue, rows[row].letterPrize);
    EXPECT_EQ(game.AbsentLettersPrizeDue, rows[row].absentLettersPrize);
    // A win doesn't advance the row, unlike a loss, which leaves it at 14.
    EXPECT_EQ(game.CurrentRow, row);
    EXPECT_TRUE(game.GameOver);
  }
}

using EndOfGamePlay = PlayFixture;

TEST_F(EndOfGamePlay, WinLogsTheWordAndShowsItBeforeTheVictoryMessage) {
  FoZurpa& game = GameWithSecret(u"РОМАН");
  EnterWord(game, u"РОМАН");
  // Gives word tile 1 a code and a border of its own, so the checks at the end can tell a changed
  // picture from a changed code.
  ShowCode(game, game.ImOtvet[1], BlueCode(u'Б'));
  game.ImOtvet[1].border = true;
  host_.answers = {false, false};
  // Runs while a question is open, which proves that the log and the revealed word are in place
  // before the player answers. The title test skips the exit question that follows.
  host_.onQuestion = [&](const Question& asked) {
    if (asked.title != kVictoryTitle) return;
    EXPECT_EQ(ReadFile(LogPath()), LogBytes({u"РОМАН"}));
    EXPECT_TRUE(game.GameOver);
    ExpectSecretOnWordRow(game, u"РОМАН");
  };

  game.LabKol_Click(0);

  EXPECT_EQ(ReadFile(LogPath()), LogBytes({u"РОМАН"}));
  ExpectSecretOnWordRow(game, u"РОМАН");
  // Tile 1 now shows the О of РОМАН but still carries the blue Б, and tile 0 shows Р with the
  // empty code.
  EXPECT_EQ(game.ImOtvet[1].code, BlueCode(u'Б'));
  EXPECT_TRUE(game.ImOtvet[1].border);
  EXPECT_EQ(game.ImOtvet[0].code, kEmptyTileCode);
}

TEST_F(EndOfGamePlay, VictoryNoThenExitNoLeavesTheGameWonAndTheBoardLocked) {
  FoZurpa& game = GameWithSecret(u"РОМАН");
  Miss(game, 2);
  host_.answers = {false, false};
  PlayAttempt(game, u"РОМАН");
  const int draws = host_.draws;
  // A full copy of the game, taken before the presses that must have no effect.
  const FoZurpa won = game;

  game.LabKol_Click(2);
  game.ImAlfa_MouseDown(0, kLeftButton, 0);
  // Tile 12 is column 2 of row 2 (5 * 2 + 2), on the winning row; tile 3 lies on row 0, already
  // scored.
  game.ImLiter_MouseDown(12, kLeftButton, 0);
  game.ImLiter_MouseDown(3, kRightButton, 0);

  ExpectSameBoard(won, game);
  EXPECT_EQ(host_.questions.size(), 2u);
  EXPECT_EQ(host_.draws, draws);
  EXPECT_TRUE(game.GameOver);
  EXPECT_EQ(game.CurrentRow, 2);

  // A new game asks for confirmation even after a win, so it needs a yes of its own.
  host_.answers = {true};
  game.Label1_MouseDown(0, kLeftButton, 0);
  EXPECT_FALSE(game.GameOver);
  EXPECT_EQ(game.CurrentRow, 0);
}

TEST_F(EndOfGamePlay, VictoryNoThenExitYesEndsTheProgramWithTheWordLogged) {
  FoZurpa& game = GameWithSecret(u"РОМАН");
  EnterWord(game, u"РОМАН");
  const int draws = host_.draws;
  host_.answers = {false, true};

  // The test host reports the end of the program by throwing, so the checks below see the game as
  // it stood at that moment: word logged, no new secret drawn.
  EXPECT_THROW(game.LabKol_Click(0), ProgramEnded);

  EXPECT_EQ(host_.programEnds, 1);
  EXPECT_EQ(host_.questions.size(), 2u);
  EXPECT_EQ(ReadFile(LogPath()), LogBytes({u"РОМАН"}));
  EXPECT_EQ(host_.draws, draws);
  EXPECT_TRUE(game.GameOver);
}

TEST_F(EndOfGamePlay, VictoryYesStartsTheNextGameWithThePrizeInsideTheClick) {
  FoZurpa& game = GameWithSecret(u"РОМАН");
  // Set after loading, which has already used up the draw for РОМАН. The order matters: the new
  // secret is drawn before the prize position.
  host_.script = {SecretIndexOf(u"ТУФЛЯ"), 3};  // the next secret, then the prize letter's position
  host_.answers = {true};

  PlayAttempt(game, u"РОМАН");

  ASSERT_EQ(host_.questions.size(), 1u);
  // An empty script shows that both draws were made before the click returned.
  EXPECT_TRUE(host_.script.empty());
  EXPECT_EQ(game.SecretWord, MakeWord(u"ТУФЛЯ"));
  EXPECT_EQ(game.CurrentRow, 0);
  EXPECT_FALSE(game.GameOver);
  // Position 3 counts from zero, so in ТУФЛЯ it picks Л; the prize goes on the middle word tile as
  // a red letter.
  EXPECT_EQ(game.ImOtvet[2].code, RedCode(u'Л'));
  EXPECT_FALSE(game.LabKol[0].visible);
  EXPECT_EQ(game.ImLiter[0].code, kEmptyTileCode);
  EXPECT_EQ(ReadFile(LogPath()), LogBytes({u"РОМАН"}));
}

TEST_F(EndOfGamePlay, LossNoKeepsTheLostBoardLockedUntilANewGame) {
  FoZurpa& game = GameWithSecret(u"РОМАН");
  // Both prizes are marked as due beforehand, so a loss that cleared or set either flag would
  // show.
  game.LetterPrizeDue = true;
  game.AbsentLettersPrizeDue = -1;
  host_.answers = {false};
  host_.onQuestion = [&game](const Question&) {
    EXPECT_TRUE(game.GameOver);
    ExpectSecretOnWordRow(game, u"РОМАН");
  };

  Miss(game, kAttemptRows);

  ASSERT_EQ(host_.questions.size(), 1u);
  ExpectQuestion(host_.questions[0], kLossPrompt, kLossTitle, MessageIcon::Exclamation);
  // One past the last row, 13, so the value can't be used as a row index until a new game resets
  // it.
  EXPECT_EQ(game.CurrentRow, 14);
  EXPECT_TRUE(game.GameOver);
  for (int tile = 0; tile < kAttemptTiles; ++tile) EXPECT_TRUE(game.ImLiter[tile].visible) << tile;
  // file_size throws for a missing file, so this also shows that the log exists.
  EXPECT_EQ(std::filesystem::file_size(LogPath()), 0u);
  EXPECT_TRUE(game.LetterPrizeDue);
  EXPECT_EQ(game.AbsentLettersPrizeDue, -1);

  const FoZurpa lost = game;
  game.LabKol_Click(13);
  game.ImAlfa_MouseDown(0, kLeftButton, 0);
  // Tile 69 is the last one, column 4 of row 13.
  game.ImLiter_MouseDown(69, kLeftButton, 0);
  ExpectSameBoard(lost, game);

  // The callback checks the lost board, so it is removed before the new-game question.
  host_.onQuestion = nullptr;
  host_.answers = {true};
  game.Label1_MouseDown(0, kLeftButton, 0);
  EXPECT_EQ(game.CurrentRow, 0);
  EXPECT_FALSE(game.GameOver);
}

TEST_F(EndOfGamePlay, LossYesStartsANewGame) {
  FoZurpa& game = GameWithSecret(u"РОМАН");
  // Stops one short of the end, so the next secret and the answer can be queued just before the
  // losing click.
  Miss(game, kAttemptRows - 1);
  host_.script = {SecretIndexOf(u"ТУФЛЯ")};
  host_.answers = {true};

  PlayAttempt(game, u"КОРАН");

  ASSERT_EQ(host_.questions.size(), 1u);
  EXPECT_EQ(game.SecretWord, MakeWord(u"ТУФЛЯ"));
  EXPECT_EQ(game.CurrentRow, 0);
  EXPECT_FALSE(game.GameOver);
  // The first tile of row 1 is hidden again, although the lost game had reached row 13.
  EXPECT_FALSE(game.ImLiter[kRowLength].visible);
}

// A loss, a give-up and an abandoned game leave the log and the prize due alone.
TEST(EndOfGame, OnlyAWinLogsOrChoosesAPrize) {
  const struct {
    const char* name;
    void (*end)(FoZurpa&, TestHost&);
  } ends[] = {
      {"loss",
       [](FoZurpa& game, TestHost& host) {
         host.answers = {false};
         Miss(game, kAttemptRows);
       }},
      {"give-up",
       [](FoZurpa& game, TestHost& host) {
         host.answers = {true};
         game.Label1_MouseDown(3, kLeftButton, 0);
       }},
      {"new game",
       [](FoZurpa& game, TestHost& host) {
         host.answers = {true};
         game.Label1_MouseDown(0, kLeftButton, 0);
       }},
  };
  for (const auto& end : ends) {
    SCOPED_TRACE(end.name);
    CaseGame played;
    FoZurpa& game = played.LoadWithSecret(u"РОМАН");
    game.LetterPrizeDue = true;
    game.AbsentLettersPrizeDue = -1;
    // The secret stands complete on row 0 but is never scored, so spelling it out must not count
    // as a win. In the loss case the first miss puts КОРАН over it.
    EnterWord(game, u"РОМАН");

    end.end(game, played.host);

    EXPECT_EQ(std::filesystem::file_size(played.host.UsedWordLogPath()), 0u);
    EXPECT_TRUE(game.LetterPrizeDue);
    EXPECT_EQ(game.AbsentLettersPrizeDue, -1);
    EXPECT_EQ(played.host.questions.size(), 1u);
  }
}

TEST_F(EndOfGamePlay, GiveUpShowsTheSecretAndLocksTheRowAsTheyStand) {
  FoZurpa& game = GameWithSecret(u"РОМАН");
  Miss(game, 1);
  EnterWord(game, u"ПАРОМ");
  // A red Я that isn't in РОМАН: its code must survive the give-up while the picture changes to Н.
  ShowCode(game, game.ImOtvet[4], RedCode(u'Я'));
  host_.answers = {true};

  game.Label1_MouseDown(3, kRightButton, 0);

  EXPECT_TRUE(game.GameOver);
  EXPECT_EQ(game.CurrentRow, 1);
  ExpectSecretOnWordRow(game, u"РОМАН");
  EXPECT_EQ(game.ImOtvet[4].code, RedCode(u'Я'));
  EXPECT_TRUE(game.LabKol[1].visible);
  // The question mark is the caption of a row not yet scored; the click below must not turn it
  // into a count.
  EXPECT_EQ(game.LabKol[1].caption, u"?");

  game.LabKol_Click(1);
  EXPECT_EQ(game.LabKol[1].caption, u"?");
  EXPECT_EQ(host_.questions.size(), 1u);
}

TEST_F(EndOfGamePlay, GiveUpAfterAWinChangesNothing) {
  FoZurpa& game = GameWithSecret(u"РОМАН");
  host_.answers = {false, false};
  PlayAttempt(game, u"РОМАН");
  const FoZurpa won = game;
  // Queued so that, if a confirmation is asked, even a yes leaves the won game and its log record
  // unchanged.
  host_.answers = {true};

  game.Label1_MouseDown(3, kLeftButton, 0);

  ExpectSameBoard(won, game);
  EXPECT_EQ(ReadFile(LogPath()), LogBytes({u"РОМАН"}));
}

}  // namespace
}  // namespace zurpa::testing
