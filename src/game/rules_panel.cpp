#include <algorithm>

#include "game/fo_zurpa.h"

namespace zurpa {

namespace {

// The panel covers the window from its top edge down to this much above the
// window's outer bottom edge; the text inside it is this much shorter still.
constexpr int kRulesPanelLeft = 60;
constexpr int kRulesPanelTop = 0;
constexpr int kRulesPanelHeightLess = 480;
constexpr int kRulesTextHeightLess = 360;

constexpr std::u16string_view kLineBreak = u"\r\n";

// The short rules of the game, one paragraph an element.
constexpr std::array<std::u16string_view, 19> kRulesParagraphs = {
    u"Компьютер загадывает слово из пяти букв, вам надо угадать это слово за 14 попыток, называя тоже "
    u"пятибуквенное слово, буквы которого не должны повторяться.",
    u"Количество одинаковых букв в вашем и загаданном словах подсчитывается и сообщается в поле "
    u"<Количество> справа от вашего слова.",
    u"Ввод букв слов осуществляется только мышью.",
    u"Кликнув левой клавишей на нужной букве <Алфавита>, вы ее выбираете. Кликнув на поле, куда хотите "
    u"поставить эту букву, вы ее туда устанавливаете. ",
    u"Если ввели слово верно и оно знакомо компьютеру, справа от введенного слова появится поле "
    u"<Количество> со знаком <?>. Кликнув по нему, узнаете сколько букв введенного слова используется в "
    u"загаданном слове.",
    u"Однажды выбранная буква <Алфавита> перекрашивается в красный цвет - этим оповещая, что эта буква "
    u"используется в ваших попытках.",
    u"Убрать выделение можно, кликнув на ней правой кнопкой мыши.",
    u"Щелкая правой кнопкой мыши на буквах слова <Попытки>, можно перекрашивать цвет букв в красный цвет - "
    u"отмечая этим, что этой буквы нет в загаданном слове.",
    u"Для составления слов лучше использовать уже установленные буквы поля <Попытки>, это удобнее - не надо "
    u"заново отмечать красным цветом неиспользуемые буквы загаданного слова.",
    u"Если количество синих букв совпадает с числом в поле <Количество>, это поле окрашивается в зеленый цвет.",
    u"Если количество неотмеченных букв меньше - то в красный цвет, сигнализируя вероятную ошибку в ваших "
    u"расчетах.",
    u"Отчаявшись угадать загаданное слово, можно его узнать, кликнув на меню <Слово>. Игра после этого "
    u"закончится.",
    u"Наверняка угаданные буквы загаданного слова можно переставить в поле <Слово>, где их можно "
    u"переставлять, менять, стирать - подыскивая возможные варианты.",
    u"Если кликнуть мышкой на любой букве поля <Слово> с нажатой клавишей <Ctrl>, появится поле "
    u"<Подсказка>, где будут показаны все слова, которые можно сложить из некоторых синих букв <Алфавита> "
    u"и всех букв поля <Слово>.",
    u"Клик мышкой на букве <Алфавит> или <Попытки> с нажатой клавишей <Alt>, окрасит все буквы поля в "
    u"красный цвет. Клик с нажатой клавишей <Ctrl> - окрасит их в синий цвет.",
    u"Клик мышкой на букве <Алфавит> с нажатой клавишей <Shift> отметит на поле все буквы, которые вы "
    u"использовали в своих попытках.",
    u"- = ЖЕЛАЮ УДАЧИ! = -",
    u"ЗУРПА - игра в слова для одного игрока.",
    u"Версия игры: 1.07",
};

}  // namespace

// Opens the rules panel over the window, sized by the window's height now,
// with the whole text from its first line. Reads and changes no game state.
void FoZurpa::PravilGame() {
  HelpGame();
  Text1.text.clear();
  for (std::size_t index = 0; index < kRulesParagraphs.size(); ++index) {
    Text1.text += RulesParagraphs[index];
    Text1.text += kLineBreak;
  }
  FrHelp.top = kRulesPanelTop;
  FrHelp.left = kRulesPanelLeft;
  FrHelp.height = std::max(0, WindowHeight - kRulesPanelHeightLess);
  Text1.height = std::max(0, FrHelp.height - kRulesTextHeightLess);
  FrHelp.visible = true;
}

// Elements 0 to 18; the last two elements stay empty.
void FoZurpa::HelpGame() { std::copy(kRulesParagraphs.begin(), kRulesParagraphs.end(), RulesParagraphs.begin()); }

void FoZurpa::FrHelp_Click() { FrHelp.visible = false; }

void FoZurpa::Text1_Click() { FrHelp.visible = false; }

}  // namespace zurpa
