/*
 * Presses the menu labels, the menu frames and the window's close request on a game in mid-play,
 * then checks what the player was asked and what became of the board. Answers are queued in the
 * host before the press, and the questions are read back from it afterwards. After a No the board
 * must match a copy taken before the press; a Yes to the exit question leaves by the ProgramEnded
 * exception.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "game_fixture.h"

namespace zurpa::testing {
namespace {

constexpr std::u16string_view kNewGamePrompt = u"Начать новую игру?";
constexpr std::u16string_view kGiveUpPrompt = u"Сдаетесь? Хотите посмотреть загаданное слово?";

// A game under way: row 0 scored, a П on row 1 and С held from the alphabet.
FoZurpa& GameUnderWay(CaseGame& played) {
  FoZurpa& game = played.LoadWithSecret(u"РОМАН");
  // КОРАН shares four letters with РОМАН and has К instead of М, so the attempt is scored without
  // winning and play goes on to row 1.
  PlayAttempt(game, u"КОРАН");
  EnterWord(game, u"П");
  // This press comes last, with nothing placed after it, so С is still held when the test starts.
  game.ImAlfa_MouseDown(LetterNumber(u'С'), kLeftButton, 0);
  return game;
}

TEST(Menu, EachLabelAsksItsOwnQuestionWhateverTheButtonAndKeys) {
  // Index 2 is absent because that label opens the rules and asks nothing; the next test covers
  // it.
  const struct {
    int index;
    std::u16string_view prompt;
    MessageIcon icon;
  } labels[] = {
      {0, kNewGamePrompt, MessageIcon::Exclamation},
      {1, kExitPrompt, MessageIcon::Stop},
      {3, kGiveUpPrompt, MessageIcon::Exclamation},
  };
  for (const auto& label : labels) {
    for (int button : {kLeftButton, kRightButton, kMiddleButton}) {
      for (int shift = 0; shift <= 7; ++shift) {
        SCOPED_TRACE(::testing::Message() << "label " << label.index << ", button " << button << ", shift " << shift);
        CaseGame played;
        FoZurpa& game = GameUnderWay(played);
        // A copy, not a reference, since the comparison below needs the state from before the
        // press.
        const FoZurpa before = game;
        played.host.answers = {false};

        game.Label1_MouseDown(label.index, button, shift);

        // ASSERT stops the test on an empty list, which the next line would index.
        ASSERT_EQ(played.host.questions.size(), 1u);
        ExpectQuestion(played.host.questions[0], label.prompt, kAttentionTitle, label.icon);
        ExpectSameBoard(before, game);
      }
    }
  }
}

TEST(Menu, RulesLabelOpensTheRulesPanelWithoutAQuestion) {
  for (int button : {kLeftButton, kRightButton, kMiddleButton}) {
    for (int shift = 0; shift <= 7; ++shift) {
      SCOPED_TRACE(::testing::Message() << "button " << button << ", shift " << shift);
      CaseGame played;
      FoZurpa& game = GameUnderWay(played);

      game.Label1_MouseDown(2, button, shift);

      EXPECT_TRUE(game.FrHelp.visible);
      EXPECT_TRUE(played.host.questions.empty());
    }
  }
}

TEST(Menu, EveryMenuFrameAsksTheExitQuestion) {
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(::testing::Message() << "frame " << frame);
    CaseGame played;
    FoZurpa& game = GameUnderWay(played);
    const FoZurpa before = game;
    played.host.answers = {false};

    game.Frame1_Click(frame);

    ASSERT_EQ(played.host.questions.size(), 1u);
    ExpectQuestion(played.host.questions[0], kExitPrompt, kAttentionTitle, MessageIcon::Stop);
    ExpectSameBoard(before, game);
  }
}

TEST(Menu, ExitAnsweredYesEndsTheProgramAtOnce) {
  const struct {
    const char* name;
    std::function<void(FoZurpa&)> ask;
  } requests[] = {
      {"FinishGame", [](FoZurpa& game) { game.FinishGame(); }},
      {"label", [](FoZurpa& game) { game.Label1_MouseDown(1, kLeftButton, 0); }},
      {"frame", [](FoZurpa& game) { game.Frame1_Click(2); }},
      {"close request",
       [](FoZurpa& game) {
         // Not checked here: a Yes leaves the handler by exception. The next test reads the flag
         // after a No.
         bool cancel = false;
         game.Form_QueryUnload(cancel);
       }},
  };
  for (const auto& request : requests) {
    SCOPED_TRACE(request.name);
    CaseGame played;
    FoZurpa& game = GameUnderWay(played);
    played.host.answers = {true};

    EXPECT_THROW(request.ask(game), ProgramEnded);

    EXPECT_EQ(played.host.programEnds, 1);
    ASSERT_EQ(played.host.questions.size(), 1u);
    ExpectQuestion(played.host.questions[0], kExitPrompt, kAttentionTitle, MessageIcon::Stop);
  }
}

TEST(Menu, CloseRequestAnsweredNoIsCancelled) {
  CaseGame played;
  FoZurpa& game = GameUnderWay(played);
  const FoZurpa before = game;
  played.host.answers = {false};
  // Starts false, so that a true afterwards can only come from the handler.
  bool cancel = false;

  game.Form_QueryUnload(cancel);

  EXPECT_TRUE(cancel);
  ASSERT_EQ(played.host.questions.size(), 1u);
  ExpectQuestion(played.host.questions[0], kExitPrompt, kAttentionTitle, MessageIcon::Stop);
  ExpectSameBoard(before, game);
}

TEST(Menu, NewGameAnsweredYesDrawsAgainWithThePrizeAndKeepsTheHeldLetter) {
  CaseGame played;
  FoZurpa& game = GameUnderWay(played);
  game.LetterPrizeDue = true;
  // The first number makes ТУФЛЯ the next secret; the 0 after it matches the place of Т, the
  // letter expected as the prize.
  played.host.script = {SecretIndexOf(u"ТУФЛЯ"), 0};
  played.host.answers = {true};

  game.Label1_MouseDown(0, kLeftButton, 0);

  EXPECT_EQ(game.SecretWord, MakeWord(u"ТУФЛЯ"));
  EXPECT_EQ(game.CurrentRow, 0);
  EXPECT_FALSE(game.GameOver);
  EXPECT_EQ(game.ImOtvet[2].code, RedCode(u'Т'));
  EXPECT_TRUE(game.LetterPrizeDue);
  EXPECT_TRUE(game.HeldFromAlphabet);
  EXPECT_EQ(game.ImAlfa[kHeldLetterTile].code, BlueCode(u'С'));
  // The abandoned game leaves no record. file_size throws on a missing file, so the log must also
  // exist.
  EXPECT_EQ(std::filesystem::file_size(played.host.UsedWordLogPath()), 0u);
}

}  // namespace
}  // namespace zurpa::testing
