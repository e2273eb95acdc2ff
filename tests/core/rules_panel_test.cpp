/*
 * Opens the rules panel and checks its text, its size, what it leaves alone and how it is closed.
 * PravilGame builds the text from the game's paragraphs and takes the sizes from the window's
 * height at that moment, so the tests set the height and the rest of the state before calling it.
 * The panel and the hint list are hidden independently: a click on one must leave the other as it
 * was.
 */
#include <gtest/gtest.h>

#include <string>

#include "game_fixture.h"

namespace zurpa::testing {
namespace {

// Paragraphs 0 to 16 and 18 as the game shows them; 17 is the game's footer.
const std::u16string kBeforeFooter =
    u"Компьютер загадывает слово из пяти букв, вам надо угадать это слово за 14 попыток, называя тоже "
    u"пятибуквенное слово, буквы которого не должны повторяться.\r\n"
    u"Количество одинаковых букв в вашем и загаданном словах подсчитывается и сообщается в поле <Количество> "
    u"справа от вашего слова.\r\n"
    u"Ввод букв слов осуществляется только мышью.\r\n"
    u"Кликнув левой клавишей на нужной букве <Алфавита>, вы ее выбираете. Кликнув на поле, куда хотите поставить "
    u"эту букву, вы ее туда устанавливаете. \r\n"
    u"Если ввели слово верно и оно знакомо компьютеру, справа от введенного слова появится поле <Количество> со "
    u"знаком <?>. Кликнув по нему, узнаете сколько букв введенного слова используется в загаданном слове.\r\n"
    u"Однажды выбранная буква <Алфавита> перекрашивается в красный цвет - этим оповещая, что эта буква "
    u"используется в ваших попытках.\r\n"
    u"Убрать выделение можно, кликнув на ней правой кнопкой мыши.\r\n"
    u"Щелкая правой кнопкой мыши на буквах слова <Попытки>, можно перекрашивать цвет букв в красный цвет - "
    u"отмечая этим, что этой буквы нет в загаданном слове.\r\n"
    u"Для составления слов лучше использовать уже установленные буквы поля <Попытки>, это удобнее - не надо "
    u"заново отмечать красным цветом неиспользуемые буквы загаданного слова.\r\n"
    u"Если количество синих букв совпадает с числом в поле <Количество>, это поле окрашивается в зеленый "
    u"цвет.\r\n"
    u"Если количество неотмеченных букв меньше - то в красный цвет, сигнализируя вероятную ошибку в ваших "
    u"расчетах.\r\n"
    u"Отчаявшись угадать загаданное слово, можно его узнать, кликнув на меню <Слово>. Игра после этого "
    u"закончится.\r\n"
    u"Наверняка угаданные буквы загаданного слова можно переставить в поле <Слово>, где их можно переставлять, "
    u"менять, стирать - подыскивая возможные варианты.\r\n"
    u"Если кликнуть мышкой на любой букве поля <Слово> с нажатой клавишей <Ctrl>, появится поле <Подсказка>, где "
    u"будут показаны все слова, которые можно сложить из некоторых синих букв <Алфавита> и всех букв поля "
    u"<Слово>.\r\n"
    u"Клик мышкой на букве <Алфавит> или <Попытки> с нажатой клавишей <Alt>, окрасит все буквы поля в красный "
    u"цвет. Клик с нажатой клавишей <Ctrl> - окрасит их в синий цвет.\r\n"
    u"Клик мышкой на букве <Алфавит> с нажатой клавишей <Shift> отметит на поле все буквы, которые вы "
    u"использовали в своих попытках.\r\n"
    u"- = ЖЕЛАЮ УДАЧИ! = -\r\n";
const std::u16string kAfterFooter = u"Версия игры: 1.07\r\n";

using RulesPanel = GameFixture;

TEST_F(RulesPanel, ShowsTheNineteenParagraphsEachEndingWithALineBreak) {
  FoZurpa& game = LoadedGame();
  game.PravilGame();

  // The footer is taken from the game itself, so the comparison below cannot notice a change in
  // its wording. The two checks that follow require at least that it is there and fills one line.
  const std::u16string& footer = game.RulesParagraphs[17];
  EXPECT_FALSE(footer.empty());
  EXPECT_EQ(footer.find_first_of(u"\r\n"), std::u16string::npos) << "the footer is one line";
  // Seventeen paragraphs, the footer and the version line make the nineteen, and each has its own
  // line break, the last one included.
  EXPECT_EQ(game.Text1.text, kBeforeFooter + footer + u"\r\n" + kAfterFooter);
  // Paragraph 3 keeps the space after its full stop. That its last character is a space also shows
  // that the line break is added while the text is built and is not stored in the paragraph.
  EXPECT_EQ(game.RulesParagraphs[3].back(), u' ');
  // The array goes on past the last shown paragraph. These entries are empty, and the exact
  // comparison above proves that they add no blank lines to the text.
  EXPECT_TRUE(game.RulesParagraphs[19].empty());
  EXPECT_TRUE(game.RulesParagraphs[20].empty());

  // A copy, because the second opening writes to Text1.text again; text appended to the old one
  // would show up as a difference.
  const std::u16string firstText = game.Text1.text;
  game.FrHelp_Click();
  game.PravilGame();
  EXPECT_EQ(game.Text1.text, firstText) << "a second opening rebuilds the same text";
}

// At the heights the game gives the window, the panel ends where the attempt
// grid ends; a window too low for it gives sizes of 0, never negative ones.
TEST_F(RulesPanel, TakesItsHeightsFromTheWindowAtTheOpening) {
  // The frame is 480 lower than the window and the text 360 lower than the frame: 2655 gives 2175
  // and 1815. At 600 the frame is still 120 high but the text would be -240, so it becomes 0; at
  // 400 both would be negative and become 0.
  const struct {
    int windowHeight;
    int frameHeight;
    int textHeight;
  } heights[] = {{2655, 2175, 1815}, {4815, 4335, 3975}, {840, 360, 0}, {600, 120, 0}, {400, 0, 0}};
  for (const auto& height : heights) {
    SCOPED_TRACE(height.windowHeight);
    FoZurpa& game = LoadedGame();
    // Set before the opening, which is when the panel reads it.
    game.WindowHeight = height.windowHeight;
    game.PravilGame();
    EXPECT_EQ(game.FrHelp.top, 0);
    EXPECT_EQ(game.FrHelp.left, 60);
    EXPECT_EQ(game.FrHelp.height, height.frameHeight);
    EXPECT_EQ(game.Text1.height, height.textHeight);
    EXPECT_TRUE(game.FrHelp.visible);
  }
}

// After a loss, with the list of hints open: the panel opens over it all and
// changes nothing of the game.
TEST_F(RulesPanel, OpensInEveryGameStateAndChangesNothingElse) {
  FoZurpa& game = LoadedGame();
  // The hint list is opened before the copy is made, so it belongs to the state that has to
  // survive.
  game.Podskaz();
  game.GameOver = true;
  // One past the last row, as no attempt is left after a loss.
  game.CurrentRow = kAttemptRows;
  game.HeldFromWordRow = true;
  const FoZurpa before = game;

  game.PravilGame();

  // The panel's own visibility has to change, so it is checked apart from the board.
  ExpectSameBoard(before, game);
  EXPECT_TRUE(game.FrHelp.visible);
  EXPECT_TRUE(game.List1.visible);
}

TEST_F(RulesPanel, AClickOnTheFrameOrOnTheTextHidesItAndLeavesTheHintList) {
  FoZurpa& game = LoadedGame();
  game.Podskaz();
  game.PravilGame();
  game.FrHelp_Click();
  EXPECT_FALSE(game.FrHelp.visible);

  // Opened again, because the click on the frame has just hidden it and the click on the text
  // needs a visible panel to prove anything.
  game.PravilGame();
  game.Text1_Click();
  EXPECT_FALSE(game.FrHelp.visible);
  // The list was opened once at the start, so this one check covers both clicks.
  EXPECT_TRUE(game.List1.visible);

  game.PravilGame();
  // The reverse case: closing the list must not close the panel with it.
  game.List1_Click();
  EXPECT_TRUE(game.FrHelp.visible) << "hiding the list uncovers the panel";
}

}  // namespace
}  // namespace zurpa::testing
